// Choosing a colour, stepping the problem number, and showing or hiding the answer squares.
#include "GameFixture.h"

namespace polinetta::testing {
namespace {

using Selection = GameFixture;

TEST_F(Selection, PressAndReleaseShowsThePressedSwatch) {
    // Listed in element order, 0 to 4. The array shares its name with the palette namespace, but a
    // name before :: is looked up only among namespaces, types and templates, so palette::Red
    // still finds the colour.
    const Colour palette[] = {palette::Red, palette::Blue, palette::Yellow, palette::Green,
                              palette::Cyan};
    for (std::int16_t element = 0; element < 5; ++element) {
        ChooseSwatch(element);
        EXPECT_EQ(game.Fields().SelectedIndex, element);
        EXPECT_EQ(surface.swatches.at(9), palette[element]);
    }
    ChooseSwatch(1);
    ChooseSwatch(3);
    EXPECT_EQ(surface.swatches.at(9), palette::Green);
}

TEST_F(Selection, TheClickTakesTheColourOfTheLatestPressNotOfItsOwnIndex) {
    game.ClickSwatch(3); // no press yet: element 0
    EXPECT_EQ(surface.swatches.at(9), palette::Red);
    game.PressSwatch(2);
    EXPECT_EQ(surface.swatches.at(9), palette::Red); // a press alone changes nothing shown
    EXPECT_EQ(game.Fields().SelectedIndex, 2);
    // The argument 4 would give cyan. Yellow shows that the click uses element 2 from the latest
    // press.
    game.ClickSwatch(4);
    EXPECT_EQ(surface.swatches.at(9), palette::Yellow);
}

TEST_F(Selection, PressingTheSelectedSwatchItselfKeepsItsColour) {
    // Element 9 is the swatch that shows the choice, so choosing it copies its own colour onto
    // itself, here the light grey it had from the design.
    ChooseSwatch(9);
    EXPECT_EQ(game.Fields().SelectedIndex, 9);
    EXPECT_EQ(surface.swatches.at(9), colours::LightGrey);
    ChooseSwatch(2);
    game.PressSwatch(0); // out of step: shown yellow, pressed red
    ChooseSwatch(9);     // back in step on yellow
    EXPECT_EQ(surface.swatches.at(9), palette::Yellow);
    // The selected index is now 9, so the colour found through the index and the colour shown are
    // the same one.
    EXPECT_EQ(surface.ReadBackColor(PanelArray::Picture2, game.Fields().SelectedIndex),
              palette::Yellow);
}

struct StepCase {
    const char* before;
    const char* afterUp;
    const char* afterDown;
};

using Stepper = GameFixture;

TEST_F(Stepper, StepsWithinOneToOneHundred) {
    // The upper limit looks at the number before the step: 99.5 still goes up to 100.5, while
    // 100.5 goes to 100. Stepping down has no jump to the limit, so 150 gives 149, but it stops at
    // 1. A text that is no number gives 1 both ways, just as 0 does.
    const StepCase cases[] = {
        {"1", "2", "1"},
        {"2", "3", "1"},
        {"10", "11", "9"},
        {"99", "100", "98"},
        {"100", "100", "99"},
        {"150", "100", "149"},
        {"250", "100", "249"},
        {"0", "1", "1"},
        {"0.5", "1.5", "1"},
        {"-5", "-4", "1"},
        {"-3", "-2", "1"},
        {"2.5", "3.5", "1.5"},
        {"2.3", "3.3", "1.3"},
        {"99.5", "100.5", "98.5"},
        {"100.5", "100", "99.5"},
        {"\xEF\xBC\x95", "6", "4"}, // "５"
        {"", "1", "1"},
        {"abc", "1", "1"},
        {"1e309", "1", "1"},
        // Just below 1e15 the result is written out, never as "1e+15".
        {"1000000000000000.9", "100", "999999999999999.9"},
    };
    for (const StepCase& c : cases) {
        surface.text1 = c.before;
        game.StepUp();
        EXPECT_EQ(surface.text1, c.afterUp) << "up from \"" << c.before << "\"";
        // The step up has overwritten the box, so the starting text is put back before the step
        // down.
        surface.text1 = c.before;
        game.StepDown();
        EXPECT_EQ(surface.text1, c.afterDown) << "down from \"" << c.before << "\"";
    }
}

TEST_F(Stepper, TouchesOnlyTheNumberBox) {
    game.SetProblem();
    ClearLog();
    game.StepUp();
    game.StepDown();
    // One write for each step and nothing else: stepping does not set the problem, so the board,
    // misses and clock of the running game stay as they are.
    EXPECT_EQ(surface.log, (std::vector<std::string>{"Text1", "Text1"}));
}

using AnswerToggle = GameFixture;

TEST_F(AnswerToggle, BeforeAnyProblemHidesTheDesignSquares) {
    // The design squares start out visible, so the first toggle hides them.
    game.ToggleAnswer();
    for (bool visible : surface.answersVisible) {
        EXPECT_FALSE(visible);
    }
    EXPECT_EQ(surface.answers, Design.answerColours);
}

TEST_F(AnswerToggle, ShowsAndHidesTheSolutionWithoutTouchingTheGame) {
    game.SetProblem();
    const auto answers = surface.answers;
    ClearLog();
    game.ToggleAnswer();
    for (bool visible : surface.answersVisible) {
        EXPECT_TRUE(visible);
    }
    // One write for each of the 25 squares, in cell order, with no colour, timer or text write
    // among them.
    EXPECT_EQ(surface.log.size(), 25u);
    EXPECT_EQ(surface.log.front(), "Picture3(0).Visible");
    EXPECT_EQ(surface.log.back(), "Picture3(24).Visible");
    EXPECT_EQ(surface.answers, answers);
    EXPECT_EQ(surface.interval, 1000);
    game.ToggleAnswer();
    for (bool visible : surface.answersVisible) {
        EXPECT_FALSE(visible);
    }
}

TEST_F(AnswerToggle, FollowsTheStateOfElementOne) {
    surface.answersVisible.fill(true);
    // Element 1 is the only hidden square. The toggle reverses its state and applies the result to
    // all squares, so they are shown; going by element 0 would have hidden them.
    surface.answersVisible[1] = false;
    game.ToggleAnswer();
    EXPECT_TRUE(surface.answersVisible[0]);
    EXPECT_TRUE(surface.answersVisible[1]);
}

} // namespace
} // namespace polinetta::testing
