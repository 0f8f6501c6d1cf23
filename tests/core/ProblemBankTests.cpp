// The built-in problems: the stored data, the puzzle's rule, and a unique solution for each.
#include "BoardGeometry.h"
#include "ProblemBank.h"

#include <array>
#include <gtest/gtest.h>

namespace polinetta {
namespace {

// The problem table written out again, row by row as five-digit numbers; 0 is a blank cell.
struct WrittenProblem {
    std::array<int, 5> solutionRows;
    std::array<int, 5> givenRows;
};

constexpr auto WrittenProblems = std::to_array<WrittenProblem>({
    {{52134, 14253, 45312, 31425, 23541}, {2000, 50, 300, 0, 1}},
    {{53124, 12453, 45312, 31245, 24531}, {4, 2000, 10, 0, 4500}},
    {{45312, 23451, 52134, 14523, 31245}, {2, 0, 2130, 0, 40}},
    {{23514, 31452, 45321, 52143, 14235}, {20000, 2, 5300, 0, 4000}},
    {{45213, 53142, 12534, 31425, 24351}, {3, 3000, 500, 400, 1}},
    {{32514, 21453, 45231, 53142, 14325}, {0, 0, 5200, 0, 14005}},
    {{14352, 52143, 43521, 21435, 35214}, {10300, 40, 21, 0, 0}},
    {{54231, 31542, 42315, 15423, 23154}, {4000, 0, 300, 10000, 54}},
    {{13542, 32415, 45321, 24153, 51234}, {10002, 30000, 300, 4000, 0}},
    {{45213, 13452, 52134, 34521, 21345}, {0, 3002, 100, 500, 40}},
});

// The thirteen groups written out again: the rows, the columns, the main diagonal, the
// anti-diagonal and the centre plus.
constexpr std::array<std::array<int, 5>, 13> WrittenGroups = {{
    {0, 1, 2, 3, 4},
    {5, 6, 7, 8, 9},
    {10, 11, 12, 13, 14},
    {15, 16, 17, 18, 19},
    {20, 21, 22, 23, 24},
    {0, 5, 10, 15, 20},
    {1, 6, 11, 16, 21},
    {2, 7, 12, 17, 22},
    {3, 8, 13, 18, 23},
    {4, 9, 14, 19, 24},
    {0, 6, 12, 18, 24},
    {4, 8, 12, 16, 20},
    {7, 11, 12, 13, 17},
}};

int Digit(const std::array<int, 5>& rows, int cell) {
    int row = rows[RowOf(cell)];
    for (int column = ColumnOf(cell); column < 4; ++column) {
        row /= 10;
    }
    return row % 10;
}

TEST(ProblemBank, HoldsTheWrittenProblems) {
    ASSERT_EQ(ProblemCount, static_cast<int>(WrittenProblems.size()));
    for (int number = 1; number <= ProblemCount; ++number) {
        const auto problem = ProblemBank::Find(number);
        ASSERT_TRUE(problem.has_value()) << "problem " << number;
        const WrittenProblem& written = WrittenProblems[number - 1];
        for (int cell = 0; cell < CellCount; ++cell) {
            EXPECT_EQ(problem->SolutionGrid[cell], Digit(written.solutionRows, cell))
                << "problem " << number << " cell " << cell;
            EXPECT_EQ(problem->GivenGrid[cell], Digit(written.givenRows, cell))
                << "problem " << number << " cell " << cell;
        }
    }
    for (int number : {0, -1, ProblemCount + 1, 100}) {
        EXPECT_FALSE(ProblemBank::Find(number).has_value()) << number;
    }
}

// The rule itself is checked where the bank is compiled; this holds its groups to the written
// ones, which the solver below uses.
TEST(ProblemBank, GroupsAreTheWrittenOnes) {
    ASSERT_EQ(Groups.size(), WrittenGroups.size());
    for (std::size_t group = 0; group < Groups.size(); ++group) {
        EXPECT_EQ(Groups[group], WrittenGroups[group]) << "group " << group;
    }
}

// Counts the fillings of the board that obey the rule and keep the given cells, up to a limit.
class Solver {
public:
    explicit Solver(const std::array<std::int16_t, CellCount>& given) : board_(given) {}

    int CountSolutions(int limit) {
        limit_ = limit;
        found_ = 0;
        Fill(0);
        return found_;
    }
    const std::array<std::int16_t, CellCount>& LastSolution() const { return lastSolution_; }

private:
    bool Allowed(int cell, int colour) const {
        for (const auto& group : WrittenGroups) {
            bool containsCell = false;
            for (int member : group) {
                containsCell = containsCell || member == cell;
            }
            if (!containsCell) {
                continue;
            }
            for (int member : group) {
                if (member != cell && board_[member] == colour) {
                    return false;
                }
            }
        }
        return true;
    }

    void Fill(int cell) {
        if (found_ >= limit_) {
            return;
        }
        if (cell == CellCount) {
            ++found_;
            lastSolution_ = board_;
            return;
        }
        if (board_[cell] != 0) {
            if (Allowed(cell, board_[cell])) {
                Fill(cell + 1);
            }
            return;
        }
        for (std::int16_t colour = 1; colour <= 5; ++colour) {
            if (Allowed(cell, colour)) {
                board_[cell] = colour;
                Fill(cell + 1);
                board_[cell] = 0;
            }
        }
    }

    std::array<std::int16_t, CellCount> board_;
    std::array<std::int16_t, CellCount> lastSolution_{};
    int limit_ = 0;
    int found_ = 0;
};

TEST(ProblemBank, GivenCellsAdmitExactlyTheStoredSolution) {
    for (int number = 1; number <= ProblemCount; ++number) {
        const auto problem = ProblemBank::Find(number);
        Solver solver(problem->GivenGrid);
        EXPECT_EQ(solver.CountSolutions(2), 1) << "problem " << number;
        EXPECT_EQ(solver.LastSolution(), problem->SolutionGrid) << "problem " << number;
    }
}

TEST(ProblemBank, SolverFindsSeveralSolutionsForAnEmptyBoard) {
    // Shows that the uniqueness check above can fail: with no given cells there are many.
    Solver solver(std::array<std::int16_t, CellCount>{});
    EXPECT_EQ(solver.CountSolutions(2), 2);
}

} // namespace
} // namespace polinetta
