// Grids shared by the engine tests.
#pragma once

#include <string>

#include "SamplePuzzle.h"
#include "engine/GridState.h"
#include "engine/LogicSolver.h"
#include "engine/SubsetTables.h"

namespace gridlark::fixtures {

/// A well-known puzzle that hidden and naked singles solve, and its solution.
inline constexpr const char* Classic = test::Puzzle;
inline constexpr const char* ClassicSolution = test::Solved;
/// A puzzle far beyond the ladder: no rung up to X-wing finishes it.
inline constexpr const char* BeyondTheLadder =
    "8__________36______7__9_2___5___7_______457_____1___3___1____68__85___1__9____4__";

/// One grid state with its solver, as the window owns them.
struct TEngine {
    TSubsetTables Tables;
    TGridState Grids;
    TLogicSolver Solver{Grids, Tables};
    TEngine() { BuildSubsetTables(Tables); }
    explicit TEngine(const std::string& Current) : TEngine() { StringToGrid(Current, Grids.Current); }
};

/// True when Grid is complete and every row, column and box holds each digit once.
inline bool IsValidSolution(const TGrid& Grid) {
    for (int I = 0; I < 9; ++I) {
        unsigned Row = 0, Col = 0, Box = 0;
        for (int J = 0; J < 9; ++J) {
            const int R = Grid(J, I), C = Grid(I, J), B = Grid(BoxCol(I) + J % 3, BoxRow(I) + J / 3);
            if (R < 0 || C < 0 || B < 0) return false;
            Row |= 1u << R, Col |= 1u << C, Box |= 1u << B;
        }
        if (Row != 0x1FF || Col != 0x1FF || Box != 0x1FF) return false;
    }
    return true;
}

/// True when every digit of Givens stands in Grid too.
inline bool Agrees(const TGrid& Grid, const TGrid& Givens) {
    for (int Col = 0; Col < 9; ++Col)
        for (int Row = 0; Row < 9; ++Row)
            if (!Givens.IsEmpty(Col, Row) && Givens(Col, Row) != Grid(Col, Row)) return false;
    return true;
}

}  // namespace gridlark::fixtures
