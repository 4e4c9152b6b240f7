// The hint finder: which cells end a pass with a single candidate.
#include <gtest/gtest.h>

#include "EngineFixtures.h"

namespace gridlark {
namespace {

using namespace fixtures;

/// The empty cells of Current left with exactly one candidate, as "col,row" texts.
std::vector<std::string> Singles(const TEngine& Engine, const TCandidateCube& Cube) {
    std::vector<std::string> Cells;
    for (int Row = 0; Row < 9; ++Row)
        for (int Col = 0; Col < 9; ++Col)
            if (Engine.Grids.Current.IsEmpty(Col, Row) && Cube.CountAt(Col, Row) == 1)
                Cells.push_back(std::to_string(Col) + "," + std::to_string(Row));
    return Cells;
}

TEST(FindHint, AnIsolatedSingleIsOfferedAndFilledCellsHaveNoCandidates) {
    std::string Grid = ClassicSolution;
    Grid[4 * 9 + 4] = '_';  // (4,4): every peer is filled, so its elimination changes nothing
    TEngine Engine(Grid);
    StringToGrid(ClassicSolution, Engine.Grids.Solution);
    const TGridState Before = Engine.Grids;
    for (TDifficulty Level : {VeryEasy, Easy, VeryHard}) {
        TCandidateCube Cube;
        Cube.Fill(1);
        Engine.Solver.FindHint(Level, true, Cube);
        EXPECT_EQ(Singles(Engine, Cube), std::vector<std::string>{"4,4"}) << int(Level);
        EXPECT_EQ(Cube(4, 4, 4), 1) << "the digit 5";
        int Flags = 0;
        for (int Col = 0; Col < 9; ++Col)
            for (int Row = 0; Row < 9; ++Row) Flags += Cube.CountAt(Col, Row);
        EXPECT_EQ(Flags, 1) << int(Level);
    }
    EXPECT_EQ(Engine.Grids.Current, Before.Current);
    EXPECT_EQ(Engine.Grids.Solution, Before.Solution);
    EXPECT_EQ(Engine.Grids.PencilMarks, Before.PencilMarks);
}

TEST(FindHint, LowLevelsOfferNothingWithoutANakedSingle) {
    TEngine Engine(BeyondTheLadder);
    TCandidateCube Cube;
    Engine.Solver.FindHint(Easy, true, Cube);
    EXPECT_TRUE(Singles(Engine, Cube).empty());
}

TEST(FindHint, ASingleMadeAfterTheScanPassedItIsOffered) {
    // Emptying (0,0)=5 and every 7 of its row, column and box, (4,0), (0,5) and (1,1), leaves
    // (0,0) with {5, 7} when the scan passes it; (4,0), later in the scan, is the single 7 and
    // clears 7 from it.
    std::string Grid = ClassicSolution;
    for (int Cell : {0, 4, 10, 5 * 9}) Grid[Cell] = '_';
    TEngine Engine(Grid);
    StringToGrid(ClassicSolution, Engine.Grids.Solution);
    TCandidateMasks Start;
    Engine.Solver.BuildCandidates(Start);
    ASSERT_GT(DigitCount(Start.Mask[CellIndex(0, 0)]), 1);

    TCandidateCube OnePass;
    Engine.Solver.FindHint(VeryEasy, true, OnePass);
    EXPECT_EQ(OnePass.CountAt(0, 0), 1);
    EXPECT_EQ(OnePass(0, 0, 4), 1) << "the digit 5 is left";
    TCandidateCube AllPasses;
    Engine.Solver.FindHint(VeryEasy, false, AllPasses);
    EXPECT_EQ(Singles(Engine, AllPasses).size(), 4u);
}

}  // namespace
}  // namespace gridlark
