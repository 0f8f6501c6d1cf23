// The beep on its own thread: a sound system that blocks or fails never holds up the window, a
// stalled one builds no backlog, and a failed one gives way to the fallback for good.
#include "BackgroundBeeper.h"
#include "WindowFixture.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <atomic>
#include <condition_variable>
#include <mutex>

namespace polinetta::ui::testing {
namespace {

// A sound device that holds every alert until the test lets it go, or that always fails.
struct FakeDevice {
    std::mutex mutex;
    std::condition_variable changed;
    bool released = false;
    bool fails = false;
    std::atomic<int> started = 0;
    std::atomic<int> finished = 0;

    void Release() {
        std::lock_guard lock(mutex);
        released = true;
        changed.notify_all();
    }
    bool WaitUntilFinished(int count) {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, std::chrono::seconds(5), [&] { return finished >= count; });
    }
};

class FakePlayer final : public SoundPlayer {
public:
    explicit FakePlayer(std::shared_ptr<FakeDevice> device) : device_(std::move(device)) {}
    bool PlayAlert() override {
        std::unique_lock lock(device_->mutex);
        ++device_->started;
        device_->changed.wait(lock, [this] { return device_->released || device_->fails; });
        ++device_->finished;
        device_->changed.notify_all();
        return !device_->fails;
    }

private:
    std::shared_ptr<FakeDevice> device_;
};

struct Beeping {
    explicit Beeping(bool fails = false) {
        device->fails = fails;
        beeper = std::make_unique<BackgroundBeeper>(std::make_unique<FakePlayer>(device),
                                                    [this] { ++fallbacks; });
    }
    ~Beeping() {
        device->Release();
        beeper.reset();
    }
    std::shared_ptr<FakeDevice> device = std::make_shared<FakeDevice>();
    int fallbacks = 0;
    std::unique_ptr<BackgroundBeeper> beeper;
};

class BeepTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ApplyTestAppearance(); }

    // Misses on a blank cell with the grey of the selected swatch, while the device hangs.
    void aBlockedDeviceNeverHoldsUpAClick() {
        Beeping beeping;
        GameSession session(*beeping.beeper);
        session.Open();
        QVERIFY(QTest::qWaitForWindowExposed(&session.Window()));
        session.Game().SetProblem();
        QWidget& blankCell = session.Window().Cell(0);
        for (int miss = 1; miss <= 5; ++miss) {
            QElapsedTimer timer;
            timer.start();
            QTest::mouseClick(session.Window().windowHandle(), Qt::LeftButton, {},
                              blankCell.mapTo(&session.Window(), QPoint(3, 20)));
            QVERIFY2(timer.elapsed() < 100, qPrintable(QString::number(timer.elapsed())));
            QCOMPARE(session.Window().Box(TextBox::Text2).text(), QString::number(miss));
        }
        QCOMPARE(beeping.device->started, 1); // the first beep still hangs in the device
    }

    // Ten beeps while one plays: that one, one more, and no backlog of the other eight.
    void aStalledDeviceBuildsNoBacklog() {
        Beeping beeping;
        beeping.beeper->Beep();
        QTRY_COMPARE(beeping.device->started, 1);
        for (int beep = 0; beep < 10; ++beep) {
            beeping.beeper->Beep();
        }
        beeping.device->Release();
        QVERIFY(beeping.device->WaitUntilFinished(2));
        QTest::qWait(100);
        QCOMPARE(beeping.device->started, 2);
        beeping.beeper->Beep(); // the device is free again and plays the next one
        QVERIFY(beeping.device->WaitUntilFinished(3));
        QCOMPARE(beeping.fallbacks, 0);
    }

    // The first failure falls back for that beep, and later beeps go to the fallback at once.
    void aFailedDeviceGivesWayToTheFallbackForGood() {
        Beeping beeping(/*fails=*/true);
        beeping.beeper->Beep();
        QTRY_COMPARE(beeping.fallbacks, 1);
        for (int beep = 0; beep < 3; ++beep) {
            beeping.beeper->Beep();
        }
        QCOMPARE(beeping.fallbacks, 4);
        QCOMPARE(beeping.device->started, 1);
    }

    // Closing the window while the device hangs does not wait for it.
    void aBeeperStuckInTheDeviceIsLeftBehind() {
        auto device = std::make_shared<FakeDevice>();
        auto beeper =
            std::make_unique<BackgroundBeeper>(std::make_unique<FakePlayer>(device), [] {});
        beeper->Beep();
        QTRY_COMPARE(device->started, 1);
        QElapsedTimer timer;
        timer.start();
        beeper.reset();
        QVERIFY(timer.elapsed() < 100);
        device->Release(); // lets the thread left behind end
        QVERIFY(device->WaitUntilFinished(1));
    }
};

} // namespace
} // namespace polinetta::ui::testing

QTEST_MAIN(polinetta::ui::testing::BeepTest)
#include "BeepTest.moc"
