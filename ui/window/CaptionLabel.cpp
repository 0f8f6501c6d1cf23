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

// The design's proportional face draws U+3000 about two thirds of an em wide; the substitute
// faces draw a full em, which would push "問" and "回" out from beside their text boxes.
qreal IdeographicSpaceNarrowing(const QFont& font) {
    return IsDesignFace(font) ? 0.0 : font.pixelSize() / 3.0;
}

// The caption, wrapped at the width, from the painter's origin.
void DrawCaption(QPainter& painter, const CaptionPicture& picture) {
    // No font engine is made for a caption with nothing to draw.
    if (picture.caption.isEmpty()) {
        return;
    }
    QTextLayout layout(picture.caption, picture.font);
    QTextOption option(picture.horizontalAlignment);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);

    const qreal narrowing = IdeographicSpaceNarrowing(picture.font);
    if (narrowing > 0.0) {
        QTextCharFormat narrowSpace;
        narrowSpace.setFontLetterSpacingType(QFont::AbsoluteSpacing);
        narrowSpace.setFontLetterSpacing(-narrowing);
        QList<QTextLayout::FormatRange> ranges;
        for (qsizetype position = 0; position < picture.caption.size(); ++position) {
            if (picture.caption.at(position) == IdeographicSpace) {
                ranges.append({static_cast<int>(position), 1, narrowSpace});
            }
        }
        layout.setFormats(ranges);
    }

    layout.beginLayout();
    qreal top = 0.0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(picture.size.width());
        line.setPosition(QPointF(0.0, top));
        top += line.height();
    }
    layout.endLayout();

    painter.setClipRect(QRect(QPoint(0, 0), picture.size));
    painter.setPen(picture.text);
    layout.draw(&painter, QPointF(0.0, 0.0));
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

CaptionPicture CaptionLabel::Picture() const {
    return {text(),
            font(),
            horizontalAlignment_,
            contentsRect().size(),
            palette().color(backgroundRole()),
            palette().color(QPalette::WindowText),
            devicePixelRatioF()};
}

QImage CaptionLabel::Draw(const CaptionPicture& picture) {
    QImage pixels(picture.size * picture.pixelRatio, QImage::Format_RGB32);
    // Memory refused to the image: a null image, which sends the label back to its own paint.
    if (pixels.isNull()) {
        return pixels;
    }
    pixels.setDevicePixelRatio(picture.pixelRatio);
    pixels.fill(picture.background);
    QPainter painter(&pixels);
    DrawCaption(painter, picture);
    return pixels;
}

void CaptionLabel::PaintNextFrom(CaptionPicture picture, std::shared_future<QImage> pixels) {
    drawnElsewhere_ = std::move(picture);
    pixels_ = std::move(pixels);
}

void CaptionLabel::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QPoint origin = contentsRect().topLeft();
    painter.translate(origin);
    const CaptionPicture picture = Picture();
    copiedDrawingAhead_ = false;
    if (pixels_.valid()) {
        QImage pixels;
        try {
            pixels = pixels_.get();
        } catch (const std::future_error&) {
            // No thread was there to draw it (one could not be started): drawn here instead.
        }
        pixels_ = {};
        if (!pixels.isNull() && drawnElsewhere_ == picture) {
            // One rectangle of the paint at a time: over a clip of one rectangle the raster
            // engine blends the rows straight, over several (a control covering part of the
            // label) it takes its general path, which makes Qt's global thread pool, needed
            // nowhere else, and its threads' bookkeeping.
            for (const QRect& part : event->region()) {
                painter.setClipRect(part.translated(-origin));
                painter.drawImage(QPoint(0, 0), pixels);
            }
            copiedDrawingAhead_ = true;
            return;
        }
    }
    DrawCaption(painter, picture);
}

} // namespace polinetta::ui
