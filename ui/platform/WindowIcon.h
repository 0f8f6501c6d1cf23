// The window's icon, at each size a desktop asks for.
#pragma once

#include <QIcon>

namespace polinetta::ui {

// Every size the resource holds as :/icons/polinetta-<size>.png, each read by Qt's built-in PNG
// reader with no image plugin loaded.
QIcon WindowIcon();

} // namespace polinetta::ui
