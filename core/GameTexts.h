// The messages the logic writes into the message label (UTF-8).
#pragma once

#include "GameRules.h"

#include <string>
#include <string_view>

namespace polinetta::texts {

// A number as the messages write it, in full-width digits: U+FF10 + d, EF BC 90+d in UTF-8.
inline std::string FullWidthDigits(int number) {
    std::string written;
    for (const char digit : std::to_string(number)) {
        written += "\xEF\xBC";
        written += static_cast<char>(0x90 + (digit - '0'));
    }
    return written;
}

// Both messages state MissLimit, so changing the limit changes what they say.
inline const std::string& MissLimitNotice() {
    static const std::string text = "お手つきは" + FullWidthDigits(MissLimit) + "回までです。";
    return text;
}
inline const std::string& MissLimitReachedMessage() {
    static const std::string text =
        "お手つきを" + FullWidthDigits(MissLimit) + "回したのでやり直しです。";
    return text;
}

inline constexpr std::string_view SuccessPrefix = "正解です。時間は";
inline constexpr std::string_view SuccessSuffix = "でした。";

} // namespace polinetta::texts
