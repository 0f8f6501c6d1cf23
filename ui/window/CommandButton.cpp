// The second press of a double-click on a push button starts no click.
#include "window/CommandButton.h"

#include <QMouseEvent>

namespace polinetta::ui {

// Qt's default treats the second press of a double-click as a new press, so its release would
// click again; here the button stays up and its release finds nothing to click.
void CommandButton::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
}

} // namespace polinetta::ui
