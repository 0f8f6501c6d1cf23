// The beeper's worker: it takes the requests in turn, plays each, gives up on the first failure
// and then sounds the fallback for each, spaced apart.
#include "sound/BackgroundBeeper.h"

#include <QLoggingCategory>
#include <QMetaObject>
#include <utility>

namespace polinetta::ui {
namespace {

Q_LOGGING_CATEGORY(soundLog, SoundLogCategory, QtCriticalMsg)

} // namespace

BackgroundBeeper::BackgroundBeeper(std::unique_ptr<SoundPlayer> player,
                                   std::function<void()> fallback)
    : player_(std::move(player)), fallback_(std::move(fallback)) {}

BackgroundBeeper::~BackgroundBeeper() = default;

void BackgroundBeeper::Beep() {
    std::lock_guard lock(mutex_);
    // The worker starts with the first request: start-up makes no thread for a sound that may
    // never be asked for.
    if (!worker_.joinable()) {
        worker_ = std::jthread([this](std::stop_token stop) { Run(std::move(stop)); });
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
    if (!worker_.joinable()) {
        return true; // no beep was ever asked for
    }
    worker_.request_stop();
    std::unique_lock lock(mutex_);
    return workerEnded_.wait_for(lock, limit, [this] { return ended_; }) && !playerLeftRunning_;
}

void BackgroundBeeper::FallBack(std::unique_lock<std::mutex>& lock, const std::stop_token& stop) {
    fallbackSounded_ = false;
    // Delivered to fallbackReceiver_, so that a fallback still queued when the beeper goes is
    // dropped with it.
    QMetaObject::invokeMethod(
        &fallbackReceiver_,
        [this] {
            fallback_();
            std::lock_guard soundedLock(mutex_);
            fallbackSounded_ = true;
            wake_.notify_all();
        },
        Qt::QueuedConnection);
    if (wake_.wait(lock, stop, [this] { return fallbackSounded_; })) {
        wake_.wait_for(lock, stop, FallbackSpacing, [] { return false; });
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
        if (!failed_) {
            lock.unlock();
            const bool played = player_->PlayAlert(stop);
            lock.lock();
            if (!played && !stop.stop_requested()) {
                failed_ = true;
                qCWarning(soundLog, "No alert sound (%s): the toolkit's beep sounds instead.",
                          player_->Failure().c_str());
            }
        }
        if (failed_) {
            FallBack(lock, stop);
        }
        playing_ = false;
    }
    waiting_ = 0;
    lock.unlock();
    // The player is ended here, so that a sound library that hangs on its way out holds the
    // worker, which StopWithin can give up on, rather than the thread that destroys the beeper.
    const bool leftRunning = player_->MustBeLeftRunning();
    if (!leftRunning) {
        player_.reset();
    }
    lock.lock();
    playerLeftRunning_ = leftRunning;
    ended_ = true;
    workerEnded_.notify_all();
}

} // namespace polinetta::ui
