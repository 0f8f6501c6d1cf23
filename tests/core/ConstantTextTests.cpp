// Texts joined at compile time: the digits of a constant in ASCII and full width, and the joins.
#include "ConstantText.h"

#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <string_view>

namespace polinetta {
namespace {

TEST(ConstantText, WritesTheDigitsOfAConstant) {
    struct Case {
        std::string written; // a copy: the texts made here are temporaries
        std::string_view expected;
    };
    const Case cases[] = {
        {std::string(AsciiDigits<0>().View()), "0"},
        {std::string(AsciiDigits<7>().View()), "7"},
        {std::string(AsciiDigits<10>().View()), "10"},
        {std::string(AsciiDigits<32767>().View()), "32767"},
        {std::string(FullWidthDigits<0>().View()), "０"},
        {std::string(FullWidthDigits<8>().View()), "８"},
        {std::string(FullWidthDigits<10>().View()), "１０"},
        {std::string(FullWidthDigits<109>().View()), "１０９"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.written, c.expected);
    }
}

TEST(ConstantText, JoinsLiteralsAndNumbersInOrderAndEndsInNul) {
    static constexpr auto joined =
        JoinText("お手つき", FullWidthDigits<12>(), "回", AsciiDigits<3>());
    EXPECT_EQ(joined.View(), "お手つき１２回3");
    EXPECT_EQ(std::strlen(joined.CString()), joined.View().size());
    static constexpr auto literalOnly = JoinText("", "ab", "");
    EXPECT_EQ(literalOnly.View(), "ab");
}

} // namespace
} // namespace polinetta
