// Who draws the window's frame on Wayland: the compositor where it offers to, else the game.
#pragma once

namespace polinetta::ui {

// The frame around the window: the one the window system gives (an X11 window manager's, a
// Wayland compositor's or Qt's own), or the title bar the window draws itself.
enum class WindowFrame { System, Drawn };

// Where Qt starts on Wayland, Qt's own frame is turned off with
// QT_WAYLAND_DISABLE_WINDOWDECORATION: Qt 6.4 draws that frame only once its EGL client buffer
// integration is loaded (Mesa and LLVM: some 50 MB and a third of the start), which a widgets
// window uses for nothing else, and turned off this way it is never loaded. Where the compositor
// offers to draw window frames itself (the xdg-decoration protocol, as KDE's and sway's do), the
// frame is the compositor's; where it leaves the frame to the window (GNOME's, weston), the
// window draws its own: WindowFrame::Drawn. A setting of the user's own of that variable, of
// QT_WAYLAND_CLIENT_BUFFER_INTEGRATION, or of QT_WAYLAND_DECORATION where the compositor leaves
// the frame to the window, leaves the frame to Qt.
// Called before Qt starts and while no other thread runs, as it may set the environment.
WindowFrame ChooseWindowFrame();

} // namespace polinetta::ui
