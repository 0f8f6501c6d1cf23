// The play clock against a monotonic clock: how far tick n lies from n seconds after the start.
#include "window/PlayClock.h"

#include <QCoreApplication>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>

// Runs the play clock at one-second intervals for a given number of ticks, 60 by default, prints
// each tick's error and ends with the worst error and the drift.
int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    const int ticks = argc > 1 ? std::atoi(argv[1]) : 60;
    polinetta::ui::PlayClock clock;
    using Clock = std::chrono::steady_clock;
    Clock::time_point start;
    int seen = 0;
    double worst = 0.0;
    double firstError = 0.0;
    double lastError = 0.0;
    QObject::connect(&clock, &polinetta::ui::PlayClock::Tick, [&] {
        ++seen;
        const double elapsed =
            std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        // Measured from the common start, not from the previous tick, so lateness that builds up
        // shows: tick 3 at 3002.5 ms gives +2.5.
        const double error = elapsed - 1000.0 * seen;
        worst = std::max(worst, std::abs(error));
        if (seen == 1) {
            firstError = error;
        }
        lastError = error;
        std::printf("tick %2d: %+7.3f ms\n", seen, error);
        if (seen == ticks) {
            clock.SetInterval(0);
            QCoreApplication::quit();
        }
    });
    // Read before the interval is set, so that the whole first second counts.
    start = Clock::now();
    clock.SetInterval(1000);
    QCoreApplication::exec();
    // Subtracting the first error removes a constant delay from the drift.
    std::printf("clock over %d ticks: worst error %.3f ms, drift from tick 1 to tick %d %+.3f ms\n",
                ticks, worst, ticks, lastError - firstError);
    return 0;
}
