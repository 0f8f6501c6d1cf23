// Builds the window's icon from the small PNGs in the resource.
#include "WindowIcon.h"

#include <QImageReader>
#include <QPixmap>
#include <QString>

namespace polinetta::ui {

QIcon WindowIcon() {
    QIcon icon;
    for (const int size : WindowIconSizes) {
        QImageReader reader(QStringLiteral(":/icons/polinetta-%1.png").arg(size), "png");
        // Naming the format is not enough: unless detection is off, Qt loads every image plugin
        // to ask whether it recognises the data.
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    return icon;
}

} // namespace polinetta::ui
