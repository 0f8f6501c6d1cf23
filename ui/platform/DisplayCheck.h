// Whether the window can be opened at all, and one plain line instead of Qt's abort when not.
#pragma once

#include <QtGlobal>

namespace polinetta::ui {

// Whether an environment variable is set to something, as Qt reads its own settings.
bool IsSet(const char* name);

// A display named by DISPLAY, WAYLAND_DISPLAY or a platform chosen in QT_QPA_PLATFORM.
bool DisplayNamed();

// The platforms for Qt to try in turn (its -platform option) when the user has chosen none: X11
// first wherever an X display is offered, also beside a Wayland display (XWayland, which on a
// Wayland desktop gives the window its place and the desktop's own frame), Wayland only where
// that display does not answer; empty where Qt's own choice is the same.
const char* PreferredPlatforms();

// Whether the first platform Qt tries is Wayland: the user's choice, or a Wayland display alone.
bool WaylandFirst();

// The line the game says when it finds no display to open its window on.
inline constexpr char NoDisplayLine[] = "polinetta: found no display to open its window on\n";

// While alive, a platform that cannot start (a display that does not answer, an unknown
// platform) ends the program with NoDisplayLine and status 1, instead of Qt's abort with a core
// dump and advice to reinstall; the platform's own warnings on the way are not printed. Held only
// while the application object is made.
class PlatformStartGuard {
public:
    PlatformStartGuard();
    ~PlatformStartGuard();
    PlatformStartGuard(const PlatformStartGuard&) = delete;
    PlatformStartGuard& operator=(const PlatformStartGuard&) = delete;

private:
    QtMessageHandler previous_;
};

} // namespace polinetta::ui
