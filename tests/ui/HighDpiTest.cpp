// At a device-pixel ratio above 1 the window is its 1x design scaled: places, colours, text.
#include "Ink.h"
#include "RowCompare.h"
#include "WindowFixture.h"
#include "window/CaptionLabel.h"
#include "window/Panel.h"

#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <cmath>

namespace polinetta::ui::testing {
namespace {

// The window painted at 1x into a plain image, in the same process, as the reference.
QImage RenderAtOne(QWidget* widget) {
    // One image pixel stands for one logical pixel here, so a point in the widget's own
    // coordinates can index this picture directly, with no scaling.
    QImage image(widget->size(), QImage::Format_RGB32);
    image.setDevicePixelRatio(1.0);
    // A new QImage holds uninitialised memory. The fill gives a known colour to whatever the
    // widget leaves unpainted, so two renders can be compared.
    image.fill(Qt::black);
    widget->render(&image);
    return image;
}

QImage GrabAtScale(QWidget* widget) {
    // grab() paints at the widget's own device-pixel ratio, so width() and height() of the result
    // count device pixels. The format is made the same as the reference's.
    QImage image = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    return image;
}

// Qt reads QT_SCALE_FACTOR when the application starts, so one run of this test covers one scale;
// another scale needs another process.
class HighDpiTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ApplyTestAppearance(); }

    void theWindowIsTheOneTimesDesignScaled() {
        OpenWindow open;
        const qreal scale = open.form().devicePixelRatioF();
        // Without the variable the expected ratio is 1, and the checks below then compare two
        // pictures of the same size.
        const qreal wanted = qEnvironmentVariable("QT_SCALE_FACTOR", "1").toDouble();
        QCOMPARE(scale, wanted);
        const QImage reference = RenderAtOne(&open.form());
        const QImage shot = GrabAtScale(&open.form());
        QCOMPARE(shot.width(), qRound(open.form().width() * scale));
        QCOMPARE(shot.height(), qRound(open.form().height() * scale));

        // Every panel shows the same colours at the same places of the design.
        for (Panel* panel : open.form().findChildren<Panel*>()) {
            // Keeps the sampled points off the panel's outermost three pixels, where a scaled edge
            // may be rounded or blended.
            const QRect inner = panel->rect().adjusted(3, 3, -3, -3);
            for (QPoint inside : {inner.topLeft(), inner.bottomRight(), inner.center()}) {
                const QPoint at = panel->mapTo(&open.form(), inside);
                // Maps the centre of the logical pixel, not its corner. At 1.5, x = 11 gives
                // floor(17.25) = 17, which lies wholly inside that pixel's span of 16.5 to 18; the
                // corner would give 16, shared with its neighbour.
                const QPoint scaled(qFloor((at.x() + 0.5) * scale), qFloor((at.y() + 0.5) * scale));
                COMPARE_ROW(panel->objectName(), shot.pixelColor(scaled), reference.pixelColor(at));
            }
        }

        // Text keeps its extent: no caption wraps or is cut where it is not at 1x.
        struct TextControl {
            QWidget* widget;
            QPalette::ColorRole background;
            // Logical pixels skipped along each edge, so that a drawn frame isn't taken for ink.
            // InkBox rounds the scaled width up: 3 at 1.5 skips 5 device pixels.
            int border;
        };
        QList<TextControl> texts;
        for (CaptionLabel* label : open.form().findChildren<CaptionLabel*>()) {
            texts.append({label, QPalette::Window, 0});
        }
        for (QLineEdit* box : open.form().findChildren<QLineEdit*>()) {
            texts.append({box, QPalette::Base, 3});
        }
        for (QPushButton* button : open.form().findChildren<QPushButton*>()) {
            texts.append({button, QPalette::Button, 4});
        }
        // This changes the window, so from here on only the size of the first reference is still
        // used, and the 1x picture is rendered afresh for the last check.
        open.session.Game().SetProblem(); // a message in Label3 and a time in Text3
        for (const TextControl& text : texts) {
            const QColor background = text.widget->palette().color(text.background);
            // Both boxes come back in logical pixels relative to the control: ink starting at
            // device pixel 15 at a ratio of 1.5 has its left edge at 10.
            const QRectF atOne = InkBox(RenderAtOne(text.widget), background, 1.0, text.border);
            const QRectF atScale = InkBox(GrabAtScale(text.widget), background, scale, text.border);
            const QString what =
                text.widget->objectName() + QString(": 1x %1,%2 %3x%4, scaled %5,%6 %7x%8")
                                                .arg(atOne.x())
                                                .arg(atOne.y())
                                                .arg(atOne.width())
                                                .arg(atOne.height())
                                                .arg(atScale.x())
                                                .arg(atScale.y())
                                                .arg(atScale.width())
                                                .arg(atScale.height());
            // InkBox returns an invalid rectangle where it finds no ink. A control must have ink
            // in both pictures or in neither, and one with none has no edges to compare.
            QVERIFY2(atOne.isValid() == atScale.isValid(), qPrintable(what));
            if (!atOne.isValid()) {
                continue;
            }
            constexpr qreal tolerance = 3.0; // logical pixels: hinting and rounding of glyphs
            QVERIFY2(std::abs(atOne.left() - atScale.left()) <= tolerance, qPrintable(what));
            QVERIFY2(std::abs(atOne.top() - atScale.top()) <= tolerance, qPrintable(what));
            QVERIFY2(std::abs(atOne.right() - atScale.right()) <= tolerance, qPrintable(what));
            QVERIFY2(std::abs(atOne.bottom() - atScale.bottom()) <= tolerance, qPrintable(what));
        }

        // And the whole, scaled back down, is close to the 1x picture.
        const QImage smaller =
            GrabAtScale(&open.form())
                .scaled(reference.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const QImage again = RenderAtOne(&open.form());
        double total = 0;
        for (int y = 0; y < again.height(); ++y) {
            for (int x = 0; x < again.width(); ++x) {
                const QColor a = again.pixelColor(x, y);
                const QColor b = smaller.pixelColor(x, y);
                total += std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
                         std::abs(a.blue() - b.blue());
            }
        }
        // The mean per colour channel, on a scale of 0 to 255. Differing glyph edges add little,
        // but 3% of the pixels turned from black to white would give 7.65 and fail.
        const double mean = total / (3.0 * again.width() * again.height());
        QVERIFY2(mean < 6.0, qPrintable(QString("mean difference %1").arg(mean)));
    }
};

} // namespace
} // namespace polinetta::ui::testing

QTEST_MAIN(polinetta::ui::testing::HighDpiTest)
#include "HighDpiTest.moc"
