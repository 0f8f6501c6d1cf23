// Threads on stacks of their own, unmapped when joined.
#include "platform/ShortThread.h"

#include <cerrno>
#include <pthread.h>
#include <sys/mman.h>
#include <system_error>
#include <unistd.h>

namespace polinetta::ui {

struct ShortThread::Running {
    std::unique_ptr<Task> task;
    void* stack = MAP_FAILED;
    std::size_t mappedSize = 0;
    pthread_t thread{};

    ~Running() {
        if (stack != MAP_FAILED) {
            munmap(stack, mappedSize);
        }
    }
};

namespace {

// The size glibc gives its own threads (the stack limit, or 2 MiB when there is none), so that a
// job has the room it would have on a std::thread. Only the pages it touches become resident.
std::size_t DefaultStackSize() {
    std::size_t size = 8U << 20U;
    pthread_attr_t defaults;
    if (pthread_getattr_default_np(&defaults) == 0) {
        pthread_attr_getstacksize(&defaults, &size);
        pthread_attr_destroy(&defaults);
    }
    return size;
}

[[noreturn]] void Fail(int error, const char* what) {
    throw std::system_error(error, std::generic_category(), what);
}

} // namespace

ShortThread::ShortThread(std::unique_ptr<Task> task, int /*untemplated*/)
    : running_(std::make_unique<Running>()) {
    running_->task = std::move(task);
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    const std::size_t stackSize = DefaultStackSize();
    // One page below the stack stays inaccessible, so that an overflow faults at once.
    running_->mappedSize = stackSize + page;
    running_->stack = mmap(nullptr, running_->mappedSize, PROT_READ | PROT_WRITE,
                           MAP_PRIVATE | MAP_ANONYMOUS | MAP_STACK | MAP_NORESERVE, -1, 0);
    if (running_->stack == MAP_FAILED) {
        Fail(errno, "no stack for a thread");
    }
    char* const base = static_cast<char*>(running_->stack);
    // A huge page would make the first touch of a stack that stays small cost 2 MiB.
    madvise(base, running_->mappedSize, MADV_NOHUGEPAGE);
    mprotect(base, page, PROT_NONE);
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstack(&attributes, base + page, stackSize);
    // A job that throws ends the program, as it would on a std::thread.
    auto run = [](void* task) noexcept -> void* {
        static_cast<Task*>(task)->Run();
        return nullptr;
    };
    const int error = pthread_create(&running_->thread, &attributes, run, running_->task.get());
    pthread_attr_destroy(&attributes);
    if (error != 0) {
        Fail(error, "a thread could not be started");
    }
}

ShortThread::ShortThread() noexcept = default;

ShortThread::ShortThread(ShortThread&& other) noexcept = default;

ShortThread& ShortThread::operator=(ShortThread&& other) noexcept {
    if (this != &other) {
        if (joinable()) {
            join();
        }
        running_ = std::move(other.running_);
    }
    return *this;
}

ShortThread::~ShortThread() {
    if (joinable()) {
        join();
    }
}

void ShortThread::join() {
    if (!joinable()) {
        Fail(EINVAL, "no thread to join");
    }
    if (const int error = pthread_join(running_->thread, nullptr); error != 0) {
        Fail(error, "the thread could not be joined");
    }
    running_.reset();
}

bool ShortThread::TryJoin() {
    if (running_ != nullptr && pthread_tryjoin_np(running_->thread, nullptr) == 0) {
        running_.reset();
    }
    return running_ == nullptr;
}

} // namespace polinetta::ui
