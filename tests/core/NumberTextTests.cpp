// Reading typed problem numbers and rendering stepped numbers.
#include "NumberText.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <string>

namespace polinetta {
namespace {

// An empty value means that the text must be refused, which is different from reading as zero.
struct ReadCase {
    std::string text;
    std::optional<double> value;
};

TEST(ReadNumber, AcceptsDecimalNumbersAndRejectsEverythingElse) {
    const std::optional<double> none;
    // Too small and too large part ways here: 1e-400 reads as zero, while 1e309 is refused. Plain
    // and ideographic spaces may surround a number, but a tab may not. The text with the null
    // character is built with its length, since a plain literal would end at the null and read as
    // "1".
    const ReadCase cases[] = {
        {"1", 1.0},
        {"10", 10.0},
        {"10.0", 10.0},
        {"0.5", 0.5},
        {".5", 0.5},
        {"5.", 5.0},
        {"-5", -5.0},
        {"+7", 7.0},
        {"  3  ", 3.0},
        {"\xE3\x80\x80"
         "4"
         "\xE3\x80\x80",
         4.0},                                         // ideographic spaces around
        {"\xEF\xBC\x91\xEF\xBC\x90", 10.0},            // "１０"
        {"\xEF\xBC\x8D\xEF\xBC\x93", -3.0},            // "－３"
        {"\xEF\xBC\x92\xEF\xBC\x8E\xEF\xBC\x95", 2.5}, // "２．５"
        {"1e1", 10.0},
        {"1E+2", 100.0},
        {"25e-1", 2.5},
        {"1e308", 1e308},
        {"1e-400", 0.0},
        {"-1e-400", 0.0},
        {"0.000e99999999999999999999", 0.0},
        {"", none},
        {"   ", none},
        {"abc", none},
        {"1a", none},
        {"1,5", none},
        {"1.2.3", none},
        {"+", none},
        {"-", none},
        {".", none},
        {"1e", none},
        {"e5", none},
        {"--1", none},
        {"1 2", none},
        {"1e309", none},
        {"-1e309", none},
        {"1e99999999999999999999", none},
        {"inf", none},
        {"nan", none},
        {"0x10", none},
        {std::string("1\0", 2), none},
        {"\xFF\xFE", none},
        {"\xEF\xBC", none}, // a cut-off UTF-8 sequence
        {"\t5", none},
    };
    for (const ReadCase& c : cases) {
        EXPECT_EQ(ReadNumber(c.text), c.value) << "text \"" << c.text << "\"";
    }
}

TEST(ReadNumber, CopesWithVeryLongTexts) {
    const std::string digits(100000, '9');
    EXPECT_EQ(ReadNumber(digits), std::nullopt); // far beyond a double
    // This many nines after the point lie closer to 1 than to any other double, so the result is
    // exactly 1.0.
    EXPECT_EQ(ReadNumber("0." + digits.substr(0, 99990)), 1.0);
    // Leading zeros add length but no value, so length alone must not cause a refusal.
    EXPECT_EQ(ReadNumber(std::string(100000, '0') + "7"), 7.0);
    EXPECT_EQ(ReadNumber(std::string(100000, 'x')), std::nullopt);
}

struct RenderCase {
    double value;
    const char* text;
};

TEST(RenderNumber, PlainShortestDecimalUpToFifteenDigits) {
    // Fifteen significant digits hide the rounding of binary sums: 0.1 + 0.2 holds
    // 0.30000000000000004 and renders as 0.3. The largest double is cut to end in 231, because
    // rounding up to 232 would give a number beyond the range of a double.
    const RenderCase cases[] = {
        {5.0, "5"},
        {-4.0, "-4"},
        {3.5, "3.5"},
        {2.3 + 1.0, "3.3"},
        {100.5, "100.5"},
        {0.1 + 0.2, "0.3"},
        {-0.0, "0"},
        {999999999999999.0, "999999999999999"},
        {123456.789, "123456.789"},
        {1e15, "1e+15"},
        // Fifteen digits would round these up to 1e+15; they are written out in full instead.
        {999999999999999.9, "999999999999999.9"},
        {-999999999999999.5, "-999999999999999.5"},
        {1e-5, "0.00001"},
        {-0.99999 + 1.0, "0.00000999999999995449"},
        {-1.7976931348623157e308, "-1.79769313486231e+308"},
        {-2.5e-7, "-0.00000025"},
        {0.0001, "0.0001"},
    };
    for (const RenderCase& c : cases) {
        EXPECT_EQ(RenderNumber(c.value), c.text) << "value " << c.value;
    }
}

TEST(RenderNumber, ReadsBackAsTheSameValueToFifteenDigits) {
    const double values[] = {1.0 / 3.0, -2.0 / 7.0, 98.76543210123,        1e20, 12345678.9, 1e-7,
                             -3.3e-9,   5e-324,     1.7976931348623157e308};
    for (double value : values) {
        const std::optional<double> back = ReadNumber(RenderNumber(value));
        // This has to stop the test on failure, because the next line dereferences the value.
        ASSERT_TRUE(back.has_value()) << RenderNumber(value);
        // Rounding to fifteen digits errs by at most 5 parts in 1e15, within this relative
        // tolerance. For 5e-324 the product underflows to zero, so that value must come back
        // exactly.
        EXPECT_NEAR(*back, value, std::abs(value) * 1e-14) << RenderNumber(value);
    }
}

} // namespace
} // namespace polinetta
