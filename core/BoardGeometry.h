// Cell numbering on the 5 × 5 board, and how many colours are in play.
#pragma once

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

} // namespace polinetta
