// Binds the nine handled events of the window to the operations of the game.
#pragma once

namespace polinetta {
class PuzzleGame;
}

namespace polinetta::ui {

class Form1;

// Load is not bound here: GameSession runs StartUp before the window is first shown.
void WireEvents(Form1& form, PuzzleGame& game);

} // namespace polinetta::ui
