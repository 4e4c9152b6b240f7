// TSolveStart: the state a solve of a grid starts from.
#pragma once

#include <array>

#include "Candidates.h"
#include "SingleScan.h"

namespace gridlark {

/// The work grid of a grid, its candidates and its naked-single scan, as a solve builds them
/// before its first scan. The generator's scan solves a grid with one cell emptied after
/// another; Without derives each such start from the grid's own for a fraction of a build.
struct TSolveStart {
    TWorkGrid Work;
    TCandidateMasks Cube;
    std::array<TCellSet, 9> Seen{};  ///< Seen[n]: the cells that a filled n sees
    TSingleScan Singles;

    explicit TSolveStart(const TGrid& Grid) : Work(Grid), Singles(Work, Cube, Seen) {}

    /// The start of the same grid with the filled cell Cell emptied: equal in every part to
    /// TSolveStart of that grid.
    TSolveStart Without(int Cell) const {
        TSolveStart Start = *this;
        const int N = Work.Cell[Cell];
        TCellSet& SeenN = Start.Seen[N];
        SeenN = TCellSet();
        for (int Other = 0; Other < 81; ++Other) {
            if (Other == Cell || Work.Cell[Other] != N) continue;
            SeenN.Words[0] |= PeerSets[Other].Words[0];
            SeenN.Words[1] |= PeerSets[Other].Words[1];
        }
        Start.Singles.Unplace(Start.Cube, Start.Work, Cell, SeenN);
        return Start;
    }
};

}  // namespace gridlark
