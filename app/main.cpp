// Starts the game: the window opens, and the program ends when it closes.
#include "GameSession.h"
#include "platform/Appearance.h"
#include "platform/DisplayCheck.h"
#include "platform/ImageTransport.h"
#include "platform/QtJapaneseTranslation.h"
#include "platform/RuntimeFolder.h"
#include "platform/WaylandFrame.h"
#include "platform/WindowIcon.h"
#include "sound/BackgroundBeeper.h"
#include "startup/StartUp.h"

#include <QApplication>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

namespace {

// The game's one option: each palette colour shown with its mark. Every other argument is ignored.
polinetta::ui::ColourMarking MarkingAsked(int argc, char* argv[]) {
    for (int index = 1; index < argc; ++index) {
        if (std::strcmp(argv[index], "--colour-marks") == 0) {
            return polinetta::ui::ColourMarking::On;
        }
    }
    return polinetta::ui::ColourMarking::Off;
}

} // namespace

int main(int argc, char* argv[]) {
    if (!polinetta::ui::DisplayNamed()) {
        std::fputs(polinetta::ui::NoDisplayLine, stderr);
        return EXIT_FAILURE;
    }
    polinetta::ui::SetPrivateRuntimeFolderWhereNone();
    // Qt takes no options: it sees only the program's name and the platforms to try, so
    // that -geometry, -title, -reverse and the like cannot change the window.
    char fallbackName[] = "polinetta";
    char platformOption[] = "-platform";
    std::string platforms = polinetta::ui::PreferredPlatforms();
    char* qtArguments[] = {argc > 0 ? argv[0] : fallbackName,
                           platforms.empty() ? nullptr : platformOption, platforms.data(), nullptr};
    int qtArgumentCount = platforms.empty() ? 1 : 3;
    const bool qtFrameOff = polinetta::ui::TurnQtWaylandFrameOff(platforms.c_str());
    auto startUp = polinetta::ui::StartUp::BeforeTheApplication();
    // Only the platform's start is guarded; later messages go their usual way.
    std::optional<polinetta::ui::PlatformStartGuard> platformStart(std::in_place);
    std::optional<polinetta::ui::ImagesOverTheConnection> imagesOverTheConnection(std::in_place);
    QApplication application(qtArgumentCount, qtArguments);
    imagesOverTheConnection.reset();
    platformStart.reset();
    // Decided on the platform Qt has started, which may be Wayland although an X display was
    // offered (one that refused the connection).
    const polinetta::ui::WindowFrame frame = polinetta::ui::ChooseWindowFrame(qtFrameOff);
    startUp.BeforeTheWindow();
    polinetta::ui::InstallQtJapaneseTranslation(application);
    polinetta::ui::ApplyClassicAppearance();
    // The name screen readers list the program by; the desktop file name lets the desktop match
    // the window to its launcher entry and icon.
    QApplication::setApplicationName(QStringLiteral("polinetta"));
    QGuiApplication::setDesktopFileName(QStringLiteral(POLINETTA_APP_ID));
    const auto beeper = polinetta::ui::MakeSystemBeeper([] { QApplication::beep(); });
    polinetta::ui::GameSession session(*beeper, frame, MarkingAsked(argc, argv), &startUp);
    // The icon is set once the native window exists, which hands it to the window system once.
    // Set before that, Qt sends its pixels twice: at the window's creation and again as the
    // widget's own icon.
    session.Window().winId();
    QApplication::setWindowIcon(polinetta::ui::WindowIcon());
    session.Open();
    startUp.TidyAfterFirstPaint(session.Window());
    const int status = QApplication::exec();
    // The window has closed. A sound device that never returns from the sound library would hold
    // the beeper's worker, and so the exit, for good, and an alert cut short on a slow device
    // would hold the sound library's teardown for seconds: the program then ends at once,
    // destroying nothing that the sound may still use.
    if (!beeper->StopWithin(std::chrono::seconds(1))) {
        std::_Exit(status);
    }
    return status;
}
