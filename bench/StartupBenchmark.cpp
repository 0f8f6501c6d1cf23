// Start-up of real executables under X: exec to first map, exec to first complete paint, and
// the resident and peak memory a second later, as the median of rounds in which each program
// runs once, one after the other, so that a change in the machine's load falls on all of them
// alike.
//
//   StartupBenchmark [--screenshots <folder>] <rounds> <program> [--<option>]
//                    [<x>,<y>,<RRGGBB> ...] [-- <program> [--<option>] [probes] ...]
//
// A program given an option (one word starting with --) runs with it as its one argument, so that
// a program can be measured with and without it.
// The probes are pixels of the window, in its own coordinates, that a complete paint shows; a
// program given none counts as painted when it is mapped. A program written wayland:<path> runs
// natively on the Wayland display instead: its first frame is its first commit of a surface with
// a buffer attached, as the Wayland library's protocol log (WAYLAND_DEBUG) shows it; the log's
// own cost falls on that program alone, and it takes no probes. Each program's first complete
// paint is
// also given as a ratio to each program before it: the median of the ratios within a round, with
// the lowest and the highest. With --screenshots, each program's window as its first round's
// complete paint showed it is written there as <program's file name>.ppm, so that a change can be
// shown to leave every pixel as it was.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <signal.h>
#include <string>
#include <string_view>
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
    long peakKilobytes;
};

constexpr std::string_view WaylandPrefix = "wayland:";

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

// A field of /proc/<pid>/status in kilobytes: VmRSS, or VmHWM for the peak.
long StatusKilobytes(pid_t pid, const std::string& field) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field + ":", 0) == 0) {
            return std::strtol(line.c_str() + field.size() + 1, nullptr, 10);
        }
    }
    return -1;
}

void MeasureMemoryAndStop(pid_t child, Run& run) {
    std::this_thread::sleep_for(std::chrono::seconds(1));
    run.residentKilobytes = StatusKilobytes(child, "VmRSS");
    run.peakKilobytes = StatusKilobytes(child, "VmHWM");
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
}

// The window of the given process (by _NET_WM_PID) in the tree under a newly mapped one, or 0:
// under a window manager the mapped window is its frame.
Window ClientOf(Display* display, Window window, pid_t pid) {
    const Atom netWmPid = XInternAtom(display, "_NET_WM_PID", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* value = nullptr;
    if (XGetWindowProperty(display, window, netWmPid, 0, 1, False, XA_CARDINAL, &type, &format,
                           &count, &after, &value) == Success &&
        value != nullptr) {
        const bool own = count == 1 && *reinterpret_cast<unsigned long*>(value) ==
                                           static_cast<unsigned long>(pid);
        XFree(value);
        if (own) {
            return window;
        }
    }
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int childCount = 0;
    Window found = 0;
    if (XQueryTree(display, window, &root, &parent, &children, &childCount) != 0) {
        for (unsigned int index = 0; index < childCount && found == 0; ++index) {
            found = ClientOf(display, children[index], pid);
        }
        XFree(children);
    }
    return found;
}

// Whether a window manager runs: it names its check window on the root.
bool Managed(Display* display, Window root) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* value = nullptr;
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
    const bool named = XGetWindowProperty(display, root, check, 0, 1, False, XA_WINDOW, &type,
                                          &format, &count, &after, &value) == Success &&
                       count == 1;
    if (value != nullptr) {
        XFree(value);
    }
    return named;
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

// Native on Wayland: the first frame is the first commit of a surface that has a buffer
// attached, read from the protocol log as the program writes it.
Run MeasureOnWayland(const char* program, const char* option) {
    int log[2];
    if (pipe(log) != 0) {
        std::perror("pipe");
        std::exit(1);
    }
    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        dup2(log[1], STDERR_FILENO);
        close(log[0]);
        close(log[1]);
        setenv("QT_QPA_PLATFORM", "wayland", 1);
        setenv("WAYLAND_DEBUG", "client", 1);
        execl(program, program, option, static_cast<char*>(nullptr));
        _exit(127);
    }
    close(log[1]);
    FILE* lines = fdopen(log[0], "r");
    Run run{-1, -1, -1, -1};
    std::string attached;
    char line[4096];
    while (run.paintMilliseconds < 0 && std::fgets(line, sizeof line, lines) != nullptr) {
        // "[time]  -> wl_surface@24.attach(wl_buffer@35, 0, 0)", then "... wl_surface@24.commit()".
        const char* request = std::strstr(line, "-> wl_surface@");
        if (request == nullptr) {
            continue;
        }
        const std::string_view call(request + 3);
        const std::string_view surface = call.substr(0, call.find('.'));
        if (call.find(".attach(wl_buffer@") != std::string_view::npos) {
            attached = surface;
        } else if (call.find(".commit()") != std::string_view::npos && surface == attached) {
            run.mapMilliseconds = run.paintMilliseconds = MillisecondsSince(start);
        }
    }
    if (run.paintMilliseconds < 0) {
        Fail(child, "%s never committed a frame on the Wayland display\n", program);
    }
    // The log goes on; read and drop it, so that the program never waits on a full pipe.
    std::thread drain([lines] {
        char rest[4096];
        while (std::fgets(rest, sizeof rest, lines) != nullptr) {
        }
        std::fclose(lines);
    });
    MeasureMemoryAndStop(child, run);
    drain.join();
    return run;
}

// Without an option, option is null and ends the program's arguments at its name.
Run MeasureOnce(const char* program, const char* option, const std::vector<Probe>& probes,
                const std::string& screenshot) {
    if (std::string_view(program).rfind(WaylandPrefix, 0) == 0) {
        return MeasureOnWayland(program + WaylandPrefix.size(), option);
    }
    Display* display = OpenDisplay();
    if (display == nullptr) {
        std::fprintf(stderr, "no X display\n");
        std::exit(1);
    }
    const Window root = DefaultRootWindow(display);
    const bool managed = Managed(display, root);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execl(program, program, option, static_cast<char*>(nullptr));
        _exit(127);
    }
    Run run{-1, -1, -1, -1};
    Window mapped = 0;
    while (mapped == 0) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == MapNotify && event.xmap.event == root) {
            // Without a window manager, the mapped window is the program's, named or not; under
            // one, the manager maps windows of its own too.
            const Window client = ClientOf(display, event.xmap.window, child);
            mapped = client != 0 || managed ? client : event.xmap.window;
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
    MeasureMemoryAndStop(child, run);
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
    const char* option;
    std::vector<Probe> probes;
    std::vector<Run> runs;

    // The path, and the option after it, as the figures name the program.
    std::string Name() const {
        return option == nullptr ? std::string(path) : std::string(path) + " " + option;
    }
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
    // A window that a manager has mapped but not yet shown, or one that has gone, fails a probe
    // with an X error; the probe then counts as unpainted and is read again.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    const int rounds = std::atoi(argv[first]);
    std::vector<Program> programs;
    for (int index = first + 1; index < argc; ++index) {
        if (std::string(argv[index]) == "--") {
            continue;
        }
        if (programs.empty() || std::string(argv[index - 1]) == "--") {
            programs.push_back({argv[index], nullptr, {}, {}});
            continue;
        }
        if (std::string_view(argv[index]).rfind("--", 0) == 0) {
            programs.back().option = argv[index];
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
                screenshot = screenshots + "/" + path.substr(path.rfind('/') + 1) +
                             (program.option != nullptr ? program.option : "") + ".ppm";
            }
            program.runs.push_back(
                MeasureOnce(program.path, program.option, program.probes, screenshot));
        }
    }
    for (const Program& program : programs) {
        std::printf("%s: median of %d runs: map %.1f ms, complete paint %.1f ms, resident %.1f MB, "
                    "peak %.1f MB\n",
                    program.Name().c_str(), rounds, Median(program.runs, &Run::mapMilliseconds),
                    Median(program.runs, &Run::paintMilliseconds),
                    Median(program.runs, &Run::residentKilobytes) / 1024.0,
                    Median(program.runs, &Run::peakKilobytes) / 1024.0);
    }
    for (std::size_t later = 1; later < programs.size(); ++later) {
        for (std::size_t earlier = 0; earlier < later; ++earlier) {
            std::vector<double> ratios;
            // Resident memory in kilobytes, as a megabyte rounded to a tenth hides a target of
            // a few hundred kilobytes.
            std::vector<double> residentGrowth;
            for (int round = 0; round < rounds; ++round) {
                const Run& laterRun = programs[later].runs[round];
                const Run& earlierRun = programs[earlier].runs[round];
                ratios.push_back(laterRun.paintMilliseconds / earlierRun.paintMilliseconds);
                residentGrowth.push_back(
                    static_cast<double>(laterRun.residentKilobytes - earlierRun.residentKilobytes));
            }
            std::sort(ratios.begin(), ratios.end());
            std::sort(residentGrowth.begin(), residentGrowth.end());
            std::printf("%s / %s: complete paint %.2f x (median of %d rounds; %.2f to %.2f), "
                        "resident %+.0f kB (%+.0f to %+.0f)\n",
                        programs[later].Name().c_str(), programs[earlier].Name().c_str(),
                        Median(ratios), rounds, ratios.front(), ratios.back(),
                        Median(residentGrowth), residentGrowth.front(), residentGrowth.back());
        }
    }
    return 0;
}
