// The heap's free pages handed back once the window has first painted.
#pragma once

#include <QWidget>
#include <functional>

namespace polinetta::ui {

// Start-up frees much of what it allocates (fontconfig's parsing, Qt's set-up, the first
// layouts), and glibc keeps those pages. Right after the window's first paint, when nothing waits
// for it, malloc_trim gives them back to the system, and the heap is set up for the rest of the
// game: until then big buffers come from the heap, as glibc would have them, rather than from a
// mapping of their own that every thread's processor must be told of when it goes. beforeTrim,
// if given, runs first: it ends the start-up's threads, so that what they freed goes back too.
void TrimHeapAfterFirstPaint(QWidget& window, std::function<void()> beforeTrim = {});

} // namespace polinetta::ui
