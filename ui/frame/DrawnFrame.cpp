// Attaches the drawn frame to a window: the controls moved below the title bar, the least size.
#include "frame/DrawnFrame.h"

#include <QEvent>

namespace polinetta::ui {

DrawnFrame::DrawnFrame(QWidget& window)
    : QObject(&window), window_(window), moveResize_(new MoveResize(window)) {
    for (QWidget* control : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        control->move(control->pos() + QPoint(0, TitleBar::Height));
    }
    titleBar_ = new TitleBar(window, *moveResize_);
    // The outer size the window was built at is also its least: smaller, the compositor would cut
    // the title bar and its buttons away, and the controls keep their places anyway.
    window.setMinimumSize(window.size());
    // The band watches the window's QWindow, which exists once the window is shown.
    window.installEventFilter(this);
}

bool DrawnFrame::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_ && event->type() == QEvent::Show) {
        moveResize_->Watch();
    }
    return QObject::eventFilter(watched, event);
}

} // namespace polinetta::ui
