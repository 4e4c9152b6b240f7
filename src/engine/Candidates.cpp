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

TWorkGrid::TWorkGrid(const TGrid& Grid) {
    for (int C = 0; C < 81; ++C) {
        Cell[C] = Grid(ColOf(C), RowOf(C));
        if (Cell[C] != EmptyCell)
            for (int K = 0; K < 3; ++K)
                FilledPositions[Units.UnitsOfCell[C][K]] |= static_cast<std::uint16_t>(1u << Units.PositionInUnit[C][K]);
    }
}

void TWorkGrid::Place(int C, int N) {
    Cell[C] = static_cast<std::int8_t>(N);
    for (int K = 0; K < 3; ++K)
        FilledPositions[Units.UnitsOfCell[C][K]] |= static_cast<std::uint16_t>(1u << Units.PositionInUnit[C][K]);
}

void TWorkGrid::CopyTo(TGrid& Grid) const {
    for (int C = 0; C < 81; ++C) Grid(ColOf(C), RowOf(C)) = Cell[C];
}

}  // namespace gridlark
