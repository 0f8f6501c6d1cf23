// Start-up of a real executable under X: exec to first map, exec to first complete paint, and
// the resident memory a second later, as the median of repeated runs.
//
//   StartupBenchmark <runs> <program> [<x>,<y>,<RRGGBB> ...]
//
// The probes are pixels of the window, in its own coordinates, that a complete paint shows; a
// program given none counts as painted when it is mapped.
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

template <typename Field> double Median(std::vector<Run> runs, Field field) {
    std::sort(runs.begin(), runs.end(),
              [field](const Run& a, const Run& b) { return a.*field < b.*field; });
    const std::size_t middle = runs.size() / 2;
    return runs.size() % 2 == 1
               ? static_cast<double>(runs[middle].*field)
               : (static_cast<double>(runs[middle - 1].*field) + runs[middle].*field) / 2.0;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <runs> <program> [<x>,<y>,<RRGGBB> ...]\n", argv[0]);
        return 2;
    }
    const int count = std::atoi(argv[1]);
    const char* program = argv[2];
    std::vector<Probe> probes;
    for (int index = 3; index < argc; ++index) {
        Probe probe{};
        if (std::sscanf(argv[index], "%d,%d,%lx", &probe.x, &probe.y, &probe.rgb) != 3) {
            std::fprintf(stderr, "a probe is x,y,RRGGBB: %s\n", argv[index]);
            return 2;
        }
        probes.push_back(probe);
    }
    std::vector<Run> runs;
    for (int run = 0; run < count; ++run) {
        runs.push_back(MeasureOnce(program, probes));
    }
    std::printf("%s: median of %d runs: map %.1f ms, complete paint %.1f ms, resident %.1f MB\n",
                program, count, Median(runs, &Run::mapMilliseconds),
                Median(runs, &Run::paintMilliseconds),
                Median(runs, &Run::residentKilobytes) / 1024.0);
    return 0;
}
