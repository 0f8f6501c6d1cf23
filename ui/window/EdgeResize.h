// The thin band along a window's edges that resizes a window whose frame the game draws.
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
// has no band.
class EdgeResize final : public QObject {
    Q_OBJECT

public:
    explicit EdgeResize(QWidget& window);

    // Once the window has its QWindow, the band watches it.
    void Watch();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& window_;
    Qt::Edges shownEdges_;
};

} // namespace polinetta::ui
