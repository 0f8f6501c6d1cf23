// A thread for one job of the start-up, whose stack goes back to the system once it is joined.
#pragma once

#include <memory>
#include <type_traits>
#include <utility>

namespace polinetta::ui {

// glibc keeps the stacks of its ended threads for threads to come, with the pages they touched
// still resident; the start-up's helpers end for good, so each runs on a stack of its own that
// is unmapped when it is joined. Like std::jthread, it joins on destruction, and a thread that
// cannot be started throws std::system_error.
class ShortThread {
public:
    ShortThread() noexcept;
    // Runs job(), which may own what only it uses (promises, say).
    template <typename Job, typename = std::enable_if_t<std::is_invocable_v<Job&>>>
    explicit ShortThread(Job job) : ShortThread(std::make_unique<Holder<Job>>(std::move(job)), 0) {}
    ShortThread(ShortThread&& other) noexcept;
    ShortThread& operator=(ShortThread&& other) noexcept;
    ShortThread(const ShortThread&) = delete;
    ShortThread& operator=(const ShortThread&) = delete;
    ~ShortThread();

    [[nodiscard]] bool joinable() const { return running_ != nullptr; }
    void join();
    // Joins the thread only if its job has ended, so that the caller never waits; true once
    // there is nothing left to join.
    bool TryJoin();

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

    ShortThread(std::unique_ptr<Task> task, int /*untemplated*/);

    std::unique_ptr<Running> running_;
};

} // namespace polinetta::ui
