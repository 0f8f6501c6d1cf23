// The games the fuzzer starts from and the window replays: a solved problem, ten misses, the
// stepper past 100 and back, full-width digits, two beeps in one click and a few corners.
#pragma once

#include "EventSequence.h"
#include "ProblemBank.h"

#include <string>
#include <vector>

namespace polinetta::model {

struct NamedSequence {
    std::string name;
    std::vector<Event> events;
};

namespace seed {
inline Event Cell(int cell) {
    return {EventKind::ClickCell, cell, {}};
}
inline Event Choose(int element) {
    return {EventKind::ChooseSwatch, element, {}};
}
inline Event Press(int element) {
    return {EventKind::PressSwatch, element, {}};
}
inline Event Set() {
    return {EventKind::SetProblem, 0, {}};
}
inline Event Toggle() {
    return {EventKind::ToggleAnswer, 0, {}};
}
inline Event Up() {
    return {EventKind::StepUp, 0, {}};
}
inline Event Down() {
    return {EventKind::StepDown, 0, {}};
}
inline Event Ticks(int count) {
    return {EventKind::Ticks, count, {}};
}
inline Event Type(int box, std::string text) {
    return {EventKind::Type, box, std::move(text)};
}
inline std::string Times(int count, const std::string& piece) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        text += piece;
    }
    return text;
}

// Every blank cell of problem k filled with its swatch, a tick after every third.
inline void Solve(std::vector<Event>& events, int k, int leaveBlank = -1) {
    const ModelProblem problem = ProblemNumber(k);
    int filled = 0;
    for (int cell = 0; cell < 25; ++cell) {
        if (problem.given[cell] != 0 || cell == leaveBlank) {
            continue;
        }
        events.push_back(Choose(problem.solution[cell] - 1));
        events.push_back(Cell(cell));
        if (++filled % 3 == 0) {
            events.push_back(Ticks(1));
        }
    }
}
} // namespace seed

inline std::vector<NamedSequence> SeedSequences() {
    using namespace seed;
    std::vector<NamedSequence> seeds;

    std::vector<Event> solved = {Type(0, "3"), Set(), Ticks(5), Toggle()};
    Solve(solved, 3);
    solved.insert(solved.end(), {Ticks(4), Toggle(), Set(), Ticks(1)});
    seeds.push_back({"a solved problem", solved});

    std::vector<Event> misses = {Set(), Choose(0)};
    for (int miss = 0; miss < 10; ++miss) {
        misses.push_back(Cell(1)); // a given cell: always a miss
        misses.push_back(Ticks(1));
    }
    misses.insert(misses.end(), {Cell(0), Choose(4), Cell(0), Ticks(3), Set(), Cell(0)});
    seeds.push_back({"ten misses", misses});

    std::vector<Event> stepper;
    for (int step = 0; step < 105; ++step) {
        stepper.push_back(Up());
    }
    stepper.push_back(Set());
    for (int step = 0; step < 106; ++step) {
        stepper.push_back(Down());
    }
    stepper.insert(stepper.end(), {Type(0, "99.5"), Up(), Up(), Type(0, "2.3"), Up(), Down(),
                                   Down(), Type(0, "1000000000000000.9"), Down(), Up(),
                                   Type(0, "-3"), Up(), Type(0, "abc"), Down(), Set()});
    seeds.push_back({"the stepper past 100 and back", stepper});

    seeds.push_back(
        {"full-width digits",
         {Type(0, "１０"), Set(), Type(0, "　３　"), Set(), Type(0, "２．５"), Up(), Set(),
          Type(1, "５５"), Type(2, "９"), Cell(4), Type(0, Times(4100, "９")), Set(), Up(),
          Type(0, Times(4100, "7")), Down(), Type(0, "－３"), Up(), Type(0, "１e1"), Set()}});

    std::vector<Event> fullBoard = {Set()};
    Solve(fullBoard, 1);
    for (int click = 0; click < 11; ++click) {
        fullBoard.push_back(Cell(1)); // a miss, then success again: two beeps
    }
    seeds.push_back({"two beeps in one click on a full board", fullBoard});

    std::vector<Event> outOfStep = {Set(), Choose(4), Press(0), Cell(0), Choose(9), Cell(5)};
    Solve(outOfStep, 1, 23);
    // Green shown, yellow pressed: the last cell takes green, the colour judged.
    outOfStep.insert(outOfStep.end(), {Choose(3), Press(2), Cell(23), Cell(23)});
    seeds.push_back({"a press without its click", outOfStep});

    // The first number past the bank names no problem, whatever the bank's count.
    const std::string noSuchProblem = std::to_string(ProblemCount + 1);
    seeds.push_back(
        {"before any problem",
         {Cell(7), Toggle(), Choose(9), Cell(0), Ticks(1), Press(2), Type(0, noSuchProblem), Set(),
          Cell(12), Toggle(), Type(0, "10.0"), Set(), Toggle()}});

    // Every problem of the bank set in turn, then the first number past them, so that the
    // model's own range of problem numbers is held to the bank's.
    std::vector<Event> everyProblem;
    for (int k = 1; k <= ProblemCount + 1; ++k) {
        everyProblem.insert(everyProblem.end(), {Type(0, std::to_string(k)), Set(), Toggle()});
    }
    seeds.push_back({"every problem and the number past them", everyProblem});

    // Numbers at the edges of the reader and of the stepper's text: the largest doubles, sums
    // below 1e-4, exponents, full-width forms, a value too large and one too small for a double.
    std::vector<Event> edges;
    for (const char* number :
         {"1.7976931348623157e308", "-1.7976931348623157e308", "1.00001", "-1.00001",
          "-0.99999999999999999", "１ｅ１", "1e-400", "1e309", "-1E-5", "　＋１０．０　", "+1",
          "999999999999999.94", "-1e15", "1e-5", "0.00012345678901234567", "2.5e1"}) {
        edges.insert(edges.end(),
                     {Type(0, number), Up(), Type(0, number), Down(), Type(0, number), Set()});
    }
    seeds.push_back({"numbers at the edges", edges});

    // What a box keeps: control characters, a byte-order mark, a replacement character, and the
    // limit reached with a character of two UTF-16 units that no longer fits.
    seeds.push_back({"texts the boxes keep",
                     {Type(0, std::string("1\t\n\r\x00\x1B", 6)), Set(), Up(),
                      Type(0, "\xEF\xBB\xBF"
                              "2"),
                      Set(), Up(), Type(1, "\xEF\xBF\xBD"), Type(2, "\xF0\x9F\x98\x80"),
                      Type(0, Times(4095, "x") + "\xF0\x9F\x98\x80"), Down(),
                      Type(0, Times(4097, "\xF0\x9F\x98\x80")), Set(), Type(0, Times(4096, "1")),
                      Up(), Type(1, Times(4200, "8")), Type(2, ""), Cell(3)}});

    seeds.push_back(
        {"nine hours on the clock", {Set(), Ticks(32767), Ticks(2), Cell(0), Set(), Ticks(3)}});
    return seeds;
}

} // namespace polinetta::model
