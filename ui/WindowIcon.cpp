// Builds the window's icon from the small PNGs in the resource.
#include "WindowIcon.h"

#include "PngResource.h"

#include <QString>

namespace polinetta::ui {

QIcon WindowIcon() {
    QIcon icon;
    for (const int size : WindowIconSizes) {
        icon.addPixmap(ReadPngResource(QStringLiteral(":/icons/polinetta-%1.png").arg(size)));
    }
    return icon;
}

} // namespace polinetta::ui
