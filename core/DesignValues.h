// The values the controls hold when the window opens; the window build and the tests share them.
#pragma once

#include "BoardGeometry.h"
#include "Colour.h"
#include "Palette.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace polinetta {

struct SwatchDesign {
    int element;
    Colour colour;
};

// The element of Picture2 that shows the chosen colour.
inline constexpr int SelectedSwatchElement = 9;

struct DesignValues {
    std::array<Colour, CellCount> cellColours;
    std::array<Colour, CellCount> answerColours;
    // The palette's swatches, then the selected-colour swatch.
    std::array<SwatchDesign, ColourCount + 1> swatches;
    bool answersVisible;
    // Text1: the problem number that a set before any step takes.
    std::string_view problemText;
    // Timer1's Interval; start-up stops the clock before it ever ticks at this rate.
    std::int32_t timerInterval;
};

// The design colours the board by the groups other than rows and columns.
namespace design_board {
constexpr bool OnADiagonal(int cell) {
    return InGroup(MainDiagonal, cell) || InGroup(AntiDiagonal, cell);
}

constexpr bool InTheCentrePlus(int cell) {
    return InGroup(CentrePlus, cell);
}

template <typename ColourOfCell>
constexpr std::array<Colour, CellCount> EveryCell(ColourOfCell colourOf) {
    std::array<Colour, CellCount> grid{};
    for (int cell = 0; cell < CellCount; ++cell) {
        grid[cell] = colourOf(cell);
    }
    return grid;
}

// The centre plus pink, the rest of the two diagonals light green.
inline constexpr std::array<Colour, CellCount> Cells = EveryCell([](int cell) {
    return InTheCentrePlus(cell) ? colours::Pink
           : OnADiagonal(cell)   ? colours::LightGreen
                                 : colours::DefaultPanelBackground;
});

// Light cyan on the diagonals, the centre included; light pink on the arms of the plus.
inline constexpr std::array<Colour, CellCount> AnswerSquares = EveryCell([](int cell) {
    return OnADiagonal(cell)       ? colours::LightCyan
           : InTheCentrePlus(cell) ? colours::LightPink
                                   : colours::DefaultPanelBackground;
});
} // namespace design_board

// Colour number c is Picture2(c − 1); the selected-colour swatch starts light grey.
constexpr std::array<SwatchDesign, ColourCount + 1> DesignSwatches() {
    std::array<SwatchDesign, ColourCount + 1> swatches{};
    for (int element = 0; element < ColourCount; ++element) {
        swatches[element] = {element, Palette[element].colour};
    }
    swatches[ColourCount] = {SelectedSwatchElement, colours::LightGrey};
    return swatches;
}

// A placement is judged by comparing the chosen colour with the answer square's: no colour in
// play may equal a colour the squares hold before the first problem.
static_assert(
    [] {
        for (Colour colour : design_board::AnswerSquares) {
            if (InPalette(colour)) {
                return false;
            }
        }
        return true;
    }(),
    "the five colours differ from every answer square's design colour");

inline constexpr DesignValues Design = {
    .cellColours = design_board::Cells,
    .answerColours = design_board::AnswerSquares,
    .swatches = DesignSwatches(),
    .answersVisible = true,
    .problemText = "1",
    .timerInterval = 100,
};

// The most characters a text box holds; a longer paste keeps its first ones. Far more than the
// boxes are ever used for, and few enough that a full box with the focus leaves the window idle
// and quick: a megabyte would be laid out again at every blink of the caret.
inline constexpr int TextBoxMaxLength = 4096;

constexpr Colour DesignSwatchColour(int element) {
    for (const SwatchDesign& swatch : Design.swatches) {
        if (swatch.element == element) {
            return swatch.colour;
        }
    }
    return colours::DefaultPanelBackground;
}

} // namespace polinetta
