// Reads and sets the environment for the frame's choice, and asks the Wayland compositor whether
// it draws window frames.
#include "platform/WaylandFrame.h"

#include "platform/DisplayCheck.h"

#include <QGuiApplication>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <wayland-client.h>

namespace polinetta::ui {
namespace {

// Settles who draws the window's frame in two steps, one on each side of Qt's start. The first
// gathers the environment into FrameSettings and may set the variable that turns Qt's frame off.
// Its result is handed to the second, which asks the compositor for its globals only on Wayland
// with that frame off. Library functions are looked up by name at run time, and a name not found
// gives null.
template <typename Function> Function* Find(void* library, const char* name) {
    return reinterpret_cast<Function*>(dlsym(library, name));
}

void NoteDecorationManager(void* offered, wl_registry*, std::uint32_t, const char* interface,
                           std::uint32_t) {
    // Called once for each global announced; the flag is only ever raised, so the order of the
    // globals does not matter.
    if (std::strcmp(interface, "zxdg_decoration_manager_v1") == 0) {
        *static_cast<bool*>(offered) = true;
    }
}

// Needed although it does nothing, as libwayland calls through the listener's table and a null
// entry would end the program.
void IgnoreRemoval(void*, wl_registry*, std::uint32_t) {}

// The compositor's globals, read over a connection of its own beside Qt's, with the library Qt's
// Wayland platform has loaded already.
Compositor AskCompositor() {
    void* library = dlopen("libwayland-client.so.0", RTLD_LAZY | RTLD_LOCAL);
    if (library == nullptr) {
        return Compositor::Unreachable;
    }
    auto* connect = Find<decltype(wl_display_connect)>(library, "wl_display_connect");
    auto* roundTrip = Find<decltype(wl_display_roundtrip)>(library, "wl_display_roundtrip");
    auto* disconnect = Find<decltype(wl_display_disconnect)>(library, "wl_display_disconnect");
    auto* marshal = Find<decltype(wl_proxy_marshal_flags)>(library, "wl_proxy_marshal_flags");
    auto* version = Find<decltype(wl_proxy_get_version)>(library, "wl_proxy_get_version");
    auto* addListener = Find<decltype(wl_proxy_add_listener)>(library, "wl_proxy_add_listener");
    auto* destroy = Find<decltype(wl_proxy_destroy)>(library, "wl_proxy_destroy");
    const auto* registryInterface = Find<const wl_interface>(library, "wl_registry_interface");
    // One missing symbol gives up before a connection is opened, so nothing has to be undone here.
    if (connect == nullptr || roundTrip == nullptr || disconnect == nullptr || marshal == nullptr ||
        version == nullptr || addListener == nullptr || destroy == nullptr ||
        registryInterface == nullptr) {
        return Compositor::Unreachable;
    }
    wl_display* display = connect(nullptr);
    if (display == nullptr) {
        return Compositor::Unreachable;
    }
    // What wl_display_get_registry does, through the functions found above.
    auto* displayProxy = reinterpret_cast<wl_proxy*>(display);
    // The null argument holds the place of the new registry's id, which libwayland fills in.
    wl_proxy* registry = marshal(displayProxy, WL_DISPLAY_GET_REGISTRY, registryInterface,
                                 version(displayProxy), 0, nullptr);
    static const wl_registry_listener listener = {NoteDecorationManager, IgnoreRemoval};
    bool offered = false;
    bool answered = false;
    if (registry != nullptr) {
        // Added before the round trip, since events are dispatched there and would otherwise find
        // no listener.
        addListener(registry,
                    reinterpret_cast<void (**)()>(const_cast<wl_registry_listener*>(&listener)),
                    &offered);
        // The compositor announces its present globals before it answers the round trip, so one is
        // enough to have seen them; a negative result means the connection failed.
        answered = roundTrip(display) >= 0;
        destroy(registry);
    }
    disconnect(display);
    // Tested before the flag, because after a failed round trip a false flag would not show that
    // the manager is absent.
    if (!answered) {
        return Compositor::Unreachable;
    }
    return offered ? Compositor::DrawsFrames : Compositor::LeavesFrames;
}

} // namespace

bool TurnQtWaylandFrameOff(const char* platformsHanded) {
    const PlatformEnvironment environment = ReadPlatformEnvironment();
    // A platform chosen in the environment takes the place of the list handed in, and any one of
    // the three Qt variables counts as a frame setting.
    const FrameSettings settings{
        .platforms = environment.platformChosen ? std::getenv("QT_QPA_PLATFORM") : platformsHanded,
        .waylandDisplay = environment.waylandDisplay,
        .waylandSession = environment.waylandSession,
        .qtFrameSetting = IsSet("QT_WAYLAND_DISABLE_WINDOWDECORATION") ||
                          IsSet("QT_WAYLAND_CLIENT_BUFFER_INTEGRATION") ||
                          IsSet("QT_WAYLAND_DECORATION"),
    };
    if (!TurnQtFrameOff(settings)) {
        return false;
    }
    setenv("QT_WAYLAND_DISABLE_WINDOWDECORATION", "1", 1);
    return true;
}

WindowFrame ChooseWindowFrame(bool qtFrameOff) {
    // A prefix test, so that "wayland-egl" counts as well as "wayland".
    const bool onWayland = QGuiApplication::platformName().startsWith(QStringLiteral("wayland"));
    // Only there can the compositor's answer change the frame.
    const Compositor compositor =
        onWayland && qtFrameOff ? AskCompositor() : Compositor::Unreachable;
    return FrameOnceStarted(qtFrameOff, onWayland, compositor);
}

} // namespace polinetta::ui
