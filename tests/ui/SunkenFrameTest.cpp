// The sunken frame drawn from rectangles: pixel for pixel Qt's stroked one, at every size from
// empty to larger than any control, on an offset, and at a scale where Qt's own draws; and a text
// box in its own style pixel for pixel one in the Windows style.
#include "window/SunkenFrame.h"

#include "WindowFixture.h"
#include "window/TextBoxStyle.h"

#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QStyleFactory>
#include <QTest>
#include <memory>
#include <qdrawutil.h>

namespace polinetta::ui::testing {
namespace {

// Four shades that differ from each other and from the ground, so that a pixel in the wrong
// shade shows.
QPalette FourShades() {
    QPalette palette;
    palette.setColor(QPalette::Dark, QColor(0x80, 0x80, 0x80));
    palette.setColor(QPalette::Light, Qt::white);
    palette.setColor(QPalette::Shadow, QColor(0x40, 0x40, 0x40));
    palette.setColor(QPalette::Midlight, QColor(0xD4, 0xD0, 0xC8));
    return palette;
}

template <typename Draw> QImage Drawn(QSize size, qreal scale, Draw draw) {
    QImage image(size * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::green);
    QPainter painter(&image);
    draw(painter);
    return image;
}

class SunkenFrameTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ApplyTestAppearance(); }

    void aTextBoxAsInTheWindowsStyle() {
        const std::unique_ptr<QStyle> windows(QStyleFactory::create(QStringLiteral("Windows")));
        struct Case {
            const char* text;
            bool enabled;
            bool readOnly;
            QSize size;
        };
        const Case cases[] = {
            {" 0: 0: 7", true, false, {161, 33}},
            {"", true, false, {49, 28}},
            {"10", false, false, {25, 25}},
            {"1", true, true, {49, 28}},
        };
        for (const Case& in : cases) {
            const auto drawn = [&in](QStyle& style) {
                QLineEdit box(QString::fromUtf8(in.text));
                box.setStyle(&style);
                box.setAlignment(Qt::AlignCenter);
                box.setEnabled(in.enabled);
                box.setReadOnly(in.readOnly);
                box.resize(in.size);
                // A midlight unlike the window colour, which the style's frame puts in its place.
                QPalette palette = box.palette();
                palette.setColor(QPalette::Midlight, Qt::red);
                box.setPalette(palette);
                return box.grab().toImage();
            };
            QCOMPARE(drawn(TheTextBoxStyle()), drawn(*windows));
        }
    }

    void sameAsQtsStrokedFrame() {
        const QPalette palette = FourShades();
        struct Case {
            qreal scale;
            QPoint offset;
        };
        const Case cases[] = {{1, {0, 0}}, {1, {3, 5}}, {2, {3, 5}}};
        for (const Case& in : cases) {
            for (int width = 0; width <= 64; ++width) {
                for (int height = 0; height <= 64; ++height) {
                    const QRect rect(in.offset, QSize(width, height));
                    const QSize ground(72, 72);
                    const QImage stroked = Drawn(ground, in.scale, [&](QPainter& painter) {
                        qDrawWinPanel(&painter, rect, palette, true, nullptr);
                    });
                    const QImage filled = Drawn(ground, in.scale, [&](QPainter& painter) {
                        DrawSunkenFrame(painter, rect, palette);
                    });
                    if (stroked != filled) {
                        QFAIL(qPrintable(QString("%1 x %2 at %3, %4, scale %5 differs")
                                             .arg(width)
                                             .arg(height)
                                             .arg(in.offset.x())
                                             .arg(in.offset.y())
                                             .arg(in.scale)));
                    }
                }
            }
        }
    }
};

} // namespace
} // namespace polinetta::ui::testing

QTEST_MAIN(polinetta::ui::testing::SunkenFrameTest)
#include "SunkenFrameTest.moc"
