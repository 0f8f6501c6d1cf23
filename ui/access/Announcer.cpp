// The announcement widget: a notification of no size, told as shown anew for each text.
#include "access/Announcer.h"

#include <QAccessible>

namespace polinetta::ui {

Announcer::Announcer(QWidget& window)
    : QWidget(&window),
      tell_([](QAccessibleEvent& event) { QAccessible::updateAccessibility(&event); }) {
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
    hide();
}

// Qt 6.8 brings QAccessibleAnnouncementEvent; until then a notification that becomes showing is
// what screen readers on AT-SPI speak at once. The widget itself stays hidden: showing a child
// widget makes Qt ask the X server where the pointer is (for the enter and leave events it may
// owe), a round trip on every click. Only the accessibility events of a hide and a show are sent,
// and while no assistive technology is active Qt drops them before any work.
void Announcer::Announce(const QString& text) {
    if (text.isEmpty()) {
        return;
    }
    if (announced_) {
        QAccessibleEvent hidden(this, QAccessible::ObjectHide);
        tell_(hidden);
    }
    announced_ = true;
    // The name first, as a screen reader reads it when told of the show.
    setAccessibleName(text);
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    tell_(shown);
}

} // namespace polinetta::ui
