// The built-in PNG reader with format detection off.
#include "platform/PngResource.h"

#include <QImageReader>

namespace polinetta::ui {

QPixmap ReadPngResource(const QString& path) {
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

} // namespace polinetta::ui
