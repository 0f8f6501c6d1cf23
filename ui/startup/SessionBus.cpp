// Connects the session bus on a thread of its own.
#include "startup/SessionBus.h"

#include <QDBusConnection>

namespace polinetta::ui {

ShortThread ConnectSessionBusAhead() {
    // Qt keeps one session bus connection for the whole program: the bridge's later request
    // finds this one made.
    return ShortThread("session-bus", [] { QDBusConnection::sessionBus(); });
}

} // namespace polinetta::ui
