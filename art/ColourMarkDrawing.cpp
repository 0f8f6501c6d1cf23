// The five marks' strokes, laid out in a unit square and scaled to the mark's square.
#include "ColourMarkDrawing.h"

#include <QPainterPath>
#include <QPen>
#include <algorithm>

namespace polinetta::art {
namespace {

// The pen's width as a share of the mark's square: 2 px in a swatch at 1x, 3 px in a cell.
constexpr qreal PenShare = 0.15;
// The waves' rows, height and length of a half wave, in the unit square.
constexpr qreal WaveRows[] = {0.3, 0.7};
constexpr qreal WaveHeight = 0.1;
constexpr int HalfWaves = 2;

QPainterPath UnitPath(MarkShape shape) {
    QPainterPath path;
    switch (shape) {
    case MarkShape::Ring:
        path.addEllipse(QRectF(0, 0, 1, 1));
        break;
    case MarkShape::Triangle:
        path.addPolygon(QPolygonF({{0.5, 0}, {1, 1}, {0, 1}}));
        path.closeSubpath();
        break;
    case MarkShape::Diamond:
        path.addPolygon(QPolygonF({{0.5, 0}, {1, 0.5}, {0.5, 1}, {0, 0.5}}));
        path.closeSubpath();
        break;
    case MarkShape::Cross:
        path.moveTo(0.5, 0);
        path.lineTo(0.5, 1);
        path.moveTo(0, 0.5);
        path.lineTo(1, 0.5);
        break;
    case MarkShape::Waves:
        for (const qreal row : WaveRows) {
            path.moveTo(0, row);
            for (int half = 0; half < HalfWaves; ++half) {
                const qreal left = static_cast<qreal>(half) / HalfWaves;
                const qreal width = 1.0 / HalfWaves;
                const qreal peak = half % 2 == 0 ? -2 * WaveHeight : 2 * WaveHeight;
                path.quadTo(left + width / 2, row + peak, left + width, row);
            }
        }
        break;
    }
    return path;
}

} // namespace

void DrawColourMark(QPainter& painter, const QRectF& area, const ColourMark& mark,
                    MarkEdges edges) {
    const qreal side = std::min(area.width(), area.height()) * MarkShare;
    const qreal pen = side * PenShare;
    // The strokes' middles lie half a pen inside the square, so that the ink stays within it.
    const qreal span = side - pen;
    const QPointF origin = area.center() - QPointF(span / 2, span / 2);
    // The pen is scaled with the path: its width is given in the unit square's terms.
    QPen ink(QColor(RedOf(mark.ink), GreenOf(mark.ink), BlueOf(mark.ink)), pen / span);
    ink.setJoinStyle(Qt::RoundJoin);
    ink.setCapStyle(mark.shape == MarkShape::Cross ? Qt::SquareCap : Qt::RoundCap);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, edges == MarkEdges::Smooth);
    painter.translate(origin);
    painter.scale(span, span);
    painter.setPen(ink);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(UnitPath(mark.shape));
    painter.restore();
}

} // namespace polinetta::art
