// Cell numbering and the thirteen groups that each hold every colour once.
#pragma once

#include <array>

namespace polinetta {

inline constexpr int BoardSide = 5;
inline constexpr int CellCount = BoardSide * BoardSide;
inline constexpr int ColourCount = 5;

constexpr int CellIndex(int row, int column) {
    return BoardSide * row + column;
}
constexpr int RowOf(int cell) {
    return cell / BoardSide;
}
constexpr int ColumnOf(int cell) {
    return cell % BoardSide;
}

using CellGroup = std::array<int, BoardSide>;

// Rows, columns, the main diagonal, the anti-diagonal and the centre plus.
inline constexpr std::array<CellGroup, 13> CellGroups = {{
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

} // namespace polinetta
