// Draws the title bar and its buttons, and turns presses on it into the window's moves and states.
#include "frame/TitleBar.h"

#include "frame/WindowMenu.h"

#include <QApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

namespace polinetta::ui {
namespace {

// A light grey bar with a darker line under it, as a plain desktop frame has.
constexpr QColor BarColour(0xE8, 0xE8, 0xE7);
constexpr QColor LineColour(0xC0, 0xBF, 0xBC);
constexpr QColor GlyphColour(0x2E, 0x34, 0x36);
constexpr QColor HoverColour(0xD3, 0xD3, 0xD1);
constexpr QColor PressedColour(0xBE, 0xBE, 0xBC);
constexpr QColor CloseHoverColour(0xC0, 0x1C, 0x28);
// The buttons are squares as high as the bar but its bottom line, with glyphs 10 px across.
constexpr int ButtonSize = TitleBar::Height - 1;
constexpr int GlyphSize = 10;

// The maximise button's name says what a press does in the window's state.
QString MaximiseButtonName(bool maximised) {
    return maximised ? QStringLiteral("元のサイズに戻す") : QStringLiteral("最大化");
}

} // namespace

TitleButton::TitleButton(Glyph glyph, const QString& name, QWidget* parent)
    : QAbstractButton(parent), glyph_(glyph) {
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName(name);
    // With this attribute Qt repaints the button when the pointer enters or leaves, which is what
    // lets paintEvent show the underMouse() colours.
    setAttribute(Qt::WA_Hover);
    resize(ButtonSize, ButtonSize);
}

// Draws the state's background first, then the glyph over it. With the button neither down nor
// hovered nothing is filled, and the bar's own colour shows through.
void TitleButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const bool close = glyph_ == Glyph::Close;
    QColor glyphColour = GlyphColour;
    if (isDown()) {
        // darker(120) divides the colour's brightness by 1.2, so the red's strongest channel falls
        // from 192 to 160.
        painter.fillRect(rect(), close ? CloseHoverColour.darker(120) : PressedColour);
    } else if (underMouse()) {
        painter.fillRect(rect(), close ? CloseHoverColour : HoverColour);
    }
    if (close && (isDown() || underMouse())) {
        glyphColour = Qt::white;
    }
    // On a 36 px button the box starts at 18 - 5 = 13 and covers pixels 13 to 22 each way.
    const QRect box(width() / 2 - GlyphSize / 2, height() / 2 - GlyphSize / 2, GlyphSize,
                    GlyphSize);
    painter.setPen(QPen(glyphColour, 1));
    switch (glyph_) {
    case Glyph::Menu: {
        const QRect iconBox(width() / 2 - 8, height() / 2 - 8, 16, 16);
        window()->windowIcon().paint(&painter, iconBox);
        return;
    }
    case Glyph::Minimise:
        painter.drawLine(box.left(), box.bottom(), box.right(), box.bottom());
        return;
    case Glyph::Maximise:
        if (window()->isMaximized()) {
            // Restore: two windows, one behind the other.
            painter.drawRect(box.adjusted(2, 0, 0, -2));
            // Blanks the part of the rear square that the front one covers, so it has to come
            // between the two outlines.
            painter.fillRect(box.adjusted(0, 2, -2, 0), underMouse() ? HoverColour : BarColour);
            painter.drawRect(box.adjusted(0, 2, -2, 0));
        } else {
            painter.drawRect(box);
        }
        return;
    case Glyph::Close:
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(glyphColour, 1.5));
        // QRect's right() and bottom() are one less than left + width and top + height. The added
        // points make up for that, so the strokes run from (13,13) to (23,23) and from (23,13) to
        // (13,23) and cross in the middle.
        painter.drawLine(box.topLeft(), box.bottomRight() + QPoint(1, 1));
        painter.drawLine(box.topRight() + QPoint(1, 0), box.bottomLeft() + QPoint(0, 1));
        return;
    }
}

TitleBar::TitleBar(QWidget& window, MoveResize& moveResize)
    : QWidget(&window), window_(window), menu_(this),
      menuButton_(
          new TitleButton(TitleButton::Glyph::Menu, QStringLiteral("ウィンドウ メニュー"), this)),
      minimiseButton_(
          new TitleButton(TitleButton::Glyph::Minimise, QStringLiteral("最小化"), this)),
      maximiseButton_(
          new TitleButton(TitleButton::Glyph::Maximise, MaximiseButtonName(false), this)),
      closeButton_(new TitleButton(TitleButton::Glyph::Close, QStringLiteral("閉じる"), this)) {
    setObjectName(QStringLiteral("TitleBar"));
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, window.width(), Height);
    FillWindowMenu(menu_, window_, moveResize);
    // The menu opens on the press, not on the click. The popup then takes the mouse, so the button
    // may never see the release; unless it is raised first, it could stay drawn as pressed.
    connect(menuButton_, &QAbstractButton::pressed, this, [this] {
        menuButton_->setDown(false);
        menu_.popup(menuButton_->mapToGlobal(QPoint(0, menuButton_->height())));
    });
    connect(minimiseButton_, &QAbstractButton::clicked, &window_, &QWidget::showMinimized);
    connect(maximiseButton_, &QAbstractButton::clicked, this, &TitleBar::ToggleMaximised);
    connect(closeButton_, &QAbstractButton::clicked, &window_, &QWidget::close);
    // Needs the width that setGeometry gave the bar above.
    PlaceButtons();
    // The bar follows the window's width, title and state.
    window_.installEventFilter(this);
}

// Each button on the right is placed from its neighbour's x, so the order runs from the edge
// inwards. On a bar 800 px wide, close lands at 764, maximise at 728 and minimise at 692.
void TitleBar::PlaceButtons() {
    menuButton_->move(0, 0);
    closeButton_->move(width() - ButtonSize, 0);
    maximiseButton_->move(closeButton_->x() - ButtonSize, 0);
    minimiseButton_->move(maximiseButton_->x() - ButtonSize, 0);
}

// Only watches: the base class returns false, so the window still handles each of these events
// itself.
bool TitleBar::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_) {
        switch (event->type()) {
        case QEvent::Resize:
            resize(window_.width(), Height);
            PlaceButtons();
            break;
        case QEvent::WindowStateChange:
            // The state has already changed when this event arrives, so isMaximized() gives the
            // new one. The repaint makes the button pick its glyph again.
            maximiseButton_->setAccessibleName(MaximiseButtonName(window_.isMaximized()));
            maximiseButton_->update();
            break;
        case QEvent::WindowTitleChange:
        case QEvent::WindowIconChange:
            update();
            menuButton_->update();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TitleBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), BarColour);
    painter.setPen(LineColour);
    painter.drawLine(0, height() - 1, width() - 1, height() - 1);
    // The title centred on the bar, within the room the buttons leave on either side.
    const int room = width() - 2 * 3 * ButtonSize;
    if (room <= 0) {
        return;
    }
    QFont font = window_.font();
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(GlyphColour);
    const QRect titleBox((width() - room) / 2, 0, room, height() - 1);
    // The font must be set on the painter before this, as the title is shortened by the bold
    // font's metrics.
    const QString title =
        painter.fontMetrics().elidedText(window_.windowTitle(), Qt::ElideRight, room);
    painter.drawText(titleBox, Qt::AlignCenter, title);
}

void TitleBar::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        pressedAt_ = event->position().toPoint();
    } else if (event->button() == Qt::RightButton) {
        menu_.popup(event->globalPosition().toPoint());
    }
}

// The move starts once the pointer has gone a drag's distance, so that a double-click stays one.
void TitleBar::mouseMoveEvent(QMouseEvent* event) {
    if (!pressedAt_ || !(event->buttons() & Qt::LeftButton)) {
        return;
    }
    // manhattanLength adds the horizontal and vertical distances: with a drag distance of 10,
    // going 6 px across and 4 px down is enough.
    if ((event->position().toPoint() - *pressedAt_).manhattanLength() >=
        QApplication::startDragDistance()) {
        // From here the window system moves the window and the release may not come back to the
        // bar. Cleared now, the press cannot start a second move.
        pressedAt_.reset();
        window_.windowHandle()->startSystemMove();
    }
}

void TitleBar::mouseReleaseEvent(QMouseEvent*) {
    pressedAt_.reset();
}

// Qt sends the second press of a double-click here instead of to mousePressEvent, so it sets no
// pressedAt_, and moving the pointer before letting go does not drag the window.
void TitleBar::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        pressedAt_.reset();
        ToggleMaximised();
    }
}

// Leaves the button's name and glyph alone: eventFilter updates them on the state change, which
// also covers changes made from the window menu or the desktop.
void TitleBar::ToggleMaximised() {
    if (window_.isMaximized()) {
        window_.showNormal();
    } else {
        window_.showMaximized();
    }
}

} // namespace polinetta::ui
