// The session bus connected ahead of the accessibility bridge.
#pragma once

#include "startup/ShortThread.h"

namespace polinetta::ui {

// Qt's accessibility bridge connects to the session bus while the first widgets are made, to
// watch for a screen reader, and the GUI thread waits for the connection. Made on a thread of its
// own once the application object exists, the connection is ready by then. The thread ends when
// the connection is made or has failed; it is joined once it has ended, or on the way out.
ShortThread ConnectSessionBusAhead();

} // namespace polinetta::ui
