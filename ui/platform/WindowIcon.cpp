// Builds the window's icon from the small drawn images kept as raw pixels.
#include "platform/WindowIcon.h"

#include "platform/DrawnImages.h"

namespace polinetta::ui {

QIcon WindowIcon() {
    QIcon icon;
    for (const RawImage& size : WindowIconImages) {
        icon.addPixmap(ToPixmap(size));
    }
    return icon;
}

} // namespace polinetta::ui
