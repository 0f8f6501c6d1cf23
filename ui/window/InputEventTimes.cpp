// The offset between the window system's clock and ours, bounded by every event that arrives.
#include "window/InputEventTimes.h"

#include <algorithm>

namespace polinetta::ui {
namespace {

// The offset's units per millisecond, and the milliseconds in which it may rise by one: a
// millisecond's rise for each ten seconds that both clocks ran.
constexpr std::int64_t Units = 10'000;

// Floor division, as an offset may be negative.
std::int64_t WholeMilliseconds(std::int64_t units) {
    return units >= 0 ? units / Units : -((-units + Units - 1) / Units);
}

} // namespace

std::int64_t InputEventTimes::Made(std::uint32_t stamp, std::int64_t received) {
    std::int64_t bothRan = 0;
    if (!offset_) {
        unwrapped_ = stamp;
    } else {
        // Stamps come in the order they were made, so a step back is a wrap, not a jump.
        const auto madeSince = static_cast<std::int32_t>(stamp - lastStamp_);
        unwrapped_ += madeSince;
        const std::int64_t stopped = std::max<std::int64_t>(
            0, std::min(received, notRunningTo_) - std::max(lastReceived_, notRunningFrom_));
        const std::int64_t ranSince = received - lastReceived_ - stopped;
        bothRan = std::max<std::int64_t>(0, std::min<std::int64_t>(madeSince, ranSince));
    }
    lastStamp_ = stamp;
    lastReceived_ = received;
    // One unit of rise per millisecond that both ran is the millisecond per ten seconds.
    const std::int64_t bound = (received - unwrapped_) * Units;
    offset_ = offset_ ? std::min(bound, *offset_ + bothRan) : bound;
    return unwrapped_ + WholeMilliseconds(*offset_);
}

void InputEventTimes::NotRunning(std::int64_t from, std::int64_t to) {
    if (to <= from) {
        return;
    }
    if (from <= notRunningTo_ && to >= notRunningFrom_) {
        notRunningFrom_ = std::min(from, notRunningFrom_);
        notRunningTo_ = std::max(to, notRunningTo_);
    } else {
        notRunningFrom_ = from;
        notRunningTo_ = to;
    }
}

} // namespace polinetta::ui
