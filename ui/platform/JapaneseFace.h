// The Japanese face of the design.
#pragma once

#include <QStringList>

namespace polinetta::ui {

// "ＭＳ Ｐゴシック" first, then its Latin name, then Debian's IPA P Gothic.
QStringList JapaneseFamilies();

} // namespace polinetta::ui
