// The play clock on a precise one-shot QTimer, set each time for the next tick that falls due.
#include "window/PlayClock.h"

#include <algorithm>
#include <chrono>

namespace polinetta::ui {

std::int64_t PlayClock::SteadyMilliseconds() {
    // CLOCK_MONOTONIC on Linux: it stands still while the machine sleeps.
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

PlayClock::PlayClock(QObject* parent, MonotonicClock now) : QObject(parent), now_(std::move(now)) {
    setObjectName("Timer1");
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &PlayClock::DeliverDueTicks);
}

void PlayClock::SetInterval(std::int32_t milliseconds) {
    interval_ = milliseconds;
    ++run_;
    if (milliseconds <= 0) {
        timer_.stop();
        return;
    }
    startedAt_ = now_();
    ticksDelivered_ = 0;
    timer_.start(milliseconds);
}

void PlayClock::DeliverDueTicks() {
    // A timeout that was already due when the clock was stopped reaches no one.
    if (interval_ <= 0) {
        return;
    }
    const std::uint64_t run = run_;
    const std::int64_t due = (now_() - startedAt_) / interval_;
    while (ticksDelivered_ < due) {
        ++ticksDelivered_;
        emit Tick();
        if (run_ != run) {
            return; // a handler restarted or stopped the clock, and scheduled what follows
        }
    }
    ScheduleNextTick();
}

void PlayClock::ScheduleNextTick() {
    const std::int64_t nextDue = startedAt_ + (ticksDelivered_ + 1) * interval_;
    timer_.start(static_cast<int>(std::max<std::int64_t>(0, nextDue - now_())));
}

} // namespace polinetta::ui
