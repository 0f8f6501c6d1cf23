// The window menu of a window whose frame the game draws: restore, move, size, minimise,
// maximise, close.
#pragma once

#include <QMenu>
#include <QWidget>

namespace polinetta::ui {

class MoveResize;

// Fills the menu with the window menu's items for the window; each time the menu is about to
// show, only the items that can act in the window's state are enabled. A move or a size change
// starts at the next press in the window, through moveResize.
void FillWindowMenu(QMenu& menu, QWidget& window, MoveResize& moveResize);

} // namespace polinetta::ui
