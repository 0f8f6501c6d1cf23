// Judging a click on a cell: right and wrong placements, the tenth miss, completion.
#include "GameFixture.h"
#include "ProblemBank.h"

#include <vector>

namespace polinetta::testing {
namespace {

// Problem 1, row 0 of the solution: 5 2 1 3 4, with cell 1 given.
constexpr std::int16_t CyanSwatch = 4;
constexpr std::int16_t RedSwatch = 0;

// Fills every blank cell of problem 1 with its solution colour except the listed ones.
void FillAllBut(PuzzleGame& game, const std::vector<int>& keepBlank) {
    // The result is dereferenced below without a check, which holds because the bank contains
    // problem 1. The caller must already have set that same problem on the game, or the colours
    // chosen here are judged against another board.
    const auto problem = ProblemBank::Find(1);
    for (int cell = 0; cell < CellCount; ++cell) {
        // Given cells are skipped because a click on one counts as a miss, even in its right
        // colour.
        if (problem->GivenGrid[cell] != 0 ||
            std::find(keepBlank.begin(), keepBlank.end(), cell) != keepBlank.end()) {
            continue;
        }
        // Solution digits run from 1 to 5 and swatches from 0 to 4. Cell 0 of problem 1 holds 5,
        // so it takes swatch 4, cyan.
        const auto swatch = static_cast<std::int16_t>(problem->SolutionGrid[cell] - 1);
        // Both calls are needed: a press without its click leaves the earlier colour as the one
        // judged.
        game.PressSwatch(swatch);
        game.ClickSwatch(swatch);
        game.JudgeCell(static_cast<std::int16_t>(cell));
    }
}

// The base constructor runs StartUp first, so SetProblem finds the opening text "1" in place. Each
// test therefore starts on problem 1 with 21 blank cells, no misses and the clock at zero.
class Judgement : public GameFixture {
protected:
    Judgement() { game.SetProblem(); }
};

TEST_F(Judgement, ARightColourOnABlankCellFillsItSilently) {
    ChooseSwatch(CyanSwatch);
    // Setting the problem already left the right texts in both boxes. Overwriting them makes the
    // checks below prove that JudgeCell writes them again, even when there is no miss.
    surface.text2 = "typed";
    surface.text3 = "typed";
    ClearLog();
    game.JudgeCell(0);
    EXPECT_EQ(surface.cells[0], palette::Cyan);
    EXPECT_EQ(surface.beeps, 0);
    EXPECT_EQ(game.Fields().MissCount, 0);
    EXPECT_EQ(surface.text2, "0");
    EXPECT_EQ(surface.text3, RenderElapsedText(0));
    EXPECT_EQ(surface.label3, "お手つきは１０回までです。");
    // Problem 1 gives 4 of the 25 cells, which leaves 21 blank, and this placement brings that to
    // 20.
    EXPECT_EQ(game.Fields().BlankCount, 20);
    // The two boxes are restored before the cell is painted, and neither the label nor the timer
    // is touched.
    EXPECT_EQ(surface.log, (std::vector<std::string>{"Text2", "Text3", "Picture1(0).BackColor"}));
}

TEST_F(Judgement, WrongPlacementsBeepAndCount) {
    struct Case {
        const char* what;
        std::int16_t swatch;
        std::int16_t cell;
    };
    // Cell 0 wants 5 (cyan), so red is wrong there. Cell 1 is given as 2, and swatch 1 is that
    // very colour, so the second case fails only because the cell is not blank. A swatch of -1
    // means that none is pressed or clicked.
    const Case cases[] = {
        {"wrong colour on a blank cell", RedSwatch, 0},
        {"right colour on a given cell", 1, 1},
        {"no colour chosen yet", -1, 0},
    };
    for (const Case& c : cases) {
        // A new game for each case starts the miss count at 0; with a shared one the expected
        // count of 1 would hold for the first case alone.
        RecordingSurface fresh;
        PuzzleGame freshGame(fresh);
        freshGame.StartUp();
        freshGame.SetProblem();
        if (c.swatch >= 0) {
            freshGame.PressSwatch(c.swatch);
            freshGame.ClickSwatch(c.swatch);
        }
        const auto before = fresh.cells;
        freshGame.JudgeCell(c.cell);
        EXPECT_EQ(fresh.beeps, 1) << c.what;
        EXPECT_EQ(freshGame.Fields().MissCount, 1) << c.what;
        EXPECT_EQ(fresh.text2, "1") << c.what;
        EXPECT_EQ(fresh.cells, before) << c.what;
        // A miss before the tenth leaves the clock running.
        EXPECT_EQ(fresh.interval, 1000) << c.what;
    }
}

TEST_F(Judgement, ACellFilledEarlierIsAMissTheSecondTime) {
    ChooseSwatch(CyanSwatch);
    game.JudgeCell(0);
    // This zeroes the recorded beeps but not the game's own miss count, which is still 0 after the
    // right placement.
    ClearLog();
    game.JudgeCell(0);
    EXPECT_EQ(surface.beeps, 1);
    EXPECT_EQ(game.Fields().MissCount, 1);
}

TEST_F(Judgement, TheTenthMissEndsTheGame) {
    // Red is colour 1 and cell 0 wants 5, so every click misses and leaves the cell blank, and the
    // same cell can serve for all ten.
    ChooseSwatch(RedSwatch);
    for (int miss = 1; miss <= 9; ++miss) {
        game.JudgeCell(0);
    }
    // One tick makes the elapsed time 1 second, so the text checked below differs from that of a
    // fresh game.
    game.TickClock();
    ClearLog();
    game.JudgeCell(0);
    EXPECT_EQ(surface.beeps, 1);
    EXPECT_EQ(surface.text2, "10");
    EXPECT_EQ(surface.label3, "お手つきを１０回したのでやり直しです。");
    EXPECT_EQ(surface.interval, 0);
    EXPECT_EQ(surface.text3, RenderElapsedText(1));
    // Text2 appears twice: first the old count is restored, then the new one is written after the
    // beep. The final Text3 keeps the time reached, unlike completion, which empties that box.
    EXPECT_EQ(surface.log, (std::vector<std::string>{"Text2", "Text3", "Beep", "Text2", "Label3",
                                                     "Timer1.Interval=0", "Text3"}));

    // Later clicks are not judged: even the right colour leaves the cell blank.
    ChooseSwatch(CyanSwatch);
    surface.text2 = "typed";
    ClearLog();
    game.JudgeCell(0);
    EXPECT_EQ(surface.beeps, 0);
    EXPECT_EQ(surface.cells[0], BlankColor);
    EXPECT_EQ(game.Fields().MissCount, 10);
    EXPECT_EQ(surface.text2, "10");
    // Once ten misses are reached, a click on this unfinished board just restores the two boxes.
    EXPECT_EQ(surface.log, (std::vector<std::string>{"Text2", "Text3"}));
}

TEST_F(Judgement, FillingTheLastBlankCellAnnouncesTheTime) {
    FillAllBut(game, {23});
    // The ticks come before the last placement because completion stops the timer and puts the
    // time reached into the message: 125 ticks count as 125 seconds.
    for (int tick = 0; tick < 125; ++tick) {
        game.TickClock();
    }
    ChooseSwatch(3); // cell 23 is 4, green
    ClearLog();
    game.JudgeCell(23);
    EXPECT_EQ(surface.cells[23], palette::Green);
    EXPECT_EQ(game.Fields().BlankCount, 0);
    EXPECT_EQ(surface.label3, SuccessMessage(125));
    EXPECT_EQ(surface.interval, 0);
    EXPECT_EQ(surface.text3, "");
    EXPECT_EQ(surface.beeps, 1);
    // The beep comes after every other write, so the message and the emptied time box are already
    // in place when it sounds.
    EXPECT_EQ(surface.log.back(), "Beep");
}

TEST_F(Judgement, ClicksAfterCompletionAnnounceAgain) {
    // With no cell held back, the last placement completes the board, so the first announcement
    // has already been made here.
    FillAllBut(game, {});
    ASSERT_EQ(surface.text3, "");
    const std::string success = surface.label3;

    ClearLog();
    game.JudgeCell(5); // a miss, then success again: two beeps
    EXPECT_EQ(surface.beeps, 2);
    EXPECT_EQ(game.Fields().MissCount, 1);
    EXPECT_EQ(surface.label3, success);
    EXPECT_EQ(surface.text3, "");

    // Together with the miss above, these eight clicks bring the count to nine, so the next one is
    // the tenth.
    for (int miss = 2; miss <= 9; ++miss) {
        game.JudgeCell(5);
    }
    ClearLog();
    game.JudgeCell(5); // the tenth miss: its message is replaced by success in the same click
    EXPECT_EQ(surface.beeps, 2);
    EXPECT_EQ(surface.label3, success);
    EXPECT_EQ(surface.text3, "");
    // The interval has been 0 since completion, so its value proves nothing here. The log shows
    // that this click wrote it again.
    EXPECT_NE(std::find(surface.log.begin(), surface.log.end(), "Timer1.Interval=0"),
              surface.log.end());

    ClearLog();
    game.JudgeCell(5); // at ten misses only the success beep
    // The click is no longer judged, so the miss beep and the count stay out of it, but the
    // finished board is still recognised.
    EXPECT_EQ(surface.beeps, 1);
    EXPECT_EQ(game.Fields().MissCount, 10);
    EXPECT_EQ(surface.label3, success);
}

// Success needs a board that holds a problem, every cell in its solution colour; and a right
// judgement fills the cell with the colour judged, the one the selected swatch shows.
TEST(JudgementOfTheWholeBoard, SuccessOnlyForASolvedProblem) {
    // The lambdas in the table capture nothing, which lets them convert to the plain function
    // pointer held in prepare.
    struct Case {
        const char* what;
        void (*prepare)(PuzzleGame&, RecordingSurface&);
        std::int16_t cell;
        int beeps;
        std::int16_t misses;
        Colour cellAfter;
        bool success;
    };
    const Case cases[] = {
        {"the design board before any problem", [](PuzzleGame&, RecordingSurface&) {}, 7, 1, 1,
         colours::Pink, false},
        {"a set with a number that names no problem",
         [](PuzzleGame& game, RecordingSurface& surface) {
             surface.text1 = NoSuchProblem;
             game.SetProblem();
         },
         7, 1, 1, colours::Pink, false},
        {"cells painted as the design's answer squares",
         [](PuzzleGame&, RecordingSurface& surface) { surface.cells = surface.answers; }, 7, 1, 1,
         colours::LightPink, false},
        {"shown cyan, then red pressed without a click, on a blank cell",
         [](PuzzleGame& game, RecordingSurface&) {
             game.SetProblem();
             game.PressSwatch(CyanSwatch);
             game.ClickSwatch(CyanSwatch);
             game.PressSwatch(RedSwatch);
         },
         0, 0, 0, palette::Cyan, false},
        {"shown cyan, then red pressed without a click, on the last blank cell",
         [](PuzzleGame& game, RecordingSurface&) {
             game.SetProblem();
             FillAllBut(game, {0});
             game.PressSwatch(CyanSwatch);
             game.ClickSwatch(CyanSwatch);
             game.PressSwatch(RedSwatch);
         },
         0, 1, 0, palette::Cyan, true},
    };
    for (const Case& c : cases) {
        RecordingSurface surface;
        PuzzleGame game(surface);
        game.StartUp();
        c.prepare(game, surface);
        // Taken after prepare, so that a case without success can show that JudgeCell itself left
        // the message and the timer alone.
        const std::string messageBefore = surface.label3;
        const std::int32_t intervalBefore = surface.interval;
        surface.beeps = 0;
        game.JudgeCell(c.cell);
        EXPECT_EQ(surface.beeps, c.beeps) << c.what;
        EXPECT_EQ(game.Fields().MissCount, c.misses) << c.what;
        EXPECT_EQ(surface.text2, std::to_string(c.misses)) << c.what;
        EXPECT_EQ(surface.cells[c.cell], c.cellAfter) << c.what;
        if (c.success) {
            // No case ticks the clock, so the time announced is that of zero seconds.
            EXPECT_EQ(surface.label3, SuccessMessage(0)) << c.what;
            EXPECT_EQ(surface.text3, "") << c.what;
            EXPECT_EQ(surface.interval, 0) << c.what;
            EXPECT_EQ(surface.cells, surface.answers) << c.what;
        } else {
            EXPECT_EQ(surface.label3, messageBefore) << c.what;
            // Some cases have set no problem, so the box is compared with the game's own text
            // instead of a fixed one.
            EXPECT_EQ(surface.text3, game.Fields().ElapsedText) << c.what;
            EXPECT_EQ(surface.interval, intervalBefore) << c.what;
        }
    }
}

TEST_F(Judgement, AHiddenOrShownAnswerJudgesAlike) {
    // Setting the problem hid the answer squares, so a single toggle shows them.
    game.ToggleAnswer();
    ASSERT_TRUE(surface.answersVisible[0]);
    ChooseSwatch(CyanSwatch);
    game.JudgeCell(0);
    EXPECT_EQ(surface.cells[0], palette::Cyan);
    EXPECT_EQ(surface.beeps, 0);
}

// The whole bank, played with the right colours, ends in the success message every time.
TEST_F(Judgement, EveryProblemCanBePlayedToSuccess) {
    for (int number = 1; number <= ProblemCount; ++number) {
        // Each problem ends with one beep, which must be cleared or the count of 1 below would
        // fail from the second problem on.
        ClearLog();
        SetProblemNumber(std::to_string(number));
        // Using the problem's number as its tick count gives each one a different time, so a clock
        // not reset in between would show up: problem 3 would announce 6 seconds instead of 3.
        for (int tick = 0; tick < number; ++tick) {
            game.TickClock();
        }
        const auto problem = ProblemBank::Find(number);
        for (int cell = 0; cell < CellCount; ++cell) {
            if (problem->GivenGrid[cell] == 0) {
                // Checked before each placement, so a success announced too early, or left over
                // from the previous problem, is caught.
                EXPECT_EQ(surface.label3, "お手つきは１０回までです。") << "problem " << number;
                ChooseSwatch(static_cast<std::int16_t>(problem->SolutionGrid[cell] - 1));
                game.JudgeCell(static_cast<std::int16_t>(cell));
            }
        }
        EXPECT_EQ(game.Fields().MissCount, 0) << "problem " << number;
        // The one beep is that of success; a miss on the way would have added another.
        EXPECT_EQ(surface.beeps, 1) << "problem " << number;
        EXPECT_EQ(surface.label3, SuccessMessage(static_cast<std::int16_t>(number)))
            << "problem " << number;
        EXPECT_EQ(surface.interval, 0) << "problem " << number;
        EXPECT_EQ(CountCells(BlankColor), 0) << "problem " << number;
    }
}

} // namespace
} // namespace polinetta::testing
