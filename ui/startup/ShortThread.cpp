// Threads on small stacks of their own, unmapped when joined; a refused thread is no error.
#include "startup/ShortThread.h"

#include <atomic>
#include <pthread.h>
#include <sys/mman.h>
#include <unistd.h>

namespace polinetta::ui {
namespace {

std::atomic<int> unjoined{0};

} // namespace

struct ShortThread::Running {
    std::unique_ptr<Task> task;
    const char* name = nullptr;
    void* stack = MAP_FAILED;
    std::size_t mappedSize = 0;
    pthread_t thread{};

    ~Running() {
        if (stack != MAP_FAILED) {
            munmap(stack, mappedSize);
        }
    }
};

ShortThread::ShortThread(const char* name, std::unique_ptr<Task> task) noexcept {
    if (task == nullptr) {
        return;
    }
    std::unique_ptr<Running> running(new (std::nothrow) Running);
    if (running == nullptr) {
        return;
    }
    running->task = std::move(task);
    running->name = name;
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    // One page below the stack stays inaccessible, so that an overflow faults at once.
    running->mappedSize = StackSize + page;
    running->stack = mmap(nullptr, running->mappedSize, PROT_READ | PROT_WRITE,
                          MAP_PRIVATE | MAP_ANONYMOUS | MAP_STACK | MAP_NORESERVE, -1, 0);
    if (running->stack == MAP_FAILED) {
        return;
    }
    char* const base = static_cast<char*>(running->stack);
    // A huge page would make the first touch of a stack that stays small cost 2 MiB.
    madvise(base, running->mappedSize, MADV_NOHUGEPAGE);
    mprotect(base, page, PROT_NONE);
    pthread_attr_t attributes;
    if (pthread_attr_init(&attributes) != 0) {
        return;
    }
    pthread_attr_setstack(&attributes, base + page, StackSize);
    // A job that throws ends the program, as it would on a std::thread.
    auto run = [](void* started) noexcept -> void* {
        auto* self = static_cast<Running*>(started);
        pthread_setname_np(pthread_self(), self->name);
        self->task->Run();
        return nullptr;
    };
    const int error = pthread_create(&running->thread, &attributes, run, running.get());
    pthread_attr_destroy(&attributes);
    if (error == 0) {
        running_ = std::move(running);
        unjoined.fetch_add(1, std::memory_order_relaxed);
    }
}

ShortThread::ShortThread() noexcept = default;

ShortThread::ShortThread(ShortThread&& other) noexcept = default;

ShortThread& ShortThread::operator=(ShortThread&& other) noexcept {
    if (this != &other) {
        join();
        running_ = std::move(other.running_);
    }
    return *this;
}

ShortThread::~ShortThread() {
    join();
}

void ShortThread::join() noexcept {
    // Joining a thread of this program that is still running cannot fail.
    if (running_ != nullptr && pthread_join(running_->thread, nullptr) == 0) {
        running_.reset();
        unjoined.fetch_sub(1, std::memory_order_relaxed);
    }
}

bool ShortThread::TryJoin() noexcept {
    if (running_ != nullptr && pthread_tryjoin_np(running_->thread, nullptr) == 0) {
        running_.reset();
        unjoined.fetch_sub(1, std::memory_order_relaxed);
    }
    return running_ == nullptr;
}

int ShortThread::Unjoined() noexcept {
    return unjoined.load(std::memory_order_relaxed);
}

} // namespace polinetta::ui
