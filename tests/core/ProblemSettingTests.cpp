// Setting a problem: the board it lays out, the numbers that name none, and re-setting mid-game.
#include "GameFixture.h"
#include "ProblemBank.h"

#include <algorithm>
#include <vector>

namespace polinetta::testing {
namespace {

using ProblemSetting = GameFixture;

TEST_F(ProblemSetting, TheOpeningTextSetsProblemOne) {
    ClearLog();
    // Text1 has not been touched since StartUp, so this reads the opening text.
    game.SetProblem();

    // These four are the given cells of problem 1, with colours 2, 5, 3 and 1. The other 21 must
    // be blank.
    EXPECT_EQ(surface.cells[1], palette::Blue);
    EXPECT_EQ(surface.cells[8], palette::Cyan);
    EXPECT_EQ(surface.cells[12], palette::Yellow);
    EXPECT_EQ(surface.cells[24], palette::Red);
    EXPECT_EQ(CountCells(BlankColor), 21);
    EXPECT_TRUE(std::none_of(surface.answersVisible.begin(), surface.answersVisible.end(),
                             [](bool visible) { return visible; }));
    // Row 0 of problem 1's solution is 5 2 1 3 4.
    const Colour firstRow[] = {palette::Cyan, palette::Blue, palette::Red, palette::Yellow,
                               palette::Green};
    for (int column = 0; column < 5; ++column) {
        EXPECT_EQ(surface.answers[column], firstRow[column]) << "column " << column;
    }
    EXPECT_EQ(surface.text2, "0");
    EXPECT_EQ(surface.label3, "お手つきは１０回までです。");
    EXPECT_EQ(surface.text3, RenderElapsedText(0));
    EXPECT_EQ(surface.interval, 1000);
    EXPECT_EQ(surface.text1, "1");
    EXPECT_EQ(surface.beeps, 0);

    // The fixed order: the resets, then all squares hidden, then coloured, then the cells.
    const std::vector<std::string> head = {"Text2", "Label3", "Timer1.Interval=1000", "Text3",
                                           "Picture3(0).Visible"};
    // Four resets are followed by three passes over the 25 squares, 79 entries in all. The passes
    // start at entries 4, 29 and 54, which gives the positions checked below.
    ASSERT_EQ(surface.log.size(), 4u + 3 * 25);
    EXPECT_EQ(std::vector<std::string>(surface.log.begin(), surface.log.begin() + 5), head);
    EXPECT_EQ(surface.log[28], "Picture3(24).Visible");
    EXPECT_EQ(surface.log[29], "Picture3(0).BackColor");
    EXPECT_EQ(surface.log[53], "Picture3(24).BackColor");
    EXPECT_EQ(surface.log[54], "Picture1(0).BackColor");
    EXPECT_EQ(surface.log.back(), "Picture1(24).BackColor");
}

TEST_F(ProblemSetting, ReadsTheNumberAfreshForEveryCandidate) {
    SetProblemNumber("4");
    // The text is compared with 1, 2, 3 and 4 in turn and read anew each time, and the search
    // stops at the match.
    EXPECT_EQ(surface.problemTextReads, 4);
    // ClearLog leaves this counter alone, so it is zeroed by hand.
    surface.problemTextReads = 0;
    SetProblemNumber(NoSuchProblem);
    // Without a match, every problem in the bank is tried, at one read apiece.
    EXPECT_EQ(surface.problemTextReads, ProblemCount);
}

TEST_F(ProblemSetting, AnyNotationOfANumberSetsItsProblem) {
    for (const char* text : {"10", "10.0", "1e1", " 10 ", "\xEF\xBC\x91\xEF\xBC\x90"}) {
        SetProblemNumber(text);
        // Problem 10 gives cell 6 colour 3 and cell 9 colour 2.
        EXPECT_EQ(surface.cells[6], palette::Yellow) << text;
        EXPECT_EQ(surface.cells[9], palette::Blue) << text;
        // Cell 0 is blank in problem 10 but coloured on the opening design board, so a text that
        // set nothing would fail here in the first round.
        EXPECT_EQ(surface.cells[0], BlankColor) << text;
        SetProblemNumber("1"); // a different board before the next case
    }
}

TEST_F(ProblemSetting, ANumberWithoutAProblemResetsTheGameButKeepsTheBoard) {
    // A number has to equal a problem's number exactly. With ten problems the second text is
    // "10.5", which must not be cut down to 10.
    const std::string noProblem[] = {NoSuchProblem,
                                     std::to_string(ProblemCount) + ".5",
                                     "100",
                                     "0",
                                     "-1",
                                     "0.5",
                                     "",
                                     "abc",
                                     "1,5",
                                     "nan"};
    for (const std::string& text : noProblem) {
        // Each round first builds a game with one miss and one second on the clock, so that the
        // resets have something to undo.
        SetProblemNumber("3");
        ChooseSwatch(0);
        game.JudgeCell(0); // problem 3's cell 0 is 4 (green): a miss
        game.TickClock();
        const auto cells = surface.cells;
        const auto answers = surface.answers;
        // Setting problem 3 hid the answers, so this shows them. A text that did name a problem
        // would hide them again, which is why they must still be visible at the end.
        game.ToggleAnswer();
        ClearLog();

        SetProblemNumber(text);

        EXPECT_EQ(game.Fields().MissCount, 0) << text;
        EXPECT_EQ(game.Fields().ElapsedSeconds, 0) << text;
        EXPECT_EQ(surface.text2, "0") << text;
        EXPECT_EQ(surface.label3, "お手つきは１０回までです。") << text;
        EXPECT_EQ(surface.text3, RenderElapsedText(0)) << text;
        EXPECT_EQ(surface.interval, 1000) << text;
        EXPECT_EQ(surface.cells, cells) << text;
        EXPECT_EQ(surface.answers, answers) << text;
        EXPECT_TRUE(surface.answersVisible[0] && surface.answersVisible[24]) << text;
        // These are the four resets: Text2, Label3, the timer interval and Text3. Any further
        // entry would mean that part of the board was laid out.
        EXPECT_EQ(surface.log.size(), 4u) << text;
    }
}

TEST_F(ProblemSetting, BeforeAnyProblemTheDesignBoardStays) {
    // The fixture has only started the game up, so the colours compared below are still those of
    // the design, none of them blank.
    SetProblemNumber(NoSuchProblem);
    EXPECT_EQ(surface.cells, Design.cellColours);
    EXPECT_EQ(surface.answers, Design.answerColours);
    EXPECT_EQ(CountCells(BlankColor), 0);
}

TEST_F(ProblemSetting, ResettingMidGameClearsThePlayersCellsAndHidesTheAnswers) {
    game.SetProblem();
    ChooseSwatch(4); // cyan: problem 1's cell 0
    game.JudgeCell(0);
    ASSERT_EQ(surface.cells[0], palette::Cyan);
    // Cyan is still the chosen colour, so this click on a red cell raises the miss count to 1 and
    // gives the reset something to clear.
    game.JudgeCell(2); // cell 2 is red: a miss
    game.ToggleAnswer();
    ASSERT_TRUE(surface.answersVisible[5]);

    game.SetProblem();

    EXPECT_EQ(surface.cells[0], BlankColor);
    EXPECT_EQ(surface.cells[1], palette::Blue);
    // The count returns to the full 21, so the player's cell 0 is blank again while the four given
    // cells remain.
    EXPECT_EQ(CountCells(BlankColor), 21);
    EXPECT_FALSE(surface.answersVisible[5]);
    EXPECT_EQ(game.Fields().MissCount, 0);
    // The chosen colour carries over.
    EXPECT_EQ(game.Fields().SelectedIndex, 4);
    EXPECT_EQ(surface.swatches.at(9), palette::Cyan);
}

TEST_F(ProblemSetting, AfterTenMissesCellsAreJudgedAgain) {
    game.SetProblem();
    for (int miss = 0; miss < 10; ++miss) {
        // Cell 1 is given, so each click is a miss whatever colour is chosen, and no swatch is
        // needed.
        game.JudgeCell(1);
    }
    ASSERT_EQ(game.Fields().MissCount, 10);
    game.SetProblem();
    // Drops the ten beeps recorded so far, so that the next click is counted alone.
    ClearLog();
    game.JudgeCell(1);
    // If the limit were still in force, the click would go unjudged and there would be no beep.
    EXPECT_EQ(surface.beeps, 1);
    EXPECT_EQ(game.Fields().MissCount, 1);
}

} // namespace
} // namespace polinetta::testing
