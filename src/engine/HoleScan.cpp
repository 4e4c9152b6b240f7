#include "HoleScan.h"

#include <algorithm>
#include <array>

#include "Candidates.h"

namespace gridlark {

namespace {

/// The digits of every row, column and box of a grid, and the fill of the grid and its boxes.
struct TUnitDigits {
    std::array<TDigitMask, 9> InRow{};
    std::array<TDigitMask, 9> InCol{};
    std::array<TDigitMask, 9> InBox{};
    std::array<int, 9> InBoxCount{};
    int Empty = 81;
    int FewestInABox = 0;

    explicit TUnitDigits(const TGrid& Grid) {
        for (int Col = 0; Col < 9; ++Col)
            for (int Row = 0; Row < 9; ++Row) {
                if (Grid.IsEmpty(Col, Row)) continue;
                const TDigitMask Bit = DigitBit(Grid(Col, Row));
                InRow[Row] |= Bit;
                InCol[Col] |= Bit;
                InBox[BoxOf(Col, Row)] |= Bit;
                ++InBoxCount[BoxOf(Col, Row)];
                --Empty;
            }
        FewestInABox = *std::min_element(InBoxCount.begin(), InBoxCount.end());
    }

    /// True when the row, column and box of a filled cell hold all nine digits between them:
    /// emptied, the cell is a naked single of its own digit.
    bool Fenced(TCellName Cell) const {
        return (InRow[Cell.Row] | InCol[Cell.Col] | InBox[BoxOf(Cell.Col, Cell.Row)]) == AllDigits;
    }

    /// The solver's start level for the grid with the filled cell emptied.
    TDifficulty StartLevelWithout(TCellName Cell) const {
        const int Fewest = std::min(FewestInABox, InBoxCount[BoxOf(Cell.Col, Cell.Row)] - 1);
        return TLogicSolver::StartLevel(Empty + 1, Fewest);
    }
};

}  // namespace

std::vector<TRatedCell> THoleScan::Run(const std::vector<TCellName>& List) {
    const TUnitDigits Digits(Grids.Current);
    const TDifficulty StartLevel = TLogicSolver::StartLevel(Digits.Empty, Digits.FewestInABox);
    // Every solve of the scan starts from the one start of Current, less one cell.
    const TSolveStart Base(Grids.Current);
    std::vector<TRatedCell> Rated;
    Rated.reserve(List.size());
    for (std::size_t I = 0; I < List.size(); ++I) {
        const TCellName Cell = List[I];
        // The last cell always goes to the solver in full, so that Solution ends as the
        // solver's work on it.
        const bool Shortcut = I + 1 < List.size() && Digits.StartLevelWithout(Cell) == StartLevel;
        TSolveOutcome Outcome;
        if (Shortcut && Digits.Fenced(Cell)) {
            Outcome = OutcomeOfCurrent(Base);
        } else if (Shortcut) {
            const TSolveOutcome AsItStands = OutcomeOfCurrent(Base);
            Outcome = Solver.SolveWithout(Base, CellIndex(Cell.Col, Cell.Row), Level, AsItStands);
        } else {
            Outcome = SolveInFull(Base, Cell);
        }
        if (Outcome.Solved) Rated.push_back({Cell, Outcome.Level});
    }
    return Rated;
}

TSolveOutcome THoleScan::SolveInFull(const TSolveStart& Base, TCellName Cell) {
    return Solver.SolveFrom(Base.Without(CellIndex(Cell.Col, Cell.Row)), Level);
}

TSolveOutcome THoleScan::OutcomeOfCurrent(const TSolveStart& Base) {
    if (!Known) Known = Solver.SolveFrom(Base, Level);
    return *Known;
}

}  // namespace gridlark
