// The colours in play: colour numbers 1 to 5, the swatches Picture2(0) to Picture2(4).
#pragma once

#include "BoardGeometry.h"
#include "Colour.h"

#include <array>
#include <string_view>

namespace polinetta {

// The palette's own values; a control of the design that shows the same shade names its own.
namespace palette {
inline constexpr Colour Red = 0x000000FF;
inline constexpr Colour Blue = 0x00FF0000;
inline constexpr Colour Yellow = 0x0000FFFF;
inline constexpr Colour Green = 0x0000C000;
inline constexpr Colour Cyan = 0x00FFFF00;
} // namespace palette

struct PaletteColour {
    Colour colour;
    // What a screen reader says for the colour (UTF-8).
    std::string_view name;
};

// In colour-number order: the stored problems name colour number c, the swatch c − 1 shows it.
inline constexpr std::array<PaletteColour, ColourCount> Palette = {{
    {palette::Red, "赤"},
    {palette::Blue, "青"},
    {palette::Yellow, "黄"},
    {palette::Green, "緑"},
    {palette::Cyan, "水色"},
}};

constexpr bool InPalette(Colour colour) {
    for (const PaletteColour& entry : Palette) {
        if (entry.colour == colour) {
            return true;
        }
    }
    return false;
}

// The logic tells colours apart by exact equality: a placement is judged by comparing the chosen
// colour with the answer square's, and a cell is blank by holding BlankColor.
constexpr bool PaletteColoursAreDistinctAndPlain() {
    for (std::size_t first = 0; first < Palette.size(); ++first) {
        if (!IsPlainColour(Palette[first].colour) || Palette[first].colour == BlankColor) {
            return false;
        }
        for (std::size_t second = first + 1; second < Palette.size(); ++second) {
            if (Palette[first].colour == Palette[second].colour) {
                return false;
            }
        }
    }
    return true;
}
static_assert(PaletteColoursAreDistinctAndPlain(),
              "the five colours differ from each other and from BlankColor");

} // namespace polinetta
