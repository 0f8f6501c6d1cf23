// The start-up's levers on speed and memory, pulled by main in this order.
#pragma once

#include "startup/ShortThread.h"

#include <vector>

namespace polinetta::ui {

class Form1;

// Work moved off the GUI thread's path to the first paint, and the memory that work leaves
// tidied once the window has painted. Every helper thread may be refused: its work is then done
// on the GUI thread, where Qt would have done it anyway. What each lever did is said, on request,
// in the logging category polinetta.startup (QT_LOGGING_RULES=polinetta.startup.info=true).
class StartUp {
public:
    // Before the application object: the malloc arenas, and fontconfig's configuration read on a
    // helper thread while Qt starts.
    static StartUp BeforeTheApplication();
    // Once the application object exists, before the window is built: the session bus connected
    // on a helper thread ahead of Qt's accessibility bridge, and fontconfig's reading joined
    // before the first font.
    void BeforeTheWindow();
    // As soon as the window is built: its captions drawn on helper threads for its first paint.
    void DrawCaptionsAhead(const Form1& window);
    // Once the window has first painted: the helper threads ended, the heap's free pages handed
    // back and the heap set up for the rest of the game.
    void TidyAfterFirstPaint(Form1& window);

private:
    StartUp() = default;

    // False under a small limit on the user's processes: no helper is started.
    bool helpersWelcome_ = true;
    ShortThread fontConfiguration_;
    ShortThread sessionBus_;
    std::vector<ShortThread> captionDrawing_;
};

} // namespace polinetta::ui
