// The subset rungs of the ladder: IdenticalSubsets and NakedSubsets.
#include <algorithm>
#include <bit>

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

/// True when two cells of the unit hold the same set of two or more candidates. Without such a
/// pair every group of identical sets has one cell and at least two digits, so none clears.
bool HasRepeatedSet(const TCandidateMasks& Cube, int Unit) {
    std::uint64_t Seen[8] = {};  // bit m for every set m met so far
    for (std::uint8_t Cell : Units.Cells[Unit]) {
        const TDigitMask Mask = Cube.Mask[Cell];
        if (!(Mask & (Mask - 1))) continue;
        std::uint64_t& Word = Seen[Mask >> 6];
        const std::uint64_t Bit = 1ull << (Mask & 63);
        if (Word & Bit) return true;
        Word |= Bit;
    }
    return false;
}

}  // namespace

bool IdenticalSubsets(TCandidateMasks& Cube, TQuietUnits* Quiet) {
    bool Changed = false;
    for (int Unit = 0; Unit < 27; ++Unit) {
        if (Quiet && Quiet->Unchanged(Cube, Unit, 0)) continue;
        const bool InUnit = HasRepeatedSet(Cube, Unit) && IdenticalInUnit(Cube, Unit);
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

/// The empty cells (of the work grid) of one unit, in position order, for NakedSubsets. The
/// walks read a cell's candidates when they reach it, so later combinations see the clears of
/// earlier ones.
class TUnitCells {
public:
    TUnitCells(TCandidateMasks& Cube, int Unit, std::uint16_t Filled) : Cube(Cube), Unit(Unit) {
        for (int P = 0; P < 9; ++P)
            if (!((Filled >> P) & 1u)) {
                Positions[Count] = P;
                Cells[Count++] = Units.Cells[Unit][P];
            }
    }

    /// Bit s set for every size s from 3 to MaxSize with a combination of s empty cells whose
    /// candidates together number s and which some other cell of the unit shares: the sizes
    /// whose walk would clear something in the cube as it stands.
    unsigned SizesThatClear(int MaxSize) const {
        TSurvey Survey{*this, MaxSize};
        for (int I = 0; I < Count; ++I) {
            Survey.Masks[I] = Cube.Mask[Cells[I]];
            Survey.Bits[I] = static_cast<std::uint16_t>(1u << Positions[I]);
        }
        Survey.Visit(0, 1, 0, 0);
        return Survey.Sizes;
    }

    /// Every combination of Size empty cells in table order: one whose candidates number
    /// exactly Size clears them from the other cells of the unit. A union of more than Size
    /// digits only grows, so the combinations that extend such a part are passed over; their
    /// cells' candidates cannot change while the walk is among them, as only cells outside a
    /// combination are cleared. True when a clear changed a flag.
    bool Walk(int Size) { return Walk(0, Size, 0, 0, Size); }

private:
    /// One SizesThatClear. It clears nothing, so the cells' candidates and position bits are
    /// taken once.
    struct TSurvey {
        const TUnitCells& Of;
        int MaxSize;
        unsigned Sizes = 0;
        TDigitMask Masks[9]{};
        std::uint16_t Bits[9]{};

        /// The combinations of With cells that extend Entry (With - 1 cells, whose union is
        /// Union) by a cell from index From on, and those through them, in table order; notes
        /// in Sizes the sizes found.
        void Visit(int From, int With, std::uint16_t Entry, TDigitMask Union) {
            for (int I = From; I < Of.Count; ++I) {
                const auto Next = static_cast<TDigitMask>(Union | Masks[I]);
                const int Digits = DigitCount(Next);
                if (Digits > MaxSize) continue;
                const auto Taken = static_cast<std::uint16_t>(Entry | Bits[I]);
                if (Digits == With && With >= 3 && Of.SharedOutside(Taken, Next)) Sizes |= 1u << With;
                // A longer combination through this one that may count: at least as many cells
                // as digits, at least three, at most MaxSize, and enough cells left to make it.
                const int Needed = std::max(Digits, With < 2 ? 3 : With + 1);
                if (With < MaxSize && Of.Count - I - 1 >= Needed - With) Visit(I + 1, With + 1, Taken, Next);
            }
        }
    };

    bool Walk(int From, int Left, std::uint16_t Entry, TDigitMask Union, int Size) {
        bool Changed = false;
        for (int I = From; I <= Count - Left; ++I) {
            const TDigitMask Next = static_cast<TDigitMask>(Union | Cube.Mask[Cells[I]]);
            const int Digits = DigitCount(Next);
            if (Digits > Size) continue;
            const auto Taken = static_cast<std::uint16_t>(Entry | (1u << Positions[I]));
            if (Left > 1) Changed |= Walk(I + 1, Left - 1, Taken, Next, Size);
            else if (Digits == Size) Changed |= ClearOutside(Cube, Unit, Taken, Next);
        }
        return Changed;
    }

    /// True when a cell of the unit outside the positions of Entry holds one of Digits.
    bool SharedOutside(std::uint16_t Entry, TDigitMask Digits) const {
        for (int P = 0; P < 9; ++P)
            if (!((Entry >> P) & 1u) && (Cube.Mask[Units.Cells[Unit][P]] & Digits)) return true;
        return false;
    }

    TCandidateMasks& Cube;
    int Unit;
    int Count = 0;
    int Positions[9]{};
    std::uint8_t Cells[9]{};
};

/// NakedSubsets in one unit with the given filled positions, sizes MaxSize down to 3. Until a
/// size clears something the cube stays as it is, so one survey of every size tells which to
/// start from, and a unit where none would clear anything costs no walk at all.
bool NakedInUnit(TCandidateMasks& Cube, int Unit, std::uint16_t Filled, int MaxSize) {
    TUnitCells Cells(Cube, Unit, Filled);
    const unsigned Sizes = Cells.SizesThatClear(MaxSize);
    if (!Sizes) return false;
    bool Changed = false;
    for (int Size = std::bit_width(Sizes) - 1; Size >= TSubsetTables::SmallestSize; --Size) Changed |= Cells.Walk(Size);
    return Changed;
}

}  // namespace

bool NakedSubsets(TCandidateMasks& Cube, const TWorkGrid& Work, const TSubsetTables& /*Tables*/, TQuietUnits* Quiet) {
    bool Changed = false;
    for (int Unit = 0; Unit < 27; ++Unit) {
        const std::uint16_t Filled = Work.FilledPositions[Unit];
        const int F = Work.FilledInUnit(Unit);
        // Size s needs at least s + 2 empty cells: F <= 7 - s.
        if (F > 7 - TSubsetTables::SmallestSize) continue;
        if (Quiet && Quiet->Unchanged(Cube, Unit, Filled)) continue;
        const bool InUnit = NakedInUnit(Cube, Unit, Filled, std::min(TSubsetTables::LargestSize, 7 - F));
        if (Quiet && !InUnit) Quiet->Remember(Cube, Unit, Filled);
        Changed |= InUnit;
    }
    return Changed;
}

}  // namespace gridlark
