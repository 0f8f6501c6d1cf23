// The frame's choice from settings and answers given.
#include "platform/FrameChoice.h"

namespace polinetta::ui {

bool TurnQtFrameOff(const FrameSettings& settings) {
    if (settings.qtFrameSetting) {
        return false;
    }
    // Finds the name anywhere in the list, so "xcb;wayland" counts although X11 comes first. The
    // Wayland variables matter only when the list is empty: with "xcb" alone the answer is false
    // even beside a Wayland display.
    return settings.platforms.find("wayland") != std::string_view::npos ||
           (settings.platforms.empty() && (settings.waylandDisplay || settings.waylandSession));
}

WindowFrame FrameOnceStarted(bool qtFrameOff, bool onWayland, Compositor compositor) {
    return onWayland && qtFrameOff && compositor != Compositor::DrawsFrames ? WindowFrame::Drawn
                                                                            : WindowFrame::System;
}

} // namespace polinetta::ui
