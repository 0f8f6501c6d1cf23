// Who draws the window's frame, from what the user and the desktop set and what the compositor
// offers: no environment read, nothing set.
#pragma once

#include <string_view>

namespace polinetta::ui {

// The frame around the window: the one the window system gives (an X11 window manager's, a
// Wayland compositor's or Qt's own), or the title bar the window draws itself.
enum class WindowFrame { System, Drawn };

// What a Wayland compositor answered when asked for its globals.
enum class Compositor { Unreachable, DrawsFrames, LeavesFrames };

// What the environment says before Qt starts.
struct FrameSettings {
    // The platforms Qt is to try: the user's QT_QPA_PLATFORM, else the list main hands Qt; empty
    // where Qt chooses by itself.
    std::string_view platforms;
    bool waylandDisplay = false; // WAYLAND_DISPLAY
    bool waylandSession = false; // XDG_SESSION_TYPE=wayland
    // The user set QT_WAYLAND_DISABLE_WINDOWDECORATION, QT_WAYLAND_CLIENT_BUFFER_INTEGRATION or
    // QT_WAYLAND_DECORATION: Qt's frame is then the user's business.
    bool qtFrameSetting = false;
};

// Whether to set QT_WAYLAND_DISABLE_WINDOWDECORATION=1 before Qt starts: wherever Qt may end up
// on Wayland, as the first platform it tries or as the one it falls back to when an X display
// refuses, unless the user has a say in Qt's frame. Qt 6.4 draws its own frame only once its EGL
// client buffer integration is loaded (Mesa and LLVM: some 50 MB and a third of the start),
// which a widgets window uses for nothing else; turned off so, it is never loaded. On X11 the
// variable is read by nothing.
bool TurnQtFrameOff(const FrameSettings& settings);

// Once Qt has chosen its platform: the window draws its own frame on Wayland where Qt's is off
// and the compositor does not offer to draw frames (xdg-decoration, as KDE's and sway's do);
// GNOME's and weston's leave the frame to the window. A compositor that did not answer, after Qt
// reached it, gets the drawn frame too: without it the window would have none.
WindowFrame FrameOnceStarted(bool qtFrameOff, bool onWayland, Compositor compositor);

} // namespace polinetta::ui
