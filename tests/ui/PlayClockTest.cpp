// Timer1: stopped at 0, ticking at n > 0, and silent once stopped, even for a tick already due.
#include "PlayClock.h"

#include "WindowFixture.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QSignalSpy>
#include <QThread>

namespace polinetta::ui::testing {
namespace {

class PlayClockTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ApplyTestAppearance(); }

    void zeroStopsInsteadOfFiringContinuously() {
        PlayClock clock;
        QSignalSpy ticks(&clock, &PlayClock::Tick);
        clock.SetInterval(0);
        QTest::qWait(100);
        QCOMPARE(ticks.count(), 0);
        QVERIFY(!clock.IsRunning());
    }

    void ticksAtTheIntervalFromTheWrite() {
        PlayClock clock;
        QSignalSpy ticks(&clock, &PlayClock::Tick);
        QElapsedTimer elapsed;
        elapsed.start();
        clock.SetInterval(50);
        QVERIFY(ticks.wait(1000));
        QVERIFY2(elapsed.elapsed() >= 45, qPrintable(QString::number(elapsed.elapsed())));
        QTRY_VERIFY_WITH_TIMEOUT(ticks.count() >= 3, 2000);
        clock.SetInterval(0);
        const auto counted = ticks.count();
        QTest::qWait(150);
        QCOMPARE(ticks.count(), counted);
    }

    void aTickAlreadyDueIsDroppedWhenStopped() {
        PlayClock clock;
        QSignalSpy ticks(&clock, &PlayClock::Tick);
        clock.SetInterval(10);
        QThread::msleep(60); // the tick falls due while no event is taken
        clock.SetInterval(0);
        QTest::qWait(50);
        QCOMPARE(ticks.count(), 0);
    }

    void theDesignIntervalNeverTicks() {
        OpenWindow open;
        QTest::qWait(350);
        QCOMPARE(open.Find<QLineEdit>("Text3")->text(), QString("-1:-1:-1"));
        QCOMPARE(open.form().Timer1().Interval(), 0);
        QVERIFY(!open.form().Timer1().IsRunning());
    }

    void theGameClockRunsAndStops() {
        OpenWindow open;
        QTest::mouseClick(open.window(), Qt::LeftButton, {}, open.CentreOf(open.Find("Command1")));
        QCOMPARE(open.form().Timer1().Interval(), 1000);
        QCOMPARE(open.Find<QLineEdit>("Text3")->text(), QString(" 0: 0: 0"));
        QTRY_COMPARE_WITH_TIMEOUT(open.Find<QLineEdit>("Text3")->text(), QString(" 0: 0: 1"), 1500);
        // Ten misses stop it; the last clock text stays.
        for (int miss = 0; miss < 10; ++miss) {
            QTest::mouseClick(open.window(), Qt::LeftButton, {},
                              open.CentreOf(open.Find("Picture1", 1)));
        }
        QVERIFY(!open.form().Timer1().IsRunning());
        QCOMPARE(open.beeper.beeps, 10);
        const QString stopped = open.Find<QLineEdit>("Text3")->text();
        QTest::qWait(1100);
        QCOMPARE(open.Find<QLineEdit>("Text3")->text(), stopped);
    }
};

} // namespace
} // namespace polinetta::ui::testing

QTEST_MAIN(polinetta::ui::testing::PlayClockTest)
#include "PlayClockTest.moc"
