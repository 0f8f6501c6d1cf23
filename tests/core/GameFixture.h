// A game on a recording surface, with the moves a player makes.
#pragma once

#include "ClockText.h"
#include "ProblemBank.h"
#include "PuzzleGame.h"
#include "RecordingSurface.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>

namespace polinetta::testing {

// The first number past the bank's problems: one that names none, whatever their count.
inline const std::string NoSuchProblem = std::to_string(ProblemCount + 1);

class GameFixture : public ::testing::Test {
protected:
    GameFixture() { game.StartUp(); }

    // Press and release on a swatch, as the window reports it.
    void ChooseSwatch(std::int16_t element) {
        game.PressSwatch(element);
        game.ClickSwatch(element);
    }

    void SetProblemNumber(const std::string& text) {
        surface.text1 = text;
        game.SetProblem();
    }

    int CountCells(Colour colour) const {
        return static_cast<int>(std::count(surface.cells.begin(), surface.cells.end(), colour));
    }

    // Starts a fresh log, so that a test sees only what its own steps wrote.
    void ClearLog() {
        surface.log.clear();
        surface.beeps = 0;
    }

    RecordingSurface surface;
    PuzzleGame game{surface};
};

// The success message with the clock text of that many seconds.
inline std::string SuccessMessage(std::int16_t seconds) {
    return "正解です。時間は" + RenderElapsedText(seconds) + "でした。";
}

} // namespace polinetta::testing
