// Turns presses on the band along a window's edges, or after the window menu's move or size item,
// into the compositor's move or resize, and shows the pointer for it.
#include "frame/MoveResize.h"

#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWindow>
#include <utility>

namespace polinetta::ui {
namespace {

// Callers pass at least one edge. The two equality tests match only a pair meeting at a corner;
// any other single edge falls to the last line, where no edge at all would also give the vertical
// shape.
Qt::CursorShape ResizeShape(Qt::Edges edges) {
    if (edges == (Qt::TopEdge | Qt::LeftEdge) || edges == (Qt::BottomEdge | Qt::RightEdge)) {
        return Qt::SizeFDiagCursor;
    }
    if (edges == (Qt::TopEdge | Qt::RightEdge) || edges == (Qt::BottomEdge | Qt::LeftEdge)) {
        return Qt::SizeBDiagCursor;
    }
    return (edges & (Qt::LeftEdge | Qt::RightEdge)) ? Qt::SizeHorCursor : Qt::SizeVerCursor;
}

// Each half of the window picks one side, so the result is a corner even at the centre: in a 400
// by 300 window, point (199, 150) gives left and bottom.
Qt::Edges NearestCorner(QSize window, QPoint point) {
    return (point.x() < window.width() / 2 ? Qt::LeftEdge : Qt::RightEdge) |
           (point.y() < window.height() / 2 ? Qt::TopEdge : Qt::BottomEdge);
}

} // namespace

// The two axes are tested apart, so a point in both bands yields a corner. At width 300, x from 0
// to 3 is left and 296 to 299 is right.
Qt::Edges EdgesAt(QSize window, QPoint point) {
    Qt::Edges edges;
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

MoveResize::MoveResize(QWidget& window) : QObject(&window), window_(window) {}

void MoveResize::Watch() {
    // Qt keeps a filter once per object, so calling this at each show does not make events arrive
    // twice.
    window_.windowHandle()->installEventFilter(this);
}

void MoveResize::MoveOnNextPress() {
    Arm(Pending::Move, Qt::SizeAllCursor);
}

void MoveResize::ResizeOnNextPress() {
    Arm(Pending::Resize, Qt::SizeFDiagCursor);
}

void MoveResize::Arm(Pending pending, Qt::CursorShape shape) {
    pending_ = pending;
    // The armed shape replaces any band shape, so the next move over an edge must count as a
    // change and set its cursor again.
    shownEdges_ = {};
    window_.windowHandle()->setCursor(shape);
}

void MoveResize::ShowCursorOfWhatIsAt(QWindow& window, QPoint point) {
    QWidget* under = window_.childAt(point);
    window.setCursor((under != nullptr ? under : &window_)->cursor());
}

bool MoveResize::eventFilter(QObject* watched, QEvent* event) {
    auto* window = static_cast<QWindow*>(watched);
    if (pending_ != Pending::Nothing && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        pending_ = Pending::Nothing;
        // A key event carries no pointer position, so it is taken from the global cursor.
        ShowCursorOfWhatIsAt(*window, window->mapFromGlobal(QCursor::pos()));
        return true;
    }
    if (event->type() != QEvent::MouseMove && event->type() != QEvent::MouseButtonPress) {
        return false;
    }
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const QPoint point = mouse->position().toPoint();
    const bool leftPress =
        event->type() == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton;
    if (pending_ != Pending::Nothing) {
        if (event->type() != QEvent::MouseButtonPress) {
            // Moves still reach the controls, but the band code below is skipped, so the armed
            // shape is not replaced by a resize shape.
            return false;
        }
        // Cleared before the compositor is asked, so one press uses up the request whichever
        // button it was.
        const Pending pending = std::exchange(pending_, Pending::Nothing);
        ShowCursorOfWhatIsAt(*window, point);
        if (leftPress && pending == Pending::Move) {
            window->startSystemMove();
        } else if (leftPress) {
            window->startSystemResize(NearestCorner(window->size(), point));
        }
        return true;
    }
    const Qt::Edges edges = window_.isMaximized() ? Qt::Edges() : EdgesAt(window->size(), point);
    // The cursor is set only when the edges change, and not while a button is held.
    if (event->type() == QEvent::MouseMove && mouse->buttons() == Qt::NoButton &&
        edges != shownEdges_) {
        shownEdges_ = edges;
        if (edges) {
            window->setCursor(ResizeShape(edges));
        } else {
            ShowCursorOfWhatIsAt(*window, point);
        }
    }
    // The edges come from the press's own position, so no earlier move is needed.
    if (leftPress && edges) {
        window->startSystemResize(edges);
        return true;
    }
    return false;
}

} // namespace polinetta::ui
