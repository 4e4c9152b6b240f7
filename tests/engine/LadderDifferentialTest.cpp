// Holds the fast ladder (TLogicSolver on masks) against the plain one in ReferenceLadder over
// thousands of grids: every Solve at every MaxLevel and every FindHint at every level must give
// the same results and report the same steps, work grid and candidates one by one.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <sstream>

#include "ReferenceLadder.h"
#include "engine/GridGenerator.h"
#include "engine/LogicSolver.h"
#include "engine/RandomSource.h"
#include "engine/SubsetTables.h"
#include "engine/Techniques.h"

namespace gridlark {
namespace {

using reference::StepName;
using reference::TLadderStep;
using reference::TReferenceLadder;

/// Records the fast solver's steps in the reference's form.
class TStepRecorder final : public TSolveTracer {
public:
    void Step(TSolveStep Step, bool Changed, TDifficulty Level, const TWorkGrid& Work,
              const TCandidateMasks& Cube) override {
        TLadderStep Recorded{Step, Changed, Level, TGrid(), Cube.ToCube()};
        Work.CopyTo(Recorded.Work);
        Steps.push_back(Recorded);
    }
    std::vector<TLadderStep> Steps;
};

/// One grid to compare on: the board, and a complete grid to serve as the solution in play.
struct TLadderCase {
    std::string Name;
    TGrid Current;
    TGrid Complete;
};

std::string CandidatesText(const TCandidateCube& Cube, int Col, int Row) {
    std::string Text = "{";
    for (int N = 0; N < 9; ++N)
        if (Cube(Col, Row, N)) Text += static_cast<char>('1' + N);
    return Text + "}";
}

std::string DigitText(std::int8_t Value) { return Value == EmptyCell ? "_" : std::string(1, static_cast<char>('1' + Value)); }

/// What differs between two steps, cell by cell (the first few cells), or "" when they agree.
std::string StepDifference(const TLadderStep& Fast, const TLadderStep& Ref) {
    std::ostringstream Out;
    if (Fast.Step != Ref.Step) Out << " step fast " << StepName(Fast.Step) << " reference " << StepName(Ref.Step) << ";";
    if (Fast.Changed != Ref.Changed) Out << " changed fast " << Fast.Changed << " reference " << Ref.Changed << ";";
    if (Fast.Level != Ref.Level) Out << " level fast " << int(Fast.Level) << " reference " << int(Ref.Level) << ";";
    int Shown = 0;
    for (int Row = 0; Row < 9; ++Row)
        for (int Col = 0; Col < 9; ++Col) {
            const bool WorkDiffers = Fast.Work(Col, Row) != Ref.Work(Col, Row);
            const bool CubeDiffers = Fast.Cube.Flags[Col][Row] != Ref.Cube.Flags[Col][Row];
            if (!WorkDiffers && !CubeDiffers) continue;
            if (++Shown > 6) {
                Out << " ...";
                return Out.str();
            }
            Out << " (" << Col << "," << Row << ")";
            if (WorkDiffers) Out << " work fast " << DigitText(Fast.Work(Col, Row)) << " reference " << DigitText(Ref.Work(Col, Row));
            if (CubeDiffers) Out << " cube fast " << CandidatesText(Fast.Cube, Col, Row) << " reference " << CandidatesText(Ref.Cube, Col, Row);
            Out << ";";
        }
    return Out.str();
}

/// The first step at which two traces part, or "" when they are equal.
std::string TraceDifference(const std::vector<TLadderStep>& Fast, const std::vector<TLadderStep>& Ref) {
    const std::size_t Common = std::min(Fast.size(), Ref.size());
    for (std::size_t I = 0; I < Common; ++I) {
        const std::string Diff = StepDifference(Fast[I], Ref[I]);
        if (!Diff.empty())
            return "first difference at step " + std::to_string(I) + " (" + StepName(Ref[I].Step) + " at level " +
                   std::to_string(int(Ref[I].Level)) + "):" + Diff;
    }
    if (Fast.size() != Ref.size()) {
        const auto& Longer = Fast.size() > Ref.size() ? Fast : Ref;
        return "fast made " + std::to_string(Fast.size()) + " steps, reference " + std::to_string(Ref.size()) +
               "; the first extra one is " + StepName(Longer[Common].Step) + " on the " +
               (Fast.size() > Ref.size() ? "fast" : "reference") + " side";
    }
    return "";
}

/// Both ladders on their own grid states, and the tallies of what was compared.
class TLadderComparison {
public:
    TLadderComparison() : Fast(FastGrids, Tables), Reference(RefGrids) {
        BuildSubsetTables(Tables);
        Fast.SetTracer(&FastSteps);
        Reference.SetRecorder(&RefSteps);
    }

    /// Every Solve and FindHint of one case; failures are collected, the first few kept.
    void Check(const TLadderCase& Case, TSeededRandom& Random) {
        ++Grids;
        for (int Max = VeryEasy; Max <= NotRated; ++Max) CompareSolve(Case, static_cast<TDifficulty>(Max));

        // The solution in play is complete; an incomplete one makes NakedSubsets read it: the
        // board itself, and the complete grid with holes of its own (some under givens).
        TGrid Holed = Case.Complete;
        for (int Col = 0; Col < 9; ++Col)
            for (int Row = 0; Row < 9; ++Row)
                if (Random.Random(2) == 0) Holed(Col, Row) = EmptyCell;
        const std::pair<const char*, const TGrid*> Solutions[] = {
            {"complete", &Case.Complete}, {"the board", &Case.Current}, {"holed", &Holed}};
        for (const auto& [SolutionName, Solution] : Solutions)
            for (int Level = VeryEasy; Level <= NotRated; ++Level)
                for (const bool Stop : {true, false})
                    CompareHint(Case, SolutionName, *Solution, static_cast<TDifficulty>(Level), Stop);
    }

    void Report(const char* What) const {
        std::cout << "[ladder] " << What << ": " << Grids << " grids, " << Calls << " calls, " << StepsCompared
                  << " steps compared; steps that changed something:";
        for (int S = 0; S < 7; ++S) std::cout << " " << StepName(static_cast<TSolveStep>(S)) << " " << Effective[S];
        std::cout << "\n";
    }

    /// Steps of each kind that changed something, so a test can tell its grids reach every rung.
    long EffectiveSteps(TSolveStep Step) const { return Effective[static_cast<int>(Step)]; }

    int Grids = 0;
    long Calls = 0;
    long StepsCompared = 0;
    int Failures = 0;

private:
    void Tally() {
        StepsCompared += static_cast<long>(RefSteps.size());
        for (const TLadderStep& Step : RefSteps) Effective[static_cast<int>(Step.Step)] += Step.Changed;
    }

    void Fail(const TLadderCase& Case, const std::string& Call, const std::string& What) {
        // Every grid that fails counts; only the first few are spelt out.
        if (++Failures <= 5)
            ADD_FAILURE() << Case.Name << "\n  grid " << GridToString(Case.Current) << "\n  " << Call << ": " << What;
    }

    void Prepare(TGridState& Grids, const TLadderCase& Case, const TGrid& Solution) {
        Grids.Current = Case.Current;
        Grids.Start = Case.Current;
        Grids.Solution = Solution;
        Grids.Backup = Case.Complete;
        // Pencil marks that neither ladder may read or write.
        for (int Col = 0; Col < 9; ++Col)
            for (int Row = 0; Row < 9; ++Row)
                for (int N = 0; N < 9; ++N) Grids.PencilMarks(Col, Row, N) = (Col + Row + N) % 3 == 0;
    }

    /// The grids a call must leave alone, unchanged since Prepare.
    static bool Untouched(const TGridState& Grids, const TLadderCase& Case) {
        TGridState Expected;
        for (int Col = 0; Col < 9; ++Col)
            for (int Row = 0; Row < 9; ++Row)
                for (int N = 0; N < 9; ++N) Expected.PencilMarks(Col, Row, N) = (Col + Row + N) % 3 == 0;
        return Grids.Current == Case.Current && Grids.Start == Case.Current && Grids.Backup == Case.Complete &&
               Grids.PencilMarks == Expected.PencilMarks;
    }

    void CompareSolve(const TLadderCase& Case, TDifficulty MaxLevel) {
        Prepare(FastGrids, Case, Case.Complete);
        Prepare(RefGrids, Case, Case.Complete);
        FastSteps.Steps.clear();
        RefSteps.clear();
        TDifficulty FastLevel = NotRated, RefLevel = NotRated;
        const bool FastSolved = Fast.Solve(MaxLevel, FastLevel);
        const bool RefSolved = Reference.Solve(MaxLevel, RefLevel);
        ++Calls;
        Tally();

        const std::string Call = "Solve(" + std::to_string(int(MaxLevel)) + ")";
        std::string What;
        if (FastSolved != RefSolved || FastLevel != RefLevel)
            What += "fast gives (" + std::to_string(FastSolved) + ", level " + std::to_string(int(FastLevel)) +
                    "), reference (" + std::to_string(RefSolved) + ", level " + std::to_string(int(RefLevel)) + "); ";
        if (FastGrids.Solution != RefGrids.Solution)
            What += "work grid fast " + SolutionToString(FastGrids.Solution) + " reference " +
                    SolutionToString(RefGrids.Solution) + "; ";
        if (!Untouched(FastGrids, Case)) What += "the fast solver wrote a grid other than Solution; ";
        What += TraceDifference(FastSteps.Steps, RefSteps);
        if (!What.empty()) Fail(Case, Call, What);
    }

    void CompareHint(const TLadderCase& Case, const char* SolutionName, const TGrid& Solution, TDifficulty Level,
                     bool StopAfterFirst) {
        Prepare(FastGrids, Case, Solution);
        Prepare(RefGrids, Case, Solution);
        FastSteps.Steps.clear();
        RefSteps.clear();
        // Both must overwrite every flag of the cube they are handed.
        TCandidateCube FastCube, RefCube;
        FastCube.Fill(7);
        RefCube.Fill(7);
        Fast.FindHint(Level, StopAfterFirst, FastCube);
        Reference.FindHint(Level, StopAfterFirst, RefCube);
        ++Calls;
        Tally();

        const std::string Call = std::string("FindHint(") + std::to_string(int(Level)) + ", " +
                                 (StopAfterFirst ? "true" : "false") + ") with the " + SolutionName +
                                 " solution " + SolutionToString(Solution);
        std::string What;
        if (FastCube != RefCube) {
            TLadderStep A{TSolveStep::NakedSingleScan, false, Level, Solution, FastCube};
            TLadderStep B{TSolveStep::NakedSingleScan, false, Level, Solution, RefCube};
            What += "cube differs:" + StepDifference(A, B) + " ";
        }
        if (!Untouched(FastGrids, Case) || FastGrids.Solution != Solution) What += "the fast hint wrote a grid; ";
        What += TraceDifference(FastSteps.Steps, RefSteps);
        if (!What.empty()) Fail(Case, Call, What);
    }

    TSubsetTables Tables;
    TGridState FastGrids;
    TGridState RefGrids;
    TLogicSolver Fast;
    TReferenceLadder Reference;
    TStepRecorder FastSteps;
    std::vector<TLadderStep> RefSteps;
    std::array<long, 7> Effective{};
};

/// A random complete grid: cells in scan order, digits in random order, backtracking.
bool FillFrom(TGrid& Grid, int Cell, TSeededRandom& Random) {
    if (Cell == 81) return true;
    const int Col = Cell % 9, Row = Cell / 9;
    int Digits[9] = {0, 1, 2, 3, 4, 5, 6, 7, 8};
    for (int I = 8; I > 0; --I) std::swap(Digits[I], Digits[Random.Random(I + 1)]);
    for (int N : Digits) {
        bool Free = true;
        for (int I = 0; I < 9 && Free; ++I)
            Free = Grid(I, Row) != N && Grid(Col, I) != N && Grid((Col / 3) * 3 + I % 3, (Row / 3) * 3 + I / 3) != N;
        if (!Free) continue;
        Grid(Col, Row) = static_cast<std::int8_t>(N);
        if (FillFrom(Grid, Cell + 1, Random)) return true;
        Grid(Col, Row) = EmptyCell;
    }
    return false;
}

TGrid RandomFullGrid(TSeededRandom& Random) {
    TGrid Grid;
    FillFrom(Grid, 0, Random);
    return Grid;
}

/// The 81 cells in random order.
std::vector<int> ShuffledCells(TSeededRandom& Random) {
    std::vector<int> Cells(81);
    for (int I = 0; I < 81; ++I) Cells[I] = I;
    for (int I = 80; I > 0; --I) std::swap(Cells[I], Cells[Random.Random(I + 1)]);
    return Cells;
}

TGrid Dig(const TGrid& Full, const std::vector<int>& Order, int Holes) {
    TGrid Grid = Full;
    for (int I = 0; I < Holes; ++I) Grid(Order[I] % 9, Order[I] / 9) = EmptyCell;
    return Grid;
}

int EmptyCells(const TGrid& Grid) {
    int Count = 0;
    for (int Col = 0; Col < 9; ++Col)
        for (int Row = 0; Row < 9; ++Row) Count += Grid.IsEmpty(Col, Row);
    return Count;
}

/// Compares every case; with ReachEveryRung the cases must also have made every rung change
/// something at least once, so that the comparison does not go quietly hollow.
void CheckAll(const char* What, const std::vector<TLadderCase>& Cases, std::uint64_t Seed, bool ReachEveryRung = false) {
    TLadderComparison Comparison;
    TSeededRandom Random(Seed);
    for (const TLadderCase& Case : Cases) Comparison.Check(Case, Random);
    Comparison.Report(What);
    EXPECT_EQ(Comparison.Failures, 0) << What << ": grids on which the two ladders part";
    if (!ReachEveryRung) return;
    for (int S = 0; S < 7; ++S) {
        EXPECT_GT(Comparison.EffectiveSteps(static_cast<TSolveStep>(S)), 0)
            << What << " never made " << StepName(static_cast<TSolveStep>(S)) << " change anything";
    }
}

TEST(LadderReference, CombinationTablesAgreeWithTheEngine) {
    TSubsetTables Tables;
    BuildSubsetTables(Tables);
    const auto& Reference = reference::TReferenceSubsetTables::Get();
    const std::size_t Sizes[] = {84, 126, 126, 84};
    for (int Size = 3; Size <= 6; ++Size) {
        SCOPED_TRACE("size " + std::to_string(Size));
        EXPECT_EQ(Reference.Entries[Size - 3].size(), Sizes[Size - 3]);
        EXPECT_EQ(Reference.Entries[Size - 3], Tables.Table(Size));
    }
}

TEST(LadderDifferential, DugGridsAtEveryEmptyCount) {
    // Each full grid is dug along one random order to every count of empty cells 0..81.
    std::vector<TLadderCase> Cases;
    TSeededRandom Random(0x5EED0001);
    for (int G = 0; G < 30; ++G) {
        const TGrid Full = RandomFullGrid(Random);
        const std::vector<int> Order = ShuffledCells(Random);
        for (int Holes = 0; Holes <= 81; ++Holes)
            Cases.push_back({"full grid " + std::to_string(G) + " dug to " + std::to_string(Holes) + " empty cells",
                             Dig(Full, Order, Holes), Full});
    }
    CheckAll("dug grids", Cases, 1, true);
}

TEST(LadderDifferential, GridsWithASparseBox) {
    // A grid that would otherwise start low, with one box cut down to one given or none.
    std::vector<TLadderCase> Cases;
    TSeededRandom Random(0x5EED0002);
    for (int G = 0; G < 160; ++G) {
        const TGrid Full = RandomFullGrid(Random);
        TGrid Grid = Dig(Full, ShuffledCells(Random), 24 + Random.Random(24));
        const int Box = Random.Random(9);
        const int Keep = Random.Random(2);  // 0 or 1 given left in the box
        const int Kept = Random.Random(9);
        for (int P = 0; P < 9; ++P) {
            const int Col = BoxCol(Box) + P % 3, Row = BoxRow(Box) + P / 3;
            Grid(Col, Row) = Keep == 1 && P == Kept ? Full(Col, Row) : EmptyCell;
        }
        Cases.push_back({"sparse box " + std::to_string(Box) + " with " + std::to_string(Keep) + " given, case " +
                             std::to_string(G),
                         Grid, Full});
    }
    CheckAll("sparse boxes", Cases, 2);
}

TEST(LadderDifferential, GridsWithClashingGivens) {
    // A dug grid in which one or two givens repeat a digit of their row, column or box.
    std::vector<TLadderCase> Cases;
    TSeededRandom Random(0x5EED0003);
    for (int G = 0; G < 200; ++G) {
        const TGrid Full = RandomFullGrid(Random);
        TGrid Grid = Dig(Full, ShuffledCells(Random), 20 + Random.Random(40));
        const int Clashes = 1 + Random.Random(2);
        for (int C = 0; C < Clashes; ++C) {
            const int Col = Random.Random(9), Row = Random.Random(9);
            // Copy the digit of a random peer (row, column or box) into the cell.
            int PeerCol = Col, PeerRow = Row;
            while (PeerCol == Col && PeerRow == Row) {
                switch (Random.Random(3)) {
                    case 0: PeerCol = Random.Random(9); break;
                    case 1: PeerRow = Random.Random(9); break;
                    default:
                        PeerCol = (Col / 3) * 3 + Random.Random(3);
                        PeerRow = (Row / 3) * 3 + Random.Random(3);
                }
            }
            Grid(PeerCol, PeerRow) = Full(PeerCol, PeerRow);
            Grid(Col, Row) = Full(PeerCol, PeerRow);
        }
        Cases.push_back({"clashing givens, case " + std::to_string(G), Grid, Full});
    }
    CheckAll("clashing givens", Cases, 3);
}

TEST(LadderDifferential, BoardsWithWrongDigits) {
    // The board in play: a puzzle plus some entries of the player, a few of them wrong though
    // clashing with nothing, so that the ladder runs into contradictions further on.
    std::vector<TLadderCase> Cases;
    TSeededRandom Random(0x5EED0005);
    for (int G = 0; G < 200; ++G) {
        const TGrid Full = RandomFullGrid(Random);
        const std::vector<int> Order = ShuffledCells(Random);
        TGrid Grid = Dig(Full, Order, 40 + Random.Random(20));
        const int Wrong = 1 + Random.Random(3);
        for (int W = 0, Tries = 0; W < Wrong && Tries < 200; ++Tries) {
            const int Col = Random.Random(9), Row = Random.Random(9);
            const int N = Random.Random(9);
            if (!Grid.IsEmpty(Col, Row) || N == Full(Col, Row)) continue;
            bool Free = true;
            for (int I = 0; I < 9 && Free; ++I)
                Free = Grid(I, Row) != N && Grid(Col, I) != N && Grid((Col / 3) * 3 + I % 3, (Row / 3) * 3 + I / 3) != N;
            if (!Free) continue;
            Grid(Col, Row) = static_cast<std::int8_t>(N);
            ++W;
        }
        Cases.push_back({"wrong digits on the board, case " + std::to_string(G), Grid, Full});
    }
    CheckAll("wrong digits", Cases, 6);
}

TEST(LadderDifferential, PositionsWhereALowerLevelStuck) {
    // The work grid a failed solve leaves behind, taken as a new board.
    TSubsetTables Tables;
    BuildSubsetTables(Tables);
    TGridState Grids;
    TLogicSolver Solver(Grids, Tables);
    std::vector<TLadderCase> Cases;
    TSeededRandom Random(0x5EED0004);
    for (int G = 0; Cases.size() < 600 && G < 3000; ++G) {
        const TGrid Full = RandomFullGrid(Random);
        const TGrid Start = Dig(Full, ShuffledCells(Random), 42 + Random.Random(16));
        for (int Max = VeryEasy; Max <= Hard; ++Max) {
            Grids.Current = Start;
            TDifficulty Level;
            if (Solver.Solve(static_cast<TDifficulty>(Max), Level) || Grids.Solution == Start) continue;
            Cases.push_back({"stuck at MaxLevel " + std::to_string(Max) + " from " + GridToString(Start) + " with " +
                                 std::to_string(EmptyCells(Grids.Solution)) + " empty cells",
                             Grids.Solution, Full});
        }
    }
    ASSERT_GE(Cases.size(), 100u) << "too few stuck positions to be worth the name";
    CheckAll("stuck positions", Cases, 4, true);
}

TEST(LadderDifferential, GeneratedPuzzlesAtEveryLevel) {
    TSubsetTables Tables;
    BuildSubsetTables(Tables);
    std::vector<TLadderCase> Cases;
    for (int Level = VeryEasy; Level <= VeryHard; ++Level)
        for (std::uint64_t Seed = 1; Seed <= 10; ++Seed) {
            TGridState Grids;
            TLogicSolver Solver(Grids, Tables);
            TSeededRandom Random(Seed * 1000 + static_cast<std::uint64_t>(Level));
            TFixedLevelHost Host(Level);
            TGridGenerator Generator(Grids, Solver, Random, Host);
            Generator.GenerateGrid();
            Cases.push_back({"generated at level " + std::to_string(Level) + " with seed " + std::to_string(Seed),
                             Grids.Current, Grids.Backup});
        }
    CheckAll("generated puzzles", Cases, 5);
}

/// A cube of random flags with the shapes the rungs look for: empty and single cells, and
/// cells that repeat the set of an earlier cell of their row, column or box.
TCandidateCube RandomCube(TSeededRandom& Random) {
    TCandidateCube Cube;
    const int Density = 10 + Random.Random(50);  // percent of flags set in an ordinary cell
    for (int Row = 0; Row < 9; ++Row)
        for (int Col = 0; Col < 9; ++Col) {
            const int Kind = Random.Random(10);
            if (Kind == 0) continue;
            if (Kind == 1) {
                Cube(Col, Row, Random.Random(9)) = 1;
                continue;
            }
            if (Kind == 2) {
                const int Unit = Random.Random(3);
                std::vector<std::pair<int, int>> Earlier;
                for (int P = 0; P < 9; ++P) {
                    const int C = Unit == 0 ? P : Unit == 1 ? Col : (Col / 3) * 3 + P % 3;
                    const int R = Unit == 0 ? Row : Unit == 1 ? P : (Row / 3) * 3 + P / 3;
                    if (R * 9 + C < Row * 9 + Col) Earlier.push_back({C, R});
                }
                if (!Earlier.empty()) {
                    const auto [FromCol, FromRow] = Earlier[Random.Random(static_cast<int>(Earlier.size()))];
                    Cube.Flags[Col][Row] = Cube.Flags[FromCol][FromRow];
                    continue;
                }
            }
            for (int N = 0; N < 9; ++N) Cube(Col, Row, N) = Random.Random(100) < Density;
        }
    return Cube;
}

/// The pieces compared one at a time on random cubes: the six rungs and two cell helpers.
constexpr const char* PieceNames[] = {"HiddenSingles", "PointingReduction", "ClaimingReduction", "NakedSubsets",
                                      "XWing",         "IdenticalSubsets",  "ReduceToSingle",    "EliminateFromPeers"};

bool RunFast(int Piece, TCandidateMasks& Cube, const TWorkGrid& Work, const TSubsetTables& Tables, int Col, int Row, int N) {
    switch (Piece) {
        case 0: return HiddenSingles(Cube);
        case 1: return PointingReduction(Cube);
        case 2: return ClaimingReduction(Cube);
        case 3: return NakedSubsets(Cube, Work, Tables);
        case 4: return XWing(Cube);
        case 5: return IdenticalSubsets(Cube);
        case 6: return ReduceToSingle(Cube, Col, Row, N);
        default: return TLogicSolver::EliminateFromPeers(Cube, Col, Row, N);
    }
}

bool RunReference(int Piece, TCandidateCube& Cube, const TReferenceLadder& Reference, int Col, int Row, int N) {
    switch (Piece) {
        case 0: return TReferenceLadder::HiddenSingles(Cube);
        case 1: return TReferenceLadder::PointingReduction(Cube);
        case 2: return TReferenceLadder::ClaimingReduction(Cube);
        case 3: return Reference.NakedSubsets(Cube);
        case 4: return TReferenceLadder::XWing(Cube);
        case 5: return TReferenceLadder::IdenticalSubsets(Cube);
        case 6: return TReferenceLadder::ReduceToSingle(Cube, Col, Row, N);
        default: return TReferenceLadder::EliminateFromPeers(Cube, Col, Row, N);
    }
}

std::string CubeText(const TCandidateCube& Cube) {
    TGridState Grids;
    Grids.PencilMarks = Cube;
    return Grids.ScratchToString();
}

TEST(LadderDifferential, EveryRungOnRandomCandidates) {
    // The rungs one at a time on cubes no solve would reach, contradictions included, so that
    // the order of every loop shows.
    TSubsetTables Tables;
    BuildSubsetTables(Tables);
    TGridState RefGrids;
    const TReferenceLadder Reference(RefGrids);
    TSeededRandom Random(0x5EED0007);
    int Failures = 0;
    long Effective = 0;
    constexpr int Cubes = 3000;
    for (int I = 0; I < Cubes; ++I) {
        const TCandidateCube Start = RandomCube(Random);
        TGrid Work;  // only told apart filled or empty by NakedSubsets
        const int Filled = Random.Random(60);
        for (int Col = 0; Col < 9; ++Col)
            for (int Row = 0; Row < 9; ++Row)
                if (Random.Random(81) < Filled) Work(Col, Row) = static_cast<std::int8_t>(Random.Random(9));
        RefGrids.Solution = Work;
        const int Col = Random.Random(9), Row = Random.Random(9), N = Random.Random(9);

        for (int Piece = 0; Piece < 8; ++Piece) {
            TCandidateMasks FastCube = TCandidateMasks::FromCube(Start);
            TCandidateCube RefCube = Start;
            const bool FastChanged = RunFast(Piece, FastCube, TWorkGrid(Work), Tables, Col, Row, N);
            const bool RefChanged = RunReference(Piece, RefCube, Reference, Col, Row, N);
            Effective += RefChanged;
            const TLadderStep A{TSolveStep::NakedSingleScan, FastChanged, VeryEasy, Work, FastCube.ToCube()};
            const TLadderStep B{TSolveStep::NakedSingleScan, RefChanged, VeryEasy, Work, RefCube};
            const std::string Diff = StepDifference(A, B);
            if (!Diff.empty() && ++Failures <= 5)
                ADD_FAILURE() << PieceNames[Piece] << " on random cube " << I << " (cell " << Col << "," << Row << ", digit "
                              << N + 1 << ")\n  work grid " << GridToString(Work) << "\n  cube " << CubeText(Start)
                              << "\n  " << Diff;
        }
    }
    std::cout << "[ladder] random cubes: " << Cubes << " cubes, " << Effective << " rung calls that changed something\n";
    EXPECT_EQ(Failures, 0);
}

}  // namespace
}  // namespace gridlark
