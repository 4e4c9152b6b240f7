/*
 * Bundles a generator with its own tables, grids, solver and level host, and makes a repeatable
 * puzzle from a seed.
 */
#include "PuzzleMaker.h"

namespace gridlark {

TPuzzleMaker::TPuzzleMaker(int Level, TRandomSource& Random)
    : Host(Level), Generator(State, Solver, Random, Host) {
    // The solver already holds a reference to Tables, which are filled here before Next can use
    // them.
    BuildSubsetTables(Tables);
}

const TGridState& TPuzzleMaker::Next() {
    Generator.GenerateGrid();
    return State;
}

TPuzzleText MakeSeededPuzzle(int Level, std::uint64_t Seed) {
    TSeededRandom Random(Seed);
    TPuzzleMaker Maker(Level, Random);
    const TGridState& Grids = Maker.Next();
    return {GridToString(Grids.Start), SolutionToString(Grids.Backup)};
}

}  // namespace gridlark
