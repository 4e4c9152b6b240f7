// The ladder's results: the start level, the level limit, solved and stuck grids.
#include <gtest/gtest.h>

#include "EngineFixtures.h"
#include "engine/RandomSource.h"

namespace gridlark {
namespace {

using namespace fixtures;

struct TOutcome {
    bool Solved;
    TDifficulty Level;
};

// Level is set to NotRated before the call, so the outcome carries NotRated whenever Solve leaves
// the level untouched.
TOutcome SolveAt(TEngine& Engine, TDifficulty MaxLevel) {
    TDifficulty Level = NotRated;
    const bool Solved = Engine.Solver.Solve(MaxLevel, Level);
    return {Solved, Level};
}

/// Empties cells of the classic solution in a random order, keeping each hole only while naked
/// singles alone finish the grid, and returns the grid strings by count of empty cells.
std::vector<std::string> DigWithNakedSingles(std::uint64_t Seed) {
    // The engine starts from the full classic solution, and each kept hole is cut into its Current
    // grid.
    TEngine Engine(ClassicSolution);
    TSeededRandom Random(Seed);
    std::vector<int> Order(81);
    for (int I = 0; I < 81; ++I) Order[I] = I;
    for (int I = 80; I > 0; --I) std::swap(Order[I], Order[Random.Random(I + 1)]);
    // Entry 0 is the full grid. Each later push follows exactly one more kept hole, so ByEmpty[k]
    // holds a grid with k empty cells.
    std::vector<std::string> ByEmpty(1, ClassicSolution);
    for (int Cell : Order) {
        // Cell % 9 is the column and Cell / 9 the row, the same layout as the grid strings. Value
        // is a reference, so writing EmptyCell changes Current in place.
        std::int8_t& Value = Engine.Grids.Current(Cell % 9, Cell / 9);
        const std::int8_t Kept = Value;
        Value = EmptyCell;
        TDifficulty Level;
        // A hole stays only when the solve succeeds at the Easy limit. Otherwise the digit is put
        // back, so a failing cell never adds an entry.
        if (Engine.Solver.Solve(Easy, Level)) ByEmpty.push_back(GridToString(Engine.Grids.Current));
        else Value = Kept;
    }
    return ByEmpty;
}

TEST(Solve, StartRuleSeparatesFortyFromFortyOneEmptyCells) {
    std::vector<std::string> ByEmpty;
    // A size of 42 means the dig reached 41 empty cells. Seeds are tried in turn until one gets
    // that far.
    for (std::uint64_t Seed = 1; ByEmpty.size() < 42; ++Seed) ByEmpty = DigWithNakedSingles(Seed);
    // The grids at 40 and 41 empty cells differ by a single hole, so the jump from VeryEasy to
    // Easy is set by the count of empty cells alone.
    const std::pair<int, TDifficulty> Cases[] = {{0, VeryEasy}, {12, VeryEasy}, {40, VeryEasy}, {41, Easy}};
    for (const auto& [Empty, Expected] : Cases) {
        TEngine Engine(ByEmpty[Empty]);
        ASSERT_EQ(Engine.Grids.EmptyCount(), Empty);
        const TOutcome Result = SolveAt(Engine, NotRated);
        EXPECT_TRUE(Result.Solved) << Empty;
        EXPECT_EQ(Result.Level, Expected) << Empty;
        // Every dug grid was cut from ClassicSolution, so a correct solve must end on it.
        EXPECT_EQ(SolutionToString(Engine.Grids.Solution), ClassicSolution) << Empty;
    }
}

TEST(Solve, LevelLimitAndStuckGrids) {
    std::string OneGivenInBox0 = ClassicSolution;
    // With index row * 9 + col, these eight cells are box 0 less cell 0, so box 0 keeps one given.
    for (int Cell : {1, 2, 9, 10, 11, 18, 19, 20}) OneGivenInBox0[Cell] = '_';
    const struct {
        const char* Name;
        std::string Grid;
        TDifficulty MaxLevel;
        TOutcome Expected;
    } Cases[] = {
        {"full grid", ClassicSolution, VeryEasy, {true, VeryEasy}},
        {"empty grid", std::string(81, '_'), NotRated, {false, NotRated}},
        {"empty grid, limit 3", std::string(81, '_'), Hard, {false, VeryHard}},
        {"one given in a box", OneGivenInBox0, NotRated, {true, Hard}},
        {"one given in a box, limit 2", OneGivenInBox0, Medium, {false, Hard}},
        {"beyond the ladder", BeyondTheLadder, NotRated, {false, NotRated}},
        {"beyond the ladder, limit 3", BeyondTheLadder, Hard, {false, VeryHard}},
        {"classic: its box 2 holds one given", Classic, NotRated, {true, Hard}},
    };
    // The limited cases show that a failed solve can report a level above MaxLevel: Hard gives
    // VeryHard and Medium gives Hard.
    for (const auto& Case : Cases) {
        TEngine Engine(Case.Grid);
        const TOutcome Result = SolveAt(Engine, Case.MaxLevel);
        EXPECT_EQ(Result.Solved, Case.Expected.Solved) << Case.Name;
        EXPECT_EQ(Result.Level, Case.Expected.Level) << Case.Name;
    }
}

TEST(Solve, AStartLevelAboveTheLimitRunsNoPass) {
    std::string OneGivenInBox0 = ClassicSolution;
    for (int Cell : {1, 2, 9, 10, 11, 18, 19, 20}) OneGivenInBox0[Cell] = '_';
    TEngine Engine(OneGivenInBox0);
    // Solution is prefilled with the full answer, so any pass that ran or any copy that was
    // skipped would leave it different from Current.
    StringToGrid(ClassicSolution, Engine.Grids.Solution);
    EXPECT_FALSE(SolveAt(Engine, Medium).Solved);
    // Solution equal to Current means it was copied from Current and nothing was placed
    // afterwards.
    EXPECT_EQ(Engine.Grids.Solution, Engine.Grids.Current);
}

TEST(Solve, LeavesTheOtherGridsAloneAndTheSolutionInSolution) {
    TEngine Engine(Classic);
    // A pencil mark and a Start grid are set so that the comparisons below can see whether Solve
    // touched them.
    Engine.Grids.PencilMarks(4, 4, 4) = 1;
    StringToGrid(Classic, Engine.Grids.Start);
    const TGridState Before = Engine.Grids;
    ASSERT_TRUE(SolveAt(Engine, NotRated).Solved);
    EXPECT_EQ(Engine.Grids.Current, Before.Current);
    EXPECT_EQ(Engine.Grids.Start, Before.Start);
    EXPECT_EQ(Engine.Grids.PencilMarks, Before.PencilMarks);
    EXPECT_TRUE(IsValidSolution(Engine.Grids.Solution));
    EXPECT_TRUE(Agrees(Engine.Grids.Solution, Engine.Grids.Current));
}

TEST(Solve, EqualNakedSinglesInARowPlaceTheFirstOnly) {
    // Row 0 holds 1..7 at columns 2..8; 8 stands in columns 0 and 1 further down, so both
    // (0,0) and (1,0) have the single candidate 9.
    std::string Grid(81, '_');
    // Columns 2 to 8 get '1' to '7'. Grid[27] is (0,3) and Grid[55] is (1,6), so 8 is ruled out of
    // both empty cells of row 0.
    for (int Col = 2; Col < 9; ++Col) Grid[Col] = static_cast<char>('1' + Col - 2);
    Grid[3 * 9 + 0] = '8';
    Grid[6 * 9 + 1] = '8';
    TEngine Engine(Grid);
    EXPECT_FALSE(SolveAt(Engine, NotRated).Solved);
    // Stored digits are zero-based, so 8 is the digit 9. Once it is placed at (0,0), (1,0) has no
    // candidate left and the solve fails.
    EXPECT_EQ(Engine.Grids.Solution(0, 0), 8);
    EXPECT_TRUE(Engine.Grids.Solution.IsEmpty(1, 0));
}

TEST(Solve, ClashingGivensAreNotDetected) {
    std::string Clash = ClassicSolution;
    std::swap(Clash[0], Clash[1]);  // row 0 stays whole; columns 0 and 1 now clash
    TEngine Engine(Clash);
    // The grid is full, so it counts as solved at VeryEasy even though two columns repeat digits.
    EXPECT_TRUE(SolveAt(Engine, VeryEasy).Solved);
}

TEST(Solve, FilledCountsReadTheWorkGrid) {
    TEngine Engine(Classic);
    // The filled counts read Solution, the work grid, so it is given the same puzzle as Current.
    StringToGrid(Classic, Engine.Grids.Solution);
    EXPECT_EQ(Engine.Solver.FilledInRow(0), 3);
    EXPECT_EQ(Engine.Solver.FilledInCol(0), 5);
    // FilledInBox takes any cell's column and row: (1,1) names box 0 and (8,8) names box 8.
    EXPECT_EQ(Engine.Solver.FilledInBox(1, 1), 5);
    EXPECT_EQ(Engine.Solver.FilledInBox(8, 8), 5);
}

}  // namespace
}  // namespace gridlark
