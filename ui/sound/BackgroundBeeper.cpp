// The beeper's worker: it takes the requests in turn, plays each, and gives up on the first
// failure.
#include "sound/BackgroundBeeper.h"

#include <QMetaObject>
#include <utility>

namespace polinetta::ui {

BackgroundBeeper::BackgroundBeeper(std::unique_ptr<SoundPlayer> player,
                                   std::function<void()> fallback)
    : player_(std::move(player)), fallback_(std::move(fallback)),
      worker_([this](std::stop_token stop) { Run(std::move(stop)); }) {}

BackgroundBeeper::~BackgroundBeeper() = default;

void BackgroundBeeper::Beep() {
    std::unique_lock lock(mutex_);
    if (failed_) {
        lock.unlock();
        fallback_();
        return;
    }
    if (waiting_ < MaxWaitingBeeps) {
        ++waiting_;
        wake_.notify_one();
    }
}

int BackgroundBeeper::PendingBeeps() const {
    std::lock_guard lock(mutex_);
    return waiting_ + (playing_ ? 1 : 0);
}

bool BackgroundBeeper::StopWithin(std::chrono::milliseconds limit) {
    worker_.request_stop();
    std::unique_lock lock(mutex_);
    return workerEnded_.wait_for(lock, limit, [this] { return ended_; });
}

void BackgroundBeeper::FallBackOnGuiThread(int times) {
    for (int time = 0; time < times; ++time) {
        QMetaObject::invokeMethod(&fallbackReceiver_, fallback_, Qt::QueuedConnection);
    }
}

void BackgroundBeeper::Run(std::stop_token stop) {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, stop, [this] { return waiting_ > 0; });
        if (stop.stop_requested()) {
            break;
        }
        --waiting_;
        playing_ = true;
        lock.unlock();
        const bool played = player_->PlayAlert(stop);
        lock.lock();
        playing_ = false;
        if (!played && !stop.stop_requested()) {
            failed_ = true;
            FallBackOnGuiThread(1 + std::exchange(waiting_, 0));
            break;
        }
    }
    waiting_ = 0;
    lock.unlock();
    // The player is ended here, so that a sound library that hangs on its way out holds the
    // worker, which StopWithin can give up on, rather than the thread that destroys the beeper.
    player_.reset();
    lock.lock();
    ended_ = true;
    workerEnded_.notify_all();
}

} // namespace polinetta::ui
