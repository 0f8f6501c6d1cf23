// Starts the game: the window opens, and the program ends when it closes.
#include "Appearance.h"
#include "Beeper.h"
#include "Fonts.h"
#include "GameSession.h"
#include "QtJapaneseTranslation.h"
#include "WindowIcon.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <malloc.h>

namespace {

bool IsSet(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

// Without any of these, Qt could only abort with a core dump and advice to reinstall.
bool DisplayNamed() {
    return IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY") || IsSet("QT_QPA_PLATFORM");
}

} // namespace

int main(int argc, char* argv[]) {
    if (!DisplayNamed()) {
        std::fputs("polinetta: found no display to open its window on\n", stderr);
        return EXIT_FAILURE;
    }
    // A paste brings the whole clipboard in buffers of many megabytes, however little of it a box
    // keeps. With the threshold fixed, each is mapped and handed back when freed; left to itself,
    // glibc would raise the threshold at the first such free and keep the rest in its heap.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    // The game takes no options: Qt sees only the program's name, so that -geometry, -title,
    // -reverse and the like cannot change the window.
    char fallbackName[] = "polinetta";
    char* programOnly[] = {argc > 0 ? argv[0] : fallbackName, nullptr};
    int programOnlyCount = 1;
    std::thread fontConfiguration = polinetta::ui::ReadFontConfigurationAhead();
    QApplication application(programOnlyCount, programOnly);
    fontConfiguration.join();
    polinetta::ui::InstallQtJapaneseTranslation(application);
    polinetta::ui::ApplyClassicAppearance(application);
    // Lets the desktop match the window to its launcher entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(POLINETTA_APP_ID));
    QApplication::setWindowIcon(polinetta::ui::WindowIcon());
    const auto beeper = polinetta::ui::MakeSystemBeeper();
    polinetta::ui::GameSession session(*beeper);
    session.Open();
    return QApplication::exec();
}
