// The Japanese face of the design, with the substitutes used where it is missing.
#pragma once

#include "WindowLayout.h"

#include <QFont>
#include <QStringList>

namespace polinetta::ui {

// "ＭＳ Ｐゴシック" first, then its Latin name, then Debian's IPA P Gothic.
QStringList JapaneseFamilies();

// The toolkit default font when the design names none.
QFont MakeFont(const FontDesign& design);

} // namespace polinetta::ui
