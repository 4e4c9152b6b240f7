/*
 * Rates a grid by solving it as a person would: naked singles first, then the rungs of the
 * technique ladder up to a level, widening that level each time the grid sticks. Run does the work
 * behind Solve, SolveFrom and SolveWithout, and every run ends by copying its work grid into
 * Grids.Solution. TryRungs is shared by Run and FindHint and reports the first rung that changed
 * the cube. FindHint takes candidates from Current but its work grid from Solution, the grid each
 * run writes.
 */
#include "LogicSolver.h"

#include <algorithm>
#include <array>
#include <bit>

#include "Techniques.h"

namespace gridlark {

void TLogicSolver::BuildCandidates(TCandidateMasks& Cube) const { Cube = TWorkGrid(Grids.Current).Candidates(); }

bool TLogicSolver::EliminateFromPeers(TCandidateMasks& Cube, int Col, int Row, int N) {
    bool Changed = false;
    for (std::uint8_t Peer : Units.Peers[CellIndex(Col, Row)]) Changed |= Cube.Clear(Peer, DigitBit(N));
    return Changed;
}

int TLogicSolver::FilledInRow(int Row) const {
    int Count = 0;
    for (int Col = 0; Col < 9; ++Col) Count += !Grids.Solution.IsEmpty(Col, Row);
    return Count;
}

int TLogicSolver::FilledInCol(int Col) const {
    int Count = 0;
    for (int Row = 0; Row < 9; ++Row) Count += !Grids.Solution.IsEmpty(Col, Row);
    return Count;
}

int TLogicSolver::FilledInBox(int Col, int Row) const {
    const int Box = BoxOf(Col, Row);
    int Count = 0;
    for (int P = 0; P < 9; ++P) Count += !Grids.Solution.IsEmpty(BoxCol(Box) + P % 3, BoxRow(Box) + P / 3);
    return Count;
}

// A box with fewer than two filled cells starts at Hard whatever the count; otherwise more than 40
// empty cells start at Easy. For example, 45 empty with fewest 3 gives Easy, 30 empty with fewest
// 1 gives Hard, and 30 empty with fewest 3 gives VeryEasy.
TDifficulty TLogicSolver::StartLevel(int EmptyCells, int FewestInABox) {
    return FewestInABox < 2 ? Hard : EmptyCells > 40 ? Easy : VeryEasy;
}

// Rungs run in ladder order, skipping those above Level, and the first that clears a candidate
// ends the call, so after any change the cheaper rungs get the next turn. The result is that
// rung's step, or NakedSingleScan when no rung changed the cube.
TSolveStep TLogicSolver::TryRungs(TCandidateMasks& Cube, const TWorkGrid& Work, TDifficulty Level, TRungMemory& Memory,
                                  TDifficulty VainBelow, TCellSet* Reduced) {
    for (const TLadderRung& Rung : LadderRungs) {
        if (Rung.From > Level) continue;
        bool Changed = false;
        if (Rung.From < VainBelow) {
            // Every rung is a function of the cube and the work grid alone (the memory only
            // spares work), so on both unchanged it clears nothing again.
            Trace(Rung.Step, false, Level, Work, Cube);
            continue;
        }
        switch (Rung.Step) {
            case TSolveStep::HiddenSingles: Changed = HiddenSingles(Cube, Reduced, Sink); break;
            case TSolveStep::PointingReduction: Changed = PointingReduction(Cube, Sink); break;
            case TSolveStep::ClaimingReduction: Changed = ClaimingReduction(Cube, Sink); break;
            case TSolveStep::NakedSubsets: Changed = NakedSubsets(Cube, Work, Tables, &Memory.Naked, Sink); break;
            case TSolveStep::XWing: Changed = XWing(Cube, Sink); break;
            case TSolveStep::IdenticalSubsets: Changed = IdenticalSubsets(Cube, &Memory.Identical, Sink); break;
            case TSolveStep::NakedSingleScan: break;
        }
        Trace(Rung.Step, Changed, Level, Work, Cube);
        if (Changed) return Rung.Step;
    }
    return TSolveStep::NakedSingleScan;
}

bool TLogicSolver::Solve(TDifficulty MaxLevel, TDifficulty& Level) {
    return Run(TSolveStart(Grids.Current), MaxLevel, Level, -1) == TRunEnd::Solved;
}

TSolveOutcome TLogicSolver::SolveFrom(const TSolveStart& Start, TDifficulty MaxLevel) {
    TSolveOutcome Outcome;
    Outcome.Solved = Run(Start, MaxLevel, Outcome.Level, -1) == TRunEnd::Solved;
    return Outcome;
}

// Refilled means the first single passes put Cell back, so the run would have gone on as on the
// grid as it stands, and AsItStands is returned unchanged.
TSolveOutcome TLogicSolver::SolveWithout(const TSolveStart& Start, int Cell, TDifficulty MaxLevel, TSolveOutcome AsItStands) {
    TSolveOutcome Outcome;
    const TRunEnd End = Run(Start.Without(Cell), MaxLevel, Outcome.Level, Cell);
    if (End == TRunEnd::Refilled) return AsItStands;
    Outcome.Solved = End == TRunEnd::Solved;
    return Outcome;
}

// Start is taken by value, so the caller's start is left as it was and one TSolveStart can serve
// many runs.
TLogicSolver::TRunEnd TLogicSolver::Run(TSolveStart Start, TDifficulty MaxLevel, TDifficulty& Level, int Watched) {
    TWorkGrid& Work = Start.Work;
    TCandidateMasks& Cube = Start.Cube;
    TSingleScan& Singles = Start.Singles;
    TRungMemory Memory;

    int Empty = Work.EmptyCount();
    int FewestInABox = 9;
    for (int Box = 0; Box < 9; ++Box) FewestInABox = std::min(FewestInABox, Work.FilledInUnit(BoxUnit(Box)));
    Level = StartLevel(Empty, FewestInABox);

    bool Solved = Empty == 0;
    bool FirstPasses = true;  // no rung tried yet
    // The rungs of the levels below VainBelow went through the cube in vain when the last
    // level stuck; until the first rung changes it, they need not run again.
    TDifficulty VainBelow = VeryEasy;
    while (!Solved && Level <= MaxLevel && Level != NotRated) {
        bool Progress;
        do {
            const int Placed = Singles.Scan(Cube, Work);
            Empty -= Placed;
            Progress = Placed > 0;
            Trace(TSolveStep::NakedSingleScan, Progress, Level, Work, Cube);
            // This check holds only before any rung has run; after that, the run with the cell
            // emptied may take a different course from the run on Current.
            if (FirstPasses && Watched >= 0 && !Work.IsEmpty(Watched)) {
                Work.CopyTo(Grids.Solution);
                return TRunEnd::Refilled;
            }
            if (Empty == 0) break;
            if (!Progress) {
                FirstPasses = false;
                TCellSet Reduced;
                const TSolveStep Rung = TryRungs(Cube, Work, Level, Memory, VainBelow, &Reduced);
                // A hidden single changes only the cells it reduces, so only those are handed to
                // the scan; any other rung may leave singles anywhere, so the whole cube is
                // searched.
                if (Rung == TSolveStep::HiddenSingles) {
                    Progress = true;
                    Singles.AddSingles(Reduced);
                } else if (Rung != TSolveStep::NakedSingleScan) {
                    Progress = true;
                    Singles.FindSingles(Cube);
                }
                // The cube may now differ from the one the lower rungs failed on, so none of them
                // is skipped on the next try.
                VainBelow = VeryEasy;
            }
        } while (Progress);
        Solved = Empty == 0;
        // The ladder goes on from where it stuck, one rung wider.
        if (!Solved) {
            // Stuck: no single was left and every rung of Level cleared nothing.
            Level = static_cast<TDifficulty>(Level + 1);
            // Rungs below the new level have just cleared nothing on this same cube, so the next
            // try traces them as unchanged without running them.
            VainBelow = Level;
        }
    }
    // Solution gets the work grid whether the run solved or stuck, so callers see how far it got.
    Work.CopyTo(Grids.Solution);
    return Solved ? TRunEnd::Solved : TRunEnd::Stuck;
}

void TLogicSolver::FindHint(TDifficulty Level, bool StopAfterFirst, TCandidateCube& Cube) {
    TCandidateMasks Masks;
    BuildCandidates(Masks);
    const TWorkGrid Work(Grids.Solution);
    TRungMemory Memory;
    bool Progress = false;
    for (;;) {
        // With StopAfterFirst, the loop ends after the first round that removed a candidate,
        // giving one step of a hint.
        if (Progress && StopAfterFirst) break;
        Progress = false;
        // Singles are not placed: each keeps its candidate and only clears its peers.
        for (int Cell = 0; Cell < 81; ++Cell) {
            // Cells filled in Current are skipped; only empty cells left with one candidate clear
            // that digit from their peers.
            if (!Grids.Current.IsEmpty(ColOf(Cell), RowOf(Cell)) || DigitCount(Masks.Mask[Cell]) != 1) continue;
            Progress |= EliminateFromPeers(Masks, ColOf(Cell), RowOf(Cell), LowestDigit(Masks.Mask[Cell]));
        }
        Trace(TSolveStep::NakedSingleScan, Progress, Level, Work, Masks);
        if (!Progress) Progress = TryRungs(Masks, Work, Level, Memory) != TSolveStep::NakedSingleScan;
        if (!Progress) break;
    }
    Cube = Masks.ToCube();
}

}  // namespace gridlark
