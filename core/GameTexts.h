// The messages the logic writes into the message label (UTF-8).
#pragma once

#include "ConstantText.h"
#include "GameRules.h"

#include <string_view>

namespace polinetta::texts {

inline constexpr auto MissLimitNoticeText =
    JoinText("お手つきは", FullWidthDigits<MissLimit>(), "回までです。");
inline constexpr auto MissLimitReachedText =
    JoinText("お手つきを", FullWidthDigits<MissLimit>(), "回したのでやり直しです。");

inline constexpr std::string_view MissLimitNotice = MissLimitNoticeText.View();
inline constexpr std::string_view MissLimitReachedMessage = MissLimitReachedText.View();
inline constexpr std::string_view SuccessPrefix = "正解です。時間は";
inline constexpr std::string_view SuccessSuffix = "でした。";

} // namespace polinetta::texts
