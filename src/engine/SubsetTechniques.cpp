// The subset rungs of the ladder: IdenticalSubsets and NakedSubsets.
#include <algorithm>
#include <array>
#include <bit>
#include <span>

#include "DeductionReport.h"
#include "Techniques.h"

namespace gridlark {

namespace {

/// IdenticalSubsets in one unit; true when it cleared a candidate that was set.
template <bool Reporting>
bool IdenticalInUnit(TCandidateMasks& Cube, int Unit, TDeductionSink* Sink) {
    const auto& Cells = Units.Cells[Unit];
    // Survey before any change, without a branch on what a cell holds: the settled cells, and
    // the sets of two or more digits held by more than one cell (bit m of word m / 64 for set m).
    TDigitMask Masks[9];
    int Settled = 0;
    std::uint64_t Once[8] = {};
    std::uint64_t Twice[8] = {};
    std::uint64_t Repeated = 0;
    for (int P = 0; P < 9; ++P) {
        const TDigitMask Mask = Masks[P] = Cube.Mask[Cells[P]];
        const std::uint64_t Several = (Mask & (Mask - 1)) != 0;
        Settled += static_cast<int>(Several ^ 1u);
        const std::uint64_t Bit = Several << (Mask & 63);
        const std::uint64_t Again = Once[Mask >> 6] & Bit;
        Twice[Mask >> 6] |= Again;
        Repeated |= Again;
        Once[Mask >> 6] |= Bit;
    }
    // Without a repeated set every group of identical sets has one cell and at least two
    // digits, so none clears.
    if (!Repeated) return false;
    bool Changed = false;
    // The repeated sets, in the order of their first cells.
    for (int P = 0; P < 9; ++P) {
        const TDigitMask Set = Masks[P];
        std::uint64_t& Word = Twice[Set >> 6];
        const std::uint64_t Bit = 1ull << (Set & 63);
        if (!(Word & Bit)) continue;
        Word &= ~Bit;  // judged at its first cell only
        int Size = 0;
        for (int Q = P; Q < 9; ++Q) Size += Masks[Q] == Set;
        if (Size + Settled >= 9 || Size != DigitCount(Set)) continue;
        [[maybe_unused]] TClearWatch Watch;
        if constexpr (Reporting) Watch.Watch(Cube, Unit);
        unsigned Positions = 0;  // the subset's cells, for the report
        bool Cleared = false;
        for (int Q = 0; Q < 9; ++Q) {
            if (Cube.Mask[Cells[Q]] == Set) Positions |= 1u << Q;
            else Cleared |= Cube.Clear(Cells[Q], Set);
        }
        if constexpr (Reporting)
            if (Cleared) ReportSubset(*Sink, TSolveStep::IdenticalSubsets, Unit, Positions, Set, Watch, Cube);
        Changed |= Cleared;
    }
    return Changed;
}

/// IdenticalSubsets, reporting to Sink when Reporting.
template <bool Reporting>
bool IdenticalSubsetsIn(TCandidateMasks& Cube, TQuietUnits* Quiet, TDeductionSink* Sink) {
    bool Changed = false;
    for (int Unit = 0; Unit < 27; ++Unit) {
        if (Quiet && Quiet->Unchanged(Cube, Unit, 0)) continue;
        const bool InUnit = IdenticalInUnit<Reporting>(Cube, Unit, Sink);
        if (Quiet && !InUnit) Quiet->Remember(Cube, Unit, 0);
        Changed |= InUnit;
    }
    return Changed;
}

}  // namespace

bool IdenticalSubsets(TCandidateMasks& Cube, TQuietUnits* Quiet, TDeductionSink* Sink) {
    return Sink ? IdenticalSubsetsIn<true>(Cube, Quiet, Sink) : IdenticalSubsetsIn<false>(Cube, Quiet, nullptr);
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
        Changed |= Cube.Clear(Units.Cells[Unit][P], static_cast<TDigitMask>(Digits & (((Entry >> P) & 1u) - 1u)));
    return Changed;
}

/// The sets of cells 0..n-1 for every n up to 9, by size: Sets[Start[n][s]] up to
/// Sets[Start[n][s + 1]] are those of n cells with s members, in table order: as their
/// members, in ascending order, would be sorted as texts ("012", "013", ..., "678").
struct TSetsBySize {
    std::array<std::uint16_t, 1023> Sets{};
    std::array<std::array<std::uint16_t, 11>, 10> Start{};

    constexpr TSetsBySize() {
        int Next = 0;
        for (int N = 0; N <= 9; ++N) {
            for (int Size = 0; Size <= N; ++Size) {
                Start[N][Size] = static_cast<std::uint16_t>(Next);
                // Cell i weighs 2^(8 - i): a set comes earlier in table order exactly when it
                // weighs more, so the sets are taken by falling weight.
                for (int Weight = 511; Weight >= 0; --Weight) {
                    unsigned Set = 0;
                    for (int I = 0; I < 9; ++I) Set |= ((static_cast<unsigned>(Weight) >> (8 - I)) & 1u) << I;
                    if (Set < (1u << N) && std::popcount(Set) == Size) Sets[Next++] = static_cast<std::uint16_t>(Set);
                }
            }
            for (int Size = N + 1; Size <= 10; ++Size) Start[N][Size] = static_cast<std::uint16_t>(Next);
        }
    }
};

inline constexpr TSetsBySize SetsBySize{};

/// The sets of Size members among cells 0..N-1.
std::span<const std::uint16_t> SetsOfSize(int N, int Size) {
    return {SetsBySize.Sets.data() + SetsBySize.Start[N][Size], SetsBySize.Sets.data() + SetsBySize.Start[N][Size + 1]};
}

/// The empty cells (of the work grid) of one unit, in position order, for NakedSubsets. The
/// walks read a cell's candidates when they reach it, so later combinations see the clears of
/// earlier ones.
class TUnitCells {
public:
    TUnitCells(TCandidateMasks& Cube, int Unit, std::uint16_t Filled, TDeductionSink* Sink)
        : Cube(Cube), Unit(Unit), Sink(Sink) {
        // Every position is written at the end of the list, which grows only by an empty one.
        for (int P = 0; P < 9; ++P) {
            Positions[Count] = P;
            Cells[Count] = Units.Cells[Unit][P];
            Count += static_cast<int>(((Filled >> P) & 1u) ^ 1u);
        }
    }

    /// Bit s set for every size s from 3 to MaxSize with a combination of s empty cells whose
    /// candidates together number s and which some other cell of the unit shares: the sizes
    /// whose walk would clear something in the cube as it stands.
    ///
    /// Only cells with at most s candidates can be in such a combination of s cells. The empty
    /// cells are sorted by their number of candidates, so that for each size those cells come
    /// first; the unions of every set of cells are tabled, each from a smaller one, and the sets
    /// of each size among those cells are then judged from the table without a search: a walk
    /// down the combinations would branch on every cell's candidates, and the processor would
    /// mispredict most of those branches.
    unsigned SizesThatClear(int MaxSize) const {
        constexpr int Excluded = 7;  // the sort's place for cells with more than MaxSize candidates
        int Bucket[9];
        int Next[Excluded + 2] = {};  // per bucket, first the cells before it, then where the next goes
        for (int I = 0; I < Count; ++I) {
            const int Digits = DigitCount(Cube.Mask[Cells[I]]);
            Bucket[I] = Digits > MaxSize ? Excluded : Digits;
            ++Next[Bucket[I] + 1];
        }
        for (int B = 1; B <= Excluded; ++B) Next[B] += Next[B - 1];
        const int Open = Next[Excluded];  // the cells that may be in a combination
        if (Open < TSubsetTables::SmallestSize) return 0;
        TDigitMask Masks[9];
        std::uint16_t OpenPositions = 0;
        for (int I = 0; I < Count; ++I) {
            const int Slot = Next[Bucket[I]]++;
            Masks[Slot] = Cube.Mask[Cells[I]];
            OpenPositions |= static_cast<std::uint16_t>((Bucket[I] != Excluded) << Positions[I]);
        }
        // Next[s] is now the number of cells with at most s candidates, Masks[0] onwards.
        // The candidates of every other cell of the unit, filled ones included.
        TDigitMask Others = 0;
        for (int P = 0; P < 9; ++P)
            Others |= static_cast<TDigitMask>(Cube.Mask[Units.Cells[Unit][P]] & (((OpenPositions >> P) & 1u) - 1u));
        // Union[S]: the candidates of the cells of set S (bit i for Masks[i]).
        TDigitMask Union[512];
        Union[0] = 0;
        for (int I = 0; I < Open; ++I) {
            const int Half = 1 << I;
            for (int Set = 0; Set < Half; ++Set) Union[Half + Set] = static_cast<TDigitMask>(Union[Set] | Masks[I]);
        }
        const unsigned All = (1u << Open) - 1;
        unsigned Sizes = 0;
        for (int Size = TSubsetTables::SmallestSize; Size <= MaxSize; ++Size)
            for (const std::uint16_t Set : SetsOfSize(Next[Size], Size))
                if (DigitCount(Union[Set]) == Size && ((Union[All ^ Set] | Others) & Union[Set])) Sizes |= 1u << Size;
        return Sizes;
    }

    /// Every combination of Size empty cells in table order: one whose candidates number
    /// exactly Size clears them from the other cells of the unit, and the later combinations
    /// see what it cleared. True when a clear changed a flag.
    bool Walk(int Size) {
        bool Changed = false;
        for (const std::uint16_t Set : SetsOfSize(Count, Size)) {
            TDigitMask Union = 0;
            for (unsigned Members = Set; Members; Members &= Members - 1)
                Union |= Cube.Mask[Cells[std::countr_zero(Members)]];
            if (DigitCount(Union) != Size) continue;
            std::uint16_t Taken = 0;
            for (unsigned Members = Set; Members; Members &= Members - 1)
                Taken |= static_cast<std::uint16_t>(1u << Positions[std::countr_zero(Members)]);
            if (Sink) {
                TClearWatch Watch;
                Watch.Watch(Cube, Unit);
                if (!ClearOutside(Cube, Unit, Taken, Union)) continue;
                Changed = true;
                ReportSubset(*Sink, TSolveStep::NakedSubsets, Unit, Taken, Union, Watch, Cube);
                continue;
            }
            Changed |= ClearOutside(Cube, Unit, Taken, Union);
        }
        return Changed;
    }

private:
    TCandidateMasks& Cube;
    int Unit;
    TDeductionSink* Sink;
    int Count = 0;
    int Positions[9]{};
    std::uint8_t Cells[9]{};
};

/// NakedSubsets in one unit with the given filled positions, sizes MaxSize down to 3. Until a
/// size clears something the cube stays as it is, so one survey of every size tells which to
/// start from, and a unit where none would clear anything costs no walk at all.
bool NakedInUnit(TCandidateMasks& Cube, int Unit, std::uint16_t Filled, int MaxSize, TDeductionSink* Sink) {
    TUnitCells Cells(Cube, Unit, Filled, Sink);
    const unsigned Sizes = Cells.SizesThatClear(MaxSize);
    if (!Sizes) return false;
    bool Changed = false;
    for (int Size = std::bit_width(Sizes) - 1; Size >= TSubsetTables::SmallestSize; --Size) Changed |= Cells.Walk(Size);
    return Changed;
}

}  // namespace

bool NakedSubsets(TCandidateMasks& Cube, const TWorkGrid& Work, const TSubsetTables& /*Tables*/, TQuietUnits* Quiet,
                  TDeductionSink* Sink) {
    bool Changed = false;
    for (int Unit = 0; Unit < 27; ++Unit) {
        const std::uint16_t Filled = Work.FilledPositions[Unit];
        const int F = Work.FilledInUnit(Unit);
        // Size s needs at least s + 2 empty cells: F <= 7 - s.
        if (F > 7 - TSubsetTables::SmallestSize) continue;
        if (Quiet && Quiet->Unchanged(Cube, Unit, Filled)) continue;
        const bool InUnit = NakedInUnit(Cube, Unit, Filled, std::min(TSubsetTables::LargestSize, 7 - F), Sink);
        if (Quiet && !InUnit) Quiet->Remember(Cube, Unit, Filled);
        Changed |= InUnit;
    }
    return Changed;
}

}  // namespace gridlark
