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
    std::vector<TRatedCell> Rated;
    Rated.reserve(List.size());
    for (std::size_t I = 0; I < List.size(); ++I) {
        const TCellName Cell = List[I];
        // The last cell always goes to the solver in full, so that Solution ends as the
        // solver's work on it.
        const bool Shortcut = I + 1 < List.size() && Digits.StartLevelWithout(Cell) == StartLevel;
        TSolveOutcome Outcome;
        if (Shortcut && Digits.Fenced(Cell)) {
            Outcome = OutcomeOfCurrent();
        } else if (Shortcut) {
            const TSolveOutcome AsItStands = OutcomeOfCurrent();
            Outcome = Solver.SolveWithout(Cell.Col, Cell.Row, Level, AsItStands);
        } else {
            Outcome = SolveWithout(Cell);
        }
        if (Outcome.Solved) Rated.push_back({Cell, Outcome.Level});
    }
    return Rated;
}

TSolveOutcome THoleScan::SolveWithout(TCellName Cell) {
    TGrid& Current = Grids.Current;
    const std::int8_t Kept = Current(Cell.Col, Cell.Row);
    Current(Cell.Col, Cell.Row) = EmptyCell;
    TSolveOutcome Outcome;
    Outcome.Solved = Solver.Solve(Level, Outcome.Level);
    Current(Cell.Col, Cell.Row) = Kept;
    return Outcome;
}

TSolveOutcome THoleScan::OutcomeOfCurrent() {
    if (!Known) {
        Known.emplace();
        Known->Solved = Solver.Solve(Level, Known->Level);
    }
    return *Known;
}

}  // namespace gridlark
