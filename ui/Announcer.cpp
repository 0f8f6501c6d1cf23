// The announcement widget and its accessible interface, a notification.
#include "Announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace polinetta::ui {
namespace {

QAccessibleInterface* AnnouncerAccessibleFactory(const QString& className, QObject* object) {
    if (className == QLatin1String(Announcer::staticMetaObject.className()) && object != nullptr &&
        object->isWidgetType()) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
    }
    return nullptr;
}

} // namespace

Announcer::Announcer(QWidget& window) : QWidget(&window) {
    static const bool installed = [] {
        QAccessible::installFactory(AnnouncerAccessibleFactory);
        return true;
    }();
    Q_UNUSED(installed);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
    hide();
}

// Qt 6.8 brings QAccessibleAnnouncementEvent; until then a notification that shows is what
// screen readers on AT-SPI speak at once.
void Announcer::Announce(const QString& text) {
    if (text.isEmpty()) {
        return;
    }
    if (!isHidden()) {
        hide();
    }
    setAccessibleName(text);
    show();
}

} // namespace polinetta::ui
