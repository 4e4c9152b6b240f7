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
    for (int Col = 0; Col < 9; ++Col)
        for (int Row = 0; Row < 9; ++Row) {
            const std::int8_t Value = Grid(Col, Row);
            Cell[CellIndex(Col, Row)] = Value;
            if (Value == EmptyCell) continue;
            FilledPositions[RowUnit(Row)] |= static_cast<std::uint16_t>(1u << Col);
            FilledPositions[ColUnit(Col)] |= static_cast<std::uint16_t>(1u << Row);
            FilledPositions[BoxUnit(BoxOf(Col, Row))] |= static_cast<std::uint16_t>(1u << ((Row % 3) * 3 + Col % 3));
        }
}

void TWorkGrid::Place(int C, int N) {
    Cell[C] = static_cast<std::int8_t>(N);
    for (int K = 0; K < 3; ++K)
        FilledPositions[Units.UnitsOfCell[C][K]] |= static_cast<std::uint16_t>(1u << Units.PositionInUnit[C][K]);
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
    std::array<TDigitMask, 9> InRow{};
    std::array<TDigitMask, 9> InCol{};
    std::array<TDigitMask, 9> InBox{};
    for (int Row = 0; Row < 9; ++Row)
        for (int Col = 0; Col < 9; ++Col) {
            const int N = Cell[CellIndex(Col, Row)];
            if (N == EmptyCell) continue;
            InRow[Row] |= DigitBit(N);
            InCol[Col] |= DigitBit(N);
            InBox[BoxOf(Col, Row)] |= DigitBit(N);
        }
    TCandidateMasks Cube;
    for (int Row = 0; Row < 9; ++Row)
        for (int Col = 0; Col < 9; ++Col) {
            const int C = CellIndex(Col, Row);
            Cube.Mask[C] = Cell[C] != EmptyCell
                               ? TDigitMask{0}
                               : static_cast<TDigitMask>(AllDigits & ~(InRow[Row] | InCol[Col] | InBox[BoxOf(Col, Row)]));
        }
    return Cube;
}

}  // namespace gridlark
