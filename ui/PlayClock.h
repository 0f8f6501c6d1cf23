// Timer1: ticks every Interval milliseconds; an Interval of 0 stops it for good.
#pragma once

#include <QObject>
#include <QTimer>
#include <cstdint>

namespace polinetta::ui {

class PlayClock final : public QObject {
    Q_OBJECT

public:
    // The design interval; it never takes effect, because start-up stops the clock first.
    static constexpr int DesignInterval = 100;

    explicit PlayClock(QObject* parent = nullptr);

    // 0 stops the clock; n > 0 starts it afresh, with its first tick n ms from now.
    void SetInterval(std::int32_t milliseconds);
    std::int32_t Interval() const { return interval_; }
    bool IsRunning() const { return timer_.isActive(); }

signals:
    void Tick();

private:
    void OnTimeout();

    QTimer timer_;
    std::int32_t interval_ = DesignInterval;
};

} // namespace polinetta::ui
