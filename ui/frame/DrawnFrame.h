// The frame a window draws itself where no one else draws it: its title bar, window menu and
// resize band, attached to the window.
#pragma once

#include "frame/MoveResize.h"
#include "frame/TitleBar.h"

#include <QObject>
#include <QWidget>

namespace polinetta::ui {

// Attached to a window built at its outer size: the window's own controls move one title bar
// lower, as under a desktop's frame, the title bar lies across its top and the resize band along
// its edges. The window keeps at least that size, so that the bar and its buttons are always
// whole. A child of the window, which owns it.
class DrawnFrame final : public QObject {
    Q_OBJECT

public:
    explicit DrawnFrame(QWidget& window);

    TitleBar& Bar() const { return *titleBar_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& window_;
    MoveResize* const moveResize_;
    TitleBar* titleBar_ = nullptr;
};

} // namespace polinetta::ui
