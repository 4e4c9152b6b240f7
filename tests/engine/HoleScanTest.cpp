// The generator's scan against the plain loop it stands for: every cell emptied alone and
// given to the solver, on the kinds of grid the generator digs.
#include <gtest/gtest.h>

#include "EngineFixtures.h"
#include "engine/HoleScan.h"
#include "engine/RandomSource.h"

namespace gridlark {
namespace {

using namespace fixtures;

/// Solve(Level) on the grid, leaving Current as it was.
TSolveOutcome Outcome(TEngine& Engine, TDifficulty Level) {
    TSolveOutcome Result;
    Result.Solved = Engine.Solver.Solve(Level, Result.Level);
    return Result;
}

struct TPlainScan {
    std::vector<std::pair<TCellName, TDifficulty>> Rated;
    TGrid LastWork;
};

/// The scan as the generator's search describes it: one solver run per cell.
TPlainScan PlainScan(TEngine& Engine, const std::vector<TCellName>& List, TDifficulty Level) {
    TPlainScan Scan;
    for (const TCellName Cell : List) {
        const std::int8_t Kept = Engine.Grids.Current(Cell.Col, Cell.Row);
        Engine.Grids.Current(Cell.Col, Cell.Row) = EmptyCell;
        const TSolveOutcome Result = Outcome(Engine, Level);
        if (Result.Solved) Scan.Rated.emplace_back(Cell, Result.Level);
        Engine.Grids.Current(Cell.Col, Cell.Row) = Kept;
    }
    Scan.LastWork = Engine.Grids.Solution;
    return Scan;
}

/// A generated puzzle's complete grid dug along a random order to Empty cells; with
/// SparseBox, box 4 is then cut down to two digits, so that one more hole there starts the
/// solver two levels higher.
TGrid DugGrid(const TGrid& Complete, int Empty, bool SparseBox, TSeededRandom& Random) {
    TGrid Grid = Complete;
    std::vector<int> Order(81);
    for (int I = 0; I < 81; ++I) Order[I] = I;
    for (int I = 80; I > 0; --I) std::swap(Order[I], Order[Random.Random(I + 1)]);
    for (int I = 0; I < Empty; ++I) Grid(Order[I] % 9, Order[I] / 9) = EmptyCell;
    if (SparseBox)
        for (int P = 2; P < 9; ++P) Grid(BoxCol(4) + P % 3, BoxRow(4) + P / 3) = EmptyCell;
    return Grid;
}

TEST(HoleScan, RatesEveryCellAsTheSolverDoes) {
    struct TRow {
        int Empty;
        bool SparseBox;
    };
    // 40 and 41 empty cells: the hole that crosses the start rule's bound of 40.
    const TRow Rows[] = {{10, false}, {25, false}, {39, false}, {40, false}, {45, false},
                         {52, false}, {58, false}, {20, true},  {40, true}};
    TSeededRandom Random(0x5CA11);
    for (int Grid = 0; Grid < 4; ++Grid) {
        TEngine Engine;
        TFixedLevelHost Host(VeryHard);
        TGridGenerator Generator(Engine.Grids, Engine.Solver, Random, Host);
        Generator.GenerateGrid();
        const TGrid Complete = Engine.Grids.Backup;
        for (const TRow& Row : Rows) {
            Engine.Grids.Current = DugGrid(Complete, Row.Empty, Row.SparseBox, Random);
            const TGrid Before = Engine.Grids.Current;
            std::vector<TCellName> List;
            for (int Col = 0; Col < 9; ++Col)
                for (int R = 0; R < 9; ++R)
                    if (!Before.IsEmpty(Col, R)) List.push_back({static_cast<std::uint8_t>(Col), static_cast<std::uint8_t>(R)});
            for (int Level = VeryEasy; Level <= VeryHard; ++Level) {
                const auto L = static_cast<TDifficulty>(Level);
                const std::string Name = "grid " + std::to_string(Grid) + " " + GridToString(Before) + " at level " +
                                         std::to_string(Level);
                const TPlainScan Plain = PlainScan(Engine, List, L);
                // Told the outcome of the grid itself, and left to find it.
                for (const bool Told : {false, true}) {
                    const std::optional<TSolveOutcome> Known =
                        Told ? std::optional<TSolveOutcome>(Outcome(Engine, L)) : std::nullopt;
                    Engine.Grids.Solution.Clear();
                    const std::vector<TRatedCell> Rated = THoleScan(Engine.Grids, Engine.Solver, L, Known).Run(List);
                    ASSERT_EQ(Rated.size(), Plain.Rated.size()) << Name;
                    for (std::size_t I = 0; I < Rated.size(); ++I) {
                        EXPECT_EQ(Rated[I].Cell, Plain.Rated[I].first) << Name << " entry " << I;
                        EXPECT_EQ(Rated[I].Level, Plain.Rated[I].second) << Name << " entry " << I;
                    }
                    EXPECT_EQ(Engine.Grids.Current, Before) << Name;
                    EXPECT_EQ(Engine.Grids.Solution, Plain.LastWork) << Name << ": the solver's work on the last cell";
                }
            }
        }
    }
}

}  // namespace
}  // namespace gridlark
