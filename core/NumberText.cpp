// Locale-independent number reading and rendering for the problem-number box.
#include "NumberText.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <limits>
#include <system_error>

namespace polinetta {
namespace {

// Folds the full-width forms an input method types to ASCII. Returns nothing when a character
// has no place in a number.
std::optional<std::string> FoldFullWidth(std::string_view text) {
    std::string ascii(text.size(), '\0');
    std::size_t written = 0;
    std::size_t position = 0;
    while (position < text.size()) {
        const auto byte = static_cast<unsigned char>(text[position]);
        if (byte < 0x80) {
            ascii[written++] = static_cast<char>(byte);
            ++position;
            continue;
        }
        // Every full-width character the number may hold is a three-byte UTF-8 sequence.
        if (position + 3 > text.size()) {
            return std::nullopt;
        }
        const auto second = static_cast<unsigned char>(text[position + 1]);
        const auto third = static_cast<unsigned char>(text[position + 2]);
        char folded = 0;
        if (byte == 0xE3 && second == 0x80 && third == 0x80) {
            folded = ' '; // U+3000 ideographic space
        } else if (byte == 0xEF && second == 0xBC && third >= 0x90 && third <= 0x99) {
            folded = static_cast<char>('0' + (third - 0x90)); // U+FF10 to U+FF19
        } else if (byte == 0xEF && second == 0xBC && third == 0x8B) {
            folded = '+'; // U+FF0B
        } else if (byte == 0xEF && second == 0xBC && third == 0x8D) {
            folded = '-'; // U+FF0D
        } else if (byte == 0xEF && second == 0xBC && third == 0x8E) {
            folded = '.'; // U+FF0E
        } else if (byte == 0xEF && second == 0xBD && third == 0x85) {
            folded = 'e'; // U+FF45
        } else if (byte == 0xEF && second == 0xBC && third == 0xA5) {
            folded = 'E'; // U+FF25
        } else {
            return std::nullopt;
        }
        ascii[written++] = folded;
        position += 3;
    }
    ascii.resize(written);
    return ascii;
}

std::string_view TrimSpaces(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

bool IsAscii(std::string_view text) {
    for (char character : text) {
        if (static_cast<unsigned char>(character) >= 0x80) {
            return false;
        }
    }
    return true;
}

bool IsDigit(char character) {
    return character >= '0' && character <= '9';
}

struct NumberShape {
    bool negative = false;
    std::size_t mantissaStart = 0;
    // Power of ten of the leading significant digit, saturated; meaningful only when the
    // mantissa holds a digit other than 0.
    long long leadingPower = 0;
    bool hasSignificantDigit = false;
};

// Checks the grammar [sign] (digits [. digits] | . digits) [e [sign] digits].
std::optional<NumberShape> CheckShape(std::string_view text) {
    NumberShape shape;
    std::size_t position = 0;
    if (position < text.size() && (text[position] == '+' || text[position] == '-')) {
        shape.negative = text[position] == '-';
        ++position;
    }
    shape.mantissaStart = position;
    std::size_t integerDigits = 0;
    std::size_t fractionDigits = 0;
    long long significantIntegerDigits = 0;
    long long zerosBeforeFirstFractionDigit = 0;
    bool inFraction = false;
    for (; position < text.size(); ++position) {
        const char character = text[position];
        if (IsDigit(character)) {
            if (!inFraction) {
                ++integerDigits;
                if (character != '0' || shape.hasSignificantDigit) {
                    shape.hasSignificantDigit = true;
                    ++significantIntegerDigits;
                }
            } else {
                ++fractionDigits;
                if (!shape.hasSignificantDigit) {
                    if (character == '0') {
                        ++zerosBeforeFirstFractionDigit;
                    } else {
                        shape.hasSignificantDigit = true;
                    }
                }
            }
        } else if (character == '.' && !inFraction) {
            inFraction = true;
        } else {
            break;
        }
    }
    if (integerDigits + fractionDigits == 0) {
        return std::nullopt;
    }
    long long exponent = 0;
    if (position < text.size() && (text[position] == 'e' || text[position] == 'E')) {
        ++position;
        bool negativeExponent = false;
        if (position < text.size() && (text[position] == '+' || text[position] == '-')) {
            negativeExponent = text[position] == '-';
            ++position;
        }
        std::size_t exponentDigits = 0;
        constexpr long long saturation = 1'000'000'000'000LL;
        for (; position < text.size() && IsDigit(text[position]); ++position) {
            ++exponentDigits;
            if (exponent < saturation) {
                exponent = exponent * 10 + (text[position] - '0');
            }
        }
        if (exponentDigits == 0) {
            return std::nullopt;
        }
        if (negativeExponent) {
            exponent = -exponent;
        }
    }
    if (position != text.size()) {
        return std::nullopt;
    }
    shape.leadingPower = significantIntegerDigits > 0
                             ? significantIntegerDigits - 1 + exponent
                             : -(zerosBeforeFirstFractionDigit + 1) + exponent;
    return shape;
}

std::optional<double> ParseAsciiNumber(std::string_view text) {
    const std::optional<NumberShape> shape = CheckShape(text);
    if (!shape) {
        return std::nullopt;
    }
    // Far outside a double's range the digits need not be converted at all.
    if (shape->hasSignificantDigit && shape->leadingPower > 400) {
        return std::nullopt;
    }
    if (!shape->hasSignificantDigit || shape->leadingPower < -400) {
        return 0.0;
    }
    const char* begin = text.data() + shape->mantissaStart;
    const char* end = text.data() + text.size();
    double magnitude = 0.0;
    const std::from_chars_result result = std::from_chars(begin, end, magnitude);
    if (result.ec == std::errc::result_out_of_range) {
        // The value of a number whose leading digit stands at 10^0 or above cannot be too small.
        if (shape->hasSignificantDigit && shape->leadingPower >= 0) {
            return std::nullopt;
        }
        magnitude = 0.0;
    } else if (result.ec != std::errc() || result.ptr != end) {
        return std::nullopt;
    }
    if (magnitude == 0.0) {
        return 0.0;
    }
    return shape->negative ? -magnitude : magnitude;
}

} // namespace

std::optional<double> ReadNumber(std::string_view text) {
    // Plain ASCII, the usual case, is read in place; only full-width text is copied.
    if (IsAscii(text)) {
        return ParseAsciiNumber(TrimSpaces(text));
    }
    const std::optional<std::string> folded = FoldFullWidth(text);
    if (!folded) {
        return std::nullopt;
    }
    return ParseAsciiNumber(TrimSpaces(*folded));
}

std::string RenderNumber(double value) {
    if (value == 0.0) {
        return "0"; // never "-0"
    }
    constexpr int significantDigits = 15;
    char buffer[400]; // room for the fixed form of the smallest double
    // The few doubles above this would round up to 1.79769313486232e+308, which no double holds;
    // they are written as the largest 15-digit number that reads back.
    constexpr double largestFifteenDigits = 1.79769313486231e308;
    if (std::abs(value) > largestFifteenDigits) {
        return value < 0 ? "-1.79769313486231e+308" : "1.79769313486231e+308";
    }
    if (std::abs(value) >= 1e-4) {
        // Shortest form up to 15 digits; it uses an exponent from 1e15 on.
        std::to_chars_result result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                                    std::chars_format::general, significantDigits);
        if (std::abs(value) < 1e15 &&
            std::string_view(buffer, result.ptr).find('e') != std::string_view::npos) {
            // Rounded to 15 digits it reached 1e15; its own shortest plain form has 16.
            result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
        }
        return std::string(buffer, result.ptr);
    }
    // Below 1e-4 the general form would switch to an exponent; write the decimals out instead.
    const int leadingPower = static_cast<int>(std::floor(std::log10(std::abs(value))));
    const int decimals = significantDigits - 1 - leadingPower;
    const std::to_chars_result result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    std::string text(buffer, result.ptr);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') {
        text.pop_back();
    }
    return text;
}

} // namespace polinetta
