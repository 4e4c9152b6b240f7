// The subset rungs of the ladder: IdenticalSubsets and NakedSubsets.
#include <algorithm>

#include "Techniques.h"

namespace gridlark {

namespace {

/// IdenticalSubsets in one unit; true when it cleared a candidate that was set.
bool IdenticalInUnit(TCandidateMasks& Cube, int Unit) {
    bool Changed = false;
    const auto& Cells = Units.Cells[Unit];
    // Survey before any change: the settled cells and the groups of identical sets, in the
    // order of their first cells.
    int Settled = 0;
    int GroupCount = 0;
    std::array<TDigitMask, 9> GroupSet{};
    std::array<int, 9> GroupSize{};
    for (std::uint8_t Cell : Cells) {
        const TDigitMask Mask = Cube.Mask[Cell];
        if (DigitCount(Mask) < 2) {
            ++Settled;
            continue;
        }
        int G = 0;
        while (G < GroupCount && GroupSet[G] != Mask) ++G;
        if (G == GroupCount) GroupSet[GroupCount++] = Mask;
        ++GroupSize[G];
    }
    for (int G = 0; G < GroupCount; ++G) {
        const TDigitMask Set = GroupSet[G];
        if (GroupSize[G] + Settled >= 9 || GroupSize[G] != DigitCount(Set)) continue;
        for (std::uint8_t Cell : Cells)
            if (Cube.Mask[Cell] != Set) Changed |= Cube.Clear(Cell, Set);
    }
    return Changed;
}

}  // namespace

bool IdenticalSubsets(TCandidateMasks& Cube, TQuietUnits* Quiet) {
    bool Changed = false;
    for (int Unit = 0; Unit < 27; ++Unit) {
        if (Quiet && Quiet->Unchanged(Cube, Unit, 0)) continue;
        const bool InUnit = IdenticalInUnit(Cube, Unit);
        if (Quiet && !InUnit) Quiet->Remember(Cube, Unit, 0);
        Changed |= InUnit;
    }
    return Changed;
}

TDigitMask CandidateUnion(const TCandidateMasks& Cube, int Unit, std::uint16_t PositionMask) {
    TDigitMask Union = 0;
    for (int P = 0; P < 9; ++P)
        if ((PositionMask >> P) & 1u) Union |= Cube.Mask[Units.Cells[Unit][P]];
    return Union;
}

namespace {

/// Clears Digits from the cells of Unit outside the positions of Entry.
bool ClearOutside(TCandidateMasks& Cube, int Unit, std::uint16_t Entry, TDigitMask Digits) {
    bool Changed = false;
    for (int P = 0; P < 9; ++P)
        if (!((Entry >> P) & 1u)) Changed |= Cube.Clear(Units.Cells[Unit][P], Digits);
    return Changed;
}

/// The cells of one unit that a size-Size entry may hold, in position order, for a walk of
/// their combinations in table (lexicographic) order.
struct TSubsetSearch {
    TCandidateMasks& Cube;
    int Unit;
    int Size;
    int Count = 0;
    int Positions[9]{};
    TDigitMask Masks[9]{};

    /// Visits the combinations that extend Entry (whose union is Union) by Left more cells from
    /// index From on. A union of more than Size digits only grows, so such a branch is dropped
    /// whole. A combination whose union holds exactly Size digits is tried; the first that
    /// clears something ends the walk and is returned, else 0.
    std::uint16_t Walk(int From, int Left, std::uint16_t Entry, TDigitMask Union) {
        for (int I = From; I <= Count - Left; ++I) {
            const TDigitMask Next = static_cast<TDigitMask>(Union | Masks[I]);
            const int Digits = DigitCount(Next);
            if (Digits > Size) continue;
            const auto With = static_cast<std::uint16_t>(Entry | (1u << Positions[I]));
            if (Left > 1) {
                if (const std::uint16_t Found = Walk(I + 1, Left - 1, With, Next)) return Found;
            } else if (Digits == Size && ClearOutside(Cube, Unit, With, Next)) {
                return With;
            }
        }
        return 0;
    }
};

/// Tries the size-Size table in one unit, entry by entry in table order. An entry holding a
/// cell with more than Size candidates cannot have a union of Size digits, so only the
/// combinations of the other empty cells are visited, in the same order. A clear can make more
/// cells eligible; after the first one the rest of the table is walked entry by entry.
bool TrySubsetSize(TCandidateMasks& Cube, int Unit, std::uint16_t Filled, int Size, const TSubsetTables& Tables) {
    const auto& Cells = Units.Cells[Unit];
    TSubsetSearch Search{Cube, Unit, Size};
    for (int P = 0; P < 9; ++P) {
        const TDigitMask Mask = Cube.Mask[Cells[P]];
        if ((Filled >> P) & 1u || DigitCount(Mask) > Size) continue;
        Search.Positions[Search.Count] = P;
        Search.Masks[Search.Count++] = Mask;
    }
    if (Search.Count < Size) return false;
    const std::uint16_t First = Search.Walk(0, Size, 0, 0);
    if (!First) return false;

    const auto& Masks = Tables.Masks(Size);
    for (auto It = std::find(Masks.begin(), Masks.end(), First) + 1; It < Masks.end(); ++It) {
        if (*It & Filled) continue;
        const TDigitMask Next = CandidateUnion(Cube, Unit, *It);
        if (DigitCount(Next) == Size) ClearOutside(Cube, Unit, *It, Next);
    }
    return true;
}

}  // namespace

bool NakedSubsets(TCandidateMasks& Cube, const TWorkGrid& Work, const TSubsetTables& Tables, TQuietUnits* Quiet) {
    bool Changed = false;
    for (int Unit = 0; Unit < 27; ++Unit) {
        const std::uint16_t Filled = Work.FilledPositions[Unit];
        const int F = Work.FilledInUnit(Unit);
        // Size s needs at least s + 2 empty cells: F <= 7 - s.
        if (F > 7 - TSubsetTables::SmallestSize) continue;
        if (Quiet && Quiet->Unchanged(Cube, Unit, Filled)) continue;
        bool InUnit = false;
        for (int Size = TSubsetTables::LargestSize; Size >= TSubsetTables::SmallestSize; --Size)
            if (F <= 7 - Size) InUnit |= TrySubsetSize(Cube, Unit, Filled, Size, Tables);
        if (Quiet && !InUnit) Quiet->Remember(Cube, Unit, Filled);
        Changed |= InUnit;
    }
    return Changed;
}

}  // namespace gridlark
