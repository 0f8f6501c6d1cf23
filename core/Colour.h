// Colour values as the controls hold them, and the named colours of the design.
#pragma once

#include <cstdint>

namespace polinetta {

// &H00BBGGRR: red in the lowest byte, then green, then blue; top byte 0 for a plain colour.
using Colour = std::uint32_t;

// The design's colours other than the palette's, which core/Palette.h holds.
namespace colours {
inline constexpr Colour LightGrey = 0x00C0C0C0;
inline constexpr Colour LightGreen = 0x00C0FFC0;
inline constexpr Colour Pink = 0x00FF80FF;
inline constexpr Colour LightCyan = 0x00FFFFC0;
inline constexpr Colour LightPink = 0x00FFC0FF;

// A reference to the system's button-face colour. The top bit marks a system colour, so this
// value equals no plain colour, BlankColor included, whatever shade the desktop draws it in.
inline constexpr Colour DefaultPanelBackground = 0x8000000F;
} // namespace colours

// The colour of a cell that the player still has to fill.
inline constexpr Colour BlankColor = colours::LightGrey;

constexpr bool IsPlainColour(Colour colour) {
    return (colour & 0xFF000000u) == 0;
}

constexpr int RedOf(Colour colour) {
    return static_cast<int>(colour & 0xFFu);
}
constexpr int GreenOf(Colour colour) {
    return static_cast<int>((colour >> 8) & 0xFFu);
}
constexpr int BlueOf(Colour colour) {
    return static_cast<int>((colour >> 16) & 0xFFu);
}

} // namespace polinetta
