// Draws a colour's mark over the colour, in the window's panels and in the picture drawn at build
// time alike.
#pragma once

#include "ColourMarks.h"

#include <QPainter>
#include <QRectF>

namespace polinetta::art {

// The mark centred in area (a panel's inner area, a cell of the picture), its strokes inside a
// square of MarkShare of the area's shorter side: in a cell, inside the answer square that a
// shown answer lays over it.
inline constexpr qreal MarkShare = 0.56;
// Smooth edges blend the ink into the colour; sharp ones add no colour but the ink's, as the
// picture, kept as runs of at most 256 colours, needs.
enum class MarkEdges { Smooth, Sharp };
void DrawColourMark(QPainter& painter, const QRectF& area, const ColourMark& mark,
                    MarkEdges edges = MarkEdges::Smooth);

} // namespace polinetta::art
