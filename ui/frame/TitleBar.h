// The title bar the window draws itself where no one else draws its frame.
#pragma once

#include <QAbstractButton>
#include <QMenu>
#include <QPoint>
#include <QWidget>
#include <optional>

namespace polinetta::ui {

class MoveResize;

// One button of the title bar, drawn as a plain glyph. It takes no keyboard focus, so that the
// window's tab order stays the game's own.
class TitleButton final : public QAbstractButton {
    Q_OBJECT

public:
    enum class Glyph { Menu, Minimise, Maximise, Close };

    TitleButton(Glyph glyph, const QString& name, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Glyph glyph_;
};

// Across the top of its window, TitleBarHeight high: the window's icon, which opens the window
// menu, the window's title, and the minimise, maximise or restore and close buttons. Pressing and
// dragging the bar moves the window, a double-click maximises and restores it, a right-click
// opens the window menu.
class TitleBar final : public QWidget {
    Q_OBJECT

public:
    // As high as the title bar of GNOME's frame for an X11 window, so that the client area below
    // it is the one it is there.
    static constexpr int Height = 37;

    // The window menu's move and size items go through moveResize.
    TitleBar(QWidget& window, MoveResize& moveResize);

    QMenu& WindowMenu() { return menu_; }
    TitleButton& MenuButton() const { return *menuButton_; }
    TitleButton& MinimiseButton() const { return *minimiseButton_; }
    TitleButton& MaximiseButton() const { return *maximiseButton_; }
    TitleButton& CloseButton() const { return *closeButton_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void ToggleMaximised();
    void PlaceButtons();

    QWidget& window_;
    QMenu menu_;
    TitleButton* menuButton_;
    TitleButton* minimiseButton_;
    TitleButton* maximiseButton_;
    TitleButton* closeButton_;
    // Where a left press on the bar began, until it is released or becomes a move.
    std::optional<QPoint> pressedAt_;
};

} // namespace polinetta::ui
