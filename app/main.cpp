// Starts the game: the window opens, and the program ends when it closes.
#include "Appearance.h"
#include "Beeper.h"
#include "GameSession.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    polinetta::ui::ApplyClassicAppearance(application);
    const auto beeper = polinetta::ui::MakeSystemBeeper();
    polinetta::ui::GameSession session(*beeper);
    session.Open();
    return QApplication::exec();
}
