// The messages that state the miss limit say the limit the game plays by.
#include "GameRules.h"
#include "GameTexts.h"

#include <gtest/gtest.h>
#include <string>

namespace polinetta {
namespace {

// The limit as the messages write it: full-width digits, U+FF10 + d being EF BC 90+d in UTF-8.
std::string FullWidthMissLimit() {
    std::string written;
    for (char digit : std::to_string(MissLimit)) {
        written += "\xEF\xBC";
        written += static_cast<char>(0x90 + (digit - '0'));
    }
    return written;
}

TEST(GameTexts, StateTheMissLimitInFullWidthDigits) {
    const std::string limit = FullWidthMissLimit();
    EXPECT_EQ(limit, "１０");
    EXPECT_EQ(texts::MissLimitNotice, "お手つきは" + limit + "回までです。");
    EXPECT_EQ(texts::MissLimitReachedMessage, "お手つきを" + limit + "回したのでやり直しです。");
}

} // namespace
} // namespace polinetta
