// Who draws the window's frame on Wayland: the compositor where it offers to.
#pragma once

namespace polinetta::ui {

// Where Qt starts on Wayland and the compositor offers to draw window frames itself (the
// xdg-decoration protocol, as KDE's and sway's do), Qt's own frame is turned off with
// QT_WAYLAND_DISABLE_WINDOWDECORATION. Qt 6.4 draws that frame only once its EGL client buffer
// integration is loaded (Mesa and LLVM: some 50 MB and a third of the start), which a widgets
// window uses for nothing else, and turned off this way it is never loaded. Where the compositor
// leaves the frame to the window (GNOME's, weston), Qt draws it. A setting of that variable or of
// QT_WAYLAND_CLIENT_BUFFER_INTEGRATION of the user's own is left alone. Called before Qt starts
// and while no other thread runs, as it may set the environment.
void LeaveTheFrameToACompositorThatDrawsIt();

} // namespace polinetta::ui
