// The classic sunken frame of the panels and the text boxes, drawn as solid rectangles.
#pragma once

#include <QPalette>
#include <QRect>

class QPainter;

namespace polinetta::ui {

// The pixels of qDrawWinPanel(painter, rect, palette, sunken, no fill): its two-pixel frame of
// one-pixel lines, from rectangles filled at once instead of lines stroked pixel by pixel (a
// third of a text box's repaint). Where the painter draws to a scaled device or is transformed
// beyond a translation, qDrawWinPanel itself draws.
void DrawSunkenFrame(QPainter& painter, const QRect& rect, const QPalette& palette);

} // namespace polinetta::ui
