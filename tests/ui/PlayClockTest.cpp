// Timer1: stopped at 0, ticking at n > 0, silent once stopped even for a tick already due, and
// counting the seconds that passed, also those during which no event was taken.
#include "window/PlayClock.h"

#include "ClockText.h"
#include "GameTexts.h"
#include "WindowFixture.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QSpontaneKeyEvent>
#include <QThread>
#include <cstdlib>
#include <random>
#include <vector>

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

// A left click at a point of the window, made at `stamp` by the window system's clock and queued
// behind whatever waits, as the window system hands over the input of a stopped process.
void QueueClick(OpenWindow& open, QPoint at, std::uint32_t stamp) {
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        const Qt::MouseButtons held =
            type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
        auto* event = new QMouseEvent(type, at, at, open.window()->mapToGlobal(at), Qt::LeftButton,
                                      held, Qt::NoModifier);
        event->setTimestamp(stamp);
        QSpontaneKeyEvent::setSpontaneous(event);
        QCoreApplication::postEvent(open.window(), event);
    }
}

// Problem 1 set at time 0 by a click, and every blank cell but the last filled with its answer's
// colour, which stays chosen for the last.
int SetProblemOneAndLeaveOneCell(OpenWindow& open, std::uint32_t stampAtZero) {
    QueueClick(open, open.CentreOf(open.Find("Command1")), stampAtZero);
    QCoreApplication::processEvents();
    PuzzleGame& game = open.session.Game();
    std::vector<int> blank;
    for (int cell = 0; cell < CellCount; ++cell) {
        if (open.form().Cell(cell).BackColor() == BlankColor) {
            blank.push_back(cell);
        }
    }
    for (const int cell : blank) {
        for (const SwatchDesign& swatch : Design.swatches) {
            if (open.form().Swatch(swatch.element).BackColor() ==
                open.form().AnswerSquare(cell).BackColor()) {
                game.PressSwatch(static_cast<std::int16_t>(swatch.element));
                game.ClickSwatch(static_cast<std::int16_t>(swatch.element));
            }
        }
        if (cell != blank.back()) {
            game.JudgeCell(static_cast<std::int16_t>(cell));
        }
    }
    return blank.back();
}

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

    // The offset between the event clock and ours comes from the quickest event; one held up by a
    // stall is placed at the time it was made, to the millisecond whatever the stall's length,
    // also across a wrap of the event clock.
    void inputEventsArePlacedByTheirOwnStamps() {
        struct Case {
            const char* what;
            std::int64_t stall;
        };
        const Case cases[] = {{"10 s", 10'000}, {"4 min", 240'000}, {"10 min", 600'000}};
        for (const Case& c : cases) {
            InputEventTimes times;
            QVERIFY(!times.KnowsTheOffset());
            constexpr std::uint32_t early = 0xFFFF'F000U; // 4096 ms before the event clock wraps
            QCOMPARE(times.Made(early, 5'003), 5'003);    // the first bounds the offset
            QCOMPARE(times.Made(early + 1'000, 6'001), 6'001); // a quicker one, by 2 ms
            // Made a millisecond before a whole second, and held up by the stall with the next.
            const std::int64_t resumed = 6'001 + c.stall;
            QVERIFY2(times.Made(early + 1'998, resumed) == 6'999, c.what);
            QVERIFY2(times.Made(early + 4'500, resumed + 1) == 9'501, c.what); // past the wrap
        }
    }

    // Clocks that drift apart, by 50 parts per million over an hour of events that arrive at
    // once: the offset follows, so that an event held up at the end is placed when it was made.
    void theOffsetFollowsClocksThatDriftApart() {
        InputEventTimes times;
        std::int64_t received = 0;
        for (std::uint32_t second = 0; second <= 3600; ++second) {
            received = 1000LL * second + second / 20; // ours gains 50 us a second
            const std::int64_t made = times.Made(1000U * second, received);
            QVERIFY2(made <= received && made >= received - 2, qPrintable(QString::number(made)));
        }
        const std::int64_t made = times.Made(3'600'500U, received + 30'000);
        QVERIFY2(std::abs(made - (3'600'500 + 180)) <= 1, qPrintable(QString::number(made)));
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
        QCOMPARE(open.Find<QLineEdit>("Text3")->text(),
                 QString::fromStdString(RenderElapsedText(seconds)));
    }

    // Six seconds into the game the process stops, for ten seconds to ten minutes; the click on the
    // last cell, queued meanwhile, is judged after the ticks due before it was made and before
    // those after it, though the timer is taken first.
    void aClickQueuedBeforeAStallIsJudgedAtItsOwnTime() {
        struct Case {
            const char* what;
            std::int64_t madeAt;
            std::int64_t resumedAt;
            std::int16_t seconds;
        };
        const Case cases[] = {
            {"made before the stall", 6'600, 16'600, 6},
            {"made during the stall", 12'500, 16'600, 12},
            {"made as the process runs again", 16'600, 16'600, 16},
            {"made just before a whole second, 10 s", 6'999, 16'600, 6},
            {"made just before a whole second, 4 min", 6'999, 246'600, 6},
            {"made during a 10 min stall, just before a whole second", 305'999, 606'600, 305},
            {"made just before a whole second, 10 min", 6'999, 606'600, 6},
        };
        constexpr std::uint32_t stampAtZero = 4'294'960'000U; // the window system's clock wraps
        for (const Case& c : cases) {
            std::int64_t now = 0;
            OpenWindow open;
            open.form().Timer1().ReadTimeFrom([&now] { return now; });
            const int lastCell = SetProblemOneAndLeaveOneCell(open, stampAtZero);
            QCOMPARE(open.session.Game().Fields().MissCount, 0);
            QCOMPARE(open.form().Timer1().Interval(), 1000);
            now = 6'500;
            open.form().Timer1().DeliverDueTicks();
            QCOMPARE(open.session.Game().Fields().ElapsedSeconds, 6);

            QueueClick(open, open.CentreOf(&open.form().Cell(lastCell)),
                       stampAtZero + static_cast<std::uint32_t>(c.madeAt));
            now = c.resumedAt;
            open.form().Timer1().TimerFired();
            QCoreApplication::processEvents();
            const std::string success = std::string(texts::SuccessPrefix) +
                                        RenderElapsedText(c.seconds) +
                                        std::string(texts::SuccessSuffix);
            QVERIFY2(open.form().MessageLabel().text() == QString::fromStdString(success),
                     qPrintable(QString("%1: %2").arg(c.what, open.form().MessageLabel().text())));
            QVERIFY(!open.form().Timer1().IsRunning());
        }
    }

    // With no input waiting, the ticks of a stall arrive once the wait for it ends.
    void theTicksOfAStallArriveAfterTheWaitForInput() {
        std::int64_t now = 0;
        OpenWindow open;
        open.form().Timer1().ReadTimeFrom([&now] { return now; });
        SetProblemOneAndLeaveOneCell(open, 0);
        now = 10'200;
        open.form().Timer1().TimerFired();
        QCOMPARE(open.session.Game().Fields().ElapsedSeconds, 0);
        QTRY_COMPARE_WITH_TIMEOUT(open.session.Game().Fields().ElapsedSeconds, 10, 2000);
        QCOMPARE(open.Find<QLineEdit>("Text3")->text(),
                 QString::fromStdString(RenderElapsedText(10)));
        QVERIFY(open.form().Timer1().IsRunning());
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
        QCOMPARE(open.Find<QLineEdit>("Text3")->text(),
                 QString::fromStdString(RenderElapsedText(-1)));
        QCOMPARE(open.form().Timer1().Interval(), 0);
        QVERIFY(!open.form().Timer1().IsRunning());
    }

    void theGameClockRunsAndStops() {
        OpenWindow open;
        QTest::mouseClick(open.window(), Qt::LeftButton, {}, open.CentreOf(open.Find("Command1")));
        QCOMPARE(open.form().Timer1().Interval(), 1000);
        QCOMPARE(open.Find<QLineEdit>("Text3")->text(),
                 QString::fromStdString(RenderElapsedText(0)));
        QTRY_COMPARE_WITH_TIMEOUT(open.Find<QLineEdit>("Text3")->text(),
                                  QString::fromStdString(RenderElapsedText(1)), 1500);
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
