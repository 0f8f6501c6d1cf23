// When an input event was made, on the play clock's monotonic time line, from its own timestamp.
#pragma once

#include <cstdint>
#include <optional>

namespace polinetta::ui {

// The window system stamps each input event with its own clock in milliseconds (the X server's
// time, 32 bits that wrap after 49 days), which has an unknown offset from ours. Each event that
// arrives bounds that offset from above: received - stamp is the offset plus the time the event
// spent on its way. The smallest such difference is the best bound, as the events that came at
// once show it with almost no delay; one held up by a stall shows the stall and leaves it be.
// The bound may rise by a millisecond for every ten seconds that both clocks ran between two
// events (100 parts per million, more than two quartz clocks drift apart), so that a minimum
// from long ago does not hold for ever. Time in which the process did not run adds nothing: its
// input arrives late by the length of the stop, and had the bound risen with it, a click made
// during a stall of N seconds would be placed N/10 ms late, into the next second if it was made
// just before a whole one.
class InputEventTimes {
public:
    // An event stamped `stamp` arrived at `received`: when it was made, never after it arrived.
    std::int64_t Made(std::uint32_t stamp, std::int64_t received);
    // The process did not run from `from` to `to` on our clock (it was stopped, or an event held
    // it up): the offset may not rise in that time.
    void NotRunning(std::int64_t from, std::int64_t to);
    // Whether an event has been seen, without which no event can be placed before a tick.
    bool KnowsTheOffset() const { return offset_.has_value(); }

private:
    std::uint32_t lastStamp_ = 0;
    std::int64_t unwrapped_ = 0; // lastStamp_, counted on past each wrap
    std::int64_t lastReceived_ = 0;
    // The offset in ten-thousandths of a millisecond, so that an allowance that accrues a little
    // with each of many quick events is not lost to rounding.
    std::optional<std::int64_t> offset_;
    // The latest time the process did not run; merged with the next if they overlap.
    std::int64_t notRunningFrom_ = 0;
    std::int64_t notRunningTo_ = 0;
};

} // namespace polinetta::ui
