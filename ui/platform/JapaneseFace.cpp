// Finds the installed Japanese face, and warms fontconfig up while Qt starts.
#include "platform/JapaneseFace.h"

#include <QFontDatabase>
#include <dlfcn.h>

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

ShortThread ReadFontConfigurationAhead() {
    return ShortThread([] {
        // Qt links fontconfig; reaching it through the loaded library keeps the build from
        // needing fontconfig's headers. Qt may initialise fontconfig on its own thread meanwhile:
        // fontconfig publishes its configuration with an atomic compare-and-swap, so the call
        // that comes second finds it made, or drops its own copy if both were building at once.
        using Init = int (*)();
        if (auto init = reinterpret_cast<Init>(dlsym(RTLD_DEFAULT, "FcInit"))) {
            init();
        }
    });
}

} // namespace polinetta::ui
