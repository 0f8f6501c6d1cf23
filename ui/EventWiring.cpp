// Each handled event calls exactly one operation; nothing else reaches the game.
#include "EventWiring.h"

#include "DesignValues.h"
#include "Form1.h"
#include "PuzzleGame.h"

namespace polinetta::ui {

void WireEvents(Form1& form, PuzzleGame& game) {
    QObject::connect(&form.Timer1(), &PlayClock::Tick, &form, [&game] { game.TickClock(); });

    struct ButtonBinding {
        int number;
        void (PuzzleGame::*operation)();
    };
    constexpr ButtonBinding buttonBindings[] = {
        {1, &PuzzleGame::SetProblem},
        {2, &PuzzleGame::ToggleAnswer},
        {3, &PuzzleGame::StepUp},
        {4, &PuzzleGame::StepDown},
    };
    for (const ButtonBinding& binding : buttonBindings) {
        QObject::connect(&form.Button(binding.number), &QPushButton::clicked, &form,
                         [&game, operation = binding.operation] { (game.*operation)(); });
    }

    for (int cell = 0; cell < CellCount; ++cell) {
        const auto index = static_cast<std::int16_t>(cell);
        QObject::connect(&form.Cell(cell), &Panel::Clicked, &form,
                         [&game, index] { game.JudgeCell(index); });
    }

    for (const SwatchDesign& swatch : Design.swatches) {
        const auto index = static_cast<std::int16_t>(swatch.element);
        Panel& panel = form.Swatch(swatch.element);
        QObject::connect(&panel, &Panel::MouseDown, &form,
                         [&game, index](Qt::MouseButton) { game.PressSwatch(index); });
        QObject::connect(&panel, &Panel::Clicked, &form,
                         [&game, index] { game.ClickSwatch(index); });
    }
}

} // namespace polinetta::ui
