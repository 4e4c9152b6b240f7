// The subset rungs with a memory of quiet units against the same rungs without one: passing
// over a remembered unit must never change what a rung clears or returns.
#include <gtest/gtest.h>

#include "engine/QuietUnits.h"
#include "engine/RandomSource.h"
#include "engine/Techniques.h"

namespace gridlark {
namespace {

/// A random cube of small candidate sets, so that subsets and identical groups are common.
TCandidateMasks RandomCube(TRandomSource& Random) {
    TCandidateMasks Cube;
    for (TDigitMask& Mask : Cube.Mask) {
        const int Count = 1 + Random.Random(4);
        for (int I = 0; I < Count; ++I) Mask |= DigitBit(Random.Random(9));
    }
    return Cube;
}

/// How a solve changes a position between two tries of a rung: a few candidates go, and now and
/// then a cell is filled with one of its digits.
void Shrink(TCandidateMasks& Cube, TWorkGrid& Work, TRandomSource& Random) {
    for (int I = 0; I < 3; ++I) Cube.Clear(Random.Random(81), DigitBit(Random.Random(9)));
    const int Cell = Random.Random(81);
    if (Random.Random(2) == 0 && Work.IsEmpty(Cell) && Cube.Mask[Cell]) {
        Cube.Mask[Cell] = DigitBit(LowestDigit(Cube.Mask[Cell]));
        Work.Place(Cell, LowestDigit(Cube.Mask[Cell]));
    }
}

/// Counts the units a memory lets a rung pass over, before the rung runs.
int Skippable(const TQuietUnits& Quiet, const TCandidateMasks& Cube, const TWorkGrid& Work, bool UseFilled) {
    int Count = 0;
    for (int Unit = 0; Unit < 27; ++Unit) Count += Quiet.Unchanged(Cube, Unit, UseFilled ? Work.FilledPositions[Unit] : 0);
    return Count;
}

TEST(QuietUnits, PassingOverRememberedUnitsChangesNoOutcome) {
    TSubsetTables Tables;
    BuildSubsetTables(Tables);
    TSeededRandom Random(11);
    int Skipped[2] = {0, 0};
    for (int Position = 0; Position < 200; ++Position) {
        TCandidateMasks Cube = RandomCube(Random);
        TWorkGrid Work{TGrid()};
        TQuietUnits Naked;
        TQuietUnits Identical;
        for (int Round = 0; Round < 12; ++Round) {
            // The ladder's order: NakedSubsets, then IdenticalSubsets on what it left.
            TCandidateMasks Plain = Cube;
            const bool PlainNaked = NakedSubsets(Plain, Work, Tables);
            const bool PlainIdentical = IdenticalSubsets(Plain);
            Skipped[0] += Skippable(Naked, Cube, Work, true);
            const bool WithNaked = NakedSubsets(Cube, Work, Tables, &Naked);
            Skipped[1] += Skippable(Identical, Cube, Work, false);
            const bool WithIdentical = IdenticalSubsets(Cube, &Identical);
            ASSERT_EQ(WithNaked, PlainNaked) << "position " << Position << " round " << Round;
            ASSERT_EQ(WithIdentical, PlainIdentical) << "position " << Position << " round " << Round;
            ASSERT_EQ(Cube, Plain) << "position " << Position << " round " << Round;
            Shrink(Cube, Work, Random);
        }
    }
    // The comparison means something only if units were passed over.
    EXPECT_GT(Skipped[0], 1000);
    EXPECT_GT(Skipped[1], 1000);
}

}  // namespace
}  // namespace gridlark
