// Each handled event calls exactly one operation; nothing else reaches the game.
#include "EventWiring.h"

#include "ActionReport.h"
#include "Announcer.h"
#include "DesignValues.h"
#include "Form1.h"
#include "PuzzleGame.h"

#include <optional>
#include <utility>

namespace polinetta::ui {
namespace {

// The operation of a player action, with everything it changed spoken once it has returned.
// The clock's ticks are not wrapped: the time is read on request, not at every second.
template <typename Operation>
auto Told(ActionTeller teller, Operation operation, std::optional<int> clickedCell = {}) {
    return [teller, operation = std::move(operation), clickedCell] {
        teller.report.Begin(clickedCell);
        operation();
        teller.announcer.Announce(teller.report.Finish());
    };
}

} // namespace

void WireEvents(Form1& form, PuzzleGame& game, ActionTeller teller) {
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
        QObject::connect(
            &form.Button(binding.number), &QPushButton::clicked, &form,
            Told(teller, [&game, operation = binding.operation] { (game.*operation)(); }));
    }

    for (int cell = 0; cell < CellCount; ++cell) {
        const auto index = static_cast<std::int16_t>(cell);
        QObject::connect(&form.Cell(cell), &Panel::Clicked, &form,
                         Told(
                             teller, [&game, index] { game.JudgeCell(index); }, cell));
    }

    for (const SwatchDesign& swatch : Design.swatches) {
        const auto index = static_cast<std::int16_t>(swatch.element);
        Panel& panel = form.Swatch(swatch.element);
        QObject::connect(&panel, &Panel::MouseDown, &form,
                         Told(teller, [&game, index] { game.PressSwatch(index); }));
        QObject::connect(&panel, &Panel::Clicked, &form,
                         Told(teller, [&game, index] { game.ClickSwatch(index); }));
    }
}

} // namespace polinetta::ui
