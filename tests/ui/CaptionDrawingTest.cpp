// Captions drawn ahead on other threads: the paint shows them only while they still match, and
// they are the very pixels the label would draw itself.
#include "WindowFixture.h"
#include "startup/CaptionsAhead.h"
#include "startup/ShortThread.h"
#include "window/CaptionLabel.h"

#include <QImage>
#include <future>

namespace polinetta::ui::testing {
namespace {

QImage Shot(QWidget& widget) {
    return widget.grab().toImage();
}

// The future of a drawing whose thread never ran.
std::shared_future<QImage> Broken() {
    // The temporary promise is destroyed at the end of this statement without a value, so the
    // future becomes ready holding a broken_promise error. Calling get() on it throws
    // std::future_error instead of blocking.
    return std::promise<QImage>().get_future().share();
}

std::shared_future<QImage> Ready(QImage pixels) {
    // The value is set before the future is handed out, so a paint never has to wait for it. The
    // shared state outlives this local promise.
    std::promise<QImage> promise;
    promise.set_value(std::move(pixels));
    return promise.get_future().share();
}

class CaptionDrawingTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ApplyTestAppearance(); }

    // Every caption of the window, the empty message among them, under the desktop's font
    // settings (the rows of this test differ in those): what is drawn ahead is the label's own
    // paint, and under the settings of the plain row every caption is drawn ahead.
    void drawnAheadIsWhatThePaintDraws() {
        Form1 form;
        const auto labels = form.findChildren<CaptionLabel*>();
        QVERIFY(labels.size() > 10);
        int copied = 0;
        for (CaptionLabel* label : labels) {
            const QImage own = Shot(*label);
            CaptionLabel* const one[] = {label};
            DrawCaptionsAhead(one, 1).clear();
            QCOMPARE(Shot(*label), own);
            copied += label->CopiedDrawingAhead() ? 1 : 0;
        }
        qInfo("%d of %d captions drawn ahead", copied, static_cast<int>(labels.size()));
        if (qEnvironmentVariableIsSet("POLINETTA_EXPECT_DRAWN_AHEAD")) {
            QCOMPARE(copied, labels.size());
        }
    }

    void pixelsDrawnAheadAreUsedOnlyWhileTheyMatch_data() {
        QTest::addColumn<bool>("sameCaption");
        QTest::addColumn<bool>("nullPixels");
        QTest::addColumn<bool>("noThread");
        QTest::addColumn<bool>("markerShown");
        QTest::newRow("the picture the label shows") << true << false << false << true;
        QTest::newRow("a caption changed since") << false << false << false << false;
        QTest::newRow("nothing was drawn") << true << true << false << false;
        QTest::newRow("no thread to draw it") << true << false << true << false;
    }

    void pixelsDrawnAheadAreUsedOnlyWhileTheyMatch() {
        QFETCH(bool, sameCaption);
        QFETCH(bool, nullPixels);
        QFETCH(bool, noThread);
        QFETCH(bool, markerShown);
        Form1 form;
        auto* label = form.findChild<CaptionLabel*>(QStringLiteral("Label6"));
        QVERIFY(label != nullptr);
        const QImage own = Shot(*label);
        CaptionPicture picture = label->Picture();
        if (!sameCaption) {
            // One more character makes the handed picture differ from the one the label now shows,
            // so its pixels no longer match.
            picture.caption += QStringLiteral("。");
        }
        QImage marker;
        if (!nullPixels) {
            // Draw supplies an image of the right size and format, and the fill then makes it
            // recognisable. With nullPixels the marker stays a null QImage, although its future is
            // still ready.
            marker = CaptionLabel::Draw(picture);
            marker.fill(Qt::magenta);
        }
        label->PaintNextFrom(picture, noThread ? Broken() : Ready(marker));
        const QImage shown = Shot(*label);
        const QPoint inside = label->contentsRect().center();
        QCOMPARE(shown.pixelColor(inside) == QColor(Qt::magenta), markerShown);
        if (!markerShown) {
            QCOMPARE(shown, own);
        }
        // Pixels drawn ahead serve one paint only.
        QCOMPARE(Shot(*label), own);
    }

    void theWindowDrawnOnThreadsIsTheWindowDrawnAtOnce_data() {
        QTest::addColumn<unsigned>("threads");
        QTest::newRow("none") << 0U;
        QTest::newRow("one") << 1U;
        QTest::newRow("three") << 3U;
        QTest::newRow("more than there are captions") << 40U;
    }

    void theWindowDrawnOnThreadsIsTheWindowDrawnAtOnce() {
        QFETCH(unsigned, threads);
        Form1 form;
        const QImage own = Shot(form);
        const auto labels = form.findChildren<CaptionLabel*>();
        const std::vector<CaptionLabel*> captions(labels.begin(), labels.end());
        std::vector<ShortThread> workers = DrawCaptionsAhead(captions, threads);
        QVERIFY(workers.size() <= threads);
        if (threads == 0 || qEnvironmentVariableIsSet("POLINETTA_EXPECT_DRAWN_AHEAD")) {
            QCOMPARE(workers.empty(), threads == 0);
        }
        QCOMPARE(Shot(form), own);
    }
};

} // namespace
} // namespace polinetta::ui::testing

QTEST_MAIN(polinetta::ui::testing::CaptionDrawingTest)
#include "CaptionDrawingTest.moc"
