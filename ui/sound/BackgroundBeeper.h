// The alert sound played on a thread of its own, so that no event ever waits for the sound system.
#pragma once

#include "sound/Beeper.h"

#include <QObject>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <stop_token>
#include <thread>

namespace polinetta::ui {

// One way of making the alert sound. Used and destroyed on the beeper's worker only.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    // Plays the alert once and returns when it has ended, when its own time limit has passed, or
    // soon after stop is requested; false when no sound could be played.
    virtual bool PlayAlert(std::stop_token stop) = 0;

protected:
    SoundPlayer() = default;
    SoundPlayer(const SoundPlayer&) = default;
    SoundPlayer& operator=(const SoundPlayer&) = default;
};

// Beep returns at once. Requests wait their turn and are played one after the other, so that
// each is heard. Only a device that stops answering lets them pile up: then at most
// MaxWaitingBeeps wait behind the alert it holds, and further ones are dropped. Once the player
// fails, the fallback sounds instead, on the GUI thread, for that request, the ones waiting and
// every later one.
class BackgroundBeeper final : public Beeper {
public:
    // Far more than a player can click while one alert plays.
    static constexpr int MaxWaitingBeeps = 16;

    // Made on the GUI thread, which the fallback runs on.
    BackgroundBeeper(std::unique_ptr<SoundPlayer> player, std::function<void()> fallback);
    BackgroundBeeper(const BackgroundBeeper&) = delete;
    BackgroundBeeper& operator=(const BackgroundBeeper&) = delete;
    // Stops the worker and joins it (see worker_).
    ~BackgroundBeeper() override;

    void Beep() override;

    // The alert playing, if any, and the requests waiting behind it.
    int PendingBeeps() const;

    // Cuts the alert short, drops the waiting requests, ends the player and waits for the worker
    // to end, at most for the time given; false when the worker is still inside the player then,
    // such as in a call of the sound library that never returns.
    bool StopWithin(std::chrono::milliseconds limit);

private:
    void Run(std::stop_token stop);
    void FallBackOnGuiThread(int times);

    std::unique_ptr<SoundPlayer> player_; // reset by the worker on its way out
    const std::function<void()> fallback_;
    // The fallbacks the worker posts are delivered to this object, so that any still queued
    // when the beeper goes are dropped with it.
    QObject fallbackReceiver_;
    mutable std::mutex mutex_;
    std::condition_variable_any wake_; // a request, or the stop
    std::condition_variable workerEnded_;
    int waiting_ = 0;
    bool playing_ = false;
    bool failed_ = false;
    bool ended_ = false;
    // Declared last: the worker uses every member above, so it starts once they exist, and its
    // destructor asks it to stop and joins it before any of them goes.
    std::jthread worker_;
};

// The desktop sound theme's "bell" through libcanberra, or the fallback (the toolkit's beep, for
// the game) once no sound can be played. libcanberra is loaded and its context opened on the
// first beep, so start-up never waits for it. The fallback comes from outside, so that the sound
// needs no widgets.
std::unique_ptr<BackgroundBeeper> MakeSystemBeeper(std::function<void()> fallback);

} // namespace polinetta::ui
