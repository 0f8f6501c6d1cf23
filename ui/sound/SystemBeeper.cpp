// The alert sound through libcanberra, loaded on the first beep; the fallback given without it.
#include "sound/AlertSound.h"
#include "sound/BackgroundBeeper.h"

#include <canberra.h>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <dlfcn.h>
#include <mutex>
#include <string>
#include <utility>

namespace polinetta::ui {
namespace {

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// ALSA prints its complaints, such as a missing default device, on stderr unless told otherwise;
// the game writes no logs, so they go nowhere. The sound library loads ALSA itself; loading it
// here first only gives a chance to set the handler before it speaks.
void SilenceAlsa() {
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (alsa == nullptr) {
        return;
    }
    using ErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetErrorHandler = int (*)(ErrorHandler);
    if (auto set = reinterpret_cast<SetErrorHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) {
        set(IgnoreAlsaError);
    }
    // The library stays loaded, with its handler, for the rest of the run.
}

// libcanberra is opened with dlopen, so that start-up neither loads it nor its codecs.
class CanberraSound final : public SoundPlayer {
public:
    CanberraSound() = default;
    CanberraSound(const CanberraSound&) = delete;
    CanberraSound& operator=(const CanberraSound&) = delete;
    // libcanberra ends the players of its own that are still running and waits for them (see
    // MustBeLeftRunning).
    ~CanberraSound() override {
        if (context_ != nullptr) {
            destroy_(context_);
        }
    }

    bool PlayAlert(std::stop_token stop) override {
        if (!triedToLoad_) {
            triedToLoad_ = true;
            loaded_ = Load();
        }
        if (loaded_ && context_ == nullptr && !failedToOpen_) {
            failedToOpen_ = !OpenContext();
        }
        if (context_ == nullptr) {
            return false;
        }
        ca_proplist* properties = nullptr;
        if (const int code = proplistCreate_(&properties); code != CA_SUCCESS) {
            return Fail("ca_proplist_create", code);
        }
        proplistSets_(properties, CA_PROP_EVENT_ID, AlertSoundEvent);
        proplistSets_(properties, CA_PROP_EVENT_DESCRIPTION, "Miss or solved");
        proplistSets_(properties, CA_PROP_APPLICATION_NAME, "Polinetta");
        std::uint32_t alert = 0;
        {
            std::lock_guard lock(mutex_);
            alert = ++lastAlert_;
            ended_ = false;
        }
        const int started = playFull_(context_, alert, properties, &CanberraSound::Ended, this);
        proplistDestroy_(properties);
        if (started != CA_SUCCESS) {
            return Fail(std::string("ca_context_play_full of \"") + AlertSoundEvent + '"', started);
        }
        std::unique_lock lock(mutex_);
        if (!endChanged_.wait_for(lock, stop, AlertTimeLimit, [this] { return ended_; })) {
            lock.unlock();
            // The device took the alert and holds it, or the game is closing: cut it short. That
            // is no failure of the sound system, so the next request is played as usual, once
            // EndAlertCutShort has let the device go. Unlocked first, as libcanberra may report
            // the end from inside the cancel.
            cancel_(context_, alert);
            cutShort_ = true;
            return true;
        }
        if (endCode_ == CA_SUCCESS || endCode_ == CA_ERROR_CANCELED) {
            return true;
        }
        return Fail("the alert's end", endCode_);
    }

    std::string Failure() const override { return failure_; }

    // The cancel of an alert cut short returns at once, but its player, a thread of libcanberra's
    // own, may still be inside a device write that the cancel cannot break (the ALSA player
    // writes a whole alert at once: seconds on a slow device), holding the device open. Left
    // alone, every alert cut short would leave one more such thread behind. The context's
    // destroy waits for its players to end; the next alert opens a fresh context. (libcanberra's
    // ALSA driver takes a player thread that the system refused for one started, as it tests
    // pthread_create's result for a negative value, and the destroy then waits for good: the
    // worker holds as on a device that never answers, and the stop gives up on it at once.)
    void EndAlertCutShort() override {
        if (cutShort_ && context_ != nullptr) {
            destroy_(std::exchange(context_, nullptr));
        }
        cutShort_ = false;
    }

    // Cut short by the stop, the player's thread may still be inside that write, and the destroy
    // would wait for it.
    bool MustBeLeftRunning() const override { return cutShort_ && context_ != nullptr; }

private:
    bool Fail(const std::string& step, int code) {
        failure_ = step + ": " + strerror_(code);
        return false;
    }

    static void Ended(ca_context*, std::uint32_t alert, int code, void* self) {
        auto* sound = static_cast<CanberraSound*>(self);
        std::lock_guard lock(sound->mutex_);
        if (alert != sound->lastAlert_) {
            return; // the end of an alert that was cut short
        }
        sound->ended_ = true;
        sound->endCode_ = code;
        sound->endChanged_.notify_one();
    }

    template <typename Function> bool Resolve(void* library, const char* name, Function& function) {
        function = reinterpret_cast<Function>(dlsym(library, name));
        if (function == nullptr) {
            failure_ = std::string("libcanberra.so.0 has no ") + name;
        }
        return function != nullptr;
    }

    // Resolves the library's functions, once for the run.
    bool Load() {
        SilenceAlsa();
        void* library = dlopen("libcanberra.so.0", RTLD_NOW | RTLD_LOCAL);
        if (library == nullptr) {
            failure_ = dlerror();
            return false;
        }
        return Resolve(library, "ca_context_create", create_) &&
               Resolve(library, "ca_context_open", open_) &&
               Resolve(library, "ca_context_destroy", destroy_) &&
               Resolve(library, "ca_context_play_full", playFull_) &&
               Resolve(library, "ca_context_cancel", cancel_) &&
               Resolve(library, "ca_proplist_create", proplistCreate_) &&
               Resolve(library, "ca_proplist_sets", proplistSets_) &&
               Resolve(library, "ca_proplist_destroy", proplistDestroy_) &&
               Resolve(library, "ca_strerror", strerror_);
    }

    // At the first alert, and again after each alert cut short.
    bool OpenContext() {
        ca_context* context = nullptr;
        if (const int code = create_(&context); code != CA_SUCCESS) {
            return Fail("ca_context_create", code);
        }
        if (const int code = open_(context); code != CA_SUCCESS) {
            destroy_(context);
            return Fail("ca_context_open", code);
        }
        context_ = context;
        return true;
    }

    decltype(&ca_context_create) create_ = nullptr;
    decltype(&ca_context_open) open_ = nullptr;
    decltype(&ca_context_destroy) destroy_ = nullptr;
    decltype(&ca_context_play_full) playFull_ = nullptr;
    decltype(&ca_context_cancel) cancel_ = nullptr;
    decltype(&ca_proplist_create) proplistCreate_ = nullptr;
    decltype(&ca_proplist_sets) proplistSets_ = nullptr;
    decltype(&ca_proplist_destroy) proplistDestroy_ = nullptr;
    decltype(&ca_strerror) strerror_ = nullptr;
    ca_context* context_ = nullptr;
    bool triedToLoad_ = false;
    bool loaded_ = false;
    bool failedToOpen_ = false;
    bool cutShort_ = false;
    std::string failure_;
    // The end of the latest alert, reported by libcanberra on a thread of its own.
    std::mutex mutex_;
    std::condition_variable_any endChanged_;
    std::uint32_t lastAlert_ = 0;
    bool ended_ = false;
    int endCode_ = CA_SUCCESS;
};

} // namespace

std::unique_ptr<BackgroundBeeper> MakeSystemBeeper(std::function<void()> fallback) {
    return std::make_unique<BackgroundBeeper>(std::make_unique<CanberraSound>(),
                                              std::move(fallback));
}

} // namespace polinetta::ui
