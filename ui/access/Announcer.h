// Speaks a short text to screen readers when it happens, wherever the keyboard focus is.
#pragma once

#include <QString>
#include <QWidget>
#include <functional>

class QAccessibleEvent;

namespace polinetta::ui {

// A notification object of no size: it covers no pixel, takes no focus and is no Tab stop.
// Screen readers speak a notification when it becomes showing, reading its name at that moment;
// InstallAccessibleFactories gives it that role.
class Announcer final : public QWidget {
    Q_OBJECT

public:
    // Where the events that assistive technology hears go: QAccessible::updateAccessibility,
    // which drops them at once while no bridge to assistive technology is active.
    using Telling = std::function<void(QAccessibleEvent&)>;

    explicit Announcer(QWidget& window);

    // Speaks text once; an empty text says nothing. Two announcements within one event reach a
    // screen reader as the last one only, so each action makes a single one.
    void Announce(const QString& text);

    // Whether anything has been announced: from then on the notification reads as showing, as it
    // would if it had been shown on the screen.
    bool HasAnnounced() const { return announced_; }

    // The events told from now on, for a test that listens in place of assistive technology.
    void TellThrough(Telling tell) { tell_ = std::move(tell); }

private:
    Telling tell_;
    bool announced_ = false;
};

} // namespace polinetta::ui
