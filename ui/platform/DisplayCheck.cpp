// Finds out before and while Qt starts whether there is a display for the window.
#include "platform/DisplayCheck.h"

#include <QString>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <string>
#include <unistd.h>
#include <vector>
#include <xcb/xcb.h>

namespace polinetta::ui {
namespace {

// A message of the platform's start, kept until the start has ended one way or the other.
struct HeldMessage {
    QtMsgType type;
    std::string category;
    QString text;
};

std::mutex heldLock;
std::vector<HeldMessage> held;

// Qt opens several descriptors for a window (sockets, pipes, plugins): where not even two are
// left, that is why it failed, whether or not Qt quoted the refusal (a helper thread may have
// held the last one when Qt asked). The error of the refusal, or 0.
int DescriptorsRefused() {
    const int first = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    const int second = first >= 0 ? fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0) : -1;
    const int error = second >= 0 ? 0 : errno;
    for (const int descriptor : {first, second}) {
        if (descriptor >= 0) {
            close(descriptor);
        }
    }
    return error == EMFILE || error == ENFILE ? error : 0;
}

void DuringPlatformStart(QtMsgType type, const QMessageLogContext& context,
                         const QString& message) {
    std::unique_lock lock(heldLock);
    if (type == QtFatalMsg) {
        // Qt's fatal message here is only ever "no platform plugin could be initialized"; what
        // it said before tells why.
        std::vector<std::string> said;
        said.reserve(held.size());
        for (const HeldMessage& each : held) {
            said.push_back(each.text.toStdString());
        }
        std::fputs(UnopenedLine(said, DescriptorsRefused()).c_str(), stderr);
        std::_Exit(EXIT_FAILURE);
    }
    held.push_back({type, context.category != nullptr ? context.category : "", message});
}

} // namespace

std::string UnopenedLine(const std::vector<std::string>& said, int refusedNow) {
    if (refusedNow != 0) {
        return std::string("polinetta: could not open its window: ") + std::strerror(refusedNow) +
               "\n";
    }
    // A refusal of the system's, in the words strerror gives it, wherever Qt quoted it.
    for (const int refusal : std::array{EMFILE, ENFILE, ENOMEM, EAGAIN}) {
        const char* reason = std::strerror(refusal);
        for (const std::string& message : said) {
            if (message.find(reason) != std::string::npos) {
                return std::string("polinetta: could not open its window: ") + reason + "\n";
            }
        }
    }
    return NoDisplayLine;
}

bool IsSet(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

bool DisplayNamed() {
    return IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY") || IsSet("QT_QPA_PLATFORM");
}

bool XDisplayAnswers() {
    // libxcb writes a server's refusal ("Authorization required, …") straight to stderr; the
    // question is asked silently, while no other thread can write there.
    const int error = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3);
    const int nothing = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (error >= 0 && nothing >= 0) {
        dup2(nothing, STDERR_FILENO);
    }
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool answers = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    if (error >= 0) {
        dup2(error, STDERR_FILENO);
        close(error);
    }
    if (nothing >= 0) {
        close(nothing);
    }
    return answers;
}

PlatformEnvironment ReadPlatformEnvironment() {
    const char* session = std::getenv("XDG_SESSION_TYPE");
    return {.platformChosen = IsSet("QT_QPA_PLATFORM"),
            .xDisplay = IsSet("DISPLAY"),
            .waylandDisplay = IsSet("WAYLAND_DISPLAY"),
            .waylandSession = session != nullptr && std::strcmp(session, "wayland") == 0};
}

const char* PreferredPlatforms(const PlatformEnvironment& environment, bool (*xDisplayAnswers)()) {
    // Where Qt would try Wayland at all, it tries it first.
    const bool wayland = environment.waylandDisplay || environment.waylandSession;
    if (!environment.xDisplay || !wayland || environment.platformChosen) {
        return "";
    }
    return xDisplayAnswers() ? "xcb;wayland" : "wayland";
}

const char* PreferredPlatforms() {
    return PreferredPlatforms(ReadPlatformEnvironment(), XDisplayAnswers);
}

PlatformStartGuard::PlatformStartGuard() : previous_(qInstallMessageHandler(DuringPlatformStart)) {}

PlatformStartGuard::~PlatformStartGuard() {
    qInstallMessageHandler(previous_);
    std::unique_lock lock(heldLock);
    // The platform started: its complaints on the way (an X display that refused before Qt fell
    // back to Wayland) say nothing a player can act on; anything else is said as it would have
    // been.
    for (const HeldMessage& message : held) {
        if (previous_ != nullptr && message.category.rfind("qt.qpa.", 0) != 0) {
            const QMessageLogContext context(nullptr, 0, nullptr, message.category.c_str());
            previous_(message.type, context, message.text);
        }
    }
    held.clear();
}

} // namespace polinetta::ui
