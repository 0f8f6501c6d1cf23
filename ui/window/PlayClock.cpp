// The play clock on a precise one-shot QTimer, set each time for the next tick that falls due.
#include "window/PlayClock.h"

#include <QCoreApplication>
#include <QInputEvent>
#include <algorithm>
#include <chrono>

namespace polinetta::ui {
namespace {

// The events a player makes, each stamped by the window system with the time it was made.
bool IsPlayerInput(const QEvent& event) {
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Wheel:
        // Only the window system's own: a control's synthesised events carry no time of theirs.
        return event.spontaneous();
    default:
        return false;
    }
}

} // namespace

std::int64_t PlayClock::SteadyMilliseconds() {
    // CLOCK_MONOTONIC on Linux: it stands still while the machine sleeps.
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

PlayClock::PlayClock(QObject* parent, MonotonicClock now) : QObject(parent), now_(std::move(now)) {
    setObjectName("Timer1");
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &PlayClock::TimerFired);
    if (QCoreApplication* application = QCoreApplication::instance()) {
        application->installEventFilter(this);
    }
}

void PlayClock::SetInterval(std::int32_t milliseconds) {
    interval_ = milliseconds;
    ++run_;
    holdingStalledTicks_ = false;
    if (milliseconds <= 0) {
        timer_.stop();
        return;
    }
    startedAt_ = now_();
    ticksDelivered_ = 0;
    timer_.start(milliseconds);
}

// Events are taken in the order in which they occur, but after a stall (a stopped process, a long
// event) the timer and the input made during it are ready together, and the event loop may well
// take the timer first: ten ticks would run before a click made before them. So the ticks of a
// stall wait a moment, while the input that was queued comes in (the window system has it all by
// the time the process runs again, and hands it over within moments); each input event lets out
// first the ticks due before it was made, placed on our clock by its own timestamp, and the rest
// go out when the wait ends. Without a single event seen, no event could be placed before a tick.
void PlayClock::TimerFired() {
    // A timeout that was already due when the clock was stopped reaches no one.
    if (interval_ <= 0) {
        return;
    }
    if (!holdingStalledTicks_ && NoteStall(now_()) && inputTimes_.KnowsTheOffset()) {
        holdingStalledTicks_ = true;
        timer_.start(WaitingInputMilliseconds);
        return;
    }
    DeliverDueTicks();
}

void PlayClock::DeliverDueTicks() {
    if (interval_ <= 0) {
        return;
    }
    holdingStalledTicks_ = false;
    if (DeliverTicksDueBy(now_())) {
        ScheduleNextTick();
    }
}

bool PlayClock::eventFilter(QObject* watched, QEvent* event) {
    if (IsPlayerInput(*event)) {
        const auto stamp =
            static_cast<std::uint32_t>(static_cast<QInputEvent*>(event)->timestamp());
        const std::int64_t now = now_();
        if (interval_ > 0) {
            NoteStall(now); // the input may come in before the timer that would have seen the stall
        }
        const std::int64_t made = inputTimes_.Made(stamp, now);
        if (holdingStalledTicks_ && interval_ > 0) {
            DeliverTicksDueBy(made); // a handler that stops or restarts the clock ends the hold
        }
    }
    return QObject::eventFilter(watched, event);
}

bool PlayClock::NoteStall(std::int64_t now) {
    const std::int64_t due = DueAt(ticksDelivered_ + 1);
    if (now - due <= StallMilliseconds) {
        return false;
    }
    inputTimes_.NotRunning(due, now);
    return true;
}

bool PlayClock::DeliverTicksDueBy(std::int64_t time) {
    const std::uint64_t run = run_;
    while (DueAt(ticksDelivered_ + 1) <= time) {
        ++ticksDelivered_;
        emit Tick();
        if (run_ != run) {
            return false; // a handler restarted or stopped the clock, and scheduled what follows
        }
    }
    return true;
}

void PlayClock::ScheduleNextTick() {
    const std::int64_t nextDue = DueAt(ticksDelivered_ + 1);
    timer_.start(static_cast<int>(std::max<std::int64_t>(0, nextDue - now_())));
}

} // namespace polinetta::ui
