// The alert sound through libcanberra, loaded on the first beep; QApplication::beep() without it.
#include "BackgroundBeeper.h"
#include "Beeper.h"

#include <QApplication>
#include <canberra.h>
#include <condition_variable>
#include <dlfcn.h>
#include <mutex>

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
    ~CanberraSound() override {
        if (context_ != nullptr) {
            destroy_(context_);
        }
    }

    bool PlayAlert() override {
        if (!triedToOpen_) {
            triedToOpen_ = true;
            Open();
        }
        if (context_ == nullptr) {
            return false;
        }
        ca_proplist* properties = nullptr;
        if (proplistCreate_(&properties) != CA_SUCCESS) {
            return false;
        }
        proplistSets_(properties, CA_PROP_EVENT_ID, "bell");
        proplistSets_(properties, CA_PROP_EVENT_DESCRIPTION, "Miss or solved");
        proplistSets_(properties, CA_PROP_APPLICATION_NAME, "Polinetta");
        finished_ = false;
        const int started = playFull_(context_, 0, properties, &CanberraSound::Finished, this);
        proplistDestroy_(properties);
        if (started != CA_SUCCESS) {
            return false;
        }
        std::unique_lock lock(mutex_);
        finishedChanged_.wait(lock, [this] { return finished_; });
        return finishedCode_ == CA_SUCCESS || finishedCode_ == CA_ERROR_CANCELED;
    }

private:
    static void Finished(ca_context*, std::uint32_t, int code, void* self) {
        auto* sound = static_cast<CanberraSound*>(self);
        std::lock_guard lock(sound->mutex_);
        sound->finished_ = true;
        sound->finishedCode_ = code;
        sound->finishedChanged_.notify_one();
    }

    template <typename Function> bool Resolve(void* library, const char* name, Function& function) {
        function = reinterpret_cast<Function>(dlsym(library, name));
        return function != nullptr;
    }

    void Open() {
        SilenceAlsa();
        void* library = dlopen("libcanberra.so.0", RTLD_NOW | RTLD_LOCAL);
        if (library == nullptr) {
            return;
        }
        decltype(&ca_context_create) create = nullptr;
        decltype(&ca_context_open) open = nullptr;
        if (!Resolve(library, "ca_context_create", create) ||
            !Resolve(library, "ca_context_open", open) ||
            !Resolve(library, "ca_context_destroy", destroy_) ||
            !Resolve(library, "ca_context_play_full", playFull_) ||
            !Resolve(library, "ca_proplist_create", proplistCreate_) ||
            !Resolve(library, "ca_proplist_sets", proplistSets_) ||
            !Resolve(library, "ca_proplist_destroy", proplistDestroy_)) {
            return;
        }
        ca_context* context = nullptr;
        if (create(&context) != CA_SUCCESS) {
            return;
        }
        if (open(context) != CA_SUCCESS) {
            destroy_(context);
            return;
        }
        context_ = context;
    }

    decltype(&ca_context_destroy) destroy_ = nullptr;
    decltype(&ca_context_play_full) playFull_ = nullptr;
    decltype(&ca_proplist_create) proplistCreate_ = nullptr;
    decltype(&ca_proplist_sets) proplistSets_ = nullptr;
    decltype(&ca_proplist_destroy) proplistDestroy_ = nullptr;
    ca_context* context_ = nullptr;
    bool triedToOpen_ = false;
    std::mutex mutex_;
    std::condition_variable finishedChanged_;
    bool finished_ = false;
    int finishedCode_ = CA_SUCCESS;
};

} // namespace

std::unique_ptr<Beeper> MakeSystemBeeper() {
    return std::make_unique<BackgroundBeeper>(std::make_unique<CanberraSound>(),
                                              [] { QApplication::beep(); });
}

} // namespace polinetta::ui
