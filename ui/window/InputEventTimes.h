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
// The bound may rise by a millisecond for every second between events, far more than two clocks
// drift apart, so that a minimum from long ago does not hold for ever.
class InputEventTimes {
public:
    // An event stamped `stamp` arrived at `received`: when it was made, never after it arrived.
    std::int64_t Made(std::uint32_t stamp, std::int64_t received);
    // Whether an event has been seen, without which no event can be placed before a tick.
    bool KnowsTheOffset() const { return offset_.has_value(); }

private:
    std::uint32_t lastStamp_ = 0;
    std::int64_t unwrapped_ = 0; // lastStamp_, counted on past each wrap
    std::int64_t lastReceived_ = 0;
    std::optional<std::int64_t> offset_;
};

} // namespace polinetta::ui
