// The heap's free pages handed back once the window has first painted.
#pragma once

#include <QWidget>

namespace polinetta::ui {

// Start-up frees much of what it allocates (fontconfig's parsing, Qt's set-up, the first
// layouts), and glibc keeps those pages. Right after the window's first paint, when nothing waits
// for it, malloc_trim gives them back to the system.
void TrimHeapAfterFirstPaint(QWidget& window);

} // namespace polinetta::ui
