// Loads qtbase_ja.qm into a translator that lives as long as the application.
#include "platform/QtJapaneseTranslation.h"

#include <QCoreApplication>
#include <QTranslator>

namespace polinetta::ui {

bool InstallQtJapaneseTranslation(QCoreApplication& application, const QString& folder) {
    auto* translator = new QTranslator(&application);
    if (!translator->load(QStringLiteral("qtbase_ja"), folder)) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

} // namespace polinetta::ui
