// Fontconfig's configuration read ahead of the first font.
#pragma once

#include "startup/ShortThread.h"

namespace polinetta::ui {

// Starts fontconfig's reading of its configuration, the largest single cost of start-up, on a
// thread of its own, so that it runs while the application object is made. Join it before the
// first font is asked for. Where the thread is refused, Qt reads the configuration on the GUI
// thread at its first font, as it would without this.
ShortThread ReadFontConfigurationAhead();

} // namespace polinetta::ui
