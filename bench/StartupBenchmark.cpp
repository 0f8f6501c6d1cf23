// Start-up of real executables under X: exec to first map, exec to first complete paint, and
// the resident memory a second later, as the median of rounds in which each program runs once,
// one after the other, so that a change in the machine's load falls on all of them alike.
//
//   StartupBenchmark [--screenshots <folder>] <rounds> <program> [<x>,<y>,<RRGGBB> ...]
//                    [-- <program> [probes] ...]
//
// The probes are pixels of the window, in its own coordinates, that a complete paint shows; a
// program given none counts as painted when it is mapped. Each program's first complete paint is
// also given as a ratio to each program before it: the median of the ratios within a round, with
// the lowest and the highest. With --screenshots, each program's window as its first round's
// complete paint showed it is written there as <program's file name>.ppm, so that a change can be
// shown to leave every pixel as it was.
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

// The window's pixels as a binary PPM.
bool WriteScreenshot(Display* display, Window window, const std::string& path) {
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display, window, &attributes) == 0) {
        return false;
    }
    XImage* image =
        XGetImage(display, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
    if (image == nullptr) {
        return false;
    }
    std::ofstream out(path, std::ios::binary);
    out << "P6\n" << attributes.width << ' ' << attributes.height << "\n255\n";
    for (int y = 0; y < attributes.height; ++y) {
        for (int x = 0; x < attributes.width; ++x) {
            const unsigned long pixel = XGetPixel(image, x, y);
            out.put(static_cast<char>((pixel >> 16) & 0xFF));
            out.put(static_cast<char>((pixel >> 8) & 0xFF));
            out.put(static_cast<char>(pixel & 0xFF));
        }
    }
    XDestroyImage(image);
    return static_cast<bool>(out);
}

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

// Ends the program under measurement and the benchmark: a program that never paints would
// otherwise outlive it, holding the output open.
[[noreturn]] void Fail(pid_t child, const char* message, const char* program) {
    std::fprintf(stderr, message, program);
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    std::exit(1);
}

Run MeasureOnce(const char* program, const std::vector<Probe>& probes,
                const std::string& screenshot) {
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
            Fail(child, "%s never painted its probes\n", program);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    run.paintMilliseconds = MillisecondsSince(start);
    if (!screenshot.empty() && !WriteScreenshot(display, mapped, screenshot)) {
        Fail(child, "cannot write the screenshot of %s\n", program);
    }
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
    int first = 1;
    std::string screenshots;
    if (argc > 2 && std::string(argv[1]) == "--screenshots") {
        screenshots = argv[2];
        first = 3;
    }
    if (argc < first + 2) {
        std::fprintf(stderr,
                     "usage: %s [--screenshots <folder>] <rounds> <program> [<x>,<y>,<RRGGBB> ...] "
                     "[-- <program> ...]\n",
                     argv[0]);
        return 2;
    }
    const int rounds = std::atoi(argv[first]);
    std::vector<Program> programs;
    for (int index = first + 1; index < argc; ++index) {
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
            std::string screenshot;
            if (round == 0 && !screenshots.empty()) {
                const std::string path = program.path;
                screenshot = screenshots + "/" + path.substr(path.rfind('/') + 1) + ".ppm";
            }
            program.runs.push_back(MeasureOnce(program.path, program.probes, screenshot));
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
