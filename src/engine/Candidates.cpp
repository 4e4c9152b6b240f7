#include "Candidates.h"

namespace gridlark {

TCandidateCube TCandidateMasks::ToCube() const {
    TCandidateCube Cube;
    for (int Cell = 0; Cell < 81; ++Cell)
        for (int N = 0; N < 9; ++N) Cube(ColOf(Cell), RowOf(Cell), N) = Has(Cell, N) ? 1 : 0;
    return Cube;
}

TCandidateMasks TCandidateMasks::FromCube(const TCandidateCube& Cube) {
    TCandidateMasks Masks;
    for (int Cell = 0; Cell < 81; ++Cell)
        for (int N = 0; N < 9; ++N)
            if (Cube(ColOf(Cell), RowOf(Cell), N)) Masks.Mask[Cell] |= DigitBit(N);
    return Masks;
}

// The work grid is read and written many thousand times per generated puzzle, so these loops
// walk a TGrid in its own memory order ([col][row]) and keep index arithmetic out of them.

TWorkGrid::TWorkGrid(const TGrid& Grid) {
    for (int Col = 0; Col < 9; ++Col) {
        unsigned ColFilled = 0;
        for (int Row = 0; Row < 9; ++Row) {
            const std::int8_t Value = Grid(Col, Row);
            Cell[CellIndex(Col, Row)] = Value;
            const unsigned Filled = Value != EmptyCell;
            ColFilled |= Filled << Row;
            FilledPositions[RowUnit(Row)] = static_cast<std::uint16_t>(FilledPositions[RowUnit(Row)] | Filled << Col);
        }
        FilledPositions[ColUnit(Col)] = static_cast<std::uint16_t>(ColFilled);
    }
    // A box's positions run row by row: three bits of each of its three rows.
    for (int Box = 0; Box < 9; ++Box) {
        unsigned BoxFilled = 0;
        for (int R = 0; R < 3; ++R) BoxFilled |= ((FilledPositions[RowUnit(BoxRow(Box) + R)] >> BoxCol(Box)) & 7u) << (3 * R);
        FilledPositions[BoxUnit(Box)] = static_cast<std::uint16_t>(BoxFilled);
    }
}

void TWorkGrid::Remove(int C) {
    Cell[C] = EmptyCell;
    for (int K = 0; K < 3; ++K)
        FilledPositions[Units.UnitsOfCell[C][K]] &= static_cast<std::uint16_t>(~(1u << Units.PositionInUnit[C][K]));
}

int TWorkGrid::EmptyCount() const {
    int Filled = 0;
    for (int Row = 0; Row < 9; ++Row) Filled += FilledInUnit(RowUnit(Row));
    return 81 - Filled;
}

void TWorkGrid::CopyTo(TGrid& Grid) const {
    for (int Col = 0; Col < 9; ++Col)
        for (int Row = 0; Row < 9; ++Row) Grid(Col, Row) = Cell[CellIndex(Col, Row)];
}

TCandidateMasks TWorkGrid::Candidates() const {
    // The digit bit of a cell's value, none for an empty cell, without a branch.
    static constexpr TDigitMask BitOfValue[10] = {0, 1, 2, 4, 8, 16, 32, 64, 128, 256};
    std::array<TDigitMask, 9> InRow{};
    std::array<TDigitMask, 9> InCol{};
    std::array<TDigitMask, 9> InBox{};
    for (int Row = 0; Row < 9; ++Row)
        for (int Col = 0; Col < 9; ++Col) {
            const TDigitMask Bit = BitOfValue[Cell[CellIndex(Col, Row)] + 1];
            InRow[Row] |= Bit;
            InCol[Col] |= Bit;
            InBox[BoxOf(Col, Row)] |= Bit;
        }
    TCandidateMasks Cube;
    for (int Row = 0; Row < 9; ++Row)
        for (int Col = 0; Col < 9; ++Col) {
            const int C = CellIndex(Col, Row);
            const auto Free = static_cast<TDigitMask>(AllDigits & ~(InRow[Row] | InCol[Col] | InBox[BoxOf(Col, Row)]));
            Cube.Mask[C] = Cell[C] == EmptyCell ? Free : TDigitMask{0};
        }
    return Cube;
}

}  // namespace gridlark
