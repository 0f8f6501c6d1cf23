// The marks that tell the five colours apart by shape, for players who cannot tell them by hue.
#pragma once

#include "Palette.h"

#include <array>
#include <cstddef>

namespace polinetta {

// Outlines and strokes rather than filled shapes: two filled shapes of one size cover most of the
// same pixels (a disc covers 79 % of its square), two outlines hardly any.
enum class MarkShape {
    Ring,     // ○, the 日の丸's round
    Triangle, // △
    Diamond,  // ◇, the yellow diamond of Japan's warning road signs
    Cross,    // ＋, the green cross of Japan's safety flag
    Waves,    // ≈, water: two waves across
};

struct ColourMark {
    Colour colour;
    MarkShape shape;
    // Black on every colour but blue, white on blue: the ink whose contrast with the colour stays
    // at 3:1 or more also under protanopia, deuteranopia and tritanopia.
    Colour ink;
};

inline constexpr Colour BlackInk = 0x00000000;
inline constexpr Colour WhiteInk = 0x00FFFFFF;

// In colour-number order, like the palette.
inline constexpr std::array<ColourMark, ColourCount> ColourMarks = {{
    {palette::Red, MarkShape::Ring, BlackInk},
    {palette::Blue, MarkShape::Triangle, WhiteInk},
    {palette::Yellow, MarkShape::Diamond, BlackInk},
    {palette::Green, MarkShape::Cross, BlackInk},
    {palette::Cyan, MarkShape::Waves, BlackInk},
}};

// The mark of a palette colour, or nullptr for any other (a blank cell, a bar).
constexpr const ColourMark* MarkOf(Colour colour) {
    for (const ColourMark& mark : ColourMarks) {
        if (mark.colour == colour) {
            return &mark;
        }
    }
    return nullptr;
}

constexpr bool MarksFollowThePaletteWithShapesOfTheirOwn() {
    for (std::size_t first = 0; first < ColourMarks.size(); ++first) {
        if (ColourMarks[first].colour != Palette[first].colour) {
            return false;
        }
        for (std::size_t second = first + 1; second < ColourMarks.size(); ++second) {
            if (ColourMarks[first].shape == ColourMarks[second].shape) {
                return false;
            }
        }
    }
    return MarkOf(BlankColor) == nullptr;
}
static_assert(MarksFollowThePaletteWithShapesOfTheirOwn(),
              "one mark per palette colour, in its order, each of its own shape, none for blank");

} // namespace polinetta
