// The Japanese face of the design, and fontconfig's start ahead of the first font.
#pragma once

#include "platform/ShortThread.h"

#include <QStringList>

namespace polinetta::ui {

// "ＭＳ Ｐゴシック" first, then its Latin name, then Debian's IPA P Gothic.
QStringList JapaneseFamilies();

// Starts fontconfig's reading of its configuration, the largest single cost of start-up, on a
// thread of its own, so that it runs while the application object is made. Join it before the
// first font is asked for; should anything throw before that, the thread is joined on the way out
// instead of ending the program.
ShortThread ReadFontConfigurationAhead();

} // namespace polinetta::ui
