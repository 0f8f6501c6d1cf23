// Images over raw pixels kept in the executable.
#include "platform/RawImage.h"

namespace polinetta::ui {

QImage ToImage(const RawImage& raw) {
    return QImage(reinterpret_cast<const uchar*>(raw.bits), raw.width, raw.height, raw.bytesPerLine,
                  raw.format);
}

} // namespace polinetta::ui
