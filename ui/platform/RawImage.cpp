// Images over raw pixels kept in the executable, and packed ones unpacked.
#include "platform/RawImage.h"

namespace polinetta::ui {

QImage ToImage(const RawImage& raw) {
    return QImage(reinterpret_cast<const uchar*>(raw.bits), raw.width, raw.height, raw.bytesPerLine,
                  raw.format);
}

QImage Unpack(const PackedImage& packed) {
    QImage image(packed.width, packed.height, packed.format);
    // Black where the runs fall short, rather than whatever the memory held.
    image.fill(0);
    int x = 0;
    int y = 0;
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(0));
    for (qsizetype at = 0; at + 1 < packed.runBytes && y < packed.height; at += 2) {
        const QRgb colour = packed.colours[packed.runs[at + 1]];
        for (int left = packed.runs[at] + 1; left > 0 && y < packed.height; --left) {
            line[x] = colour;
            if (++x == packed.width) {
                x = 0;
                if (++y < packed.height) {
                    line = reinterpret_cast<QRgb*>(image.scanLine(y));
                }
            }
        }
    }
    return image;
}

} // namespace polinetta::ui
