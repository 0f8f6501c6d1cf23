// Draws the window's captions on worker threads while the window is being shown.
#pragma once

#include "startup/ShortThread.h"

#include <span>
#include <vector>

namespace polinetta::ui {

class CaptionLabel;

// Hands each label its caption drawn on one of at most `threads` worker threads, so that the
// first paint, which would otherwise lay out and rasterise every caption in turn, only copies
// the pixels. The threads end once their drawings are done; with no threads, or where the system
// refuses them, the labels draw their own captions as they would without this.
std::vector<ShortThread> DrawCaptionsAhead(std::span<CaptionLabel* const> labels, unsigned threads);

// How many worker threads the machine has room for beside the GUI thread.
unsigned SpareThreads();

} // namespace polinetta::ui
