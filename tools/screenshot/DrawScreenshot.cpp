// Draws the README's screenshots from the real window, offscreen, in a scripted state:
//   polinetta_draw_screenshot <file.png> [--colour-marks]
// Problem 1 set, cyan chosen and placed on cell 0, one miss on cell 2, the answers shown and two
// seconds on the clock; with --colour-marks, in the window that shows the colours' marks.
#include "GameSession.h"
#include "platform/Appearance.h"
#include "sound/Beeper.h"

#include <QApplication>
#include <QImage>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

class SilentBeeper final : public polinetta::ui::Beeper {
public:
    void Beep() override {}
};

// The swatch of cyan, and the cells of problem 1 it fills and misses.
constexpr std::int16_t Cyan = 4;
constexpr std::int16_t RightCell = 0;
constexpr std::int16_t WrongCell = 2;

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const bool marked = argc == 3 && std::strcmp(argv[2], "--colour-marks") == 0;
    if (argc != 2 && !marked) {
        std::fprintf(stderr, "usage: %s <file.png> [--colour-marks]\n", argv[0]);
        return 2;
    }
    polinetta::ui::ApplyClassicAppearance();
    SilentBeeper beeper;
    polinetta::ui::GameSession session(beeper, polinetta::ui::WindowFrame::System,
                                       marked ? polinetta::ui::ColourMarking::On
                                              : polinetta::ui::ColourMarking::Off);
    session.Open();
    QApplication::processEvents();

    polinetta::PuzzleGame& game = session.Game();
    game.SetProblem(); // the number box holds 1
    game.PressSwatch(Cyan);
    game.ClickSwatch(Cyan);
    game.JudgeCell(RightCell);
    game.JudgeCell(WrongCell);
    game.ToggleAnswer();
    game.TickClock();
    game.TickClock();

    QImage shot = session.Window().grab().toImage().convertToFormat(QImage::Format_RGB888);
    // 96 dots per inch whatever screen the platform reports, and no time stamp, so that drawing
    // again gives the same file.
    shot.setDotsPerMeterX(3780);
    shot.setDotsPerMeterY(3780);
    if (!shot.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
