// A thread for one job of the start-up, on a small stack that goes back to the system once joined.
#pragma once

#include <memory>
#include <new>
#include <type_traits>
#include <utility>

namespace polinetta::ui {

// glibc keeps the stacks of its ended threads for threads to come, with the pages they touched
// still resident, and gives each the stack limit's size (8 MiB of address space); the start-up's
// helpers end for good and need little, so each runs on a small stack of its own that is
// unmapped when it is joined. Every helper's work can also be done without it, so a thread or a
// stack the system refuses (the user's process limit, an address-space limit) throws nothing:
// the ShortThread is then not joinable and the job is dropped unrun, which its owner sees as a
// promise never kept or work left for the GUI thread. Like std::jthread, it joins on destruction.
class ShortThread {
public:
    ShortThread() noexcept;
    // Runs job(), which may own what only it uses (promises, say), on a thread named name (at
    // most 15 characters, as /proc/PID/task/TID/comm shows it).
    template <typename Job, typename = std::enable_if_t<std::is_invocable_v<Job&>>>
    ShortThread(const char* name, Job job) noexcept : ShortThread(name, Hold(std::move(job))) {}
    ShortThread(ShortThread&& other) noexcept;
    ShortThread& operator=(ShortThread&& other) noexcept;
    ShortThread(const ShortThread&) = delete;
    ShortThread& operator=(const ShortThread&) = delete;
    ~ShortThread();

    // False when the thread was refused, or once it has been joined.
    [[nodiscard]] bool joinable() const { return running_ != nullptr; }
    void join() noexcept;
    // Joins the thread only if its job has ended, so that the caller never waits; true once
    // there is nothing left to join.
    bool TryJoin() noexcept;

    // How many helper threads of the whole program are started and not yet joined: their
    // stacks are still mapped, and they may still run.
    static int Unjoined() noexcept;

    // The stack each helper runs on. Fontconfig's parser, libdbus and the caption drawing
    // (HarfBuzz, FreeType) touch at most 76 kB of it in a debug build, static TLS included.
    static constexpr std::size_t StackSize = 512U << 10U;

private:
    struct Task {
        virtual ~Task() = default;
        virtual void Run() = 0;
    };
    template <typename Job> struct Holder final : Task {
        explicit Holder(Job job) : job(std::move(job)) {}
        void Run() override { job(); }
        Job job;
    };
    struct Running;

    template <typename Job> static std::unique_ptr<Task> Hold(Job job) noexcept {
        return std::unique_ptr<Task>(new (std::nothrow) Holder<Job>(std::move(job)));
    }
    ShortThread(const char* name, std::unique_ptr<Task> task) noexcept;

    std::unique_ptr<Running> running_;
};

} // namespace polinetta::ui
