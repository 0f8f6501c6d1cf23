// The colours in play: colour numbers 1 to 5, the swatches Picture2(0) to Picture2(4).
#pragma once

#include "BoardGeometry.h"
#include "Colour.h"

#include <array>
#include <string_view>

namespace polinetta {

struct PaletteColour {
    Colour colour;
    // What a screen reader says for the colour (UTF-8).
    std::string_view name;
};

// In colour-number order: the stored problems name colour number c, the swatch c − 1 shows it.
inline constexpr std::array<PaletteColour, ColourCount> Palette = {{
    {colours::Red, "赤"},
    {colours::Blue, "青"},
    {colours::Yellow, "黄"},
    {colours::Green, "緑"},
    {colours::Cyan, "水色"},
}};

} // namespace polinetta
