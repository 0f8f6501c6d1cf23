// The window's icon, at each size a desktop asks for.
#pragma once

#include <QIcon>

namespace polinetta::ui {

// Every size of POLINETTA_WINDOW_ICON_SIZES, from the drawn icons kept as raw pixels.
QIcon WindowIcon();

} // namespace polinetta::ui
