// The beep on its own thread: every request is played, one after the other; a sound system that
// hangs or fails never holds up the window, a hung one queues no more than the bound, a failed
// one gives way to the fallback for good, said once and spaced so that each is heard, a refused
// thread gives way to it until one is given, and closing stops the worker at once.
#include "WindowFixture.h"
#include "sound/BackgroundBeeper.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QLoggingCategory>
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <new>
#include <system_error>
#include <vector>

namespace polinetta::ui::testing {
namespace {

using namespace std::chrono_literals;

constexpr int Bound = BackgroundBeeper::MaxWaitingBeeps;

// A sound device whose alerts last a set time, or hang until the test releases them, or fail.
// Its waits end when the beeper stops its worker, unless it plays a sound call that never returns.
struct FakeDevice {
    std::mutex mutex;
    std::condition_variable_any changed;
    std::chrono::milliseconds alertLength = 0ms;
    bool hangs = false;
    bool ignoresStop = false;
    bool fails = false;
    bool mustBeLeftRunning = false;
    // The end of an alert cut short waits, for the stop too, until released: a slow device.
    bool endOfCutShortHangs = false;
    std::atomic<int> started = 0;
    std::atomic<int> finished = 0;
    std::atomic<int> cutShortEnds = 0;
    int playing = 0;
    std::atomic<int> mostAtOnce = 0;

    void Release() {
        std::lock_guard lock(mutex);
        hangs = false;
        endOfCutShortHangs = false;
        changed.notify_all();
    }
};

class FakePlayer final : public SoundPlayer {
public:
    explicit FakePlayer(std::shared_ptr<FakeDevice> device) : device_(std::move(device)) {}
    bool PlayAlert(std::stop_token stop) override {
        FakeDevice& device = *device_;
        std::unique_lock lock(device.mutex);
        ++device.started;
        device.mostAtOnce = std::max(device.mostAtOnce.load(), ++device.playing);
        const auto released = [&device] { return !device.hangs; };
        if (device.ignoresStop) {
            device.changed.wait(lock, released);
        } else {
            device.changed.wait(lock, stop, released);
            device.changed.wait_for(lock, stop, device.alertLength, [] { return false; });
        }
        --device.playing;
        ++device.finished;
        return !device.fails;
    }
    void EndAlertCutShort() override {
        FakeDevice& device = *device_;
        std::unique_lock lock(device.mutex);
        ++device.cutShortEnds;
        device.changed.wait(lock, [&device] { return !device.endOfCutShortHangs; });
    }
    std::string Failure() const override { return "the fake device failed"; }
    bool MustBeLeftRunning() const override { return device_->mustBeLeftRunning; }

private:
    std::shared_ptr<FakeDevice> device_;
};

// What the system says when asked for the worker's thread.
enum class Refusal { None, Thread, Memory };

struct Beeping {
    using Clock = std::chrono::steady_clock;
    Beeping() {
        beeper = std::make_unique<BackgroundBeeper>(
            std::make_unique<FakePlayer>(device),
            [this] {
                ++fallbacks;
                fallbackTimes.push_back(Clock::now());
            },
            [this](std::function<void(std::stop_token)> run) {
                ++workerStarts;
                switch (refusal) {
                case Refusal::Thread:
                    throw std::system_error(
                        std::make_error_code(std::errc::resource_unavailable_try_again),
                        "a thread could not be started");
                case Refusal::Memory:
                    throw std::bad_alloc();
                case Refusal::None:
                    break;
                }
                return std::jthread(std::move(run));
            });
    }
    ~Beeping() {
        device->Release();
        beeper.reset();
    }
    std::shared_ptr<FakeDevice> device = std::make_shared<FakeDevice>();
    Refusal refusal = Refusal::None;
    int workerStarts = 0; // asked for, refused or not
    int fallbacks = 0;
    std::vector<Clock::time_point> fallbackTimes; // on the GUI thread, where the fallback runs
    std::unique_ptr<BackgroundBeeper> beeper;
};

// The messages of the sound's logging category, with the category turned on.
struct SoundMessages {
    SoundMessages() {
        QLoggingCategory::setFilterRules(QString::fromLatin1(SoundLogCategory) +
                                         QStringLiteral(".warning=true"));
        previous = qInstallMessageHandler(&SoundMessages::Keep);
    }
    ~SoundMessages() {
        qInstallMessageHandler(previous);
        QLoggingCategory::setFilterRules({});
        std::lock_guard lock(mutex);
        kept.clear();
    }
    SoundMessages(const SoundMessages&) = delete;
    SoundMessages& operator=(const SoundMessages&) = delete;
    static QStringList Kept() {
        std::lock_guard lock(mutex);
        return kept;
    }

private:
    static void Keep(QtMsgType, const QMessageLogContext& context, const QString& message) {
        if (context.category != nullptr && qstrcmp(context.category, SoundLogCategory) == 0) {
            std::lock_guard lock(mutex);
            kept.append(message);
        }
    }
    static inline std::mutex mutex;
    static inline QStringList kept;
    QtMessageHandler previous = nullptr;
};

// Each fallback a bell and a silence after the one before, so that each is heard: the first gap
// too short, or nothing.
QString ShortGapBetween(const std::vector<Beeping::Clock::time_point>& fallbacks) {
    for (std::size_t beep = 1; beep < fallbacks.size(); ++beep) {
        const auto gap = fallbacks[beep] - fallbacks[beep - 1];
        if (gap < BackgroundBeeper::FallbackSpacing) {
            return QStringLiteral("fallback %1 came %2 µs after the one before")
                .arg(beep)
                .arg(std::chrono::duration_cast<std::chrono::microseconds>(gap).count());
        }
    }
    return {};
}

class BeepTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ApplyTestAppearance(); }

    // Alerts of 300 ms, as long as a real one, requested faster than they play.
    void everyBeepIsPlayedInTurn_data() {
        QTest::addColumn<int>("beeps");
        QTest::addColumn<int>("gapMs");
        QTest::newRow("two back to back, as one click on a completed board") << 2 << 0;
        QTest::newRow("three 100 ms apart") << 3 << 100;
        QTest::newRow("ten 100 ms apart") << 10 << 100;
    }
    void everyBeepIsPlayedInTurn() {
        QFETCH(int, beeps);
        QFETCH(int, gapMs);
        Beeping beeping;
        beeping.device->alertLength = 300ms;
        for (int beep = 0; beep < beeps; ++beep) {
            if (beep > 0 && gapMs > 0) {
                QTest::qWait(gapMs);
            }
            beeping.beeper->Beep();
        }
        QTRY_COMPARE_WITH_TIMEOUT(beeping.device->finished.load(), beeps, 15000);
        QTRY_COMPARE(beeping.beeper->PendingBeeps(), 0); // nothing left that could still play
        QCOMPARE(beeping.device->started.load(), beeps);
        QCOMPARE(beeping.device->mostAtOnce.load(), 1);
        QCOMPARE(beeping.fallbacks, 0);
    }

    // Misses on a blank cell with no colour chosen, while the device hangs: each click is
    // answered at once, and each miss is heard once the device answers again.
    void aHungDeviceNeverHoldsUpAClick() {
        Beeping beeping;
        beeping.device->hangs = true;
        GameSession session(*beeping.beeper);
        session.Open();
        QVERIFY(QTest::qWaitForWindowExposed(&session.Window()));
        session.Game().SetProblem();
        QWidget& blankCell = session.Window().Cell(0);
        constexpr int misses = 5;
        for (int miss = 1; miss <= misses; ++miss) {
            QElapsedTimer timer;
            timer.start();
            QTest::mouseClick(session.Window().windowHandle(), Qt::LeftButton, {},
                              blankCell.mapTo(&session.Window(), QPoint(3, 20)));
            QVERIFY2(timer.elapsed() < 100, qPrintable(QString::number(timer.elapsed())));
            QCOMPARE(session.Window().Box(TextBox::Text2).text(), QString::number(miss));
        }
        QTRY_COMPARE(beeping.device->started.load(), 1); // the first still hangs in the device
        QCOMPARE(beeping.beeper->PendingBeeps(), misses);
        beeping.device->Release();
        QTRY_COMPARE(beeping.device->finished.load(), misses);
        QTRY_COMPARE(beeping.beeper->PendingBeeps(), 0);
        QCOMPARE(beeping.device->started.load(), misses);
    }

    // Three times the bound requested while one alert hangs: the bound waits, the rest is dropped.
    void aHungDeviceQueuesNoMoreThanTheBound() {
        Beeping beeping;
        beeping.device->hangs = true;
        beeping.beeper->Beep();
        QTRY_COMPARE(beeping.device->started.load(), 1);
        for (int beep = 0; beep < 3 * Bound; ++beep) {
            beeping.beeper->Beep();
        }
        QCOMPARE(beeping.beeper->PendingBeeps(), 1 + Bound);
        beeping.device->Release();
        QTRY_COMPARE(beeping.device->finished.load(), 1 + Bound);
        QTRY_COMPARE(beeping.beeper->PendingBeeps(), 0);
        QCOMPARE(beeping.device->started.load(), 1 + Bound);
        beeping.beeper->Beep(); // the device is free again and plays the next one
        QTRY_COMPARE(beeping.device->finished.load(), 2 + Bound);
        QCOMPARE(beeping.fallbacks, 0);
    }

    // A failure while two more wait, then the two beeps of one click: the fallback sounds for
    // each, on the GUI thread, each a bell and a silence after the one before it, while Beep
    // itself returns at once; the device is never asked again.
    void aFailedDeviceGivesWayToSpacedFallbacksForGood() {
        Beeping beeping;
        beeping.device->hangs = true;
        beeping.device->fails = true;
        beeping.beeper->Beep();
        QTRY_COMPARE(beeping.device->started.load(), 1);
        beeping.beeper->Beep();
        beeping.beeper->Beep();
        beeping.device->Release();
        QTRY_COMPARE(beeping.fallbacks, 3);
        QElapsedTimer timer;
        timer.start();
        beeping.beeper->Beep();
        beeping.beeper->Beep();
        QVERIFY2(timer.elapsed() < 50, qPrintable(QString::number(timer.elapsed())));
        QTRY_COMPARE(beeping.fallbacks, 5);
        QTRY_COMPARE(beeping.beeper->PendingBeeps(), 0);
        const QString shortGap = ShortGapBetween(beeping.fallbackTimes);
        QVERIFY2(shortGap.isEmpty(), qPrintable(shortGap));
        QCOMPARE(beeping.device->started.load(), 1);
    }

    // While the system refuses the worker's thread, three times the bound requested at once: Beep
    // returns at once, the fallback sounds for the bound and the one before it, spaced, said once
    // with the reason; the first request once a thread is given starts the worker, and the
    // device plays it.
    void aRefusedWorkerGivesWayToTheFallbackUntilOneStarts_data() {
        QTest::addColumn<Refusal>("refusal");
        QTest::addColumn<QString>("reason");
        QTest::newRow("a thread refused")
            << Refusal::Thread << QStringLiteral("a thread could not be started");
        QTest::newRow("its memory refused") << Refusal::Memory << QStringLiteral("No memory");
    }
    void aRefusedWorkerGivesWayToTheFallbackUntilOneStarts() {
        QFETCH(Refusal, refusal);
        QFETCH(QString, reason);
        const SoundMessages messages;
        Beeping beeping;
        beeping.refusal = refusal;
        QElapsedTimer timer;
        timer.start();
        for (int beep = 0; beep < 3 * Bound; ++beep) {
            beeping.beeper->Beep();
        }
        QVERIFY2(timer.elapsed() < 50, qPrintable(QString::number(timer.elapsed())));
        QCOMPARE(beeping.fallbacks, 1); // the first at once
        QCOMPARE(beeping.beeper->PendingBeeps(), Bound);
        QTRY_COMPARE_WITH_TIMEOUT(beeping.fallbacks, 1 + Bound, 15000);
        QTRY_COMPARE(beeping.beeper->PendingBeeps(), 0);
        const QString shortGap = ShortGapBetween(beeping.fallbackTimes);
        QVERIFY2(shortGap.isEmpty(), qPrintable(shortGap));
        QCOMPARE(beeping.workerStarts, 3 * Bound);
        QCOMPARE(SoundMessages::Kept().size(), 1);
        QVERIFY2(SoundMessages::Kept().front().contains(reason),
                 qPrintable(SoundMessages::Kept().front()));
        beeping.refusal = Refusal::None;
        beeping.beeper->Beep();
        QTRY_COMPARE(beeping.device->finished.load(), 1);
        QCOMPARE(beeping.device->started.load(), 1);
        QCOMPARE(beeping.fallbacks, 1 + Bound);
        QCOMPARE(SoundMessages::Kept().size(), 1);
    }

    // Each alert's end is waited for before the next plays, so that a slow device holds one at a
    // time; a stop meanwhile returns at once and says that the program must end without
    // destroying the beeper.
    void aSlowDeviceHoldsOneAlertAtATimeAndTheStopIsPrompt() {
        Beeping beeping;
        beeping.device->endOfCutShortHangs = true;
        beeping.beeper->Beep();
        beeping.beeper->Beep();
        QTRY_COMPARE(beeping.device->cutShortEnds.load(), 1);
        QTest::qWait(100);
        QCOMPARE(beeping.device->started.load(), 1);
        QCOMPARE(beeping.beeper->PendingBeeps(), 2);
        {
            std::lock_guard lock(beeping.device->mutex);
            beeping.device->endOfCutShortHangs = false;
            beeping.device->changed.notify_all();
        }
        QTRY_COMPARE(beeping.device->cutShortEnds.load(), 2);
        QCOMPARE(beeping.device->started.load(), 2);
        QTRY_COMPARE(beeping.beeper->PendingBeeps(), 0);
        {
            std::lock_guard lock(beeping.device->mutex);
            beeping.device->endOfCutShortHangs = true;
        }
        beeping.beeper->Beep();
        QTRY_COMPARE(beeping.device->cutShortEnds.load(), 3);
        QElapsedTimer timer;
        timer.start();
        QVERIFY(!beeping.beeper->StopWithin(5s));
        QVERIFY2(timer.elapsed() < 100, qPrintable(QString::number(timer.elapsed())));
    }

    // The fallback taking over is said once, with the player's reason, however many follow.
    void theFallbackIsSaidOnce() {
        const SoundMessages messages;
        Beeping beeping;
        beeping.device->fails = true;
        for (int beep = 0; beep < 3; ++beep) {
            beeping.beeper->Beep();
        }
        QTRY_COMPARE(beeping.fallbacks, 3);
        QCOMPARE(SoundMessages::Kept().size(), 1);
        QVERIFY2(SoundMessages::Kept().front().contains(QStringLiteral("the fake device failed")),
                 qPrintable(SoundMessages::Kept().front()));
    }

    // Closing while the device hangs cuts the alert short, drops the waiting ones and joins the
    // worker without waiting for the device.
    void closingStopsAHungAlertAtOnce() {
        auto device = std::make_shared<FakeDevice>();
        device->hangs = true;
        auto beeper =
            std::make_unique<BackgroundBeeper>(std::make_unique<FakePlayer>(device), [] {});
        beeper->Beep();
        QTRY_COMPARE(device->started.load(), 1);
        beeper->Beep();
        beeper->Beep();
        QElapsedTimer timer;
        timer.start();
        beeper.reset();
        QVERIFY2(timer.elapsed() < 500, qPrintable(QString::number(timer.elapsed())));
        QCOMPARE(device->finished.load(), 1);
        QCOMPARE(device->started.load(), 1);
        QCOMPARE(device.use_count(), 1); // the worker has ended the player
    }

    // A player whose sound library still plays the alert cut short on a thread of its own: the
    // stop is prompt, leaves the player alive, and says that the program must end without
    // destroying the beeper.
    void aStopLeavesAPlayerThatMustBeLeftRunning() {
        auto device = std::make_shared<FakeDevice>();
        device->hangs = true;
        device->mustBeLeftRunning = true;
        auto beeper =
            std::make_unique<BackgroundBeeper>(std::make_unique<FakePlayer>(device), [] {});
        beeper->Beep();
        QTRY_COMPARE(device->started.load(), 1);
        QElapsedTimer timer;
        timer.start();
        QVERIFY(!beeper->StopWithin(5s));
        QVERIFY2(timer.elapsed() < 500, qPrintable(QString::number(timer.elapsed())));
        QCOMPARE(device->finished.load(), 1);
        QCOMPARE(device.use_count(), 2); // the player is still alive
        beeper.reset();
        QCOMPARE(device.use_count(), 1);
    }

    // A sound call that never returns: the stop gives up after its time limit and says so, for
    // the program to end without destroying what the worker still uses.
    void aStopGivesUpOnASoundCallThatNeverReturns() {
        Beeping beeping;
        beeping.device->hangs = true;
        beeping.device->ignoresStop = true;
        beeping.beeper->Beep();
        QTRY_COMPARE(beeping.device->started.load(), 1);
        QElapsedTimer timer;
        timer.start();
        QVERIFY(!beeping.beeper->StopWithin(200ms));
        QVERIFY2(timer.elapsed() >= 190 && timer.elapsed() < 2000,
                 qPrintable(QString::number(timer.elapsed())));
        beeping.device->Release();
        QVERIFY(beeping.beeper->StopWithin(5s));
        QCOMPARE(beeping.device->started.load(), 1);
    }
};

} // namespace
} // namespace polinetta::ui::testing

QTEST_MAIN(polinetta::ui::testing::BeepTest)
#include "BeepTest.moc"
