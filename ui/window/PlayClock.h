// Timer1: one tick for every whole interval since the clock started; an Interval of 0 stops it.
#pragma once

#include "DesignValues.h"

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

    explicit PlayClock(QObject* parent = nullptr, MonotonicClock now = SteadyMilliseconds);

    // 0 stops the clock; n > 0 starts it afresh, with its first tick n ms from now.
    void SetInterval(std::int32_t milliseconds);
    std::int32_t Interval() const { return interval_; }
    bool IsRunning() const { return timer_.isActive(); }

    // Emits Tick once for each whole interval since the start that has not been ticked yet, so
    // that ticks held up by a stopped process or a long event arrive together. The timer calls
    // it when the next tick falls due.
    void DeliverDueTicks();

signals:
    void Tick();

private:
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
};

} // namespace polinetta::ui
