// ExplainNextStep: the shortest lesson that places a digit on a board, for a hint that teaches
// the technique instead of only revealing a digit.
#pragma once

#include <optional>
#include <vector>

#include "Deductions.h"
#include "Grid.h"
#include "SubsetTables.h"

namespace gridlark {

/// A lesson: the deductions that leave a single, and the single.
struct TExplainedStep {
    /// The eliminations (pointing and above) the single needs, in an order in which each holds
    /// on the board's candidates less what those before it removed. None can be left out with
    /// the single still standing. Removed lists every candidate a deduction clears at its place
    /// in that order. Empty when the board holds the single as it stands.
    std::vector<TDeduction> Eliminations;
    /// The single that solves the cell: Step NakedSingleScan (Unit -1) or HiddenSingles (with
    /// its Unit and the other candidates of the cell in Removed); Cells holds the cell and
    /// Digits its digit.
    TDeduction Single;
    /// The cell solved (Row * 9 + Col) and its digit N (0..8), the solution's.
    int Cell = -1;
    int N = -1;

    int Col() const { return Cell % 9; }
    int Row() const { return Cell / 9; }
    /// What the player looks at first: the first elimination, or the single when there is none.
    const TDeduction& First() const { return Eliminations.empty() ? Single : Eliminations.front(); }
};

/// How hard a technique is to see, from the naked single (0) up: hidden single, pointing,
/// claiming, a subset of cells with one and the same candidates (IdenticalSubsets), any other
/// naked subset, X-wing (6). The ladder's levels in the ladder's order.
int TeachingRank(TSolveStep Step);

/// The hardest technique of a lesson, as TeachingRank gives it.
int HardestRank(const TExplainedStep& Step);

/// The lesson for the next digit on Current (givens and entered digits, all taken to be right),
/// using every technique of the ladder whatever the level of the game: among the lessons that
/// end in a single, one whose hardest technique is the simplest there is; among those, one with
/// the fewest deductions (the fewest there are whenever two suffice; a longer one is still cut
/// down until no deduction can be left out); a naked single before a hidden one, then the first
/// found. Subsets look at the cells empty on Current.
/// Nothing when no technique of the ladder makes progress on the board, when Solution is no
/// solution of Current (IsSolutionOf), or when the digit found is not Solution's. Tables as for
/// the solver.
std::optional<TExplainedStep> ExplainNextStep(const TGrid& Current, const TGrid& Solution, const TSubsetTables& Tables);

/// The first pencil mark the lesson relies on that the player's Marks lack: going through the
/// lesson's deductions in order, then its single, the digits a deduction uses in its own cells
/// (a subset's candidates there, the digit of a pointing, a claiming, an X-wing or a single) as
/// the board's candidates hold them at that point, in each of those cells that has any mark.
/// Cells the lesson does not look at, and cells without marks, are never named. Nothing when
/// every mark the lesson relies on is there. Current is the board Step was explained on.
std::optional<TRemoval> FirstMissingMark(const TExplainedStep& Step, const TGrid& Current, const TCandidateCube& Marks);

}  // namespace gridlark
