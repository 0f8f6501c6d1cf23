// Texts joined at compile time, with numbers written out from constants, so that a message
// cannot drift from the value it states.
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <string_view>

namespace polinetta {

// Length bytes of UTF-8 and a terminating NUL.
template <std::size_t Length> struct ConstantText {
    std::array<char, Length + 1> bytes{};

    constexpr std::string_view View() const { return {bytes.data(), Length}; }
    constexpr const char* CString() const { return bytes.data(); }
};

namespace constant_text_detail {

template <typename Part> struct LengthOf;
template <std::size_t Size> struct LengthOf<char[Size]> {
    static constexpr std::size_t value = Size - 1; // the literal's NUL
};
template <std::size_t Length> struct LengthOf<ConstantText<Length>> {
    static constexpr std::size_t value = Length;
};

template <std::size_t Size> constexpr std::string_view ViewOf(const char (&literal)[Size]) {
    return {literal, Size - 1};
}
template <std::size_t Length> constexpr std::string_view ViewOf(const ConstantText<Length>& text) {
    return text.View();
}

constexpr std::size_t DigitCount(long long value) {
    std::size_t digits = 1;
    for (; value >= 10; value /= 10) {
        ++digits;
    }
    return digits;
}

// Value's decimal digits, the most significant first, each written as BytesPerDigit bytes by
// writeDigit.
template <long long Value, std::size_t BytesPerDigit, typename WriteDigit>
constexpr auto DecimalDigits(WriteDigit writeDigit) {
    static_assert(Value >= 0, "only numbers of 0 or more are written");
    constexpr std::size_t digits = DigitCount(Value);
    ConstantText<digits * BytesPerDigit> text;
    long long rest = Value;
    for (std::size_t position = digits; position-- > 0; rest /= 10) {
        writeDigit(static_cast<int>(rest % 10), &text.bytes[position * BytesPerDigit]);
    }
    return text;
}

} // namespace constant_text_detail

// The parts, string literals or constant texts, one after the other.
template <typename... Parts> constexpr auto JoinText(const Parts&... parts) {
    ConstantText<(constant_text_detail::LengthOf<Parts>::value + ...)> joined;
    std::size_t at = 0;
    for (std::string_view part : {constant_text_detail::ViewOf(parts)...}) {
        for (char byte : part) {
            joined.bytes[at++] = byte;
        }
    }
    return joined;
}

// A number of 0 or more in ASCII digits: "10".
template <long long Value> constexpr auto AsciiDigits() {
    return constant_text_detail::DecimalDigits<Value, 1>(
        [](int digit, char* bytes) { bytes[0] = static_cast<char>('0' + digit); });
}

// A number of 0 or more in full-width digits, U+FF10 to U+FF19, as Japanese text writes it: "１０".
template <long long Value> constexpr auto FullWidthDigits() {
    return constant_text_detail::DecimalDigits<Value, 3>([](int digit, char* bytes) {
        // U+FF10 + d is EF BC 90+d in UTF-8.
        bytes[0] = static_cast<char>(0xEF);
        bytes[1] = static_cast<char>(0xBC);
        bytes[2] = static_cast<char>(0x90 + digit);
    });
}

} // namespace polinetta
