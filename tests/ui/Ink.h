// What of a drawn control is ink: the pixels that stand out from its background.
#pragma once

#include <QColor>
#include <QImage>
#include <QRectF>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace polinetta::ui::testing {

// A pixel of text rather than of the fill behind it or of the faint edge of an antialiased glyph.
inline bool IsInk(QColor pixel, QColor background) {
    const int difference = std::abs(pixel.red() - background.red()) +
                           std::abs(pixel.green() - background.green()) +
                           std::abs(pixel.blue() - background.blue());
    return difference > 96;
}

// The smallest rectangle, in logical pixels, that holds every ink pixel more than inset logical
// pixels inside the image's edges (a border's width); empty where there is none.
inline QRectF InkBox(const QImage& image, QColor background, qreal scale, int inset) {
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    const int margin = static_cast<int>(std::ceil(inset * scale));
    for (int y = margin; y < image.height() - margin; ++y) {
        for (int x = margin; x < image.width() - margin; ++x) {
            if (IsInk(image.pixelColor(x, y), background)) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    if (right < 0) {
        return {};
    }
    return QRectF(left / scale, top / scale, (right - left + 1) / scale,
                  (bottom - top + 1) / scale);
}

} // namespace polinetta::ui::testing
