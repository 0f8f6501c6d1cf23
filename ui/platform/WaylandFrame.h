// Who draws the frame on Wayland: the environment read and set before Qt starts, the compositor
// asked once Qt has chosen its platform.
#pragma once

#include "platform/FrameChoice.h"

namespace polinetta::ui {

// Turns Qt's own Wayland frame off where TurnQtFrameOff says so for the platforms handed to Qt
// (PreferredPlatforms), and says whether it did. Called before Qt starts and while no other
// thread runs, as it may set the environment.
bool TurnQtWaylandFrameOff(const char* platformsHanded);

// Once the application object is made, on the platform Qt started: the frame that
// FrameOnceStarted gives, asking the compositor over a connection of its own where it matters.
WindowFrame ChooseWindowFrame(bool qtFrameOff);

} // namespace polinetta::ui
