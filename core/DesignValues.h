// The values the controls hold when the window opens; the window build and the tests share them.
#pragma once

#include "BoardGeometry.h"
#include "Colour.h"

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
    std::array<SwatchDesign, 6> swatches;
    bool answersVisible;
    std::string_view problemText;
    std::int32_t timerInterval;
};

// Short names so that the grids below read like the design's own tables.
namespace design_grid {
inline constexpr Colour Def = colours::DefaultPanelBackground;
inline constexpr Colour LGr = colours::LightGreen;
inline constexpr Colour Pnk = colours::Pink;
inline constexpr Colour LCy = colours::LightCyan;
inline constexpr Colour LPk = colours::LightPink;
} // namespace design_grid

inline constexpr DesignValues Design = {
    // Cells: the diagonals light green, the centre plus pink.
    {
        design_grid::LGr, design_grid::Def, design_grid::Def, design_grid::Def, design_grid::LGr,
        design_grid::Def, design_grid::LGr, design_grid::Pnk, design_grid::LGr, design_grid::Def,
        design_grid::Def, design_grid::Pnk, design_grid::Pnk, design_grid::Pnk, design_grid::Def,
        design_grid::Def, design_grid::LGr, design_grid::Pnk, design_grid::LGr, design_grid::Def,
        design_grid::LGr, design_grid::Def, design_grid::Def, design_grid::Def, design_grid::LGr,
    },
    // Answer squares: light cyan on the diagonals, light pink on the arms of the plus.
    {
        design_grid::LCy, design_grid::Def, design_grid::Def, design_grid::Def, design_grid::LCy,
        design_grid::Def, design_grid::LCy, design_grid::LPk, design_grid::LCy, design_grid::Def,
        design_grid::Def, design_grid::LPk, design_grid::LCy, design_grid::LPk, design_grid::Def,
        design_grid::Def, design_grid::LCy, design_grid::LPk, design_grid::LCy, design_grid::Def,
        design_grid::LCy, design_grid::Def, design_grid::Def, design_grid::Def, design_grid::LCy,
    },
    // The palette: colour numbers 1 to 5 are elements 0 to 4; element 9 shows the choice.
    {{
        {0, colours::Red},
        {1, colours::Blue},
        {2, colours::Yellow},
        {3, colours::Green},
        {4, colours::Cyan},
        {SelectedSwatchElement, colours::LightGrey},
    }},
    true,
    "1",
    100,
};

// The most characters a text box holds; a longer paste keeps its first ones. Far more than the
// boxes are ever used for, and few enough that a full box with the focus leaves the window idle
// and quick: a megabyte would be laid out again at every blink of the caret.
inline constexpr int TextBoxMaxLength = 4096;

constexpr bool IsSwatchElement(int element) {
    for (const SwatchDesign& swatch : Design.swatches) {
        if (swatch.element == element) {
            return true;
        }
    }
    return false;
}

constexpr Colour DesignSwatchColour(int element) {
    for (const SwatchDesign& swatch : Design.swatches) {
        if (swatch.element == element) {
            return swatch.colour;
        }
    }
    return colours::DefaultPanelBackground;
}

} // namespace polinetta
