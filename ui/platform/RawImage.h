// Images kept in the executable: as the raw pixels Qt's PNG reader gives, shown without decoding,
// or packed as runs of palette colours, unpacked only while painted.
#pragma once

#include <QImage>

namespace polinetta::ui {

// Written at build time by polinetta_embed_images (art/) into platform/DrawnImages.h.
struct RawImage {
    int width;
    int height;
    qsizetype bytesPerLine;
    QImage::Format format;
    const char* bits;
};

// An image over the pixels themselves: no decoding, no copy, and no image plugin or PNG library
// touched. Drawn as it is, it stays the only copy of the pixels.
QImage ToImage(const RawImage& raw);

// An opaque image of at most 256 colours: runs of one colour, row after row, each two bytes
// (the run's length less one, then the colour's index), over a table of the colours.
struct PackedImage {
    int width;
    int height;
    QImage::Format format;
    const QRgb* colours;
    const unsigned char* runs;
    qsizetype runBytes;
};

// The pixels, unpacked into an image of their own that goes once it is drawn: a picture that
// is painted rarely need not stay resident as pixels.
QImage Unpack(const PackedImage& packed);

} // namespace polinetta::ui
