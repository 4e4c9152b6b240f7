/*
 * Judges grids the program did not make itself. ReadGridString writes digits over a fresh grid,
 * whose cells start empty, so blanks need no write. FirstClash scans the 27 units with one bit
 * mask per unit, GridsAgree compares two grids cell by cell, and IsSolutionOf combines both after
 * checking that no cell is empty.
 */
#include "GridCheck.h"

#include "Units.h"

namespace gridlark {

std::optional<TGrid> ReadGridString(std::string_view Text, std::string_view Blanks) {
    if (Text.size() != 81) return std::nullopt;
    TGrid Grid;
    for (int K = 0; K < 81; ++K) {
        const char C = Text[static_cast<std::size_t>(K)];
        if (C >= '1' && C <= '9') Grid(K % 9, K / 9) = static_cast<std::int8_t>(C - '1');
        else if (Blanks.find(C) == std::string_view::npos) return std::nullopt;
    }
    return Grid;
}

std::optional<TClash> FirstClash(const TGrid& Grid) {
    for (int Unit = 0; Unit < 27; ++Unit) {
        unsigned Seen = 0;  // bit N: the digit N + 1 stands in an earlier cell of the unit
        for (const int Cell : Units.Cells[Unit]) {
            const int N = Grid(ColOf(Cell), RowOf(Cell));
            if (N == EmptyCell) continue;
            // For stored digit 4 the bit is 16; meeting it again returns Digit 5 with this unit.
            if (Seen & (1u << N)) return TClash{N + 1, Unit};
            Seen |= 1u << N;
        }
    }
    return std::nullopt;
}

bool GridsAgree(const TGrid& A, const TGrid& B) {
    for (int Col = 0; Col < 9; ++Col)
        for (int Row = 0; Row < 9; ++Row)
            if (!A.IsEmpty(Col, Row) && !B.IsEmpty(Col, Row) && A(Col, Row) != B(Col, Row)) return false;
    return true;
}

bool IsSolutionOf(const TGrid& Solution, const TGrid& Givens) {
    for (int Col = 0; Col < 9; ++Col)
        for (int Row = 0; Row < 9; ++Row)
            if (Solution.IsEmpty(Col, Row)) return false;
    // Completeness is checked first, so a partly filled Solution is refused even when it clashes
    // nowhere.
    return !FirstClash(Solution) && GridsAgree(Solution, Givens);
}

}  // namespace gridlark
