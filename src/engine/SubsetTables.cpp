#include "SubsetTables.h"

#include <algorithm>

namespace gridlark {

namespace {

/// Adds the sorted text of a set of positions to a sorted table unless it is already there.
void AddEntry(std::vector<std::string>& Table, std::string Positions) {
    std::sort(Positions.begin(), Positions.end());
    const auto Where = std::lower_bound(Table.begin(), Table.end(), Positions);
    if (Where == Table.end() || *Where != Positions) Table.insert(Where, std::move(Positions));
}

/// Extends Chosen (ascending positions) by every higher position, adding each set to its table.
/// Taking the positions in ascending order meets every set once.
void Extend(TSubsetTables& Tables, const std::string& Chosen) {
    for (char P = Chosen.empty() ? '0' : static_cast<char>(Chosen.back() + 1); P <= '8'; ++P) {
        const std::string Next = Chosen + P;
        if (static_cast<int>(Next.size()) >= TSubsetTables::SmallestSize)
            AddEntry(Tables.Entries[Next.size() - TSubsetTables::SmallestSize], Next);
        if (static_cast<int>(Next.size()) < TSubsetTables::LargestSize) Extend(Tables, Next);
    }
}

}  // namespace

void BuildSubsetTables(TSubsetTables& Tables) {
    for (auto& Table : Tables.Entries) Table.clear();
    Extend(Tables, "");
    for (int I = 0; I < 4; ++I) {
        Tables.PositionMasks[I].clear();
        for (const std::string& Entry : Tables.Entries[I]) {
            std::uint16_t Mask = 0;
            for (char P : Entry) Mask |= static_cast<std::uint16_t>(1u << (P - '0'));
            Tables.PositionMasks[I].push_back(Mask);
        }
    }
}

}  // namespace gridlark
