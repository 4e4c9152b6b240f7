// The solver's own forms of the candidate cube and the work grid.
//
// TCandidateMasks holds the same flags as a TCandidateCube, one 9-bit mask per cell:
//
//     bit:   8 7 6 5 4 3 2 1 0
//     digit: 9 8 7 6 5 4 3 2 1      (bit n is the flag [col][row][n])
//
// indexed by Cell = Row * 9 + Col. TWorkGrid is the solver's work grid in the same index, with
// the filled positions of every unit kept up to date for the subset rungs.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "Grid.h"
#include "Units.h"

namespace gridlark {

using TDigitMask = std::uint16_t;
inline constexpr TDigitMask AllDigits = 0x1FF;

inline constexpr TDigitMask DigitBit(int N) { return static_cast<TDigitMask>(1u << N); }
/// Bits set in a 9-bit mask, by table: portable builds have no popcount instruction, and the
/// library call costs more than the look-up in the solver's inner loops.
inline constexpr auto NineBitCounts = [] {
    std::array<std::uint8_t, 512> Counts{};
    for (unsigned Mask = 0; Mask < 512; ++Mask) Counts[Mask] = static_cast<std::uint8_t>(std::popcount(Mask));
    return Counts;
}();
inline int BitCount9(unsigned Mask) { return NineBitCounts[Mask & 0x1FF]; }
inline int DigitCount(TDigitMask Mask) { return BitCount9(Mask); }
/// The lowest digit (0..8) of a non-empty mask.
inline int LowestDigit(TDigitMask Mask) { return std::countr_zero(static_cast<unsigned>(Mask)); }

struct TCandidateMasks {
    std::array<TDigitMask, 81> Mask{};

    bool Has(int Cell, int N) const { return (Mask[Cell] >> N) & 1u; }
    /// Clears the digits of Digits in Cell; true when any of them was set.
    bool Clear(int Cell, TDigitMask Digits) {
        const TDigitMask Old = Mask[Cell];
        Mask[Cell] = static_cast<TDigitMask>(Old & ~Digits);
        return Old != Mask[Cell];
    }

    TCandidateCube ToCube() const;
    static TCandidateMasks FromCube(const TCandidateCube& Cube);
    bool operator==(const TCandidateMasks&) const = default;
};

struct TWorkGrid {
    std::array<std::int8_t, 81> Cell{};
    /// Per unit, bit p set when the cell at position p of the unit is filled.
    std::array<std::uint16_t, 27> FilledPositions{};

    explicit TWorkGrid(const TGrid& Grid);
    bool IsEmpty(int Cell) const { return this->Cell[Cell] == EmptyCell; }
    void Place(int Cell, int N) {
        this->Cell[Cell] = static_cast<std::int8_t>(N);
        for (int K = 0; K < 3; ++K)
            FilledPositions[Units.UnitsOfCell[Cell][K]] |= static_cast<std::uint16_t>(1u << Units.PositionInUnit[Cell][K]);
    }
    /// Empties Cell.
    void Remove(int Cell);
    int FilledInUnit(int Unit) const { return BitCount9(FilledPositions[Unit]); }
    /// Empty cells of the whole grid.
    int EmptyCount() const;
    void CopyTo(TGrid& Grid) const;
    /// The candidates of the grid: for an empty cell every digit its row, column and box lack,
    /// none for a filled cell.
    TCandidateMasks Candidates() const;
    bool operator==(const TWorkGrid&) const = default;
};

}  // namespace gridlark
