#include "ExplainStep.h"

#include <algorithm>
#include <array>

#include "LogicSolver.h"
#include "Techniques.h"

namespace gridlark {

namespace {

/// Runs Step on Cube as the ladder does, every deduction going to Sink; true when it cleared
/// something.
bool RunRung(TSolveStep Step, TCandidateMasks& Cube, const TWorkGrid& Work, const TSubsetTables& Tables,
             TDeductionSink& Sink) {
    switch (Step) {
        case TSolveStep::HiddenSingles: return HiddenSingles(Cube, nullptr, &Sink);
        case TSolveStep::PointingReduction: return PointingReduction(Cube, &Sink);
        case TSolveStep::ClaimingReduction: return ClaimingReduction(Cube, &Sink);
        case TSolveStep::NakedSubsets: return NakedSubsets(Cube, Work, Tables, nullptr, &Sink);
        case TSolveStep::XWing: return XWing(Cube, &Sink);
        case TSolveStep::IdenticalSubsets: return IdenticalSubsets(Cube, nullptr, &Sink);
        case TSolveStep::NakedSingleScan: break;
    }
    return false;
}

/// A naked single of Cube at Cell.
TDeduction NakedSingle(int Cell, const TCandidateMasks& Cube) {
    TDeduction Single;
    Single.Step = TSolveStep::NakedSingleScan;
    Single.Cells = {Cell};
    Single.Digits = Cube.Mask[Cell];
    return Single;
}

/// The first naked single of Cube among the empty cells of Board, in cell order, or -1.
int FirstNakedSingle(const TWorkGrid& Board, const TCandidateMasks& Cube) {
    for (int Cell = 0; Cell < 81; ++Cell)
        if (Board.IsEmpty(Cell) && DigitCount(Cube.Mask[Cell]) == 1) return Cell;
    return -1;
}

bool InUnit(int Cell, int Unit) { return Units.UnitsOfCell[Cell][Unit / 9] == Unit; }

using TFlags = std::array<TDigitMask, 81>;

/// The candidates whose absence a deduction rests on: any other candidate of a naked single's
/// cell or of a subset's cells; the digit in the rest of a hidden single's unit, of a pointing's
/// box outside its line, of a claiming's line outside its box, of an X-wing's lines outside its
/// corners. Adds them to Needed.
void AddPremises(const TDeduction& Found, TFlags& Needed) {
    const auto IsOwnCell = [&Found](int Cell) {
        return std::find(Found.Cells.begin(), Found.Cells.end(), Cell) != Found.Cells.end();
    };
    const auto Others = static_cast<TDigitMask>(AllDigits & ~Found.Digits);
    switch (Found.Step) {
        case TSolveStep::NakedSingleScan:
        case TSolveStep::NakedSubsets:
        case TSolveStep::IdenticalSubsets:
            for (int Cell : Found.Cells) Needed[Cell] |= Others;
            break;
        case TSolveStep::HiddenSingles:
            for (int Cell : Units.Cells[Found.Unit])
                if (!IsOwnCell(Cell)) Needed[Cell] |= Found.Digits;
            break;
        case TSolveStep::PointingReduction:
        case TSolveStep::ClaimingReduction:
            for (int Cell : Units.Cells[Found.Unit])
                if (!InUnit(Cell, Found.Across)) Needed[Cell] |= Found.Digits;
            break;
        case TSolveStep::XWing:
            for (int Line : Found.Lines)
                for (int Cell : Units.Cells[Line])
                    if (!IsOwnCell(Cell)) Needed[Cell] |= Found.Digits;
            break;
    }
}

/// True when Found cleared a candidate of Needed.
bool Clears(const TDeduction& Found, const TFlags& Needed) {
    return std::any_of(Found.Removed.begin(), Found.Removed.end(), [&Needed](const TRemoval& Removal) {
        return (Needed[Removal.Cell] & DigitBit(Removal.N)) != 0;
    });
}

/// Which deductions of Chain the single Single rests on, directly or through another of them:
/// going back from the single, a deduction counts when it cleared a candidate whose absence the
/// single, or a later deduction that counts, rests on.
std::vector<bool> NeededBy(const TDeduction& Single, const std::vector<TDeduction>& Chain) {
    TFlags Needed{};
    AddPremises(Single, Needed);
    std::vector<bool> Keep(Chain.size(), false);
    for (std::size_t I = Chain.size(); I-- > 0;) {
        if (!Clears(Chain[I], Needed)) continue;
        Keep[I] = true;
        AddPremises(Chain[I], Needed);
    }
    return Keep;
}

bool IsComplete(const TGrid& Grid) {
    for (int Col = 0; Col < 9; ++Col)
        for (int Row = 0; Row < 9; ++Row)
            if (Grid.IsEmpty(Col, Row)) return false;
    return true;
}

}  // namespace

std::optional<TExplainedStep> ExplainNextStep(const TGrid& Current, const TGrid& Solution, TDifficulty Level,
                                              const TSubsetTables& Tables) {
    if (!IsComplete(Solution)) return std::nullopt;
    const TWorkGrid Board(Current);
    TCandidateMasks Cube = Board.Candidates();
    // The rungs see the work grid the hint's ladder gives them: the solution.
    const TWorkGrid Work(Solution);

    // The ladder as the hint runs it: a naked single first, else the first rung of Level that
    // clears something, run whole; until a run leaves a single. Chain gathers the deductions of
    // the elimination runs, the first run's FirstRun of them first.
    std::vector<TDeduction> Chain;
    std::size_t FirstRun = 0;
    TExplainedStep Step;
    for (;;) {
        if (const int Cell = FirstNakedSingle(Board, Cube); Cell >= 0) {
            Step.Single = NakedSingle(Cell, Cube);
            break;
        }
        TDeductionList Made;
        TSolveStep Fired = TSolveStep::NakedSingleScan;
        for (const TLadderRung& Rung : LadderRungs) {
            if (Rung.From > Level || !RunRung(Rung.Step, Cube, Work, Tables, Made)) continue;
            Fired = Rung.Step;
            break;
        }
        if (Fired == TSolveStep::NakedSingleScan) return std::nullopt;
        if (Fired == TSolveStep::HiddenSingles) {
            // The run's first reduction is a hidden single of the cube as it stood.
            Step.Single = Made.Found().front();
            break;
        }
        Chain.insert(Chain.end(), Made.Found().begin(), Made.Found().end());
        if (FirstRun == 0) FirstRun = Chain.size();
    }
    Step.Cell = Step.Single.Cells.front();
    Step.N = LowestDigit(Step.Single.Digits);
    if (Solution(Step.Col(), Step.Row()) != Step.N) return std::nullopt;

    // Only the deductions the single rests on are kept, and the first of the first run, which
    // is the step the ladder found first, also when the single rests on no deduction of its run.
    std::vector<bool> Keep = NeededBy(Step.Single, Chain);
    const auto FirstRunEnd = Keep.begin() + static_cast<std::ptrdiff_t>(FirstRun);
    Step.FirstNeeded = FirstRun == 0 || std::find(Keep.begin(), FirstRunEnd, true) != FirstRunEnd;
    if (!Step.FirstNeeded) Keep[0] = true;
    for (std::size_t I = 0; I < Chain.size(); ++I)
        if (Keep[I]) Step.Eliminations.push_back(std::move(Chain[I]));
    return Step;
}

}  // namespace gridlark
