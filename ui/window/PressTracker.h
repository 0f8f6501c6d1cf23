// Remembers which control took the last mouse press, so that a quick press on a neighbour counts.
#pragma once

#include <QObject>

namespace polinetta::ui {

// Qt reports the second press of a pair as a double-click by time and distance alone, also when
// it lands on another control than the first. Installed on every control of the window, this
// filter hands such a double-click to its control as the press it is, with whatever that press
// starts; a double-click on the control that took the first press passes on unchanged, to be
// one click.
class PressTracker final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Compared only, never followed: it may name a control that is gone.
    const QObject* lastPressed_ = nullptr;
};

} // namespace polinetta::ui
