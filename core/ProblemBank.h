// The built-in problems: each a solution and the cells given at the start.
#pragma once

#include "BoardGeometry.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace polinetta {

struct Problem {
    // Colour numbers 1 to 5 of every cell, in cell index order.
    std::array<std::int16_t, CellCount> SolutionGrid;
    // 0 for a cell that starts blank, otherwise its colour number.
    std::array<std::int16_t, CellCount> GivenGrid;
};

namespace problem_text {

struct ProblemRows {
    std::string_view solution;
    std::string_view given;
};

// Five groups of five characters, one group per row; a dot is a cell that starts blank. Each
// solution must hold every colour once in every group, and each given cell its solution's
// colour: ProblemBank.cpp stops the build where one does not.
inline constexpr auto Rows = std::to_array<ProblemRows>({
    {"52134 14253 45312 31425 23541", ".2... ...5. ..3.. ..... ....1"},
    {"53124 12453 45312 31245 24531", "....4 .2... ...1. ..... .45.."},
    {"45312 23451 52134 14523 31245", "....2 ..... .213. ..... ...4."},
    {"23514 31452 45321 52143 14235", "2.... ....2 .53.. ..... .4..."},
    {"45213 53142 12534 31425 24351", "....3 .3... ..5.. ..4.. ....1"},
    {"32514 21453 45231 53142 14325", "..... ..... .52.. ..... 14..5"},
    {"14352 52143 43521 21435 35214", "1.3.. ...4. ...21 ..... ....."},
    {"54231 31542 42315 15423 23154", ".4... ..... ..3.. 1.... ...54"},
    {"13542 32415 45321 24153 51234", "1...2 3.... ..3.. .4... ....."},
    {"45213 13452 52134 34521 21345", "..... .3..2 ..1.. ..5.. ...4."},
});

} // namespace problem_text

inline constexpr int ProblemCount = static_cast<int>(problem_text::Rows.size());

namespace ProblemBank {
// Entry 1 to ProblemCount, or nothing for any other number.
std::optional<Problem> Find(int problemNumber);
} // namespace ProblemBank

} // namespace polinetta
