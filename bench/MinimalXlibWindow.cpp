// The floor for start-up: the least a program can do to put a window of the game's size on screen.
#include <X11/Xlib.h>
#include <unistd.h>

int main() {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        return 1;
    }
    const int screen = DefaultScreen(display);
    const Window window =
        XCreateSimpleWindow(display, RootWindow(display, screen), 114, 110, 545, 644, 0,
                            BlackPixel(display, screen), WhitePixel(display, screen));
    XStoreName(display, window, "floor");
    XMapWindow(display, window);
    XFlush(display);
    pause(); // until the benchmark ends it
    return 0;
}
