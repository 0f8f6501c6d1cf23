// The messages the logic writes into the message label (UTF-8).
#pragma once

#include <string_view>

namespace polinetta::texts {

// Both state MissLimit in full-width digits; a test ties them to it.
inline constexpr std::string_view MissLimitNotice = "お手つきは１０回までです。";
inline constexpr std::string_view MissLimitReachedMessage =
    "お手つきを１０回したのでやり直しです。";
inline constexpr std::string_view SuccessPrefix = "正解です。時間は";
inline constexpr std::string_view SuccessSuffix = "でした。";

} // namespace polinetta::texts
