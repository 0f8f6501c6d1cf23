// Speaks a short text to screen readers when it happens, wherever the keyboard focus is.
#pragma once

#include <QString>
#include <QWidget>

namespace polinetta::ui {

// A notification object of no size: it covers no pixel, takes no focus and is no Tab stop.
// Screen readers speak a notification when it becomes showing, reading its name at that moment;
// InstallAccessibleFactories gives it that role.
class Announcer final : public QWidget {
    Q_OBJECT

public:
    explicit Announcer(QWidget& window);

    // Speaks text once; an empty text says nothing. Two announcements within one event reach a
    // screen reader as the last one only, so each action makes a single one.
    void Announce(const QString& text);
};

} // namespace polinetta::ui
