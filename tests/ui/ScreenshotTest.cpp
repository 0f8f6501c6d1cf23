// The README's screenshots are what the build draws of the window, pixel for pixel.
#include <QImage>
#include <QTest>

namespace polinetta::ui::testing {
namespace {

// Compares pairs of image files pixel by pixel, one data row per pair. The rows carry only paths;
// the test loads both images, checks that they can be compared, then counts the differing pixels
// and bounds them for the failure message.
class ScreenshotTest : public QObject {
    Q_OBJECT

private slots:
    void theCommittedScreenshotIsTheBuildsDrawing_data() {
        QTest::addColumn<QString>("committedPath");
        QTest::addColumn<QString>("drawnPath");
        // The paths are macros that must expand to string literals at compile time, as
        // QStringLiteral accepts nothing else.
        QTest::newRow("design") << QStringLiteral(POLINETTA_COMMITTED_SCREENSHOT)
                                << QStringLiteral(POLINETTA_SCREENSHOT);
        QTest::newRow("colour marks") << QStringLiteral(POLINETTA_COMMITTED_MARKS_SCREENSHOT)
                                      << QStringLiteral(POLINETTA_MARKS_SCREENSHOT);
    }

    void theCommittedScreenshotIsTheBuildsDrawing() {
        QFETCH(QString, committedPath);
        QFETCH(QString, drawnPath);
        // One common format without alpha leaves only colour to compare, however each file stores
        // its pixels.
        const QImage committed = QImage(committedPath).convertToFormat(QImage::Format_RGB32);
        const QImage drawn = QImage(drawnPath).convertToFormat(QImage::Format_RGB32);
        // Two null images would have equal sizes and no pixels to differ, and so would pass.
        QVERIFY2(!drawn.isNull(), "the build drew no screenshot");
        const QString refresh =
            QStringLiteral("; after a visible change, copy %1 to %2 and look at it")
                .arg(drawnPath, committedPath);
        // An unreadable committed file fails here as 0 x 0; past this check, the loop's
        // coordinates are valid in both images.
        QVERIFY2(
            committed.size() == drawn.size(),
            qPrintable(QStringLiteral("the committed screenshot is %1 x %2, the drawing %3 x %4")
                           .arg(committed.width())
                           .arg(committed.height())
                           .arg(drawn.width())
                           .arg(drawn.height()) +
                       refresh));
        // Starts null, so the first union yields just that pixel; differences at (3,5) and (7,6)
        // give 3,5 5 x 2.
        QRect differing;
        int count = 0;
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 0; x < drawn.width(); ++x) {
                if (committed.pixel(x, y) != drawn.pixel(x, y)) {
                    ++count;
                    differing |= QRect(x, y, 1, 1);
                }
            }
        }
        QVERIFY2(count == 0, qPrintable(QStringLiteral("%1 pixels differ, within %2,%3 %4 x %5")
                                            .arg(count)
                                            .arg(differing.x())
                                            .arg(differing.y())
                                            .arg(differing.width())
                                            .arg(differing.height()) +
                                        refresh));
    }
};

} // namespace
} // namespace polinetta::ui::testing

QTEST_GUILESS_MAIN(polinetta::ui::testing::ScreenshotTest)
#include "ScreenshotTest.moc"
