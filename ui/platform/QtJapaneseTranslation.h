// Qt's own Japanese texts, such as a text box's context menu, for a window that is Japanese
// on every system.
#pragma once

#include <QLibraryInfo>
#include <QString>

class QCoreApplication;

namespace polinetta::ui {

// Installs Qt's Japanese translation from the given folder whatever the system's locale is.
// Returns false, and leaves Qt's English texts, when the folder holds no such file.
bool InstallQtJapaneseTranslation(
    QCoreApplication& application,
    const QString& folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath));

} // namespace polinetta::ui
