// Fuzzes whole games: any sequence of window events through PuzzleGame on the recording surface,
// compared with the rules model after every event.
#include "EventSequence.h"
#include "PuzzleGame.h"
#include "RecordingSurface.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {

using namespace polinetta;
using polinetta::model::Event;
using polinetta::model::EventKind;

// Fills `seen` in place, so that its texts keep their buffers from one event to the next.
void Observe(const testing::RecordingSurface& surface, const PuzzleGame& game,
             model::Observed& seen) {
    seen.cells = surface.cells;
    seen.answers = surface.answers;
    seen.answersShown = surface.answersVisible;
    for (std::size_t i = 0; i < model::SwatchElements.size(); ++i) {
        seen.swatches[i] = surface.swatches.at(model::SwatchElements[i]);
    }
    const GameFields& fields = game.Fields();
    seen.selectedIndex = fields.SelectedIndex;
    seen.missCount = fields.MissCount;
    seen.blankCount = fields.BlankCount;
    seen.elapsedSeconds = fields.ElapsedSeconds;
    seen.elapsedText = fields.ElapsedText;
    seen.texts[0] = surface.text1;
    seen.texts[1] = surface.text2;
    seen.texts[2] = surface.text3;
    seen.message = surface.label3;
    seen.interval = surface.interval;
    seen.beeps = surface.beeps;
}

// The window's part: each event calls its operations; a box keeps what fits of a typed text.
void Deliver(const Event& event, testing::RecordingSurface& surface, PuzzleGame& game) {
    const auto index = static_cast<std::int16_t>(event.index);
    switch (event.kind) {
    case EventKind::ClickCell:
        game.JudgeCell(index);
        return;
    case EventKind::ChooseSwatch:
        game.PressSwatch(index);
        game.ClickSwatch(index);
        return;
    case EventKind::PressSwatch:
        game.PressSwatch(index);
        return;
    case EventKind::SetProblem:
        game.SetProblem();
        return;
    case EventKind::ToggleAnswer:
        game.ToggleAnswer();
        return;
    case EventKind::StepUp:
        game.StepUp();
        return;
    case EventKind::StepDown:
        game.StepDown();
        return;
    case EventKind::Ticks:
        for (int tick = 0; tick < event.index && surface.interval != 0; ++tick) {
            game.TickClock();
        }
        return;
    case EventKind::Type: {
        std::string kept = model::BoxKeeps(event.text);
        (event.index == 0   ? surface.text1
         : event.index == 1 ? surface.text2
                            : surface.text3) = std::move(kept);
        return;
    }
    }
}

// Inputs and events run by this process. With POLINETTA_EVENT_TALLY set to a folder, the
// totals are written to a file of this process there about once a second, so that the workers
// of a fork run can be summed up, also those that are stopped before they exit.
struct Tally {
    std::uint64_t inputs = 0;
    std::uint64_t events = 0;
    std::chrono::steady_clock::time_point written = std::chrono::steady_clock::now();

    void Write() const {
        const char* folder = std::getenv("POLINETTA_EVENT_TALLY");
        if (folder == nullptr) {
            return;
        }
        const std::string path = std::string(folder) + "/tally-" + std::to_string(getpid());
        if (std::FILE* file = std::fopen(path.c_str(), "w")) {
            std::fprintf(file, "%llu %llu\n", static_cast<unsigned long long>(inputs),
                         static_cast<unsigned long long>(events));
            std::fclose(file);
        }
    }

    void Count(std::size_t eventCount) {
        ++inputs;
        events += eventCount;
        const auto now = std::chrono::steady_clock::now();
        if (now - written > std::chrono::seconds(1)) {
            written = now;
            Write();
        }
    }

    ~Tally() {
        if (inputs == 0) {
            return; // the parent of a fork run, which runs no input itself
        }
        Write();
        std::fprintf(stderr, "game rules: %llu events in %llu inputs\n",
                     static_cast<unsigned long long>(events),
                     static_cast<unsigned long long>(inputs));
    }
};

Tally tally;

[[noreturn]] void Diverged(const std::vector<Event>& events, std::size_t at,
                           const std::string& difference) {
    std::fprintf(stderr, "The game left the rules after event %zu of %zu.\n%s\nSequence: %s\n",
                 at + 1, events.size(), difference.c_str(),
                 model::DescribeSequence(events, at).c_str());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<Event> events = model::DecodeEvents(data, size);
    testing::RecordingSurface surface;
    PuzzleGame game(surface);
    model::RulesModel rules;
    game.StartUp();
    rules.StartUp();
    static model::Observed seen;
    Observe(surface, game, seen);
    if (auto difference = model::FirstDifference(rules.State(), seen)) {
        std::fprintf(stderr, "The game left the rules at start-up.\n%s\n", difference->c_str());
        std::abort();
    }
    for (std::size_t i = 0; i < events.size(); ++i) {
        Deliver(events[i], surface, game);
        model::Apply(rules, events[i]);
        surface.log.clear();
        Observe(surface, game, seen);
        if (auto difference = model::FirstDifference(rules.State(), seen)) {
            Diverged(events, i, *difference);
        }
    }
    tally.Count(events.size());
    return 0;
}
