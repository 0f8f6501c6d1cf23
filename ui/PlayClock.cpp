// The play clock on a precise QTimer, never left firing at an interval of 0.
#include "PlayClock.h"

namespace polinetta::ui {

PlayClock::PlayClock(QObject* parent) : QObject(parent) {
    setObjectName("Timer1");
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(DesignInterval);
    connect(&timer_, &QTimer::timeout, this, &PlayClock::OnTimeout);
}

void PlayClock::SetInterval(std::int32_t milliseconds) {
    interval_ = milliseconds;
    if (milliseconds <= 0) {
        // A QTimer with interval 0 would fire on every pass of the event loop.
        timer_.stop();
        return;
    }
    timer_.start(milliseconds);
}

void PlayClock::OnTimeout() {
    // A timeout that was already due when the clock was stopped reaches no one.
    if (interval_ > 0) {
        emit Tick();
    }
}

} // namespace polinetta::ui
