// Where a press moves or resizes a window whose frame the game draws: the band along its edges,
// and the press that follows the window menu's move or size item.
#pragma once

#include <QObject>
#include <QPoint>
#include <QSize>
#include <QWidget>

namespace polinetta::ui {

// How far in from the window's edges a press resizes it: thin, so that the controls under the
// band keep all but that much of themselves.
inline constexpr int ResizeBand = 4;

// The edges whose band holds a point of a window of a size; none inside.
Qt::Edges EdgesAt(QSize window, QPoint point);

// Watches the window's QWindow: a left press in the band starts the compositor's resize on that
// band's edges, and over the band the pointer shows which way it resizes. A maximised window
// has no band. A compositor moves or resizes a window only from a press that is still held, so
// the window menu's move and size items wait for the next press in the window: a left press
// starts the move, or the resize from the corner nearest it; any other press or Escape gives up.
// The press is the move's or the resize's, and reaches no control.
class MoveResize final : public QObject {
    Q_OBJECT

public:
    explicit MoveResize(QWidget& window);

    // Once the window has its QWindow, the band watches it.
    void Watch();

    void MoveOnNextPress();
    void ResizeOnNextPress();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Pending { Nothing, Move, Resize };

    void Arm(Pending pending, Qt::CursorShape shape);
    // The pointer of what lies under a point, as before the band or a pending move showed its own.
    void ShowCursorOfWhatIsAt(QWindow& window, QPoint point);

    QWidget& window_;
    Qt::Edges shownEdges_;
    Pending pending_ = Pending::Nothing;
};

} // namespace polinetta::ui
