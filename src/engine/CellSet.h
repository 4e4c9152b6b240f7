// TCellSet: a set of the grid's 81 cells in two words.
#pragma once

#include <bit>
#include <cstdint>

namespace gridlark {

/// A set of cells: bit (Cell & 63) of word Cell >> 6.
struct TCellSet {
    std::uint64_t Words[2] = {0, 0};

    constexpr void Set(int Cell) { Words[Cell >> 6] |= Bit(Cell); }
    constexpr void Reset(int Cell) { Words[Cell >> 6] &= ~Bit(Cell); }
    constexpr bool Has(int Cell) const { return (Words[Cell >> 6] & Bit(Cell)) != 0; }
    /// The first cell at or after From, or -1.
    constexpr int Next(int From) const {
        for (int W = From >> 6; W < 2; ++W) {
            std::uint64_t Word = Words[W];
            if (W == From >> 6) Word &= ~0ull << (From & 63);
            if (Word) return W * 64 + std::countr_zero(Word);
        }
        return -1;
    }
    static constexpr std::uint64_t Bit(int Cell) { return 1ull << (Cell & 63); }
    bool operator==(const TCellSet&) const = default;
};

}  // namespace gridlark
