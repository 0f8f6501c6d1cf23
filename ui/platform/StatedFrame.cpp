// Reads the frame extents the window manager sets on a window.
#include "platform/StatedFrame.h"

#include <QGuiApplication>
#include <QWindow>
#include <cstdint>
#include <cstdlib>
#include <xcb/xcb.h>

namespace polinetta::ui {
namespace {

constexpr char FrameExtents[] = "_NET_FRAME_EXTENTS";

// Null unless Qt runs on X11, which is how both methods below tell the platforms apart.
xcb_connection_t* X11Connection() {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}

} // namespace

StatedFrame::StatedFrame() {
    if (xcb_connection_t* connection = X11Connection()) {
        onX11_ = true;
        // The 1 keeps the server from creating a missing atom. The length leaves out the
        // terminating null: 19 - 1 = 18. The sequence number alone is enough to collect the reply
        // later.
        atomRequest_ =
            xcb_intern_atom(connection, 1, sizeof FrameExtents - 1, FrameExtents).sequence;
        // Unflushed, the request could stay in xcb's buffer until the reply is waited for.
        xcb_flush(connection);
    }
}

QMargins StatedFrame::Around(const QWindow& window) {
    xcb_connection_t* connection = X11Connection();
    if (connection == nullptr) {
        return window.frameMargins();
    }
    // A reply can be collected only once, so the number is zeroed and later calls reuse atom_.
    if (atomRequest_ != 0) {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, {atomRequest_}, nullptr);
        atom_ = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
        std::free(reply);
        atomRequest_ = 0;
    }
    if (atom_ == XCB_ATOM_NONE) {
        return {};
    }
    const xcb_get_property_cookie_t request = xcb_get_property(
        connection, 0, static_cast<xcb_window_t>(window.winId()), atom_, XCB_ATOM_CARDINAL, 0, 4);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, request, nullptr);
    QMargins frame;
    // An unset property answers with format 0 and no bytes, which leaves the margins null.
    if (reply != nullptr && reply->format == 32 && xcb_get_property_value_length(reply) == 16) {
        // Left, right, top, bottom.
        const auto* extents = static_cast<const std::uint32_t*>(xcb_get_property_value(reply));
        // QMargins takes left, top, right, bottom, so extents of 1, 2, 30, 4 become QMargins(1,
        // 30, 2, 4).
        frame = QMargins(static_cast<int>(extents[0]), static_cast<int>(extents[2]),
                         static_cast<int>(extents[1]), static_cast<int>(extents[3]));
    }
    std::free(reply);
    return frame;
}

} // namespace polinetta::ui
