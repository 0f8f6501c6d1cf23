// The announcement widget: a notification of no size, shown anew for each text.
#include "access/Announcer.h"

namespace polinetta::ui {

Announcer::Announcer(QWidget& window) : QWidget(&window) {
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
    hide();
}

// Qt 6.8 brings QAccessibleAnnouncementEvent; until then a notification that shows is what
// screen readers on AT-SPI speak at once.
void Announcer::Announce(const QString& text) {
    if (text.isEmpty()) {
        return;
    }
    if (!isHidden()) {
        hide();
    }
    setAccessibleName(text);
    show();
}

} // namespace polinetta::ui
