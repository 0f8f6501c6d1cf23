// Builds the window's icon from the small drawn images kept as raw pixels.
#include "platform/WindowIcon.h"

#include "platform/DrawnImages.h"

#include <QPixmap>

namespace polinetta::ui {

QIcon WindowIcon() {
    QIcon icon;
    for (const RawImage& size : WindowIconImages) {
        // Kept as the window system takes it, not premultiplied as a pixmap would keep it, so
        // that nothing is converted on the way.
        icon.addPixmap(QPixmap::fromImage(ToImage(size), Qt::NoFormatConversion));
    }
    return icon;
}

} // namespace polinetta::ui
