// The beeper's thread: it waits for a request, plays it, and gives up on the first failure.
#include "BackgroundBeeper.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace polinetta::ui {

// Owned together by the beeper and its thread, so that either may end first.
struct BackgroundBeeper::Shared {
    std::unique_ptr<SoundPlayer> player;
    std::function<void()> fallback;
    std::mutex mutex;
    std::condition_variable wake;
    // A flag, not a count: beeps that arrive while it is already set merge into one.
    bool requested = false;
    bool playing = false;
    bool stopping = false;
    // Atomic because Beep reads it before taking the mutex.
    std::atomic<bool> failed = false;
    std::thread thread;

    void FallBackOnGuiThread() const {
        // Queued on the application object, the call runs from the GUI thread's event loop, and
        // this thread does not wait for it.
        QMetaObject::invokeMethod(QCoreApplication::instance(), fallback, Qt::QueuedConnection);
    }

    void Run() {
        std::unique_lock lock(mutex);
        for (;;) {
            // The predicate also catches a request or a stop made before this thread first waits.
            // Stopping wins, so a beep still waiting then is dropped.
            wake.wait(lock, [this] { return requested || stopping; });
            if (stopping) {
                return;
            }
            requested = false;
            playing = true;
            // Unlocked while the sound plays; otherwise Beep and the destructor would block until
            // it ended.
            lock.unlock();
            const bool played = player->PlayAlert();
            lock.lock();
            playing = false;
            if (!played) {
                failed = true;
                FallBackOnGuiThread();
                // A beep accepted during the failed play gets its own fallback. Later ones find
                // failed set and are not queued.
                if (requested) {
                    requested = false;
                    FallBackOnGuiThread();
                }
                return;
            }
        }
    }
};

BackgroundBeeper::BackgroundBeeper(std::unique_ptr<SoundPlayer> player,
                                   std::function<void()> fallback)
    : shared_(std::make_shared<Shared>()) {
    shared_->player = std::move(player);
    shared_->fallback = std::move(fallback);
    // The thread holds its own reference, which keeps Shared alive after a detach.
    shared_->thread = std::thread([shared = shared_] { shared->Run(); });
}

BackgroundBeeper::~BackgroundBeeper() {
    std::unique_lock lock(shared_->mutex);
    shared_->stopping = true;
    shared_->wake.notify_one();
    // Read under the lock: when nothing is playing, the thread has no sound to finish and the join
    // is short.
    const bool stuck = shared_->playing;
    lock.unlock();
    if (stuck) {
        shared_->thread.detach();
    } else {
        shared_->thread.join();
    }
}

void BackgroundBeeper::Beep() {
    if (shared_->failed) {
        shared_->fallback();
        return;
    }
    std::lock_guard lock(shared_->mutex);
    if (shared_->failed) {
        shared_->fallback(); // the thread failed in between and will not take this one
        return;
    }
    shared_->requested = true;
    shared_->wake.notify_one();
}

} // namespace polinetta::ui
