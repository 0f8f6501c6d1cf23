// Resizes a window from presses in the band along its edges, and shows the resize pointer there.
#include "window/EdgeResize.h"

#include <QCursor>
#include <QMouseEvent>
#include <QWindow>

namespace polinetta::ui {
namespace {

// Corners are matched first, since the last line looks only for a left or right edge; no edges at
// all would give the vertical shape, so callers pass at least one.
Qt::CursorShape ResizeShape(Qt::Edges edges) {
    if (edges == (Qt::TopEdge | Qt::LeftEdge) || edges == (Qt::BottomEdge | Qt::RightEdge)) {
        return Qt::SizeFDiagCursor;
    }
    if (edges == (Qt::TopEdge | Qt::RightEdge) || edges == (Qt::BottomEdge | Qt::LeftEdge)) {
        return Qt::SizeBDiagCursor;
    }
    return (edges & (Qt::LeftEdge | Qt::RightEdge)) ? Qt::SizeHorCursor : Qt::SizeVerCursor;
}

} // namespace

Qt::Edges EdgesAt(QSize window, QPoint point) {
    Qt::Edges edges;
    // With a width of 100, x up to 3 is left and x from 96 is right; in a window narrower than two
    // bands, left wins.
    if (point.x() < ResizeBand) {
        edges |= Qt::LeftEdge;
    } else if (point.x() >= window.width() - ResizeBand) {
        edges |= Qt::RightEdge;
    }
    if (point.y() < ResizeBand) {
        edges |= Qt::TopEdge;
    } else if (point.y() >= window.height() - ResizeBand) {
        edges |= Qt::BottomEdge;
    }
    return edges;
}

EdgeResize::EdgeResize(QWidget& window) : QObject(&window), window_(window) {}

void EdgeResize::Watch() {
    // The handle is null until the native window exists, so this must come after its creation.
    window_.windowHandle()->installEventFilter(this);
}

bool EdgeResize::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::MouseMove && event->type() != QEvent::MouseButtonPress) {
        return false;
    }
    auto* window = static_cast<QWindow*>(watched);
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const QPoint point = mouse->position().toPoint();
    const Qt::Edges edges = window_.isMaximized() ? Qt::Edges() : EdgesAt(window->size(), point);
    // A held button keeps the current shape through a drag, and the cursor is set only when the
    // edges change.
    if (event->type() == QEvent::MouseMove && mouse->buttons() == Qt::NoButton &&
        edges != shownEdges_) {
        shownEdges_ = edges;
        if (edges) {
            window->setCursor(ResizeShape(edges));
        } else {
            // Back to the pointer of what lies under it.
            QWidget* under = window_.childAt(point);
            window->setCursor((under != nullptr ? under : &window_)->cursor());
        }
    }
    if (event->type() == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton && edges) {
        window->startSystemResize(edges);
        // Consuming the press keeps it from the control under the band; moves pass on, so controls
        // still follow the pointer.
        return true;
    }
    return false;
}

} // namespace polinetta::ui
