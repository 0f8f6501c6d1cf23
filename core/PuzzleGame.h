// The state of one game and the operation that each window event runs.
#pragma once

#include "ControlSurface.h"
#include "GameRules.h"

#include <cstdint>
#include <optional>
#include <string>

namespace polinetta {

// The only state the logic keeps; the board itself lives in the controls.
struct GameFields {
    std::int16_t SelectedIndex = 0;
    std::int16_t MissCount = 0;
    std::int16_t BlankCount = 0;
    std::int16_t ElapsedSeconds = 0;
    std::string ElapsedText;
};

class PuzzleGame {
public:
    explicit PuzzleGame(ControlSurface& surface) : surface_(surface) {}

    void StartUp();
    void TickClock();
    void SetProblem();
    void JudgeCell(std::int16_t Index);
    void PressSwatch(std::int16_t Index);
    void ClickSwatch(std::int16_t Index);
    void StepUp();
    void StepDown();
    void ToggleAnswer();

    const GameFields& Fields() const { return fields_; }

private:
    void BuildElapsedText();
    void ShowMissCount();
    bool IsPaletteColour(Colour colour) const;
    // Every cell holds the colour of its answer square, and that is a colour of the palette.
    bool BoardIsSolved() const;
    bool ProblemTextEquals(int number) const;
    // The problem number as a double, or nothing when the text is not a number.
    std::optional<double> ReadProblemNumber() const;

    ControlSurface& surface_;
    GameFields fields_;
};

} // namespace polinetta
