// The beeper's worker: it takes the requests in turn, plays each, gives up on the first failure
// and then sounds the fallback for each, spaced apart.
#include "sound/BackgroundBeeper.h"

#include <QLoggingCategory>
#include <QMetaObject>
#include <new>
#include <system_error>
#include <utility>

namespace polinetta::ui {
namespace {

Q_LOGGING_CATEGORY(soundLog, SoundLogCategory, QtCriticalMsg)

} // namespace

BackgroundBeeper::BackgroundBeeper(std::unique_ptr<SoundPlayer> player,
                                   std::function<void()> fallback, WorkerStart startWorker)
    : player_(std::move(player)), fallback_(std::move(fallback)),
      startWorker_(std::move(startWorker)) {
    spacingWithoutWorker_.setSingleShot(true);
    // A coarse timer may fire early, and the bells would run into each other.
    spacingWithoutWorker_.setTimerType(Qt::PreciseTimer);
    spacingWithoutWorker_.setInterval(FallbackSpacing);
    QObject::connect(&spacingWithoutWorker_, &QTimer::timeout, &fallbackReceiver_, [this] {
        if (dueWithoutWorker_ > 0) {
            --dueWithoutWorker_;
            fallback_();
            spacingWithoutWorker_.start();
        }
    });
}

BackgroundBeeper::~BackgroundBeeper() = default;

std::jthread BackgroundBeeper::StartThread(std::function<void(std::stop_token)> run) {
    return std::jthread(std::move(run));
}

bool BackgroundBeeper::WorkerRuns() {
    if (worker_.joinable()) {
        return true;
    }
    try {
        worker_ = startWorker_([this](std::stop_token stop) { Run(std::move(stop)); });
        return true;
    } catch (const std::system_error& refusal) {
        if (!std::exchange(refusalSaid_, true)) {
            qCWarning(soundLog,
                      "No thread for the alert sound (%s): the toolkit's beep sounds "
                      "instead until one can be started.",
                      refusal.what());
        }
    } catch (const std::bad_alloc&) {
        if (!std::exchange(refusalSaid_, true)) {
            qCWarning(soundLog, "No memory for the alert sound's thread: the toolkit's beep "
                                "sounds instead until one can be started.");
        }
    }
    return false;
}

void BackgroundBeeper::Beep() {
    std::unique_lock lock(mutex_);
    // The worker starts with the first request: start-up makes no thread for a sound that may
    // never be asked for.
    if (!WorkerRuns()) {
        lock.unlock();
        FallBackWithoutWorker();
        return;
    }
    if (waiting_ < MaxWaitingBeeps) {
        ++waiting_;
        wake_.notify_one();
    }
}

void BackgroundBeeper::FallBackWithoutWorker() {
    if (!spacingWithoutWorker_.isActive()) {
        fallback_();
        spacingWithoutWorker_.start();
    } else if (dueWithoutWorker_ < MaxWaitingBeeps) {
        ++dueWithoutWorker_;
    }
}

int BackgroundBeeper::PendingBeeps() const {
    std::lock_guard lock(mutex_);
    return waiting_ + (playing_ ? 1 : 0) + dueWithoutWorker_;
}

bool BackgroundBeeper::StopWithin(std::chrono::milliseconds limit) {
    if (!worker_.joinable()) {
        return true; // no beep was ever asked for
    }
    worker_.request_stop();
    std::unique_lock lock(mutex_);
    if (endingAlertCutShort_) {
        return false; // the device decides when that ends, and no one waits for it
    }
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
        } else if (!stop.stop_requested()) {
            // Checked and set under the lock, so that StopWithin sees either the stop taken here
            // or the wait that follows.
            endingAlertCutShort_ = true;
            lock.unlock();
            player_->EndAlertCutShort();
            lock.lock();
            endingAlertCutShort_ = false;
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
