// The alert sound played on a thread of its own, so that no event ever waits for the sound system.
#pragma once

#include "Beeper.h"

#include <functional>
#include <memory>

namespace polinetta::ui {

// One way of making the alert sound. Runs on the beeper's thread only.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    // Plays the alert once and returns when it has ended; false when no sound could be played.
    virtual bool PlayAlert() = 0;

protected:
    SoundPlayer() = default;
    SoundPlayer(const SoundPlayer&) = default;
    SoundPlayer& operator=(const SoundPlayer&) = default;
};

// Beep returns at once. While one alert plays, one more may wait; any beyond it are dropped, so
// a stalled sound system never builds up a backlog. Once the player fails, the fallback beeps
// instead, on the GUI thread, for this beep and every later one.
class BackgroundBeeper final : public Beeper {
public:
    BackgroundBeeper(std::unique_ptr<SoundPlayer> player, std::function<void()> fallback);
    BackgroundBeeper(const BackgroundBeeper&) = delete;
    BackgroundBeeper& operator=(const BackgroundBeeper&) = delete;
    // Leaves a thread that is stuck in the sound system behind instead of waiting for it.
    ~BackgroundBeeper() override;

    void Beep() override;

private:
    struct Shared;
    std::shared_ptr<Shared> shared_;
};

} // namespace polinetta::ui
