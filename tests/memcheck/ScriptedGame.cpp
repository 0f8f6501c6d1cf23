// The real window played by a script, for memcheck: start, set, play, ten misses, success, close.
#include "GameSession.h"
#include "ProblemBank.h"
#include "platform/Appearance.h"
#include "sound/BackgroundBeeper.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <cstdio>

namespace {

using polinetta::ui::Form1;

// The click is sent to the window and not to the widget, so Qt finds the receiver under the point
// itself; the widget's centre must therefore be mapped to the form's coordinates.
void Click(Form1& form, QWidget* widget) {
    QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {},
                      widget->mapTo(&form, widget->rect().center()));
}

void ClickControl(Form1& form, const char* name, int index = -1) {
    Click(form, form.Control(name, index));
}

// Fills every blank cell of problem 1 with its colour, or only the first few.
void Fill(Form1& form, int cells) {
    const auto problem = polinetta::ProblemBank::Find(1);
    for (int cell = 0; cell < polinetta::CellCount && cells > 0; ++cell) {
        if (problem->GivenGrid[cell] != 0) {
            continue;
        }
        // Colours in the solution count from 1 and swatches from 0, so colour 3 is picked with
        // swatch 2. The swatch has to be clicked before the cell it fills.
        ClickControl(form, "Picture2", problem->SolutionGrid[cell] - 1);
        ClickControl(form, "Picture1", cell);
        --cells;
    }
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    polinetta::ui::ApplyClassicAppearance();
    const auto beeper = polinetta::ui::MakeSystemBeeper([] { QApplication::beep(); });
    polinetta::ui::GameSession session(*beeper);
    session.Open();
    Form1& form = session.Window();
    int status = 1;
    // Queued with no delay, the script runs once exec has started the event loop. It writes to
    // status by reference, which main keeps alive until exec returns.
    QTimer::singleShot(0, &form, [&form, &status] {
        if (!QTest::qWaitForWindowExposed(&form)) {
            std::fprintf(stderr, "the window was never shown\n");
            QApplication::exit(1);
            return;
        }
        ClickControl(form, "Command1");
        Fill(form, 5);
        ClickControl(form, "Command2"); // show the answers, then hide them
        ClickControl(form, "Command2");
        for (int miss = 0; miss < 10; ++miss) {
            ClickControl(form, "Picture1", 1); // a given cell
        }
        ClickControl(form, "Command3");
        ClickControl(form, "Command4");
        ClickControl(form, "Command1");
        // The tick is emitted by hand, so the clock's code runs without a second's wait.
        emit form.Timer1().Tick();
        Fill(form, polinetta::CellCount);
        const QString time = form.Box(polinetta::TextBox::Text3).text();
        const QString message = form.MessageLabel().text();
        status = time.isEmpty() && message.startsWith(QString::fromUtf8("正解です。")) ? 0 : 2;
        std::printf("%s\n", qPrintable(message));
        form.close();
    });
    const int loop = QApplication::exec();
    // A failing exit code from the loop wins; otherwise status tells 0 for success, 2 for a wrong
    // end state, and 1 if the script never got that far.
    return loop != 0 ? loop : status;
}
