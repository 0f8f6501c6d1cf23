// Finds the installed Japanese face.
#include "platform/JapaneseFace.h"

#include <QFontDatabase>

namespace polinetta::ui {

QStringList JapaneseFamilies() {
    static const QStringList families = [] {
        const QStringList wanted = {QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("MS PGothic"),
                                    QStringLiteral("IPAPGothic")};
        // Naming only the face that is installed spares Qt a fallback search for every missing
        // name on every font, which costs a fifth of the start-up. The installed faces are looked
        // up by name: hasFamily would first ask fontconfig to resolve each name as an alias, a
        // run of its whole configuration for every name that is missing.
        const QStringList installed = QFontDatabase::families();
        for (const QString& family : wanted) {
            if (installed.contains(family, Qt::CaseInsensitive)) {
                return QStringList{family};
            }
        }
        return wanted;
    }();
    return families;
}

} // namespace polinetta::ui
