// The offset between the window system's clock and ours, bounded by every event that arrives.
#include "window/InputEventTimes.h"

#include <algorithm>

namespace polinetta::ui {

std::int64_t InputEventTimes::Made(std::uint32_t stamp, std::int64_t received) {
    if (!offset_) {
        unwrapped_ = stamp;
    } else {
        // Stamps come in the order they were made, so a step back is a wrap, not a jump.
        unwrapped_ += static_cast<std::int32_t>(stamp - lastStamp_);
    }
    lastStamp_ = stamp;
    const std::int64_t bound = received - unwrapped_;
    const std::int64_t drift =
        offset_ ? std::max<std::int64_t>(0, received - lastReceived_) / 1000 : 0;
    offset_ = offset_ ? std::min(bound, *offset_ + drift) : bound;
    lastReceived_ = received;
    return unwrapped_ + *offset_;
}

} // namespace polinetta::ui
