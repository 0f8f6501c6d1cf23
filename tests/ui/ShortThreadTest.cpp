// The start-up's helper threads: each runs its job, is joined without waiting where asked, and
// hands its stack back to the system once joined; each is named as /proc shows it.
#include "startup/ShortThread.h"

#include <QFile>
#include <QTest>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <future>
#include <memory>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace polinetta::ui::testing {
namespace {

// Whether the page holding the address is mapped in this process.
bool Mapped(const void* address) {
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    auto* start = reinterpret_cast<void*>(reinterpret_cast<std::uintptr_t>(address) & ~(page - 1));
    unsigned char resident = 0;
    return mincore(start, page, &resident) == 0 || errno != ENOMEM;
}

#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
// The bytes of address space this process has mapped, from /proc/self/statm.
rlim_t MappedNow() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly)) {
        return RLIM_INFINITY;
    }
    return statm.readAll().split(' ').front().toULongLong() *
           static_cast<rlim_t>(sysconf(_SC_PAGESIZE));
}
#endif

class ShortThreadTest : public QObject {
    Q_OBJECT

private slots:
    // The job owns what only it uses (here a promise and a unique_ptr); once joined, the page its
    // frame was on is gone.
    void runsItsJobThenGivesItsStackBack() {
        std::promise<int> answer;
        std::future<int> answered = answer.get_future();
        std::atomic<const void*> frame = nullptr;
        std::promise<void> release;
        std::shared_future<void> released = release.get_future().share();
        std::atomic<pid_t> id = 0;
        const int before = ShortThread::Unjoined();
        ShortThread thread("test-helper",
                           [answer = std::move(answer), value = std::make_unique<int>(42), &frame,
                            &id, released]() mutable {
                               frame = __builtin_frame_address(0);
                               id = gettid();
                               answer.set_value(*value);
                               released.wait();
                           });
        QVERIFY(thread.joinable());
        QCOMPARE(answered.get(), 42);
        QVERIFY(Mapped(frame.load()));
        QCOMPARE(ShortThread::Unjoined(), before + 1);
        // Named as /proc shows it, which is how a test of the program finds a helper left.
        QFile comm(QStringLiteral("/proc/self/task/%1/comm").arg(id.load()));
        QVERIFY(comm.open(QIODevice::ReadOnly));
        QCOMPARE(comm.readAll().trimmed(), QByteArray("test-helper"));
        release.set_value();
        thread.join();
        QVERIFY(!thread.joinable());
        QCOMPARE(ShortThread::Unjoined(), before);
        QVERIFY2(!Mapped(frame.load()), "the thread's stack is still mapped after the join");
    }

    // TryJoin never waits: false while the job runs, true once it has ended and been joined.
    void tryJoinWaitsForNothing() {
        std::promise<void> release;
        std::shared_future<void> released = release.get_future().share();
        ShortThread thread("test-helper", [released] { released.wait(); });
        const auto before = std::chrono::steady_clock::now();
        QVERIFY(!thread.TryJoin());
        QVERIFY(std::chrono::steady_clock::now() - before < std::chrono::seconds(1));
        QVERIFY(thread.joinable());
        release.set_value();
        QTRY_VERIFY(thread.TryJoin());
        QVERIFY(!thread.joinable());
        QVERIFY(ShortThread().TryJoin());
    }

    // With no address space left for its stack the thread is refused: nothing is thrown, the job
    // is dropped unrun, and what it owned is released (its promise broken). Run in a child
    // process, whose limit ends with it; the sanitizers' shadow memory cannot run under a limit.
    void aRefusedThreadDropsItsJob() {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
        QSKIP("the sanitizers' shadow memory cannot live under an address-space limit");
#else
        const pid_t child = fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            std::promise<void> ran;
            std::future<void> ranResult = ran.get_future();
            bool jobRan = false;
            // Only what is mapped now: the 512 KiB stack cannot be mapped.
            rlimit limit{};
            getrlimit(RLIMIT_AS, &limit);
            limit.rlim_cur = MappedNow() + 64 * 1024;
            setrlimit(RLIMIT_AS, &limit);
            ShortThread thread("test-refused", [&jobRan, ran = std::move(ran)]() mutable {
                jobRan = true;
                ran.set_value();
            });
            bool broken = false;
            try {
                ranResult.get();
            } catch (const std::future_error&) {
                broken = true;
            }
            _exit(!thread.joinable() && !jobRan && broken && ShortThread::Unjoined() == 0 ? 0 : 1);
        }
        int status = 0;
        QCOMPARE(waitpid(child, &status, 0), child);
        QVERIFY2(WIFEXITED(status) && WEXITSTATUS(status) == 0,
                 "a thread without a stack was not refused quietly");
#endif
    }

    // Destroyed or assigned over, a thread is waited for first, as a std::jthread is.
    void destructionAndAssignmentJoin() {
        std::atomic<bool> firstEnded = false;
        std::atomic<bool> secondEnded = false;
        auto slowly = [](std::atomic<bool>& ended) {
            return [&ended] {
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
                ended = true;
            };
        };
        {
            ShortThread thread("test-first", slowly(firstEnded));
            thread = ShortThread("test-second", slowly(secondEnded));
            QVERIFY(firstEnded);
        }
        QVERIFY(secondEnded);
    }
};

} // namespace
} // namespace polinetta::ui::testing

QTEST_APPLESS_MAIN(polinetta::ui::testing::ShortThreadTest)
#include "ShortThreadTest.moc"
