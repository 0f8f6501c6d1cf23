// Warms fontconfig up on a helper thread while Qt starts.
#include "startup/FontConfigurationAhead.h"

#include <dlfcn.h>

namespace polinetta::ui {

ShortThread ReadFontConfigurationAhead() {
    return ShortThread("fontconfig-read", [] {
        // Qt links fontconfig; reaching it through the loaded library keeps the build from
        // needing fontconfig's headers. Qt may initialise fontconfig on its own thread meanwhile:
        // fontconfig publishes its configuration with an atomic compare-and-swap, so the call
        // that comes second finds it made, or drops its own copy if both were building at once.
        using Init = int (*)();
        if (auto init = reinterpret_cast<Init>(dlsym(RTLD_DEFAULT, "FcInit"))) {
            init();
        }
    });
}

} // namespace polinetta::ui
