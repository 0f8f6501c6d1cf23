// How soon a click or a key shows on the X server, the game against a bare Qt window side by side
// on one server, and what a ticking clock costs each of them in wake-ups and processor time.
//   InteractionLatency click <rounds> <window> <setup points> -- <window> <setup points>
//   InteractionLatency key <rounds> <window> <box> -- <window> <box>
//   InteractionLatency clock <rounds> <pid> -- <pid>
// A click round presses the setup points (x,y in the window) one after the other, lets the window
// settle, then times from the XTest press and release of the last point to the first damage after
// which the pixel at the probe (the point given after the last, as x,y) has changed. A key round
// clicks into the box (x,y,width,height), selects its text with Control+A, settles, then times a
// typed "1" until a pixel of the box has changed. A clock round reads, over one second, the
// scheduler's count of times each thread ran and its run time (/proc/PID/task/*/schedstat).
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/keysym.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <poll.h>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Point {
    int x, y;
};

Point ParsePoint(const char* text) {
    Point point{};
    if (std::sscanf(text, "%d,%d", &point.x, &point.y) != 2) {
        std::fprintf(stderr, "not a point: %s\n", text);
        std::exit(2);
    }
    return point;
}

struct Target {
    Window window = 0;
    std::vector<Point> points; // click: the setup points, then the pressed point, then the probe
    int box[4] = {};           // key: the box in the window
    int pid = 0;               // clock
    Damage damage = 0;
    std::vector<double> times; // milliseconds, or per-round figures
    std::vector<double> cpu;
};

Display* display = nullptr;
int damageEvent = 0;

Point Origin(Window window) {
    int x = 0;
    int y = 0;
    Window child = 0;
    XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y, &child);
    return {x, y};
}

void Click(Window window, Point point) {
    const Point origin = Origin(window);
    XTestFakeMotionEvent(display, -1, origin.x + point.x, origin.y + point.y, 0);
    XTestFakeButtonEvent(display, 1, True, 0);
    XTestFakeButtonEvent(display, 1, False, 0);
    XFlush(display);
}

void Key(KeySym symbol, bool control) {
    const KeyCode controlCode = XKeysymToKeycode(display, XK_Control_L);
    if (control) {
        XTestFakeKeyEvent(display, controlCode, True, 0);
    }
    XTestFakeKeyEvent(display, XKeysymToKeycode(display, symbol), True, 0);
    XTestFakeKeyEvent(display, XKeysymToKeycode(display, symbol), False, 0);
    if (control) {
        XTestFakeKeyEvent(display, controlCode, False, 0);
    }
    XFlush(display);
}

// Waits for the next damage of any window, at most `milliseconds`; false when none came.
bool NextDamage(int milliseconds) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(milliseconds);
    while (true) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == damageEvent + XDamageNotify) {
                const auto& notify = reinterpret_cast<XDamageNotifyEvent&>(event);
                XDamageSubtract(display, notify.damage, None, None);
                return true;
            }
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) {
            return false;
        }
        pollfd descriptor{ConnectionNumber(display), POLLIN, 0};
        poll(&descriptor, 1, static_cast<int>(left));
    }
}

// Until no damage has come for 100 ms: what the setup made is drawn.
void Settle() {
    while (NextDamage(100)) {
    }
}

std::vector<unsigned long> Pixels(Window window, int x, int y, int width, int height) {
    XImage* image = XGetImage(display, window, x, y, width, height, AllPlanes, ZPixmap);
    std::vector<unsigned long> pixels;
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            pixels.push_back(XGetPixel(image, column, row));
        }
    }
    XDestroyImage(image);
    return pixels;
}

// Milliseconds from the input sent to the first damage after which the area differs.
template <typename Send> double TimeUntilChanged(Window window, const int area[4], Send send) {
    const auto before = Pixels(window, area[0], area[1], area[2], area[3]);
    const auto start = Clock::now();
    send();
    while (NextDamage(2000)) {
        if (Pixels(window, area[0], area[1], area[2], area[3]) != before) {
            return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        }
    }
    std::fprintf(stderr, "window 0x%lx did not change within 2 s\n", window);
    std::exit(1);
}

void ClickRound(Target& target) {
    const std::size_t setup = target.points.size() - 2;
    for (std::size_t point = 0; point < setup; ++point) {
        Click(target.window, target.points[point]);
        Settle();
    }
    // The pointer is brought over the point first, so that the timed part is the press alone.
    const Point origin = Origin(target.window);
    const Point pressed = target.points[setup];
    XTestFakeMotionEvent(display, -1, origin.x + pressed.x, origin.y + pressed.y, 0);
    XFlush(display);
    Settle();
    const Point probe = target.points[setup + 1];
    const int area[4] = {probe.x, probe.y, 1, 1};
    target.times.push_back(TimeUntilChanged(target.window, area, [&] {
        XTestFakeButtonEvent(display, 1, True, 0);
        XTestFakeButtonEvent(display, 1, False, 0);
        XFlush(display);
    }));
}

void KeyRound(Target& target) {
    Click(target.window, {target.box[0] + target.box[2] / 2, target.box[1] + target.box[3] / 2});
    Key(XK_a, true);
    Settle();
    target.times.push_back(TimeUntilChanged(target.window, target.box, [] { Key(XK_1, false); }));
}

// The run time in nanoseconds and the number of times run, over every thread of the process.
std::pair<double, double> Scheduled(int pid) {
    const std::string folder = "/proc/" + std::to_string(pid) + "/task";
    DIR* tasks = opendir(folder.c_str());
    if (tasks == nullptr) {
        std::fprintf(stderr, "no process %d\n", pid);
        std::exit(1);
    }
    double run = 0;
    double slices = 0;
    while (dirent* task = readdir(tasks)) {
        if (task->d_name[0] == '.') {
            continue;
        }
        std::ifstream stat(folder + "/" + task->d_name + "/schedstat");
        double taskRun = 0;
        double waited = 0;
        double taskSlices = 0;
        if (stat >> taskRun >> waited >> taskSlices) {
            run += taskRun;
            slices += taskSlices;
        }
    }
    closedir(tasks);
    return {run, slices};
}

double Quantile(std::vector<double> values, double q) {
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(q * static_cast<double>(values.size() - 1) + 0.5);
    return values[index];
}

std::vector<double> Ratios(const std::vector<double>& game, const std::vector<double>& bare) {
    std::vector<double> ratios;
    for (std::size_t round = 0; round < game.size(); ++round) {
        ratios.push_back(bare[round] > 0 ? game[round] / bare[round] : 0);
    }
    return ratios;
}

void Report(const char* figure, const char* unit, const std::vector<double>& game,
            const std::vector<double>& bare) {
    const std::vector<double> ratios = Ratios(game, bare);
    std::printf(
        "%s, median / p95 / p99 (%s): game %.3f / %.3f / %.3f, bare Qt window %.3f / %.3f / "
        "%.3f; median %.2f x the bare window, the rounds' ratios median %.2f x (p5 %.2f x "
        "to p95 %.2f x) over %zu rounds\n",
        figure, unit, Quantile(game, 0.5), Quantile(game, 0.95), Quantile(game, 0.99),
        Quantile(bare, 0.5), Quantile(bare, 0.95), Quantile(bare, 0.99),
        Quantile(game, 0.5) / Quantile(bare, 0.5), Quantile(ratios, 0.5), Quantile(ratios, 0.05),
        Quantile(ratios, 0.95), game.size());
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: %s click|key|clock <rounds> <target> -- <target>\n", argv[0]);
        return 2;
    }
    const std::string mode = argv[1];
    const int rounds = std::atoi(argv[2]);
    Target targets[2];
    int which = 0;
    bool first = true;
    for (int argument = 3; argument < argc; ++argument) {
        const std::string text = argv[argument];
        if (text == "--") {
            which = 1;
            first = true;
            continue;
        }
        Target& target = targets[which];
        if (first) {
            if (mode == "clock") {
                target.pid = std::atoi(argv[argument]);
            } else {
                target.window = std::strtoul(argv[argument], nullptr, 0);
            }
            first = false;
        } else if (mode == "key") {
            std::sscanf(argv[argument], "%d,%d,%d,%d", &target.box[0], &target.box[1],
                        &target.box[2], &target.box[3]);
        } else {
            target.points.push_back(ParsePoint(argv[argument]));
        }
    }
    Target& game = targets[0];
    Target& bare = targets[1];

    if (mode == "clock") {
        for (int round = 0; round < rounds; ++round) {
            const auto [gameRun, gameSlices] = Scheduled(game.pid);
            const auto [bareRun, bareSlices] = Scheduled(bare.pid);
            std::this_thread::sleep_for(std::chrono::seconds(1));
            const auto [gameRunAfter, gameSlicesAfter] = Scheduled(game.pid);
            const auto [bareRunAfter, bareSlicesAfter] = Scheduled(bare.pid);
            game.times.push_back(gameSlicesAfter - gameSlices);
            bare.times.push_back(bareSlicesAfter - bareSlices);
            // Milliseconds a minute.
            game.cpu.push_back((gameRunAfter - gameRun) * 60 / 1e6);
            bare.cpu.push_back((bareRunAfter - bareRun) * 60 / 1e6);
        }
        Report("the clock running: wake-ups a second", "wake-ups", game.times, bare.times);
        Report("the clock running: processor time a minute, all threads", "ms", game.cpu, bare.cpu);
        const auto mean = [](const std::vector<double>& values) {
            double sum = 0;
            for (double value : values) {
                sum += value;
            }
            return sum / static_cast<double>(values.size());
        };
        std::printf(
            "the clock running, means over the %d s: game %.2f wake-ups a second and %.1f ms "
            "a minute, bare Qt window %.2f and %.1f ms\n",
            rounds, mean(game.times), mean(game.cpu), mean(bare.times), mean(bare.cpu));
        return 0;
    }

    display = XOpenDisplay(nullptr);
    int damageError = 0;
    int xtestEvent = 0;
    int xtestError = 0;
    int major = 0;
    int minor = 0;
    if (display == nullptr || !XDamageQueryExtension(display, &damageEvent, &damageError) ||
        !XTestQueryExtension(display, &xtestEvent, &xtestError, &major, &minor)) {
        std::fprintf(stderr, "no display with XDAMAGE and XTEST\n");
        return 1;
    }
    for (Target& target : targets) {
        target.damage = XDamageCreate(display, target.window, XDamageReportNonEmpty);
    }
    XSync(display, False);
    Settle();
    for (int round = 0; round < rounds; ++round) {
        // Each round in turn takes the game first or the bare window first.
        Target* order[2] = {&game, &bare};
        if (round % 2 == 1) {
            std::swap(order[0], order[1]);
        }
        for (Target* target : order) {
            if (mode == "click") {
                ClickRound(*target);
            } else {
                KeyRound(*target);
            }
        }
    }
    if (mode == "click") {
        Report("click on a cell -> its new colour on the server", "ms", game.times, bare.times);
    } else {
        Report("key in the number box -> the digit drawn", "ms", game.times, bare.times);
    }
    return 0;
}
