// The cost of what a player does, through the real window: a cell click with its judgement and
// repaint, a problem set, a clock tick, and the stepper and problem set with a full number box.
#include "GameRules.h"
#include "GameSession.h"
#include "platform/Appearance.h"
#include "sound/Beeper.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

class SilentBeeper final : public polinetta::ui::Beeper {
public:
    void Beep() override {}
};

struct Window {
    Window() {
        session.Open();
        if (!QTest::qWaitForWindowExposed(&session.Window())) {
            qFatal("the window was never exposed");
        }
        QCoreApplication::processEvents();
    }
    polinetta::ui::Form1& form() { return session.Window(); }
    void ClickAt(QWidget* widget) {
        QTest::mouseClick(form().windowHandle(), Qt::LeftButton, {},
                          widget->mapTo(&form(), widget->rect().center()));
    }
    SilentBeeper beeper;
    polinetta::ui::GameSession session{beeper};
};

// Made in main, after the application and before the benchmarks; destroyed before the
// application is.
Window* theWindow = nullptr;

Window& TheWindow() {
    return *theWindow;
}

// Press, release, judgement of a miss, and the repaint it causes, flushed to the window.
void CellClick(benchmark::State& state) {
    Window& window = TheWindow();
    window.session.Game().SetProblem();
    QWidget* cell = window.form().Control("Picture1", 0);
    int clicks = 0;
    for (auto _ : state) {
        if (++clicks % (polinetta::MissLimit - 1) ==
            0) { // stay below the miss that ends the judging
            state.PauseTiming();
            window.session.Game().SetProblem();
            QCoreApplication::processEvents();
            state.ResumeTiming();
        }
        window.ClickAt(cell);
        QCoreApplication::processEvents();
    }
}
BENCHMARK(CellClick)->Unit(benchmark::kMicrosecond);

void SetProblem(benchmark::State& state) {
    Window& window = TheWindow();
    for (auto _ : state) {
        window.session.Game().SetProblem();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(SetProblem)->Unit(benchmark::kMicrosecond);

void ClockTick(benchmark::State& state) {
    Window& window = TheWindow();
    window.session.Game().SetProblem();
    for (auto _ : state) {
        emit window.form().Timer1().Tick();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(ClockTick)->Unit(benchmark::kMicrosecond);

// A megabyte written into the number box, which keeps what it can hold: the operation that reads
// the full box, then the box restored.
void WithFullBox(benchmark::State& state, void (polinetta::PuzzleGame::*operation)(),
                 QChar character) {
    Window& window = TheWindow();
    QLineEdit& text1 = window.form().Box(polinetta::TextBox::Text1);
    const QString megabyte(1 << 20, character);
    for (auto _ : state) {
        state.PauseTiming();
        text1.setText(megabyte);
        QCoreApplication::processEvents(); // the box's own repaint is not what is measured
        state.ResumeTiming();
        (window.session.Game().*operation)();
        QCoreApplication::processEvents();
    }
    text1.setText("1");
}
// Filling and laying out the box between the timed parts is slow, so the runs are counted.
constexpr int FullBoxRuns = 20;
BENCHMARK_CAPTURE(WithFullBox, SetProblem_digits, &polinetta::PuzzleGame::SetProblem, QChar('9'))
    ->Unit(benchmark::kMillisecond)
    ->Iterations(FullBoxRuns);
BENCHMARK_CAPTURE(WithFullBox, StepUp_digits, &polinetta::PuzzleGame::StepUp, QChar('9'))
    ->Unit(benchmark::kMillisecond)
    ->Iterations(FullBoxRuns);
BENCHMARK_CAPTURE(WithFullBox, SetProblem_fullwidth, &polinetta::PuzzleGame::SetProblem,
                  QChar(0xFF11))
    ->Unit(benchmark::kMillisecond)
    ->Iterations(FullBoxRuns);
BENCHMARK_CAPTURE(WithFullBox, StepUp_fullwidth, &polinetta::PuzzleGame::StepUp, QChar(0xFF11))
    ->Unit(benchmark::kMillisecond)
    ->Iterations(FullBoxRuns);

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    polinetta::ui::ApplyClassicAppearance();
    benchmark::Initialize(&argc, argv);
    {
        Window window;
        theWindow = &window;
        benchmark::RunSpecifiedBenchmarks();
        theWindow = nullptr;
    }
    benchmark::Shutdown();
    return 0;
}
