// TSingleScan: the solver's naked-single scan, with the cell sets it keeps.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "Candidates.h"
#include "CellSet.h"

namespace gridlark {

/// The 20 peers of every cell as a cell set.
inline constexpr auto PeerSets = [] {
    std::array<TCellSet, 81> Sets{};
    for (int Cell = 0; Cell < 81; ++Cell)
        for (std::uint8_t Peer : Units.Peers[Cell]) Sets[Cell].Set(Peer);
    return Sets;
}();

/// What the naked-single scan keeps beside the cube: the empty cells of the work grid with
/// exactly one candidate, so the scan jumps from one single to the next in scan order, and the
/// cells where each digit may be a candidate, so a placement visits only the peers it can
/// change. After a rung has cleared flags, Where may still name cells that lost a digit; a
/// placement meeting such a peer finds nothing to clear and leaves its standing as it is.
class TSingleScan {
public:
    /// Writes the candidates of Work into Cube (as TWorkGrid::Candidates gives them): digit N
    /// is a candidate of every empty cell that no filled N sees. Seen[N] receives the cells
    /// that a filled N sees.
    TSingleScan(const TWorkGrid& Work, TCandidateMasks& Cube, std::array<TCellSet, 9>& Seen) {
        Seen = {};
        for (int Cell = 0; Cell < 81; ++Cell) {
            const int N = Work.Cell[Cell];
            if (N == EmptyCell) {
                Empty.Set(Cell);
                continue;
            }
            Seen[N].Words[0] |= PeerSets[Cell].Words[0];
            Seen[N].Words[1] |= PeerSets[Cell].Words[1];
        }
        for (int N = 0; N < 9; ++N)
            for (int W = 0; W < 2; ++W) Where[N].Words[W] = Empty.Words[W] & ~Seen[N].Words[W];
        TakeSingles();
        Cube = TCandidateMasks();
        for (int N = 0; N < 9; ++N)
            for (int W = 0; W < 2; ++W)
                for (std::uint64_t Left = Where[N].Words[W]; Left; Left &= Left - 1)
                    Cube.Mask[W * 64 + std::countr_zero(Left)] |= DigitBit(N);
    }

    /// Turns the scan, Cube and Work of a fresh solve of a grid into those of the same grid with
    /// the filled cell Cell emptied, exactly as the constructor would build them. SeenWithout
    /// is the set of cells that the other places of Cell's digit see. Where only gains cells:
    /// Cell for every digit that no peer holds, and for Cell's own digit the cells no longer seen.
    void Unplace(TCandidateMasks& Cube, TWorkGrid& Work, int Cell, const TCellSet& SeenWithout) {
        const int N = Work.Cell[Cell];
        Work.Remove(Cell);
        Empty.Set(Cell);
        TDigitMask InPeers = 0;
        for (std::uint8_t Peer : Units.Peers[Cell])
            if (!Work.IsEmpty(Peer)) InPeers |= DigitBit(Work.Cell[Peer]);
        const auto Free = static_cast<TDigitMask>(AllDigits & ~InPeers);
        for (unsigned Digits = Free; Digits; Digits &= Digits - 1) Where[std::countr_zero(Digits)].Set(Cell);
        for (int W = 0; W < 2; ++W) {
            const std::uint64_t Now = Empty.Words[W] & ~SeenWithout.Words[W];
            for (std::uint64_t Gained = Now & ~Where[N].Words[W]; Gained; Gained &= Gained - 1)
                Cube.Mask[W * 64 + std::countr_zero(Gained)] |= DigitBit(N);
            Where[N].Words[W] = Now;
        }
        Cube.Mask[Cell] = Free;
        TakeSingles();
    }

    /// After a rung whose only changes left each cell of Cells with one candidate: adds those
    /// cells to the singles, which were exact before the rung (as after every scan that placed
    /// nothing), so they are exact again without a look at the other cells.
    void AddSingles(const TCellSet& Cells) {
        for (int W = 0; W < 2; ++W) Singles.Words[W] |= Cells.Words[W] & Empty.Words[W];
    }

    /// Takes the singles from the cube again, after a rung changed it.
    void FindSingles(const TCandidateMasks& Cube) {
        Singles = TCellSet();
        for (int W = 0; W < 2; ++W)
            for (std::uint64_t Left = Empty.Words[W]; Left; Left &= Left - 1) {
                const int Cell = W * 64 + std::countr_zero(Left);
                const TDigitMask Mask = Cube.Mask[Cell];
                if (Mask && !(Mask & (Mask - 1))) Singles.Set(Cell);
            }
    }

    /// Places N at Cell and clears it from the cell's peers. The cell keeps N as its only flag.
    void Place(TCandidateMasks& Cube, TWorkGrid& Work, int Cell, int N) {
        Work.Place(Cell, N);
        Singles.Reset(Cell);
        Empty.Reset(Cell);
        const TDigitMask Bit = DigitBit(N);
        TCellSet& Of = Where[N];
        for (int W = 0; W < 2; ++W) {
            std::uint64_t Hit = Of.Words[W] & PeerSets[Cell].Words[W];
            Of.Words[W] &= ~Hit;
            for (; Hit; Hit &= Hit - 1) {
                const int Peer = W * 64 + std::countr_zero(Hit);
                Cube.Mask[Peer] = static_cast<TDigitMask>(Cube.Mask[Peer] & ~Bit);
                // An empty peer left with one candidate becomes a single, one left with none is
                // none; no branch on which.
                const std::uint64_t Own = static_cast<std::uint64_t>(Work.IsEmpty(Peer)) << (Peer & 63);
                const int Left = DigitCount(Cube.Mask[Peer]);
                Singles.Words[W] |= Own & (0 - static_cast<std::uint64_t>(Left == 1));
                Singles.Words[W] &= ~(Own & (0 - static_cast<std::uint64_t>(Left == 0)));
            }
        }
    }

    /// One scan in scan order over the updated cube; returns the digits placed.
    int Scan(TCandidateMasks& Cube, TWorkGrid& Work) {
        int Placed = 0;
        for (int Cell = Singles.Next(0); Cell >= 0; Cell = Cell < 80 ? Singles.Next(Cell + 1) : -1) {
            Place(Cube, Work, Cell, LowestDigit(Cube.Mask[Cell]));
            ++Placed;
        }
        return Placed;
    }

    bool operator==(const TSingleScan&) const = default;

private:
    /// The singles from Where alone: the cells where exactly one digit may go.
    void TakeSingles() {
        TCellSet Once;
        TCellSet More;
        for (int N = 0; N < 9; ++N)
            for (int W = 0; W < 2; ++W) {
                More.Words[W] |= Once.Words[W] & Where[N].Words[W];
                Once.Words[W] |= Where[N].Words[W];
            }
        for (int W = 0; W < 2; ++W) Singles.Words[W] = Once.Words[W] & ~More.Words[W];
    }

    TCellSet Singles;
    TCellSet Empty;  ///< the empty cells of the work grid
    std::array<TCellSet, 9> Where{};
};

}  // namespace gridlark
