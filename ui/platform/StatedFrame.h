// The frame that the window manager states around a top-level window.
#pragma once

#include <QMargins>

class QWindow;

namespace polinetta::ui {

// On X11 the frame is _NET_FRAME_EXTENTS alone. Where the manager sets none (weston's XWayland),
// Qt's own margins are the extent of the frame window, an invisible shadow and all, not a frame
// the player sees. Elsewhere (on Wayland Qt draws the frame itself) the frame is Qt's margins.
class StatedFrame {
public:
    // On X11 the property's atom is asked for at once, so that no later reading waits for it.
    StatedFrame();

    // The frame around the window; null where none is stated.
    QMargins Around(const QWindow& window);
    // Whether the frame is the window manager's word, which it can give only once it has seen
    // the window mapped (on X11); elsewhere the frame is known as soon as the window exists.
    bool StatedOnceMapped() const { return onX11_; }

private:
    bool onX11_ = false;
    unsigned int atomRequest_ = 0;
    unsigned int atom_ = 0;
};

} // namespace polinetta::ui
