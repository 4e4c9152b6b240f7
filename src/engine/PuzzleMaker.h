// TPuzzleMaker: a generator at one fixed level that owns everything it needs.
//
// The window generates through its own grids and solver; the command-line tool, the server's
// daily puzzle, the PDF batch, benchmarks and tests only want puzzles, and make them here.
#pragma once

#include <cstdint>
#include <string>

#include "GridGenerator.h"
#include "GridState.h"
#include "LogicSolver.h"
#include "RandomSource.h"
#include "SubsetTables.h"

namespace gridlark {

/// A puzzle as grid strings: the givens ('0' for an empty cell) and the complete grid.
struct TPuzzleText {
    std::string Start;
    std::string Solution;
};

class TPuzzleMaker {
public:
    /// A maker at Level (0..4) that draws from Random, which must outlive it.
    TPuzzleMaker(int Level, TRandomSource& Random);
    TPuzzleMaker(const TPuzzleMaker&) = delete;
    TPuzzleMaker& operator=(const TPuzzleMaker&) = delete;

    /// Makes the next puzzle: Current and Start hold it, Backup its complete grid. Throws
    /// EGridLarkError when the generator gives up, as TGridGenerator::GenerateGrid does; the
    /// maker can be asked again.
    const TGridState& Next();

    /// The grids of the last puzzle made.
    const TGridState& Grids() const { return State; }

private:
    TSubsetTables Tables;
    TGridState State;
    TLogicSolver Solver{State, Tables};
    TFixedLevelHost Host;
    TGridGenerator Generator;
};

/// The puzzle a fresh maker at Level makes from Seed: the same for the same pair on every
/// machine. Throws EGridLarkError when that seed gives no puzzle.
TPuzzleText MakeSeededPuzzle(int Level, std::uint64_t Seed);

}  // namespace gridlark
