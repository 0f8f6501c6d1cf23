// Binds the nine handled events of the window to the operations of the game.
#pragma once

namespace polinetta {
class PuzzleGame;
}

namespace polinetta::ui {

class ActionReport;
class Announcer;
class Form1;

// What a player action changed is gathered in the report and announced once it has run.
struct ActionAnnouncer {
    ActionReport& report;
    Announcer& announcer;
};

// Load is not bound here: GameSession runs StartUp before the window is first shown.
void WireEvents(Form1& form, PuzzleGame& game, ActionAnnouncer announcing);

} // namespace polinetta::ui
