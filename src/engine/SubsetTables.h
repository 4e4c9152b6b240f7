// The combination tables that NakedSubsets draws its cells from.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace gridlark {

/// Every 3-, 4-, 5- and 6-element subset of the unit positions 0..8, each table in ascending
/// text order ("012", "013", ..., "678"). Built once by its owner with BuildSubsetTables and
/// only read while solving.
struct TSubsetTables {
    static constexpr int SmallestSize = 3;
    static constexpr int LargestSize = 6;

    /// Entries[s - 3]: the texts of the size-s table, e.g. "0148".
    std::array<std::vector<std::string>, 4> Entries;
    /// PositionMasks[s - 3][i]: bit p set for every position p of Entries[s - 3][i].
    std::array<std::vector<std::uint16_t>, 4> PositionMasks;

    const std::vector<std::string>& Table(int Size) const { return Entries[Size - SmallestSize]; }
    const std::vector<std::uint16_t>& Masks(int Size) const { return PositionMasks[Size - SmallestSize]; }
    bool IsBuilt() const { return !Entries[0].empty(); }
};

/// Fills the four tables (84, 126, 126 and 84 entries).
void BuildSubsetTables(TSubsetTables& Tables);

}  // namespace gridlark
