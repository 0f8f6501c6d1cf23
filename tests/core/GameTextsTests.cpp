// The messages that state the miss limit, as the window shows them.
#include "GameTexts.h"

#include <gtest/gtest.h>
#include <string>

namespace polinetta {
namespace {

TEST(GameTexts, FullWidthDigitsWriteEachDigitAsItsWideForm) {
    const struct {
        int number;
        std::string written;
    } cases[] = {{0, "０"}, {7, "７"}, {10, "１０"}, {1234567890, "１２３４５６７８９０"}};
    for (const auto& c : cases) {
        EXPECT_EQ(texts::FullWidthDigits(c.number), c.written) << c.number;
    }
}

TEST(GameTexts, TheMissLimitMessagesStateTheLimitOfTen) {
    EXPECT_EQ(texts::MissLimitNotice(), "お手つきは１０回までです。");
    EXPECT_EQ(texts::MissLimitReachedMessage(), "お手つきを１０回したのでやり直しです。");
}

} // namespace
} // namespace polinetta
