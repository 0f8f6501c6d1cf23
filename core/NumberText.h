// Reading the problem number that the player typed, and writing a stepped number back as text.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace polinetta {

// A decimal number with optional spaces around it (ASCII or U+3000), an optional sign, digits
// with an optional "." fraction and an optional exponent. Full-width digits, signs and full stop
// read as their ASCII forms. Anything else, or a value too large for a double, is no number; a
// value too small for a double reads as 0.
std::optional<double> ReadNumber(std::string_view text);

// At most 15 significant digits, no decimal point for a whole number, no leading space, and no
// exponent below 1e15, so that 2.3 + 1 gives "3.3". Just below 1e15, where 15 digits would round
// up to 1e15, the shortest plain text that reads back: 999999999999999.9.
std::string RenderNumber(double value);

} // namespace polinetta
