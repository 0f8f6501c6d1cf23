// Whether the desktop's font settings give a face subpixel-antialiased text.
#pragma once

#include <QFont>

namespace polinetta::ui {

// True where fontconfig's match for the font's family at its pixel size is antialiased with a
// subpixel order (rgba rgb, bgr, vrgb or vbgr). Qt then draws such text on a widget in colour
// fringes but on an image in grey, so a caption drawn ahead on an image would not be the
// label's own paint. Safe on any thread.
bool SubpixelText(const QFont& font);

} // namespace polinetta::ui
