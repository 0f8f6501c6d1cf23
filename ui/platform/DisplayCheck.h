// Whether the window can be opened at all, and one plain line instead of Qt's abort when not.
#pragma once

#include <QtGlobal>
#include <string>
#include <vector>

namespace polinetta::ui {

// Whether an environment variable is set to something, as Qt reads its own settings.
bool IsSet(const char* name);

// A display named by DISPLAY, WAYLAND_DISPLAY or a platform chosen in QT_QPA_PLATFORM.
bool DisplayNamed();

// Whether the X display named by DISPLAY takes a connection, asked as Qt asks it (libxcb, with
// the authorisation XAUTHORITY names), printing nothing. Called while no other thread runs.
bool XDisplayAnswers();

// The platforms for Qt to try in turn (its -platform option) when the user has chosen none: X11
// first wherever an X display is offered, also beside a Wayland display (XWayland, which on a
// Wayland desktop gives the window its place and the desktop's own frame), Wayland only where
// that display does not answer; empty where Qt's own choice is the same. Beside a Wayland
// display, an X display that refuses (a broken XWayland, an authorisation that does not fit, as
// under sudo) leaves Wayland alone: Qt's attempt would have Xlib print the server's refusal.
const char* PreferredPlatforms();

// What the environment says of the platforms, as Qt reads it: a platform the user chose in
// QT_QPA_PLATFORM, an X display in DISPLAY, a Wayland display or a Wayland session.
struct PlatformEnvironment {
    bool platformChosen = false;
    bool xDisplay = false;
    bool waylandDisplay = false;
    bool waylandSession = false;
};
PlatformEnvironment ReadPlatformEnvironment();
// PreferredPlatforms for that environment, with the X display asked through xDisplayAnswers.
const char* PreferredPlatforms(const PlatformEnvironment& environment, bool (*xDisplayAnswers)());

// The line the game says when it finds no display to open its window on.
inline constexpr char NoDisplayLine[] = "polinetta: found no display to open its window on\n";

// The one line for a platform that did not start, from what Qt said on the way and the error of
// a refusal seen since (refusedNow, 0 for none): the system's refusal, seen or quoted by Qt (too
// many open files, memory), else NoDisplayLine: Qt says the same of a display that refused as of
// a plugin that could not start for want of memory.
std::string UnopenedLine(const std::vector<std::string>& said, int refusedNow = 0);

// While alive, a platform that cannot start (a display that does not answer, an unknown
// platform, a refused resource) ends the program with the UnopenedLine of what Qt said and
// status 1, instead of Qt's abort with a core dump and advice to reinstall. What Qt says
// meanwhile is held back: printed when the platform has started, but for the platform's own
// complaints on the way, and never when it has not. Held only while the application object is
// made.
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
