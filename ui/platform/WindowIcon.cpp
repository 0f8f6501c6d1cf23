// Builds the window's icon from the small PNGs in the resource.
#include "platform/WindowIcon.h"

#include "platform/PngResource.h"

#include <QDirIterator>

namespace polinetta::ui {

QIcon WindowIcon() {
    QIcon icon;
    // The build puts the sizes the window carries there, and no others.
    QDirIterator icons(QStringLiteral(":/icons"), {QStringLiteral("polinetta-*.png")}, QDir::Files);
    while (icons.hasNext()) {
        icon.addPixmap(ReadPngResource(icons.next()));
    }
    return icon;
}

} // namespace polinetta::ui
