// Lays out captions with the ideographic space at the width the design's face gives it.
#include "window/CaptionLabel.h"

#include <QFontInfo>
#include <QPainter>
#include <QTextLayout>

namespace polinetta::ui {
namespace {

constexpr QChar IdeographicSpace(0x3000);

bool IsDesignFace(const QFont& font) {
    const QString family = QFontInfo(font).family();
    return family == QStringLiteral("MS PGothic") || family == QStringLiteral("ＭＳ Ｐゴシック");
}

} // namespace

CaptionLabel::CaptionLabel(const QString& caption, Qt::Alignment horizontalAlignment,
                           QWidget* parent)
    : QLabel(caption, parent), horizontalAlignment_(horizontalAlignment) {
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(horizontalAlignment | Qt::AlignTop);
    setAutoFillBackground(true);
}

// The design's proportional face draws U+3000 about two thirds of an em wide; the substitute
// faces draw a full em, which would push "問" and "回" out from beside their text boxes.
qreal CaptionLabel::IdeographicSpaceNarrowing() const {
    return IsDesignFace(font()) ? 0.0 : font().pixelSize() / 3.0;
}

void CaptionLabel::paintEvent(QPaintEvent* /*event*/) {
    const QString caption = text();
    QTextLayout layout(caption, font());
    QTextOption option(horizontalAlignment_);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);

    const qreal narrowing = IdeographicSpaceNarrowing();
    if (narrowing > 0.0) {
        QTextCharFormat narrowSpace;
        narrowSpace.setFontLetterSpacingType(QFont::AbsoluteSpacing);
        narrowSpace.setFontLetterSpacing(-narrowing);
        QList<QTextLayout::FormatRange> ranges;
        for (qsizetype position = 0; position < caption.size(); ++position) {
            if (caption.at(position) == IdeographicSpace) {
                ranges.append({static_cast<int>(position), 1, narrowSpace});
            }
        }
        layout.setFormats(ranges);
    }

    const QRect inside = contentsRect();
    layout.beginLayout();
    qreal top = 0.0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(inside.width());
        line.setPosition(QPointF(0.0, top));
        top += line.height();
    }
    layout.endLayout();

    QPainter painter(this);
    painter.setClipRect(inside);
    painter.setPen(palette().color(QPalette::WindowText));
    layout.draw(&painter, inside.topLeft());
}

} // namespace polinetta::ui
