// Finds out before and while Qt starts whether there is a display for the window.
#include "platform/DisplayCheck.h"

#include <QString>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace polinetta::ui {
namespace {

QtMessageHandler previousHandler = nullptr;

void DuringPlatformStart(QtMsgType type, const QMessageLogContext& context,
                         const QString& message) {
    if (type == QtFatalMsg) {
        // Qt's fatal message here is only ever "no platform plugin could be initialized".
        std::fputs(NoDisplayLine, stderr);
        std::_Exit(EXIT_FAILURE);
    }
    // The platform's complaints that lead up to that end say nothing a player can act on.
    if (context.category != nullptr && std::strncmp(context.category, "qt.qpa.", 7) == 0) {
        return;
    }
    if (previousHandler != nullptr) {
        previousHandler(type, context, message);
    }
}

} // namespace

bool IsSet(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

bool DisplayNamed() {
    return IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY") || IsSet("QT_QPA_PLATFORM");
}

const char* PreferredPlatforms() {
    // Where Qt would try Wayland at all, it tries it first.
    const char* session = std::getenv("XDG_SESSION_TYPE");
    const bool wayland =
        IsSet("WAYLAND_DISPLAY") || (session != nullptr && std::strcmp(session, "wayland") == 0);
    return IsSet("DISPLAY") && wayland && !IsSet("QT_QPA_PLATFORM") ? "xcb;wayland" : "";
}

bool WaylandFirst() {
    const char* chosen = std::getenv("QT_QPA_PLATFORM");
    if (chosen != nullptr && *chosen != '\0') {
        return std::strncmp(chosen, "wayland", 7) == 0;
    }
    return !IsSet("DISPLAY");
}

PlatformStartGuard::PlatformStartGuard() : previous_(qInstallMessageHandler(DuringPlatformStart)) {
    previousHandler = previous_;
}

PlatformStartGuard::~PlatformStartGuard() {
    qInstallMessageHandler(previous_);
    previousHandler = nullptr;
}

} // namespace polinetta::ui
