// A plain, slow version of the solver's ladder for the tests to hold the fast engine against.
//
// Everything here is written the long way round on the plain grid types: the candidates are a
// TCandidateCube ([col][row][n] flags), the work grid is the Solution grid of the TGridState, and
// every rung runs its loops cell by cell and digit by digit in the order the ladder prescribes.
// Nothing of the fast solver or its techniques is used, so a shared mistake cannot hide.
#pragma once

#include <string>
#include <vector>

#include "engine/GridState.h"
#include "engine/LogicSolver.h"  // only for the TSolveStep names of the trace

namespace gridlark::reference {

/// One step of a solve or a hint, as both ladders report it.
struct TLadderStep {
    TSolveStep Step;
    bool Changed;
    TDifficulty Level;
    TGrid Work;
    TCandidateCube Cube;
};

const char* StepName(TSolveStep Step);

/// The four combination tables of the subset rung, built the long way: every ordered choice of
/// distinct positions is added to a sorted table that ignores repeats. Entries[s - 3] holds the
/// texts of size s.
struct TReferenceSubsetTables {
    std::vector<std::string> Entries[4];
    static const TReferenceSubsetTables& Get();
};

class TReferenceLadder {
public:
    explicit TReferenceLadder(TGridState& Grids) : Grids(Grids) {}

    /// Copies Current into Solution and fills it in with the ladder up to MaxLevel.
    bool Solve(TDifficulty MaxLevel, TDifficulty& Level);
    /// Builds the candidates of Current and runs the ladder over them without placing anything.
    void FindHint(TDifficulty Level, bool StopAfterFirst, TCandidateCube& Cube);

    /// Every step of the following calls is appended to Steps (nullptr: none recorded).
    void SetRecorder(std::vector<TLadderStep>* NewSteps) { Steps = NewSteps; }

    // The pieces of the ladder, public so that a test can poke at one of them on its own.
    bool CanPlace(int Col, int Row, int N) const;
    void BuildCandidates(TCandidateCube& Cube) const;
    static bool EliminateFromPeers(TCandidateCube& Cube, int Col, int Row, int N);
    int FilledInRow(int Row) const;
    int FilledInCol(int Col) const;
    int FilledInBox(int Col, int Row) const;

    static bool HiddenSingles(TCandidateCube& Cube);
    static bool ReduceToSingle(TCandidateCube& Cube, int Col, int Row, int N);
    static bool PointingReduction(TCandidateCube& Cube);
    static bool ClaimingReduction(TCandidateCube& Cube);
    static bool XWing(TCandidateCube& Cube);
    static bool IdenticalSubsets(TCandidateCube& Cube);
    bool NakedSubsets(TCandidateCube& Cube) const;

private:
    /// Rungs 2 to 7 allowed at Level, in ladder order, until one returns true.
    bool TryRungs(TCandidateCube& Cube, TDifficulty Level);
    void Record(TSolveStep Step, bool Changed, TDifficulty Level, const TCandidateCube& Cube) {
        if (Steps) Steps->push_back({Step, Changed, Level, Grids.Solution, Cube});
    }

    TGridState& Grids;
    std::vector<TLadderStep>* Steps = nullptr;
};

}  // namespace gridlark::reference
