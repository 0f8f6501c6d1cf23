// Timer1: stopped at 0, ticking at n > 0, silent once stopped even for a tick already due, and
// counting the seconds that passed, also those during which no event was taken.
#include "window/PlayClock.h"

#include "WindowFixture.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QSignalSpy>
#include <QThread>
#include <random>

namespace polinetta::ui::testing {
namespace {

// A second clock, started beside the one under test. Once it has ticked, a tick of the other that
// fell due as soon has had its chance to arrive, so that a check that none came means something
// on a loaded machine too.
struct ReferenceClock {
    explicit ReferenceClock(std::int32_t interval) { clock.SetInterval(interval); }
    bool Ticked(int times) {
        return QTest::qWaitFor([this, times] { return ticks.count() >= times; }, 10'000);
    }

    PlayClock clock;
    QSignalSpy ticks{&clock, &PlayClock::Tick};
};

class PlayClockTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ApplyTestAppearance(); }

    void zeroStopsInsteadOfFiringContinuously() {
        PlayClock clock;
        QSignalSpy ticks(&clock, &PlayClock::Tick);
        clock.SetInterval(0);
        ReferenceClock reference(10);
        QVERIFY(reference.Ticked(5));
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
        ReferenceClock reference(50);
        QVERIFY(reference.Ticked(3));
        QCOMPARE(ticks.count(), counted);
    }

    void aTickAlreadyDueIsDroppedWhenStopped() {
        PlayClock clock;
        QSignalSpy ticks(&clock, &PlayClock::Tick);
        clock.SetInterval(10);
        ReferenceClock reference(10);
        QThread::msleep(60); // both ticks fall due while no event is taken
        clock.SetInterval(0);
        QVERIFY(reference.Ticked(1));
        QCOMPARE(ticks.count(), 0);
    }

    // The process stopped for 70 s: the ticks that fell due arrive together, then one a second.
    void aStallDeliversEveryTickThatFellDue() {
        std::int64_t now = 5'000;
        PlayClock clock(nullptr, [&now] { return now; });
        QSignalSpy ticks(&clock, &PlayClock::Tick);
        clock.SetInterval(1000);
        now += 70'000;
        clock.DeliverDueTicks();
        QCOMPARE(ticks.count(), 70);
        now += 999;
        clock.DeliverDueTicks();
        QCOMPARE(ticks.count(), 70);
        now += 1;
        clock.DeliverDueTicks();
        QCOMPARE(ticks.count(), 71);
        clock.SetInterval(0);
        now += 10'000;
        clock.DeliverDueTicks();
        QCOMPARE(ticks.count(), 71);
    }

    // Every wake-up comes late by a different amount; after an hour the count is still exact.
    void noDriftOverAnHourOfLateWakeUps() {
        std::int64_t now = 0;
        PlayClock clock(nullptr, [&now] { return now; });
        QSignalSpy ticks(&clock, &PlayClock::Tick);
        clock.SetInterval(1000);
        std::mt19937 random(9);
        std::uniform_int_distribution<int> lateness(0, 400);
        for (int second = 1; second <= 3600; ++second) {
            now = 1000LL * second + lateness(random);
            clock.DeliverDueTicks();
            QCOMPARE(ticks.count(), second);
        }
    }

    // A handler that restarts the clock ends the delivery of the old run's ticks.
    void aRestartDuringACatchUpDropsTheRestOfIt() {
        std::int64_t now = 0;
        PlayClock clock(nullptr, [&now] { return now; });
        int seen = 0;
        connect(&clock, &PlayClock::Tick, &clock, [&] {
            if (++seen == 3) {
                clock.SetInterval(1000);
            }
        });
        clock.SetInterval(1000);
        now = 10'000;
        clock.DeliverDueTicks();
        QCOMPARE(seen, 3);
        now = 11'000;
        clock.DeliverDueTicks();
        QCOMPARE(seen, 4);
    }

    // A long event holds up the real window: the game's clock catches up in one pass.
    void theGameClockCatchesUpAfterALongEvent() {
        OpenWindow open;
        open.session.Game().SetProblem();
        QThread::msleep(2500);
        // The first delivery after the stall brings every second that passed, not one of them.
        QTRY_VERIFY_WITH_TIMEOUT(open.session.Game().Fields().ElapsedSeconds > 0, 2000);
        const std::int16_t seconds = open.session.Game().Fields().ElapsedSeconds;
        QVERIFY2(seconds >= 2 && seconds <= 3, qPrintable(QString::number(seconds)));
        QCOMPARE(open.Find<QLineEdit>("Text3")->text(), QString(" 0: 0: %1").arg(seconds));
    }

    void theDesignIntervalNeverTicks() {
        {
            // Built and not yet opened, the window holds the design value without running.
            CountingBeeper beeper;
            GameSession built{beeper};
            QCOMPARE(built.Window().Timer1().Interval(), 100);
            QVERIFY(!built.Window().Timer1().IsRunning());
        }
        OpenWindow open;
        ReferenceClock designInterval(100);
        QVERIFY(designInterval.Ticked(3));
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
        ReferenceClock reference(1000); // the stopped clock would have ticked within a second
        QVERIFY(reference.Ticked(1));
        QCOMPARE(open.Find<QLineEdit>("Text3")->text(), stopped);
    }
};

} // namespace
} // namespace polinetta::ui::testing

QTEST_MAIN(polinetta::ui::testing::PlayClockTest)
#include "PlayClockTest.moc"
