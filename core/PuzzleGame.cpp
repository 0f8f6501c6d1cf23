// The game's operations, each a fixed order of reads and writes on the controls.
#include "PuzzleGame.h"

#include "BoardGeometry.h"
#include "ClockText.h"
#include "DesignValues.h"
#include "GameTexts.h"
#include "NumberText.h"
#include "ProblemBank.h"

#include <limits>
#include <optional>

namespace polinetta {

void PuzzleGame::BuildElapsedText() {
    fields_.ElapsedText = RenderElapsedText(fields_.ElapsedSeconds);
}

void PuzzleGame::ShowMissCount() {
    surface_.WriteText(TextBox::Text2, std::to_string(fields_.MissCount));
}

void PuzzleGame::StartUp() {
    surface_.WriteTimerInterval(StoppedInterval);
    fields_.ElapsedSeconds = -1;
    BuildElapsedText();
    surface_.WriteText(TextBox::Text3, fields_.ElapsedText);
}

void PuzzleGame::TickClock() {
    // Nine hours of play fill the 16-bit counter; the clock then stands at its last second
    // instead of wrapping to a negative time.
    if (fields_.ElapsedSeconds < std::numeric_limits<std::int16_t>::max()) {
        ++fields_.ElapsedSeconds;
    }
    BuildElapsedText();
    surface_.WriteText(TextBox::Text3, fields_.ElapsedText);
}

std::optional<double> PuzzleGame::ReadProblemNumber() const {
    return ReadNumber(surface_.ReadProblemText());
}

bool PuzzleGame::ProblemTextEquals(int number) const {
    const std::optional<double> value = ReadProblemNumber();
    return value && *value == static_cast<double>(number);
}

void PuzzleGame::SetProblem() {
    fields_.MissCount = 0;
    ShowMissCount();
    surface_.WriteMessage(texts::MissLimitNotice());
    fields_.ElapsedSeconds = 0;
    surface_.WriteTimerInterval(RunningInterval);
    BuildElapsedText();
    surface_.WriteText(TextBox::Text3, fields_.ElapsedText);

    std::optional<Problem> problem;
    for (int number = 1; number <= ProblemCount && !problem; ++number) {
        if (ProblemTextEquals(number)) {
            problem = ProblemBank::Find(number);
        }
    }
    if (!problem) {
        return;
    }
    for (int cell = 0; cell < CellCount; ++cell) {
        surface_.WriteAnswerVisible(cell, false);
    }
    for (int cell = 0; cell < CellCount; ++cell) {
        const Colour solution =
            surface_.ReadBackColor(PanelArray::Picture2, problem->SolutionGrid[cell] - 1);
        surface_.WriteBackColor(PanelArray::Picture3, cell, solution);
    }
    for (int cell = 0; cell < CellCount; ++cell) {
        const std::int16_t given = problem->GivenGrid[cell];
        const Colour colour =
            given == 0 ? BlankColor : surface_.ReadBackColor(PanelArray::Picture2, given - 1);
        surface_.WriteBackColor(PanelArray::Picture1, cell, colour);
    }
}

bool PuzzleGame::IsPaletteColour(Colour colour) const {
    for (int element = 0; element < ColourCount; ++element) {
        if (surface_.ReadBackColor(PanelArray::Picture2, element) == colour) {
            return true;
        }
    }
    return false;
}

// A board without blank cells is not yet a success: before any problem the design board has
// none either, and its answer squares hold no colour of the palette.
bool PuzzleGame::BoardIsSolved() const {
    for (int cell = 0; cell < CellCount; ++cell) {
        const Colour answer = surface_.ReadBackColor(PanelArray::Picture3, cell);
        if (surface_.ReadBackColor(PanelArray::Picture1, cell) != answer ||
            !IsPaletteColour(answer)) {
            return false;
        }
    }
    return true;
}

void PuzzleGame::JudgeCell(std::int16_t Index) {
    ShowMissCount();
    surface_.WriteText(TextBox::Text3, fields_.ElapsedText);
    if (fields_.MissCount < MissLimit) {
        const Colour shown = surface_.ReadBackColor(PanelArray::Picture2, SelectedSwatchElement);
        const bool answerMatches = surface_.ReadBackColor(PanelArray::Picture3, Index) == shown;
        const bool cellIsBlank = surface_.ReadBackColor(PanelArray::Picture1, Index) == BlankColor;
        if (answerMatches && cellIsBlank) {
            // The cell takes the colour that was judged, even while a press on another swatch
            // that made no click has moved SelectedIndex away from it.
            surface_.WriteBackColor(PanelArray::Picture1, Index, shown);
        } else {
            surface_.Beep();
            ++fields_.MissCount;
            ShowMissCount();
        }
        if (fields_.MissCount >= MissLimit) {
            surface_.WriteMessage(texts::MissLimitReachedMessage());
            surface_.WriteTimerInterval(StoppedInterval);
            surface_.WriteText(TextBox::Text3, fields_.ElapsedText);
        }
    }

    fields_.BlankCount = 0;
    for (int cell = 0; cell < CellCount; ++cell) {
        if (surface_.ReadBackColor(PanelArray::Picture1, cell) == BlankColor) {
            ++fields_.BlankCount;
        }
    }
    if (fields_.BlankCount != 0 || !BoardIsSolved()) {
        return;
    }
    BuildElapsedText();
    std::string message;
    message.append(texts::SuccessPrefix).append(fields_.ElapsedText).append(texts::SuccessSuffix);
    surface_.WriteMessage(message);
    surface_.WriteTimerInterval(StoppedInterval);
    surface_.WriteText(TextBox::Text3, "");
    surface_.Beep();
}

void PuzzleGame::PressSwatch(std::int16_t Index) {
    fields_.SelectedIndex = Index;
}

void PuzzleGame::ClickSwatch(std::int16_t /*Index*/) {
    // The colour comes from the element of the latest button-down, not from the clicked one.
    const Colour chosen = surface_.ReadBackColor(PanelArray::Picture2, fields_.SelectedIndex);
    surface_.WriteBackColor(PanelArray::Picture2, SelectedSwatchElement, chosen);
}

// A text that is not a number steps as 0.
void PuzzleGame::StepUp() {
    if (ReadProblemNumber().value_or(0.0) >= 100.0) {
        surface_.WriteText(TextBox::Text1, "100");
        return;
    }
    surface_.WriteText(TextBox::Text1, RenderNumber(ReadProblemNumber().value_or(0.0) + 1.0));
}

void PuzzleGame::StepDown() {
    if (ReadProblemNumber().value_or(0.0) <= 1.0) {
        surface_.WriteText(TextBox::Text1, "1");
        return;
    }
    surface_.WriteText(TextBox::Text1, RenderNumber(ReadProblemNumber().value_or(0.0) - 1.0));
}

void PuzzleGame::ToggleAnswer() {
    const bool show = !surface_.ReadAnswerVisible(1);
    for (int cell = 0; cell < CellCount; ++cell) {
        surface_.WriteAnswerVisible(cell, show);
    }
}

} // namespace polinetta
