// The sunken frame's four shades, each an outer or inner line along two sides.
#include "window/SunkenFrame.h"

#include <QPaintDevice>
#include <QPainter>
#include <qdrawutil.h>

namespace polinetta::ui {

void DrawSunkenFrame(QPainter& painter, const QRect& rect, const QPalette& palette) {
    const QPaintDevice* device = painter.device();
    // Two pixels high, the stroked lines leave out their last pixel; no control is that small.
    if ((device != nullptr && device->devicePixelRatio() != 1.0) ||
        painter.transform().type() > QTransform::TxTranslate || rect.width() < 3 ||
        rect.height() < 3) {
        qDrawWinPanel(&painter, rect, palette, /*sunken=*/true, nullptr);
        return;
    }
    const int x = rect.x();
    const int y = rect.y();
    const int w = rect.width();
    const int h = rect.height();
    // Outer: dark along the top and the left, light along the bottom and the right.
    const QColor dark = palette.dark().color();
    painter.fillRect(x, y, 1, h - 1, dark);
    painter.fillRect(x, y, w - 1, 1, dark);
    const QColor light = palette.light().color();
    painter.fillRect(x, y + h - 1, w, 1, light);
    painter.fillRect(x + w - 1, y, 1, h, light);
    if (w <= 4 || h <= 4) {
        return;
    }
    // Inner: shadow along the top and the left, midlight along the bottom and the right.
    const QColor shadow = palette.shadow().color();
    painter.fillRect(x + 1, y + 1, 1, h - 3, shadow);
    painter.fillRect(x + 1, y + 1, w - 3, 1, shadow);
    const QColor midlight = palette.midlight().color();
    painter.fillRect(x + 1, y + h - 2, w - 2, 1, midlight);
    painter.fillRect(x + w - 2, y + 1, 1, h - 2, midlight);
}

} // namespace polinetta::ui
