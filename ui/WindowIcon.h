// The window's icon, at each size a desktop asks for.
#pragma once

#include <QIcon>

namespace polinetta::ui {

// The sizes drawn into the resource as :/icons/polinetta-<size>.png.
inline constexpr int WindowIconSizes[] = {16, 24, 32, 48, 64};

// Every size, each read by Qt's built-in PNG reader with no image plugin loaded.
QIcon WindowIcon();

} // namespace polinetta::ui
