// Start-up of real executables under X: exec to first map, exec to first complete paint, and
// the resident memory a second later, as the median of rounds in which each program runs once,
// one after the other, so that a change in the machine's load falls on all of them alike.
//
//   StartupBenchmark <rounds> <program> [<x>,<y>,<RRGGBB> ...] [-- <program> [probes] ...]
//
// The probes are pixels of the window, in its own coordinates, that a complete paint shows; a
// program given none counts as painted when it is mapped. Each program's first complete paint is
// also given as a ratio to each program before it: the median of the ratios within a round.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <signal.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Probe {
    int x;
    int y;
    unsigned long rgb;
};

struct Run {
    double mapMilliseconds;
    double paintMilliseconds;
    long residentKilobytes;
};

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

long ResidentKilobytes(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::strtol(line.c_str() + 6, nullptr, 10);
        }
    }
    return -1;
}

bool Painted(Display* display, Window window, const std::vector<Probe>& probes) {
    for (const Probe& probe : probes) {
        XImage* image = XGetImage(display, window, probe.x, probe.y, 1, 1, AllPlanes, ZPixmap);
        if (image == nullptr) {
            return false;
        }
        const unsigned long pixel = XGetPixel(image, 0, 0) & 0xFFFFFF;
        XDestroyImage(image);
        if (pixel != probe.rgb) {
            return false;
        }
    }
    return true;
}

// A freshly started server may not take connections at once.
Display* OpenDisplay() {
    for (int attempt = 0; attempt < 100; ++attempt) {
        if (Display* display = XOpenDisplay(nullptr)) {
            return display;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return nullptr;
}

Run MeasureOnce(const char* program, const std::vector<Probe>& probes) {
    Display* display = OpenDisplay();
    if (display == nullptr) {
        std::fprintf(stderr, "no X display\n");
        std::exit(1);
    }
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execl(program, program, static_cast<char*>(nullptr));
        _exit(127);
    }
    Run run{-1, -1, -1};
    Window mapped = 0;
    while (mapped == 0) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == MapNotify && event.xmap.event == root) {
            mapped = event.xmap.window;
            run.mapMilliseconds = MillisecondsSince(start);
        }
    }
    while (!Painted(display, mapped, probes)) {
        if (MillisecondsSince(start) > 20000) {
            std::fprintf(stderr, "%s never painted its probes\n", program);
            std::exit(1);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    run.paintMilliseconds = MillisecondsSince(start);
    std::this_thread::sleep_for(std::chrono::seconds(1));
    run.residentKilobytes = ResidentKilobytes(child);
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    XCloseDisplay(display);
    return run;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}

template <typename Field> double Median(const std::vector<Run>& runs, Field field) {
    std::vector<double> values;
    for (const Run& run : runs) {
        values.push_back(static_cast<double>(run.*field));
    }
    return Median(values);
}

struct Program {
    const char* path;
    std::vector<Probe> probes;
    std::vector<Run> runs;
};

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fprintf(stderr,
                     "usage: %s <rounds> <program> [<x>,<y>,<RRGGBB> ...] [-- <program> ...]\n",
                     argv[0]);
        return 2;
    }
    const int rounds = std::atoi(argv[1]);
    std::vector<Program> programs;
    for (int index = 2; index < argc; ++index) {
        if (std::string(argv[index]) == "--") {
            continue;
        }
        if (programs.empty() || std::string(argv[index - 1]) == "--") {
            programs.push_back({argv[index], {}, {}});
            continue;
        }
        Probe probe{};
        if (std::sscanf(argv[index], "%d,%d,%lx", &probe.x, &probe.y, &probe.rgb) != 3) {
            std::fprintf(stderr, "a probe is x,y,RRGGBB: %s\n", argv[index]);
            return 2;
        }
        programs.back().probes.push_back(probe);
    }
    for (int round = 0; round < rounds; ++round) {
        for (Program& program : programs) {
            program.runs.push_back(MeasureOnce(program.path, program.probes));
        }
    }
    for (const Program& program : programs) {
        std::printf(
            "%s: median of %d runs: map %.1f ms, complete paint %.1f ms, resident %.1f MB\n",
            program.path, rounds, Median(program.runs, &Run::mapMilliseconds),
            Median(program.runs, &Run::paintMilliseconds),
            Median(program.runs, &Run::residentKilobytes) / 1024.0);
    }
    for (std::size_t later = 1; later < programs.size(); ++later) {
        for (std::size_t earlier = 0; earlier < later; ++earlier) {
            std::vector<double> ratios;
            for (int round = 0; round < rounds; ++round) {
                ratios.push_back(programs[later].runs[round].paintMilliseconds /
                                 programs[earlier].runs[round].paintMilliseconds);
            }
            std::sort(ratios.begin(), ratios.end());
            std::printf("%s / %s: complete paint %.2f x (median of %d rounds; %.2f to %.2f)\n",
                        programs[later].path, programs[earlier].path, Median(ratios), rounds,
                        ratios.front(), ratios.back());
        }
    }
    return 0;
}
