// The play clock: its text, start-up, ticking, stopping and the end of its range.
#include "GameFixture.h"

#include <vector>

namespace polinetta::testing {
namespace {

// Checks the clock in two layers. The table test pins the exact text of chosen seconds, and the
// game tests then compare the display with RenderElapsedText, so they settle which second is shown
// rather than how it looks. They drive time by calling TickClock directly, so an interval of 0 or
// 1000 is checked as a written value and no real time passes.
struct ClockCase {
    std::int16_t seconds;
    const char* text;
};

TEST(ClockText, RendersSignedHoursMinutesSeconds) {
    // A non-negative part has a space in the sign's place and no leading zero. The negative rows
    // fit quotients rounded down and remainders that keep their sign: -61 gives -1 hours, -2
    // minutes and -1 seconds.
    const ClockCase cases[] = {
        {-1, "-1:-1:-1"},    {0, " 0: 0: 0"},    {1, " 0: 0: 1"},     {10, " 0: 0: 10"},
        {65, " 0: 1: 5"},    {125, " 0: 2: 5"},  {599, " 0: 9: 59"},  {3599, " 0: 59: 59"},
        {3600, " 1: 0: 0"},  {3725, " 1: 2: 5"}, {32767, " 9: 6: 7"}, {-61, "-1:-2:-1"},
        {-3600, "-1: 0: 0"},
    };
    for (const ClockCase& c : cases) {
        EXPECT_EQ(RenderElapsedText(c.seconds), c.text) << "seconds " << c.seconds;
    }
}

using Clock = GameFixture;

TEST_F(Clock, StartUpStopsTheClockAndShowsMinusOne) {
    // The log is compared whole, so an extra write or a swapped order fails even if the final
    // values are right.
    EXPECT_EQ(surface.log, (std::vector<std::string>{"Timer1.Interval=0", "Text3"}));
    EXPECT_EQ(surface.interval, 0);
    EXPECT_EQ(surface.text3, RenderElapsedText(-1));
    EXPECT_EQ(game.Fields().ElapsedSeconds, -1);
    EXPECT_EQ(game.Fields().ElapsedText, RenderElapsedText(-1));
    // Every other field and control keeps its design value.
    EXPECT_EQ(game.Fields().MissCount, 0);
    EXPECT_EQ(game.Fields().SelectedIndex, 0);
    EXPECT_EQ(surface.cells, Design.cellColours);
    EXPECT_EQ(surface.text1, "1");
    EXPECT_EQ(surface.text2, "");
    EXPECT_EQ(surface.label3, "");
}

TEST_F(Clock, CountsTicksAfterSetProblem) {
    game.SetProblem();
    EXPECT_EQ(surface.interval, 1000);
    EXPECT_EQ(surface.text3, RenderElapsedText(0));
    // Kept across the outer loop, so the figures are totals: going from 10 to 65 takes 55 more
    // ticks.
    int ticked = 0;
    for (const std::int16_t seconds : {1, 10, 65, 3600}) {
        for (; ticked < seconds; ++ticked) {
            game.TickClock();
        }
        EXPECT_EQ(surface.text3, RenderElapsedText(seconds)) << "after " << seconds << " ticks";
        EXPECT_EQ(game.Fields().ElapsedSeconds, seconds);
    }
}

TEST_F(Clock, SetProblemWhileRunningRestartsFromZero) {
    game.SetProblem();
    for (int tick = 0; tick < 42; ++tick) {
        game.TickClock();
    }
    game.SetProblem();
    EXPECT_EQ(surface.text3, RenderElapsedText(0));
    EXPECT_EQ(surface.interval, 1000);
    game.TickClock();
    EXPECT_EQ(surface.text3, RenderElapsedText(1));
}

// 32767 is the largest std::int16_t, or 9 * 3600 + 6 * 60 + 7 seconds; two further ticks must
// leave it there.
TEST_F(Clock, RunsNineHoursThenStandsAtItsLastSecondInsteadOfWrapping) {
    game.SetProblem();
    for (int tick = 1; tick <= 32767; ++tick) {
        game.TickClock();
        if (tick % 3600 == 0) {
            EXPECT_EQ(surface.text3, RenderElapsedText(static_cast<std::int16_t>(tick))) << tick;
        }
    }
    EXPECT_EQ(game.Fields().ElapsedSeconds, 32767);
    EXPECT_EQ(surface.text3, RenderElapsedText(32767));
    game.TickClock();
    game.TickClock();
    EXPECT_EQ(game.Fields().ElapsedSeconds, 32767);
    EXPECT_EQ(surface.text3, RenderElapsedText(32767));
}

TEST_F(Clock, TheTenthMissStopsItAndKeepsTheLastText) {
    game.SetProblem();
    for (int tick = 0; tick < 7; ++tick) {
        game.TickClock();
    }
    for (int miss = 0; miss < 10; ++miss) {
        game.JudgeCell(1); // a given cell: always a miss
    }
    // Stopping sets the interval to 0 but leaves the count at 7, unlike SetProblem, which starts
    // again from 0.
    EXPECT_EQ(surface.interval, 0);
    EXPECT_EQ(surface.text3, RenderElapsedText(7));
    EXPECT_EQ(game.Fields().ElapsedSeconds, 7);
    EXPECT_EQ(game.Fields().ElapsedText, RenderElapsedText(7));
}

} // namespace
} // namespace polinetta::testing
