// The numbers that set the rules of play: the misses allowed and the rate of the clock.
#pragma once

#include <cstdint>

namespace polinetta {

// The miss that reaches this count ends the game; the messages that state it follow it.
inline constexpr std::int16_t MissLimit = 10;

// Timer1's interval while a game runs (each tick counts one second) and when it is stopped.
inline constexpr std::int32_t RunningInterval = 1000;
inline constexpr std::int32_t StoppedInterval = 0;

} // namespace polinetta
