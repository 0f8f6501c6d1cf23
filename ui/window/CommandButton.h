// A push button on which a double-click is one click, as on every other control of the window.
#pragma once

#include <QPushButton>

namespace polinetta::ui {

class CommandButton final : public QPushButton {
public:
    CommandButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {}

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

} // namespace polinetta::ui
