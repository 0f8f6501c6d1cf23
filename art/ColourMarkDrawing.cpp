// The five marks as filled outlines in a unit square, scaled to the mark's square. They are
// filled rather than stroked: Qt's stroker finds its joins' angles with libm's trigonometry,
// whose first use faulted in 190 to 370 kB of libm's pages at the first paint.
#include "ColourMarkDrawing.h"

#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

namespace polinetta::art {
namespace {

// The ink's width as a share of the mark's square: 2 px in a swatch at 1x, 3 px in a cell.
constexpr qreal InkShare = 0.15;
// The waves' rows, and the height of each of their two half waves, in the unit square.
constexpr qreal WaveRows[] = {0.3, 0.7};
constexpr qreal WaveHeight = 0.1;
constexpr int WaveSteps = 16;

// A band of the ink's width inside a polygon that has an incircle (a triangle, a rhombus): the
// polygon, less itself shrunk about the incircle's centre by the ink's width.
void AddBand(QPainterPath& path, const QPolygonF& outline, QPointF centre, qreal inradius) {
    path.addPolygon(outline);
    path.closeSubpath();
    const qreal share = (inradius - InkShare) / inradius;
    QPolygonF inner;
    for (const QPointF& corner : outline) {
        inner << centre + (corner - centre) * share;
    }
    path.addPolygon(inner);
    path.closeSubpath();
}

qreal Length(QPointF vector) {
    return std::sqrt(QPointF::dotProduct(vector, vector));
}

// Two half waves across the square, up then down, as a band of the ink's width along them. The
// band's ends, cut square to the wave, lean out by up to half the ink: the waves start and end
// that far inside the square.
void AddWave(QPainterPath& path, qreal row) {
    constexpr qreal margin = InkShare / 2;
    QPolygonF upper;
    QPolygonF lower;
    for (int step = 0; step <= WaveSteps; ++step) {
        const qreal along = static_cast<qreal>(step) / WaveSteps;
        // Each half wave a parabola through its ends, WaveHeight high at its middle.
        const qreal t = along < 0.5 ? 2 * along : 2 * along - 1;
        const qreal sign = along < 0.5 ? -1 : 1;
        const QPointF point(margin + along * (1 - 2 * margin),
                            row + sign * 4 * WaveHeight * t * (1 - t));
        const QPointF slope(1 - 2 * margin, sign * 8 * WaveHeight * (1 - 2 * t));
        const QPointF normal = QPointF(-slope.y(), slope.x()) / Length(slope) * (InkShare / 2);
        upper << point - normal;
        lower.prepend(point + normal);
    }
    path.addPolygon(upper + lower);
    path.closeSubpath();
}

QPainterPath UnitOutline(MarkShape shape) {
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    switch (shape) {
    case MarkShape::Ring:
        path.addEllipse(QRectF(0, 0, 1, 1));
        path.addEllipse(QRectF(InkShare, InkShare, 1 - 2 * InkShare, 1 - 2 * InkShare));
        break;
    case MarkShape::Triangle: {
        // Apex at the top middle: legs of √1.25, the incircle's centre where the sides' lengths
        // weigh the opposite corners.
        const qreal leg = std::sqrt(1.25);
        const qreal perimeter = 1 + 2 * leg;
        AddBand(path, QPolygonF({{0.5, 0}, {1, 1}, {0, 1}}), QPointF(0.5, 2 * leg / perimeter),
                1.0 / perimeter);
        break;
    }
    case MarkShape::Diamond:
        AddBand(path, QPolygonF({{0.5, 0}, {1, 0.5}, {0.5, 1}, {0, 0.5}}), QPointF(0.5, 0.5),
                0.5 / std::sqrt(2.0));
        break;
    case MarkShape::Cross:
        path.setFillRule(Qt::WindingFill);
        path.addRect(QRectF(0.5 - InkShare / 2, 0, InkShare, 1));
        path.addRect(QRectF(0, 0.5 - InkShare / 2, 1, InkShare));
        break;
    case MarkShape::Waves:
        for (const qreal row : WaveRows) {
            AddWave(path, row);
        }
        break;
    }
    return path;
}

} // namespace

void DrawColourMark(QPainter& painter, const QRectF& area, const ColourMark& mark,
                    MarkEdges edges) {
    const qreal side = std::min(area.width(), area.height()) * MarkShare;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, edges == MarkEdges::Smooth);
    painter.translate(area.center() - QPointF(side / 2, side / 2));
    painter.scale(side, side);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(RedOf(mark.ink), GreenOf(mark.ink), BlueOf(mark.ink)));
    painter.drawPath(UnitOutline(mark.shape));
    painter.restore();
}

} // namespace polinetta::art
