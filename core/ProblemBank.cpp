// Turns the readable problem rows into grids, once, at compile time, and holds each to the
// puzzle's rule.
#include "ProblemBank.h"

#include <utility>

namespace polinetta {
namespace {

// Spaces are skipped and take no cell, so in "52134 14253" the second group's 1 lands in cell 5. A
// throw reached during constant evaluation is a compile error, which is how a bad row stops the
// build.
consteval std::array<std::int16_t, CellCount> ParseGrid(std::string_view rows) {
    std::array<std::int16_t, CellCount> grid{};
    int cell = 0;
    for (char character : rows) {
        if (character == ' ') {
            continue;
        }
        // Tested before the write, so a surplus character never indexes past the grid.
        if (cell >= CellCount) {
            throw "a grid holds 25 cells";
        }
        if (character == '.') {
            grid[cell] = 0;
        } else if (character >= '1' && character <= '0' + ColourCount) {
            grid[cell] = static_cast<std::int16_t>(character - '0');
        } else {
            throw "a grid holds only colour numbers and dots";
        }
        ++cell;
    }
    if (cell != CellCount) {
        throw "a grid holds 25 cells";
    }
    return grid;
}

// With five cells in a group, five in-range colours without a repeat must be all five.
consteval bool HoldsEachColourOnce(const Problem& problem, const CellGroup& group) {
    std::array<bool, ColourCount + 1> seen{};
    for (int cell : group) {
        const int colour = problem.SolutionGrid[cell];
        // The range tests come first because colour is the index into seen.
        if (colour < 1 || colour > ColourCount || seen[colour]) {
            return false;
        }
        seen[colour] = true;
    }
    return true;
}

// The number in the template's argument names the problem in the compiler's message.
template <int Number> consteval Problem ParseAndCheck() {
    const Problem problem = {ParseGrid(problem_text::Rows[Number - 1].solution),
                             ParseGrid(problem_text::Rows[Number - 1].given)};
    for (const CellGroup& group : Groups) {
        if (!HoldsEachColourOnce(problem, group)) {
            throw "a solution holds each colour once in every row, column, diagonal and the plus";
        }
    }
    // A 0 marks a blank start cell and has nothing to match.
    for (int cell = 0; cell < CellCount; ++cell) {
        if (problem.GivenGrid[cell] != 0 && problem.GivenGrid[cell] != problem.SolutionGrid[cell]) {
            throw "a given cell holds its solution's colour";
        }
    }
    return problem;
}

template <std::size_t... Index>
consteval std::array<Problem, ProblemCount> ParseAll(std::index_sequence<Index...>) {
    // Index counts from 0 and problem numbers from 1, so Index 0 checks problem 1, which reads
    // Rows[0].
    return {ParseAndCheck<static_cast<int>(Index) + 1>()...};
}

constexpr std::array<Problem, ProblemCount> Problems =
    ParseAll(std::make_index_sequence<ProblemCount>());

} // namespace

// Returns a copy; with ten problems, 10 reads Problems[9], while 0 and 11 give nothing.
std::optional<Problem> ProblemBank::Find(int problemNumber) {
    if (problemNumber < 1 || problemNumber > ProblemCount) {
        return std::nullopt;
    }
    return Problems[problemNumber - 1];
}

} // namespace polinetta
