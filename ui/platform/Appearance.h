// One style, palette and default font for every desktop, so the window looks the same everywhere.
#pragma once

namespace polinetta::ui {

// Qt's classic "Windows" style with the classic grey scheme and the Japanese face.
void ApplyClassicAppearance();

} // namespace polinetta::ui
