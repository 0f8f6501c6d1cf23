// Cell numbering on the 5 × 5 board, the thirteen groups, and how many colours are in play.
#pragma once

#include <array>

namespace polinetta {

inline constexpr int BoardSide = 5;
inline constexpr int CellCount = BoardSide * BoardSide;
// Every row, column, diagonal and the centre plus holds each colour once, so there are as many
// colours as a group has cells.
inline constexpr int ColourCount = BoardSide;

constexpr int RowOf(int cell) {
    return cell / BoardSide;
}
constexpr int ColumnOf(int cell) {
    return cell % BoardSide;
}
constexpr int CellAt(int row, int column) {
    return BoardSide * row + column;
}

using CellGroup = std::array<int, BoardSide>;

// The rows, then the columns, then these three.
inline constexpr int MainDiagonal = 2 * BoardSide;
inline constexpr int AntiDiagonal = MainDiagonal + 1;
inline constexpr int CentrePlus = AntiDiagonal + 1;
inline constexpr int GroupCount = CentrePlus + 1;

// The groups that each hold every colour once: the rows top to bottom, the columns left to
// right, the diagonal from the top-left corner, the one from the top-right corner, and the
// centre cell with its four neighbours.
inline constexpr std::array<CellGroup, GroupCount> Groups = [] {
    std::array<CellGroup, GroupCount> groups{};
    constexpr int centre = BoardSide / 2;
    for (int line = 0; line < BoardSide; ++line) {
        for (int step = 0; step < BoardSide; ++step) {
            groups[line][step] = CellAt(line, step);
            groups[BoardSide + line][step] = CellAt(step, line);
        }
        groups[MainDiagonal][line] = CellAt(line, line);
        groups[AntiDiagonal][line] = CellAt(line, BoardSide - 1 - line);
    }
    groups[CentrePlus] = {CellAt(centre - 1, centre), CellAt(centre, centre - 1),
                          CellAt(centre, centre), CellAt(centre, centre + 1),
                          CellAt(centre + 1, centre)};
    return groups;
}();

constexpr bool InGroup(int group, int cell) {
    for (int member : Groups[group]) {
        if (member == cell) {
            return true;
        }
    }
    return false;
}

} // namespace polinetta
