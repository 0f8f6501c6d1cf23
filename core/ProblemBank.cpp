// Turns the readable problem rows into grids, once, at compile time.
#include "ProblemBank.h"

namespace polinetta {
namespace {

consteval std::array<std::int16_t, CellCount> ParseGrid(std::string_view rows) {
    std::array<std::int16_t, CellCount> grid{};
    int cell = 0;
    for (char character : rows) {
        if (character == ' ') {
            continue;
        }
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

consteval std::array<Problem, ProblemCount> ParseAll() {
    std::array<Problem, ProblemCount> problems{};
    for (int number = 0; number < ProblemCount; ++number) {
        problems[number] = {ParseGrid(problem_text::Rows[number].solution),
                            ParseGrid(problem_text::Rows[number].given)};
    }
    return problems;
}

constexpr std::array<Problem, ProblemCount> Problems = ParseAll();

} // namespace

std::optional<Problem> ProblemBank::Find(int problemNumber) {
    if (problemNumber < 1 || problemNumber > ProblemCount) {
        return std::nullopt;
    }
    return Problems[problemNumber - 1];
}

} // namespace polinetta
