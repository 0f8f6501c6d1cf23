// A double-click whose first press landed elsewhere is delivered as a press of its own control.
#include "window/PressTracker.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMouseEvent>

namespace polinetta::ui {

bool PressTracker::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        lastPressed_ = watched;
    } else if (event->type() == QEvent::MouseButtonDblClick && watched != lastPressed_) {
        const auto& doubleClick = static_cast<const QMouseEvent&>(*event);
        QMouseEvent press(QEvent::MouseButtonPress, doubleClick.position(),
                          doubleClick.scenePosition(), doubleClick.globalPosition(),
                          doubleClick.button(), doubleClick.buttons(), doubleClick.modifiers(),
                          doubleClick.pointingDevice());
        press.setTimestamp(doubleClick.timestamp());
        // Through this filter again, which records the press; unhandled, it goes to the parent.
        QCoreApplication::sendEvent(watched, &press);
        event->setAccepted(press.isAccepted());
        return true;
    }
    return false;
}

} // namespace polinetta::ui
