// Draws the art with Qt's painter from the palette, problem 1's solution and the problem count.
#include "Art.h"

#include "BoardGeometry.h"
#include "ColourMarkDrawing.h"
#include "Palette.h"
#include "ProblemBank.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

namespace polinetta::art {
namespace {

QColor ToQColor(Colour colour) {
    return QColor(RedOf(colour), GreenOf(colour), BlueOf(colour));
}

Colour SolutionColour(int cell) {
    static const Problem first = *ProblemBank::Find(1);
    return Palette[first.SolutionGrid[cell] - 1].colour;
}

// The art's own colours, &H00BBGGRR like the design's.
constexpr Colour BoardOlive = 0x00008080;
constexpr Colour PictureBackground = 0x00E0F8FF;
constexpr Colour TitleRed = 0x000000C0;
constexpr Colour CaptionGreen = 0x00008000;

// The picture, in pixels: the board's olive square, and its cells at a pitch of 17.
constexpr QSize PictureSize(95, 134);
constexpr QRect PictureBoard(4, 24, 87, 87);
constexpr QPoint PictureFirstCell(7, 27);
constexpr int PictureCellSize = 15;
constexpr int PictureCellPitch = 17;
// Each text is centred across the picture; the title's top and the caption's bottom lie this far
// inside its edges.
constexpr int TitleTop = 4;
constexpr int TitlePixelSize = 14;
constexpr int CaptionBottom = 6;
constexpr int CaptionPixelSize = 11;

// The icon on a 64-unit canvas: a rounded olive square, cells of 10 at a pitch of 11.
constexpr int IconCanvas = 64;
constexpr QRect IconFrame(2, 2, 60, 60);
constexpr int IconCornerRadius = 6;
constexpr int IconFirstCell = 5;
constexpr int IconCellSize = 10;
constexpr int IconCellPitch = 11;

QRect IconCell(int cell) {
    return QRect(IconFirstCell + IconCellPitch * ColumnOf(cell),
                 IconFirstCell + IconCellPitch * RowOf(cell), IconCellSize, IconCellSize);
}

QFont PictureFont(const QString& family, int pixelSize) {
    QFont font(family);
    font.setPixelSize(pixelSize);
    // The same glyphs whatever hinting the machine's font configuration asks for: light, which
    // sets each glyph on whole pixels.
    font.setHintingPreference(QFont::PreferVerticalHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

// Centred across the picture on whole pixels, the baseline at the given height or just below.
void DrawCentred(QPainter& painter, const QString& text, qreal baseline) {
    const qreal width = QFontMetricsF(painter.font()).horizontalAdvance(text);
    painter.drawText(QPointF(std::floor((PictureSize.width() - width) / 2), std::ceil(baseline)),
                     text);
}

} // namespace

QImage DrawPicture4(const QString& fontFamily, PictureMarks marks) {
    QImage image(PictureSize, QImage::Format_RGB888);
    image.fill(ToQColor(PictureBackground));
    QPainter painter(&image);
    painter.fillRect(PictureBoard, ToQColor(BoardOlive));
    for (int cell = 0; cell < CellCount; ++cell) {
        const QPoint corner = PictureFirstCell + QPoint(PictureCellPitch * ColumnOf(cell),
                                                        PictureCellPitch * RowOf(cell));
        const QRect place(corner, QSize(PictureCellSize, PictureCellSize));
        painter.fillRect(place, ToQColor(SolutionColour(cell)));
        if (marks == PictureMarks::Shown) {
            DrawColourMark(painter, place, *MarkOf(SolutionColour(cell)), MarkEdges::Sharp);
        }
    }
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(PictureFont(fontFamily, TitlePixelSize));
    painter.setPen(ToQColor(TitleRed));
    DrawCentred(painter, QStringLiteral("ポリネッタ"),
                TitleTop + QFontMetricsF(painter.font()).ascent());
    painter.setFont(PictureFont(fontFamily, CaptionPixelSize));
    painter.setPen(ToQColor(CaptionGreen));
    DrawCentred(painter, QStringLiteral("全%1問").arg(ProblemCount),
                PictureSize.height() - CaptionBottom - QFontMetricsF(painter.font()).descent());
    return image;
}

QImage DrawIcon(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal scale = static_cast<qreal>(size) / IconCanvas;
    painter.scale(scale, scale);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ToQColor(BoardOlive));
    painter.drawRoundedRect(IconFrame, IconCornerRadius, IconCornerRadius);
    for (int cell = 0; cell < CellCount; ++cell) {
        painter.setBrush(ToQColor(SolutionColour(cell)));
        painter.drawRect(IconCell(cell));
    }
    return image;
}

QByteArray IconSvg() {
    const auto hex = [](Colour colour) { return ToQColor(colour).name(QColor::HexRgb).toUpper(); };
    QString svg =
        QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%1\" "
                       "viewBox=\"0 0 %1 %1\">\n")
            .arg(IconCanvas);
    svg += QStringLiteral(
               "  <rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" rx=\"%5\" fill=\"%6\"/>\n")
               .arg(IconFrame.x())
               .arg(IconFrame.y())
               .arg(IconFrame.width())
               .arg(IconFrame.height())
               .arg(IconCornerRadius)
               .arg(hex(BoardOlive));
    for (int cell = 0; cell < CellCount; ++cell) {
        const QRect place = IconCell(cell);
        svg +=
            QStringLiteral("  <rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" fill=\"%5\"/>\n")
                .arg(place.x())
                .arg(place.y())
                .arg(place.width())
                .arg(place.height())
                .arg(hex(SolutionColour(cell)));
    }
    svg += QStringLiteral("</svg>\n");
    return svg.toUtf8();
}

} // namespace polinetta::art
