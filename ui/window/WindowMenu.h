// The window menu of a window whose frame the game draws: restore, move, size, minimise,
// maximise, close.
#pragma once

#include <QMenu>
#include <QWidget>

namespace polinetta::ui {

// Fills the menu with the window menu's items for the window; each time the menu is about to
// show, only the items that can act in the window's state are enabled.
void FillWindowMenu(QMenu& menu, QWidget& window);

} // namespace polinetta::ui
