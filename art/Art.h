// The game's icon and the picture beside the side panel, drawn from the game's own data.
#pragma once

#include <QImage>
#include <QString>

namespace polinetta::art {

enum class PictureMarks { None, Shown };

// Problem 1 solved in the palette's colours on an olive board, titled ポリネッタ and captioned
// with the number of problems; 95 × 134 pixels in 24-bit colour. The Japanese face must be
// installed under the family name given. With marks, each cell carries its colour's mark.
QImage DrawPicture4(const QString& fontFamily, PictureMarks marks = PictureMarks::None);

// Problem 1 solved in an olive frame with rounded corners, size × size with transparent corners.
QImage DrawIcon(int size);

// The same icon as SVG text.
QByteArray IconSvg();

} // namespace polinetta::art
