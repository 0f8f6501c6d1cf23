// One run of the game: the logic, the window and the surface that joins them.
#pragma once

#include "Accessibility.h"
#include "ActionReport.h"
#include "Announcer.h"
#include "Beeper.h"
#include "Form1.h"
#include "PuzzleGame.h"
#include "WidgetControlSurface.h"

namespace polinetta::ui {

class GameSession {
public:
    // Creates the game, then builds the window, in that order.
    explicit GameSession(Beeper& beeper);

    // The window's Load: StartUp, then the window is shown with focus on the first cell.
    void Open();

    Form1& Window() { return form_; }
    PuzzleGame& Game() { return game_; }

private:
    // Before any widget exists: an interface Qt made earlier would be the toolkit's default.
    struct AccessibleFactories {
        AccessibleFactories() { InstallAccessibleFactories(); }
    };

    AccessibleFactories factories_;
    ActionReport report_;
    WidgetControlSurface surface_;
    PuzzleGame game_;
    Form1 form_;
    Announcer announcer_{form_};
};

} // namespace polinetta::ui
