// The alert sound played on a thread of its own, so that no event ever waits for the sound system.
#pragma once

#include "sound/Beeper.h"

#include <QObject>
#include <QTimer>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <stop_token>
#include <string>
#include <thread>

namespace polinetta::ui {

// One way of making the alert sound. Used and destroyed on the beeper's worker only.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    // Plays the alert once and returns when it has ended, when its own time limit has passed, or
    // soon after stop is requested; false when no sound could be played.
    virtual bool PlayAlert(std::stop_token stop) = 0;
    // Why the latest PlayAlert could play no sound, for the maintainer who asks.
    virtual std::string Failure() const = 0;
    // Called between alerts unless stop is requested: ends whatever still plays an alert that
    // PlayAlert cut short at its time limit, so that a slow device never holds more than one.
    // It waits as long as the device takes to let go and cannot be broken off; nothing to do when
    // no alert was cut short.
    virtual void EndAlertCutShort() = 0;
    // True when ending the player would wait for a sound it still plays on a thread it does not
    // own, such as an alert cut short by the stop, which the sound library cannot break off at
    // once; the player is then left to the process's end.
    virtual bool MustBeLeftRunning() const = 0;

protected:
    SoundPlayer() = default;
    SoundPlayer(const SoundPlayer&) = default;
    SoundPlayer& operator=(const SoundPlayer&) = default;
};

// The logging category that says why the fallback took over; off unless asked for, as with
// QT_LOGGING_RULES=polinetta.sound.warning=true.
inline constexpr char SoundLogCategory[] = "polinetta.sound";

// Beep returns at once. Requests wait their turn and are played one after the other, so that
// each is heard. Only a device that stops answering lets them pile up: then at most
// MaxWaitingBeeps wait behind the alert it holds, and further ones are dropped. Once the player
// fails, which is said once in SoundLogCategory, the fallback sounds instead for that request,
// the ones waiting and every later one: still in turn, on the GUI thread, FallbackSpacing apart.
// When the system refuses the worker a thread or its memory, the fallback sounds on the GUI
// thread for that request, as spaced and as bounded, said once; each later request tries to
// start the worker again, as a process limit is often reached only for a while.
class BackgroundBeeper final : public Beeper {
public:
    // Starts the worker's thread, or throws std::system_error or std::bad_alloc as std::jthread
    // does when the system refuses; tests refuse at will.
    using WorkerStart = std::function<std::jthread(std::function<void(std::stop_token)>)>;

    // Far more than a player can click while one alert plays.
    static constexpr int MaxWaitingBeeps = 16;
    // The X server's bell lasts 100 ms unless set otherwise (XKeyboardState's bell_duration).
    // Each fallback waits for the one before it to have sounded, and then for a bell and as long
    // a silence, so that the two beeps of one click are heard as two, not as one long one.
    static constexpr std::chrono::milliseconds FallbackSpacing{2 * 100};

    // Made on the GUI thread, which the fallback runs on.
    BackgroundBeeper(std::unique_ptr<SoundPlayer> player, std::function<void()> fallback,
                     WorkerStart startWorker = StartThread);
    BackgroundBeeper(const BackgroundBeeper&) = delete;
    BackgroundBeeper& operator=(const BackgroundBeeper&) = delete;
    // Stops the worker and joins it (see worker_), then ends a player left running, which may
    // wait for the sound library.
    ~BackgroundBeeper() override;

    void Beep() override;

    // The alert playing, if any, and the requests waiting behind it or, without a worker, for
    // the fallback. On the GUI thread.
    int PendingBeeps() const;

    // Cuts the alert short, drops the waiting requests, ends the player and waits for the worker
    // to end, at most for the time given; false when the worker is still inside the player then,
    // such as in a call of the sound library that never returns, or when the player had to be
    // left running. False at once while the player waits for a slow device to let go of an alert
    // cut short. The program should then end without destroying the beeper.
    bool StopWithin(std::chrono::milliseconds limit);

private:
    static std::jthread StartThread(std::function<void(std::stop_token)> run);
    // Starts the worker unless it runs; false, said once, when the system refuses.
    bool WorkerRuns();
    // On the GUI thread, without the worker: sounds the fallback now, or once the one before has
    // had its FallbackSpacing.
    void FallBackWithoutWorker();
    void Run(std::stop_token stop);
    // Has the fallback sound on the GUI thread, and waits for it and then FallbackSpacing, or
    // until the stop. Called and returns with the mutex held.
    void FallBack(std::unique_lock<std::mutex>& lock, const std::stop_token& stop);

    // Reset by the worker on its way out, unless it must be left running.
    std::unique_ptr<SoundPlayer> player_;
    const std::function<void()> fallback_;
    const WorkerStart startWorker_;
    // The fallbacks due without a worker, sounded one at each timeout; GUI thread only.
    QTimer spacingWithoutWorker_;
    int dueWithoutWorker_ = 0;
    bool refusalSaid_ = false;
    // The fallbacks the worker posts are delivered to this object, so that any still queued
    // when the beeper goes are dropped with it.
    QObject fallbackReceiver_;
    mutable std::mutex mutex_;
    std::condition_variable_any wake_; // a request, a fallback that has sounded, or the stop
    std::condition_variable workerEnded_;
    int waiting_ = 0;
    bool playing_ = false;
    bool failed_ = false;
    bool fallbackSounded_ = false;
    bool playerLeftRunning_ = false;
    bool endingAlertCutShort_ = false;
    bool ended_ = false;
    // Started by the first Beep that the system gives a thread, on the GUI thread. Declared last:
    // the worker uses every member above, and its destructor asks it to stop and joins it before
    // any of them goes.
    std::jthread worker_;
};

// The desktop sound theme's AlertSoundEvent through libcanberra, or the fallback (the toolkit's
// beep, for the game) once no sound can be played. libcanberra is loaded and its context opened on
// the first beep, so start-up never waits for it. The fallback comes from outside, so that the
// sound needs no widgets.
std::unique_ptr<BackgroundBeeper> MakeSystemBeeper(std::function<void()> fallback);

} // namespace polinetta::ui
