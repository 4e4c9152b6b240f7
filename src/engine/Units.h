// The 27 units and the peers of every cell, built once at compile time.
//
// Inside the solver a cell is one index, Cell = Row * 9 + Col, so ascending indices follow the
// scan order of the ladder (rows outer, columns inner).
#pragma once

#include <array>
#include <cstdint>

namespace gridlark {

inline constexpr int CellIndex(int Col, int Row) { return Row * 9 + Col; }
inline constexpr int ColOf(int Cell) { return Cell % 9; }
inline constexpr int RowOf(int Cell) { return Cell / 9; }

/// Units 0..8 are the rows, 9..17 the columns, 18..26 the boxes: the order in which the subset
/// rungs visit them. Each lists its cells in unit order: a row left to right, a column top to
/// bottom, a box row by row.
struct TUnitTables {
    std::array<std::array<std::uint8_t, 9>, 27> Cells{};
    /// The 20 other cells that share a row, column or box with a cell.
    std::array<std::array<std::uint8_t, 20>, 81> Peers{};
    /// The row, column and box unit of each cell, and the cell's position in each.
    std::array<std::array<std::uint8_t, 3>, 81> UnitsOfCell{};
    std::array<std::array<std::uint8_t, 3>, 81> PositionInUnit{};

    constexpr TUnitTables() {
        for (int I = 0; I < 9; ++I)
            for (int P = 0; P < 9; ++P) {
                Cells[I][P] = static_cast<std::uint8_t>(CellIndex(P, I));
                Cells[9 + I][P] = static_cast<std::uint8_t>(CellIndex(I, P));
                Cells[18 + I][P] = static_cast<std::uint8_t>(CellIndex((I % 3) * 3 + P % 3, (I / 3) * 3 + P / 3));
            }
        for (int U = 0; U < 27; ++U)
            for (int P = 0; P < 9; ++P) {
                const int Cell = Cells[U][P];
                UnitsOfCell[Cell][U / 9] = static_cast<std::uint8_t>(U);
                PositionInUnit[Cell][U / 9] = static_cast<std::uint8_t>(P);
            }
        for (int Cell = 0; Cell < 81; ++Cell) {
            int Count = 0;
            for (int Other = 0; Other < 81; ++Other) {
                if (Other == Cell) continue;
                const bool Shares = RowOf(Other) == RowOf(Cell) || ColOf(Other) == ColOf(Cell) ||
                                    (RowOf(Other) / 3 == RowOf(Cell) / 3 && ColOf(Other) / 3 == ColOf(Cell) / 3);
                if (Shares) Peers[Cell][Count++] = static_cast<std::uint8_t>(Other);
            }
        }
    }
};

inline constexpr TUnitTables Units{};

/// The kind of a unit index and its number among the units of that kind (0..8).
enum class TUnitKind { Row, Col, Box };
inline constexpr TUnitKind KindOfUnit(int Unit) {
    return Unit < 9 ? TUnitKind::Row : Unit < 18 ? TUnitKind::Col : TUnitKind::Box;
}
inline constexpr int NumberOfUnit(int Unit) { return Unit % 9; }

inline constexpr int RowUnit(int Row) { return Row; }
inline constexpr int ColUnit(int Col) { return 9 + Col; }
inline constexpr int BoxUnit(int Box) { return 18 + Box; }

}  // namespace gridlark
