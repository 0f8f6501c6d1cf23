// One run of the game: the logic, the window and the surface that joins them.
#pragma once

#include "PuzzleGame.h"
#include "WidgetControlSurface.h"
#include "access/Accessibility.h"
#include "access/ActionReport.h"
#include "access/Announcer.h"
#include "frame/DrawnFrame.h"
#include "platform/WaylandFrame.h"
#include "sound/Beeper.h"
#include "startup/StartUp.h"
#include "window/Form1.h"

namespace polinetta::ui {

class GameSession {
public:
    // Creates the game, then builds the window, in that order. The beeper outlives the session.
    // Where frame says so, the window draws its frame itself; the marks are shown where marks says
    // so. Given a start-up, the window's captions are drawn ahead as soon as it is built.
    explicit GameSession(Beeper& beeper, WindowFrame frame = WindowFrame::System,
                         ColourMarking marks = ColourMarking::Off, StartUp* startUp = nullptr);

    // The window's Load: StartUp, then the window is shown with focus on the first cell.
    void Open();

    Form1& Window() { return form_; }
    PuzzleGame& Game() { return game_; }
    // The frame the window draws, or nullptr where the window system draws it.
    DrawnFrame* Frame() const { return frame_; }

private:
    struct AccessibleFactories {
        AccessibleFactories() { InstallAccessibleFactories(); }
    };

    // Built in the order written and destroyed in the reverse: each member uses only those above
    // it, so this order must hold.
    // First, before any widget exists: an interface Qt made earlier would be the toolkit's default.
    AccessibleFactories factories_;
    ActionReport report_;
    WidgetControlSurface surface_; // tells report_ what it writes
    PuzzleGame game_;              // writes through surface_
    Form1 form_;                   // attached to surface_ once built
    // Children of the window, which owns them: they live exactly as long as the window.
    DrawnFrame* const frame_;
    Announcer* const announcer_ = new Announcer(form_);
};

} // namespace polinetta::ui
