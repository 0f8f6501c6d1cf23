// Starts the game: the window opens, and the program ends when it closes.
#include "Appearance.h"
#include "Beeper.h"
#include "GameSession.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    polinetta::ui::ApplyClassicAppearance(application);
    // Lets the desktop match the window to its launcher entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(POLINETTA_APP_ID));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/polinetta.png")));
    const auto beeper = polinetta::ui::MakeSystemBeeper();
    polinetta::ui::GameSession session(*beeper);
    session.Open();
    return QApplication::exec();
}
