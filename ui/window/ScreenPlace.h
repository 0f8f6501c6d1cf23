// Where the window's outer frame goes on a screen.
#pragma once

#include <QPoint>
#include <QRect>
#include <algorithm>

namespace polinetta::ui {

// The outer frame's top-left corner: the design's place wherever the whole frame fits in the
// screen's available area; otherwise moved, never sized, just enough to fit, and where the frame
// is larger than the area its top-left corner stays inside it, so that the title bar and the
// close button can be reached.
constexpr QPoint PlaceOnScreen(const QRect& frame, const QRect& available) {
    const auto fit = [](int start, int length, int areaStart, int areaLength) {
        return std::max(std::min(start, areaStart + areaLength - length), areaStart);
    };
    return {fit(frame.x(), frame.width(), available.x(), available.width()),
            fit(frame.y(), frame.height(), available.y(), available.height())};
}

} // namespace polinetta::ui
