// TLogicSolver: solves the current grid the way a person would and rates it by the highest rung
// of the ladder it needed.
//
// The ladder, in order of trial, with the lowest level at which each rung is used:
//   1 naked singles (placement)  0      5 NakedSubsets       4
//   2 HiddenSingles              2      6 XWing              4
//   3 PointingReduction          3      7 IdenticalSubsets   3
//   4 ClaimingReduction          3
#pragma once

#include "Candidates.h"
#include "Deductions.h"
#include "GridState.h"
#include "QuietUnits.h"
#include "SolveStart.h"
#include "SubsetTables.h"

namespace gridlark {

/// The rungs above the naked singles in the order the ladder tries them, each with the lowest
/// level that uses it.
struct TLadderRung {
    TSolveStep Step;
    TDifficulty From;
};
inline constexpr TLadderRung LadderRungs[] = {
    {TSolveStep::HiddenSingles, Medium},   {TSolveStep::PointingReduction, Hard},
    {TSolveStep::ClaimingReduction, Hard}, {TSolveStep::NakedSubsets, VeryHard},
    {TSolveStep::XWing, VeryHard},         {TSolveStep::IdenticalSubsets, Hard},
};

/// Watches a solve or a hint step by step; the tests compare the ladder against a plain
/// version of it with this. Not used in play.
class TSolveTracer {
public:
    virtual ~TSolveTracer() = default;
    /// Called after every naked-single scan and every rung tried. Changed: the scan placed a
    /// digit (in a hint pass: an elimination changed something) or the rung returned true.
    virtual void Step(TSolveStep Step, bool Changed, TDifficulty Level, const TWorkGrid& Work,
                      const TCandidateMasks& Cube) = 0;
};

/// What Solve gives for one grid: whether it was solved, and the level reached.
struct TSolveOutcome {
    bool Solved = false;
    TDifficulty Level = VeryEasy;
};

class TLogicSolver {
public:
    /// Works on Grids in place; Tables must be built (BuildSubsetTables) and outlive the solver.
    TLogicSolver(TGridState& Grids, const TSubsetTables& Tables) : Grids(Grids), Tables(Tables) {}

    /// Copies Current into the work grid (Solution) and fills it in with the ladder, using only
    /// the rungs of levels up to the level in force. Returns true when every cell was filled;
    /// Level is then the grid's rating. When not solved, Level is MaxLevel + 1 (NotRated when
    /// MaxLevel is NotRated) and Solution holds what was deduced. Current, Start and PencilMarks
    /// are never touched. Clashing givens are not detected.
    bool Solve(TDifficulty MaxLevel, TDifficulty& Level);

    /// Solve(MaxLevel) for the grid Start was built from, as though it were Current: Solution
    /// receives the work, Current is not read.
    TSolveOutcome SolveFrom(const TSolveStart& Start, TDifficulty MaxLevel);

    /// SolveFrom(Start.Without(Cell)), for a caller that knows what Solve gives for the grid of
    /// Start as it stands (AsItStands), whose grid agrees with a complete valid grid and starts
    /// the solver at the same level with or without the cell. When the first naked-single
    /// passes, before any other rung, fill the cell back in, the run would go on exactly as on
    /// the grid of Start (see HoleScan.h), so AsItStands is returned there and then, with
    /// Solution holding the work so far.
    TSolveOutcome SolveWithout(const TSolveStart& Start, int Cell, TDifficulty MaxLevel, TSolveOutcome AsItStands);

    /// The candidates of Current: for an empty cell every digit CanPlace allows, none for a
    /// filled cell.
    void BuildCandidates(TCandidateMasks& Cube) const;

    /// Clears N from every other cell of the row, column and box of (Col, Row); true when one of
    /// them had it.
    static bool EliminateFromPeers(TCandidateMasks& Cube, int Col, int Row, int N);

    /// The level a solve starts at for a grid with EmptyCells empty cells whose sparsest box
    /// holds FewestInABox digits: Hard when that box holds fewer than two, else Easy with more
    /// than 40 empty cells, else VeryEasy.
    static TDifficulty StartLevel(int EmptyCells, int FewestInABox);

    /// Filled cells of the work grid (Solution) in a row, a column, the box holding (Col, Row).
    int FilledInRow(int Row) const;
    int FilledInCol(int Col) const;
    int FilledInBox(int Col, int Row) const;

    /// The cells the player could fill next by the logic of Level: builds the candidates of
    /// Current and runs the ladder over them without placing anything, one pass when
    /// StopAfterFirst, else until a pass makes no progress. An empty cell of Current left with
    /// one candidate in Cube is a cell a hint may reveal. Writes no grid.
    void FindHint(TDifficulty Level, bool StopAfterFirst, TCandidateCube& Cube);

    void SetTracer(TSolveTracer* NewTracer) { Tracer = NewTracer; }
    /// Every deduction of rungs 2 to 7 in later Solve, SolveFrom, SolveWithout and FindHint
    /// calls goes to NewSink (nullptr: nowhere). The results are the same either way.
    void SetDeductionSink(TDeductionSink* NewSink) { Sink = NewSink; }

private:
    /// How a run of the ladder ended.
    enum class TRunEnd { Solved, Stuck, Refilled };
    /// Solve from Start (taken by value: it becomes the work), and when Watched is a cell index (not -1), stops with Refilled once the
    /// first naked-single passes fill that cell.
    TRunEnd Run(TSolveStart Start, TDifficulty MaxLevel, TDifficulty& Level, int Watched);
    /// The units each subset rung last went through in vain, kept for one solve or one hint
    /// search so that the next try passes over those still unchanged (see TQuietUnits).
    struct TRungMemory {
        TQuietUnits Naked;
        TQuietUnits Identical;
    };
    /// Tries rungs 2 to 7 allowed at Level, in ladder order, until one returns true, and
    /// returns that rung (NakedSingleScan when none did). Memory must have come only from
    /// earlier calls for the same Cube. A rung that starts below VainBelow is known to clear
    /// nothing in Cube and Work as they stand (it has just gone through them in vain): it is
    /// reported unchanged without being run, as long as no rung before it changed the cube.
    /// When the rung was HiddenSingles and Reduced is given, Reduced receives the cells it
    /// reduced.
    TSolveStep TryRungs(TCandidateMasks& Cube, const TWorkGrid& Work, TDifficulty Level, TRungMemory& Memory,
                        TDifficulty VainBelow = VeryEasy, TCellSet* Reduced = nullptr);
    void Trace(TSolveStep Step, bool Changed, TDifficulty Level, const TWorkGrid& Work, const TCandidateMasks& Cube) {
        if (Tracer) Tracer->Step(Step, Changed, Level, Work, Cube);
    }

    TGridState& Grids;
    const TSubsetTables& Tables;
    TSolveTracer* Tracer = nullptr;
    TDeductionSink* Sink = nullptr;
};

}  // namespace gridlark
