// Hours, minutes and seconds, each rounded towards minus infinity or keeping the dividend's sign.
#include "ClockText.h"

namespace polinetta {
namespace {

int FloorDivide(int dividend, int divisor) {
    const int quotient = dividend / divisor;
    return (dividend % divisor != 0 && (dividend < 0) != (divisor < 0)) ? quotient - 1 : quotient;
}

// One piece of the clock text: a space before a number of zero or more, "-" before a negative.
std::string RenderClockPiece(int value) {
    std::string piece = value >= 0 ? " " : "";
    piece += std::to_string(value);
    return piece;
}

} // namespace

std::string RenderElapsedText(std::int16_t seconds) {
    const int hours = FloorDivide(seconds, 3600);
    const int minutes = FloorDivide(seconds, 60) % 60; // the remainder keeps the dividend's sign
    const int remainingSeconds = seconds % 60;
    return RenderClockPiece(hours) + ":" + RenderClockPiece(minutes) + ":" +
           RenderClockPiece(remainingSeconds);
}

} // namespace polinetta
