// The Japanese face of the design, with the substitutes used where it is missing.
#pragma once

#include "WindowLayout.h"

#include <QFont>
#include <QStringList>

namespace polinetta::ui {

// "ＭＳ Ｐゴシック" first, then its Latin name, then Debian's IPA P Gothic.
QStringList JapaneseFamilies();

// The Japanese face at the design's size and style, on top of the application's font.
QFont MakeFont(const FontDesign& design);

} // namespace polinetta::ui
