// ExplainNextStep: the next step the hint's ladder takes on a board, and how it is found, for a
// hint that teaches the technique instead of only revealing a digit.
#pragma once

#include <optional>
#include <vector>

#include "Deductions.h"
#include "Grid.h"
#include "SubsetTables.h"

namespace gridlark {

/// A step explained: the deductions that lead to a single, and the single.
struct TExplainedStep {
    /// The deductions of the elimination rungs (pointing and above) that the single rests on,
    /// directly or through one another, in the order the ladder made them, each on the
    /// candidates left by those before it (those left out never clear a candidate a kept one
    /// rests on, so each still holds without them). The first is always one of the first
    /// elimination rung's run: the first the single rests on, or the very first deduction of
    /// the run when the single rests on none of them. Empty when the board holds the single as
    /// it stands.
    std::vector<TDeduction> Eliminations;
    /// False when the single rests on no deduction of the first elimination run: the first of
    /// Eliminations is then only the step the ladder found first.
    bool FirstNeeded = true;
    /// The single that solves the cell: Step NakedSingleScan (Unit -1) or HiddenSingles (with
    /// its Unit and the other candidates of the cell in Removed); Cells holds the cell and
    /// Digits its digit.
    TDeduction Single;
    /// The cell solved (Row * 9 + Col) and its digit N (0..8), the solution's.
    int Cell = -1;
    int N = -1;

    int Col() const { return Cell % 9; }
    int Row() const { return Cell / 9; }
    /// The step the ladder finds first: the first elimination, or the single when there is none.
    const TDeduction& First() const { return Eliminations.empty() ? Single : Eliminations.front(); }
};

/// The next step of the ladder of Level on Current (givens and entered digits, all taken to be
/// right), the simplest there is, found as the hint's ladder finds it (TLogicSolver::FindHint,
/// with the same work grid: Solution): a naked single of the board, the first in cell order;
/// else the first rung of Level that clears something, in ladder order, run whole; a hidden
/// single ends the step at the run's first one; after an elimination run, again from a naked
/// single, until a cell is left with one candidate or a hidden single is found. The cell is
/// one that FindHint(Level) leaves single, and so one the hint of Level may reveal.
/// Nothing when the ladder of Level is stuck on the board, or when Solution is not complete or
/// holds another digit in the cell. Tables as for the solver.
std::optional<TExplainedStep> ExplainNextStep(const TGrid& Current, const TGrid& Solution, TDifficulty Level,
                                              const TSubsetTables& Tables);

}  // namespace gridlark
