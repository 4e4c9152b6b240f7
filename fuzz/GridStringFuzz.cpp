// Fuzz target: grid strings, and the solver and hint finder on whatever grid they give.
//
// Any text either reads as a grid or is refused with the grid-string message and leaves the
// grid as it was; a grid that was read writes back (in both written forms) as text that reads
// as the same grid. The grid is then solved and hinted at every level, clashing givens and all:
// neither may touch Current, and a solved work grid agrees with every digit of Current.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "engine/Grid.h"
#include "engine/LogicSolver.h"
#include "engine/SubsetTables.h"
#include "resources/Messages.h"

using namespace gridlark;
using fuzz::Require;

namespace {

const TSubsetTables& Tables() {
    static const TSubsetTables Built = [] {
        TSubsetTables Tables;
        BuildSubsetTables(Tables);
        return Tables;
    }();
    return Built;
}

void SolveAndHint(const TGrid& Grid) {
    TGridState Grids;
    Grids.Current = Grid;
    TLogicSolver Solver(Grids, Tables());
    for (int Max = VeryEasy; Max <= NotRated; ++Max) {
        TDifficulty Level;
        const bool Solved = Solver.Solve(static_cast<TDifficulty>(Max), Level);
        Require(Grids.Current == Grid, "Solve changed Current");
        Require(Level <= NotRated, "Solve gave a level outside 0..5");
        Require(Solved ? Level <= Max : Level > Max || Level == NotRated, "Solve gave a level on the wrong side of the limit");
        if (!Solved) continue;
        for (int Col = 0; Col < 9; ++Col)
            for (int Row = 0; Row < 9; ++Row) {
                Require(!Grids.Solution.IsEmpty(Col, Row), "a solved work grid has an empty cell");
                Require(Grid.IsEmpty(Col, Row) || Grids.Solution(Col, Row) == Grid(Col, Row), "a solved work grid lost a digit of Current");
            }
    }
    Grids.Solution = Grid;
    for (int Level = VeryEasy; Level <= NotRated; ++Level)
        for (const bool StopAfterFirst : {true, false}) {
            TCandidateCube Cube;
            Solver.FindHint(static_cast<TDifficulty>(Level), StopAfterFirst, Cube);
            Require(Grids.Current == Grid, "FindHint changed Current");
        }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    const std::string Text(reinterpret_cast<const char*>(Data), Size);
    TGrid Grid;
    Grid(4, 4) = 6;  // a refused text must leave this as it is
    const TGrid Before = Grid;
    try {
        StringToGrid(Text, Grid);
    } catch (const EGridLarkError& Error) {
        Require(std::string(Error.what()) == Msg::InvalidGridString, "a grid string was refused with another message");
        Require(Grid == Before, "a refused grid string changed the grid");
        return 0;
    }
    for (const std::string& Written : {GridToString(Grid), SolutionToString(Grid)}) {
        Require(Written.size() == 81, "a written grid string is not 81 characters");
        TGrid Again;
        StringToGrid(Written, Again);
        Require(Again == Grid, "a written grid string reads as another grid");
    }
    SolveAndHint(Grid);
    return 0;
}
