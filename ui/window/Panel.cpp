// Painting and mouse handling of the panels: cells, answer squares, swatches, bars, the picture.
#include "window/Panel.h"

#include "ColourMarkDrawing.h"
#include "window/QtConversions.h"
#include "window/SunkenFrame.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

namespace polinetta::ui {

Panel::Panel(Colour backColor, QWidget* parent) : QWidget(parent), backColor_(backColor) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::TabFocus);
}

void Panel::SetBackColor(Colour colour) {
    backColor_ = colour;
    RefreshAccessibleName();
    update();
}

void Panel::SetAccessibleNamer(AccessibleNamer namer) {
    accessibleNamer_ = std::move(namer);
    RefreshAccessibleName();
}

// An unchanged name is not set again: each setting tells every screen reader that it changed.
void Panel::RefreshAccessibleName() {
    if (!accessibleNamer_) {
        return;
    }
    const QString name = accessibleNamer_(backColor_, !isHidden());
    if (name != accessibleName()) {
        setAccessibleName(name);
    }
}

bool Panel::event(QEvent* event) {
    if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent) {
        RefreshAccessibleName();
    }
    return QWidget::event(event);
}

void Panel::Press() {
    emit MouseDown(Qt::LeftButton);
    emit Clicked();
}

void Panel::SetPicture(const PackedImage& picture) {
    picture_ = &picture;
    update();
}

void Panel::ShowColourMarks() {
    marksShown_ = true;
    update();
}

QColor Panel::ResolvedBackColor() const {
    if (!IsPlainColour(backColor_)) {
        return palette().color(QPalette::Button);
    }
    return ToQColor(backColor_);
}

void Panel::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const QRect inner = rect().adjusted(BorderWidth, BorderWidth, -BorderWidth, -BorderWidth);
    painter.fillRect(inner, ResolvedBackColor());
    if (marksShown_) {
        if (const ColourMark* mark = MarkOf(backColor_)) {
            art::DrawColourMark(painter, inner, *mark);
        }
    }
    if (picture_ != nullptr) {
        painter.save();
        painter.setClipRect(inner);
        painter.drawImage(inner.topLeft(), Unpack(*picture_));
        painter.restore();
    }
    DrawSunkenFrame(painter, rect(), palette());
}

// Every press is taken here, so that none falls through to the control underneath.
void Panel::mousePressEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() == Qt::LeftButton) {
        leftPressPending_ = true;
    }
    emit MouseDown(event->button());
}

void Panel::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() != Qt::LeftButton || !leftPressPending_) {
        return;
    }
    leftPressPending_ = false;
    if (rect().contains(event->position().toPoint())) {
        emit Clicked();
    }
}

// Qt's default turns a double-click into a second press; here it raises nothing.
void Panel::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
    leftPressPending_ = false;
}

} // namespace polinetta::ui
