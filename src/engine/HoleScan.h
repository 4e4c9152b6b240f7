// THoleScan: the scan step of the generator's search. It rates the grid with each cell of a
// list emptied alone, exactly as TLogicSolver::Solve would, and spares the solver what the
// outcome of the grid as it stands already tells.
//
// When the solver's first naked-single passes, before any other rung, put the emptied cell's
// digit back, its run goes on as on the grid with the cell filled: the naked singles reach
// the same cells in any order, since each places the complete grid's digit, and the refilled
// cell keeps a single flag that none of its peers shares, which no rung reads or clears
// otherwise than a given's empty mask. Such a cell therefore gets the outcome of the grid as
// it stands, provided the solver starts both runs at the same level. A cell whose row, column
// and box hold the eight other digits is put back by the first pass, so it needs no solver run
// at all; for the others TLogicSolver::SolveWithout stops as soon as the cell is back. This
// needs a grid that agrees with some complete valid grid, as the generator's grids (the
// complete grid with holes) always do.
#pragma once

#include <optional>
#include <vector>

#include "GridGenerator.h"

namespace gridlark {

/// A cell whose emptying alone leaves a grid the solver finishes, with the level it reported.
struct TRatedCell {
    TCellName Cell;
    TDifficulty Level;
};

class THoleScan {
public:
    /// A scan of Grids.Current, which must agree with a complete valid grid, with the solver at
    /// Level. Known, when given, is the outcome of Solve(Level) on Current as it stands;
    /// otherwise one solver run finds it when it is first needed.
    THoleScan(TGridState& Grids, TLogicSolver& Solver, TDifficulty Level, std::optional<TSolveOutcome> Known)
        : Grids(Grids), Solver(Solver), Level(Level), Known(Known) {}

    /// The cells of List (each filled in Current) whose emptying alone leaves a grid that
    /// Solve(Level) finishes, in list order, each with the level reported. Current is as it was
    /// on return, and Solution holds the solver's work on the last cell of List, as though
    /// every cell had been given to the solver.
    std::vector<TRatedCell> Run(const std::vector<TCellName>& List);

private:
    /// Solve(Level) on Current (whose start is Base) with the cell emptied, run to its end.
    TSolveOutcome SolveInFull(const TSolveStart& Base, TCellName Cell);
    TSolveOutcome OutcomeOfCurrent(const TSolveStart& Base);

    TGridState& Grids;
    TLogicSolver& Solver;
    TDifficulty Level;
    std::optional<TSolveOutcome> Known;
};

}  // namespace gridlark
