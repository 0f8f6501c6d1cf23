// Images kept in the executable as the raw pixels Qt's PNG reader gives, shown without decoding.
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

} // namespace polinetta::ui
