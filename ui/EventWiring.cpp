// Each handled event calls exactly one operation; nothing else reaches the game.
#include "EventWiring.h"

#include "DesignValues.h"
#include "PuzzleGame.h"
#include "access/ActionReport.h"
#include "access/Announcer.h"
#include "window/Form1.h"

#include <optional>
#include <utility>

namespace polinetta::ui {
namespace {

// A slot that runs the operation of a player action and then announces everything it changed.
// The clock's ticks are not announced: the time is read on request, not at every second.
template <typename Operation>
auto AnnouncingSlot(ActionAnnouncer announcing, Operation operation,
                    std::optional<int> clickedCell = {}) {
    return [announcing, operation = std::move(operation), clickedCell] {
        announcing.report.Begin(clickedCell);
        operation();
        announcing.announcer.Announce(announcing.report.Finish());
    };
}

} // namespace

void WireEvents(Form1& form, PuzzleGame& game, ActionAnnouncer announcing) {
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
                         AnnouncingSlot(announcing, [&game, operation = binding.operation] {
                             (game.*operation)();
                         }));
    }

    for (int cell = 0; cell < CellCount; ++cell) {
        const auto index = static_cast<std::int16_t>(cell);
        QObject::connect(&form.Cell(cell), &Panel::Clicked, &form,
                         AnnouncingSlot(
                             announcing, [&game, index] { game.JudgeCell(index); }, cell));
    }

    for (const SwatchDesign& swatch : Design.swatches) {
        const auto index = static_cast<std::int16_t>(swatch.element);
        Panel& panel = form.Swatch(swatch.element);
        QObject::connect(&panel, &Panel::MouseDown, &form,
                         AnnouncingSlot(announcing, [&game, index] { game.PressSwatch(index); }));
        QObject::connect(&panel, &Panel::Clicked, &form,
                         AnnouncingSlot(announcing, [&game, index] { game.ClickSwatch(index); }));
    }
}

} // namespace polinetta::ui
