// The design's font entries as QFonts in the Japanese face.
#pragma once

#include "window/WindowLayout.h"

#include <QFont>

namespace polinetta::ui {

// The Japanese face at the design's size and style, on top of the application's font.
QFont MakeFont(const FontDesign& design);

} // namespace polinetta::ui
