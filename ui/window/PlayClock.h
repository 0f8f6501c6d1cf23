// Timer1: one tick for every whole interval since the clock started; an Interval of 0 stops it.
#pragma once

#include "DesignValues.h"
#include "window/InputEventTimes.h"

#include <QObject>
#include <QTimer>
#include <cstdint>
#include <functional>

namespace polinetta::ui {

class PlayClock final : public QObject {
    Q_OBJECT

public:
    // Milliseconds of a clock that never goes back and does not count a suspended machine.
    using MonotonicClock = std::function<std::int64_t()>;
    static std::int64_t SteadyMilliseconds();

    // A wake-up later than this after a tick fell due is a stall, after which input may be waiting.
    static constexpr std::int64_t StallMilliseconds = 50;
    // How long the ticks of a stall wait for the input that was queued behind it.
    static constexpr int WaitingInputMilliseconds = 100;

    explicit PlayClock(QObject* parent = nullptr, MonotonicClock now = SteadyMilliseconds);
    // The clock read from now on, for a test that stands in for time.
    void ReadTimeFrom(MonotonicClock now) { now_ = std::move(now); }

    // 0 stops the clock; n > 0 starts it afresh, with its first tick n ms from now.
    void SetInterval(std::int32_t milliseconds);
    std::int32_t Interval() const { return interval_; }
    bool IsRunning() const { return timer_.isActive(); }

    // Emits Tick once for each whole interval since the start that has not been ticked yet, so
    // that ticks held up by a stopped process or a long event arrive together.
    void DeliverDueTicks();
    // What the timer runs when the next tick falls due (public for a test that stands in for the
    // timer). Right after a stall it first lets the input that waited behind it in.
    void TimerFired();

signals:
    void Tick();

protected:
    // Sees every input event before its receiver does, to place it among the ticks.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::int64_t DueAt(std::int64_t tick) const { return startedAt_ + tick * interval_; }
    // Whether the next tick is overdue by more than a stall at `now`; the time since it fell due
    // is then time the process did not run, which the input's clock offset may not drift in.
    bool NoteStall(std::int64_t now);
    // Emits the ticks due by `time`; false when a handler restarted or stopped the clock.
    bool DeliverTicksDueBy(std::int64_t time);
    void ScheduleNextTick();

    MonotonicClock now_;
    QTimer timer_;
    // The design interval, held but not running: start-up stops the clock before it ever ticks.
    std::int32_t interval_ = Design.timerInterval;
    std::int64_t startedAt_ = 0;
    std::int64_t ticksDelivered_ = 0;
    // Counts the starts and stops, so that a Tick handler that restarts or stops the clock ends
    // a delivery of the old run's ticks.
    std::uint64_t run_ = 0;
    InputEventTimes inputTimes_;
    // After a stall, until the waiting input is in: the due ticks go out only before an input
    // event made after them, or when the wait ends.
    bool holdingStalledTicks_ = false;
};

} // namespace polinetta::ui
