// The rungs above the naked singles, each on a small hand-made cube whose outcome can be
// worked out on paper.
#include <gtest/gtest.h>

#include <functional>

#include "engine/RandomSource.h"
#include "engine/Techniques.h"

namespace gridlark {
namespace {

// Maps a printed digit from 1 to 9 to the zero-based digit used by DigitBit and the grids, so D(5)
// is 4.
constexpr int D(int Digit) { return Digit - 1; }

/// A cube in which every cell holds every digit: nothing can be deduced from it.
TCandidateMasks FullCube() {
    TCandidateMasks Cube;
    // Every cell holds AllDigits, so no unit singles out a digit.
    Cube.Mask.fill(AllDigits);
    return Cube;
}

TDigitMask Digits(std::initializer_list<int> List) {
    TDigitMask Mask = 0;
    // Digits({4, 7}) sets bits D(4) and D(7), that is bits 3 and 6.
    for (int Digit : List) Mask |= DigitBit(D(Digit));
    return Mask;
}

void RemoveDigit(TCandidateMasks& Cube, int Col, int Row, int Digit) { Cube.Clear(CellIndex(Col, Row), DigitBit(D(Digit))); }

/// The cells whose masks differ, as "(col,row)" texts, for readable failures.
std::string Differences(const TCandidateMasks& A, const TCandidateMasks& B) {
    std::string Text;
    // Cells are listed in index order, so failures name only the cells that differ.
    for (int Cell = 0; Cell < 81; ++Cell)
        if (A.Mask[Cell] != B.Mask[Cell])
            Text += "(" + std::to_string(ColOf(Cell)) + "," + std::to_string(RowOf(Cell)) + ") ";
    return Text;
}

TEST(HiddenSingles, ReducesTheOnlyPlaceInARowAndNothingElse) {
    TCandidateMasks Cube = FullCube();
    // Digit 5 survives in row 0 only at column 3, which makes (3,0) a hidden single of that row.
    for (int Col = 0; Col < 9; ++Col)
        if (Col != 3) RemoveDigit(Cube, Col, 0, 5);
    TCandidateMasks Expected = Cube;
    Expected.Mask[CellIndex(3, 0)] = Digits({5});  // 5 stays a candidate of its column and box
    EXPECT_TRUE(HiddenSingles(Cube));
    EXPECT_EQ(Cube, Expected) << Differences(Cube, Expected);
    // A second run finds nothing more, since the reduced cell already holds one candidate.
    EXPECT_FALSE(HiddenSingles(Cube));
}

TEST(HiddenSingles, ACellThatIsTheOnlyPlaceOfTwoDigitsKeepsTheLower) {
    TCandidateMasks Cube = FullCube();
    // Both 2 and 7 have (0,0) as their only place, in row 0 and column 0 respectively.
    for (int I = 1; I < 9; ++I) {
        RemoveDigit(Cube, I, 0, 2);  // 2 only at (0,0) in row 0
        RemoveDigit(Cube, 0, I, 7);  // 7 only at (0,0) in column 0
    }
    EXPECT_TRUE(HiddenSingles(Cube));
    // Of the two rival digits, 2 is kept and 7 is dropped from the cell.
    EXPECT_EQ(Cube.Mask[CellIndex(0, 0)], Digits({2}));
}

TEST(HiddenSingles, ReportsExactlyTheCellsItReduced) {
    // Random cubes of small sets, some cells single or empty: the cells reported are those
    // whose candidates changed, each left with one, and the cube ends as without the report.
    TSeededRandom Random(17);
    int Reported = 0;
    for (int Case = 0; Case < 500; ++Case) {
        TCandidateMasks Cube;
        // The default cube has no candidates. Each cell then gets up to four random bits, and
        // repeats are possible, so many cells stay empty or single.
        for (TDigitMask& Mask : Cube.Mask)
            for (int I = Random.Random(5); I > 0; --I) Mask |= DigitBit(Random.Random(9));
        TCandidateMasks Plain = Cube;
        const TCandidateMasks Before = Cube;
        TCellSet Reduced;
        // The run that fills Reduced must return the same result as the plain run.
        EXPECT_EQ(HiddenSingles(Cube, &Reduced), HiddenSingles(Plain)) << "case " << Case;
        // Filling the report must not change what the rung does to the cube.
        ASSERT_EQ(Cube, Plain) << "case " << Case << ": " << Differences(Cube, Plain);
        for (int Cell = 0; Cell < 81; ++Cell) {
            const bool Changed = Cube.Mask[Cell] != Before.Mask[Cell];
            const bool InReport = Reduced.Has(Cell);
            EXPECT_EQ(InReport, Changed) << "case " << Case << ", cell " << Cell;
            if (InReport) {
                EXPECT_EQ(DigitCount(Cube.Mask[Cell]), 1) << "case " << Case << ", cell " << Cell;
            }
            Reported += InReport;
        }
    }
    // Across the 500 random cubes more than 500 cell reductions occur, so the checks above do test
    // something.
    EXPECT_GT(Reported, 500);  // the cases do reduce cells
}

TEST(PointingReduction, ClearsTheColumnOutsideTheBoxOnly) {
    TCandidateMasks Cube = FullCube();
    for (int P = 0; P < 9; ++P)
        if (P != 1 && P != 7) RemoveDigit(Cube, P % 3, P / 3, 4);  // box 0 keeps 4 at (1,0), (1,2)
    TCandidateMasks Expected = Cube;
    // Only column 1 rows 3 to 8, outside box 0, lose the 4. The box's own cells keep theirs.
    for (int Row = 3; Row < 9; ++Row) Expected.Clear(CellIndex(1, Row), Digits({4}));
    EXPECT_TRUE(PointingReduction(Cube));
    EXPECT_EQ(Cube, Expected) << Differences(Cube, Expected);
}

TEST(PointingReduction, ScanBoxForDigitCountsLinesAndFindsTheLastCell) {
    TCandidateMasks Cube;
    // Box 4 spans columns 3 to 5 and rows 3 to 5. Digit 6 sits at (4,3), (3,5) and (5,5), which is
    // three columns and two rows.
    Cube.Mask[CellIndex(4, 3)] = Digits({6});
    Cube.Mask[CellIndex(3, 5)] = Digits({6});
    Cube.Mask[CellIndex(5, 5)] = Digits({6, 7});
    const TBoxScan Scan = ScanBoxForDigit(Cube, 4, D(6));
    EXPECT_EQ(Scan.ColsUsed, 3);
    EXPECT_EQ(Scan.RowsUsed, 2);
    // (5,5) is the last of the three in either column-first or row-first order.
    EXPECT_EQ(Scan.LastCol, 5);
    EXPECT_EQ(Scan.LastRow, 5);
    // A digit absent from the box uses no column.
    EXPECT_EQ(ScanBoxForDigit(Cube, 4, D(1)).ColsUsed, 0);
}

TEST(ClaimingReduction, ClearsTheBoxWhenARowKeepsTheDigitInOneBox) {
    TCandidateMasks Cube = FullCube();
    // Row 4 keeps 3 only at columns 0 and 2, both inside box 3 (columns 0–2, rows 3–5).
    for (int Col = 0; Col < 9; ++Col)
        if (Col != 0 && Col != 2) RemoveDigit(Cube, Col, 4, 3);
    TCandidateMasks Expected = Cube;
    for (int Col = 0; Col < 3; ++Col)
        for (int Row : {3, 5}) Expected.Clear(CellIndex(Col, Row), Digits({3}));
    EXPECT_TRUE(ClaimingReduction(Cube));
    EXPECT_EQ(Cube, Expected) << Differences(Cube, Expected);
}

TEST(ClaimingReduction, FourPlacesOverTwoBoxesChangeNothing) {
    TCandidateMasks Cube = FullCube();
    for (int Col = 0; Col < 9; ++Col)
        if (Col != 0 && Col != 1 && Col != 3 && Col != 4) RemoveDigit(Cube, Col, 4, 3);
    EXPECT_FALSE(ClaimingReduction(Cube));
}

TEST(XWing, ClearsTheTwoRowsInTheOtherColumns) {
    TCandidateMasks Cube = FullCube();
    // Columns 2 and 7 each keep 6 only in rows 1 and 5, which is the column form of the X-wing.
    for (int Row = 0; Row < 9; ++Row)
        if (Row != 1 && Row != 5) {
            RemoveDigit(Cube, 2, Row, 6);
            RemoveDigit(Cube, 7, Row, 6);
        }
    TCandidateMasks Expected = Cube;
    for (int Col = 0; Col < 9; ++Col)
        if (Col != 2 && Col != 7)
            for (int Row : {1, 5}) Expected.Clear(CellIndex(Col, Row), Digits({6}));
    EXPECT_TRUE(XWing(Cube));
    EXPECT_EQ(Cube, Expected) << Differences(Cube, Expected);
    // After the clearing, rows 1 and 5 hold 6 only at the four corners, so a second pass changes
    // nothing.
    EXPECT_FALSE(XWing(Cube));
}

TEST(XWing, RowPairsClearTheTwoColumns) {
    TCandidateMasks Cube = FullCube();
    for (int Col = 0; Col < 9; ++Col)
        if (Col != 0 && Col != 8) {
            // The mirror case: rows 3 and 6 keep 9 only at columns 0 and 8.
            RemoveDigit(Cube, Col, 3, 9);
            RemoveDigit(Cube, Col, 6, 9);
        }
    TCandidateMasks Expected = Cube;
    for (int Row = 0; Row < 9; ++Row)
        if (Row != 3 && Row != 6)
            for (int Col : {0, 8}) Expected.Clear(CellIndex(Col, Row), Digits({9}));
    EXPECT_TRUE(XWing(Cube));
    EXPECT_EQ(Cube, Expected) << Differences(Cube, Expected);
}

TEST(IdenticalSubsets, APairClearsItsRowAndItsBox) {
    TCandidateMasks Cube = FullCube();
    // The pair shares row 0 and box 0 but lies in two columns, so only the row and the box are
    // cleared.
    Cube.Mask[CellIndex(0, 0)] = Digits({4, 7});
    Cube.Mask[CellIndex(1, 0)] = Digits({4, 7});
    TCandidateMasks Expected = Cube;
    for (int Col = 2; Col < 9; ++Col) Expected.Clear(CellIndex(Col, 0), Digits({4, 7}));
    // P from 3 to 8 covers rows 1 and 2 of box 0, the box cells outside the pair's row.
    for (int P = 3; P < 9; ++P) Expected.Clear(CellIndex(P % 3, P / 3), Digits({4, 7}));
    EXPECT_TRUE(IdenticalSubsets(Cube));
    EXPECT_EQ(Cube, Expected) << Differences(Cube, Expected);
}

TEST(IdenticalSubsets, GroupsThatDoNotQualifyChangeNothing) {
    struct TCase {
        const char* Name;
        std::function<void(TCandidateMasks&)> Setup;
    };
    const TCase Cases[] = {
        {"two cells with the same three digits",
         [](TCandidateMasks& Cube) {
             // Two cells cannot be locked to three digits.
             Cube.Mask[CellIndex(0, 0)] = Digits({1, 2, 3});
             Cube.Mask[CellIndex(5, 0)] = Digits({1, 2, 3});
         }},
        {"three cells with different pairs",
         [](TCandidateMasks& Cube) {
             // Three different pairs would form a naked triple, but this rung only groups
             // identical masks.
             Cube.Mask[CellIndex(0, 0)] = Digits({1, 2});
             Cube.Mask[CellIndex(4, 0)] = Digits({2, 3});
             Cube.Mask[CellIndex(8, 0)] = Digits({1, 3});
         }},
        {"every unsettled cell in one group", [](TCandidateMasks&) {}},
        {"pair with the rest of the row settled",
         [](TCandidateMasks& Cube) {
             // Column c of row 0 gets {c + 1}. After the pair is set, no other cell of row 0 holds
             // 1 or 2, and the other rows are emptied, so no unit has anything to clear.
             for (int Col = 0; Col < 9; ++Col) Cube.Mask[CellIndex(Col, 0)] = Digits({Col + 1});
             Cube.Mask[CellIndex(0, 0)] = Digits({1, 2});
             Cube.Mask[CellIndex(1, 0)] = Digits({1, 2});
             for (int Row = 1; Row < 9; ++Row)
                 for (int Col = 0; Col < 9; ++Col) Cube.Mask[CellIndex(Col, Row)] = 0;
         }},
    };
    for (const TCase& Case : Cases) {
        TCandidateMasks Cube = FullCube();
        Case.Setup(Cube);
        EXPECT_FALSE(IdenticalSubsets(Cube)) << Case.Name;
    }
}

/// Row 0 with the triple {1,2}, {2,3}, {1,3} at columns 5, 6, 7, Filled cells filled on the
/// left, the other cells holding every digit.
struct TTripleRow {
    TCandidateMasks Cube = FullCube();
    TGrid Grid;
    // The first Filled columns get grid digits from 4 upwards and empty masks, so they count as
    // filled and offer no candidates.
    explicit TTripleRow(int Filled) {
        for (int Col = 0; Col < Filled; ++Col) {
            Grid(Col, 0) = static_cast<std::int8_t>(D(4 + Col));
            Cube.Mask[CellIndex(Col, 0)] = 0;
        }
        // The three masks together hold exactly {1,2,3} over three cells, and no two masks are
        // equal.
        Cube.Mask[CellIndex(5, 0)] = Digits({1, 2});
        Cube.Mask[CellIndex(6, 0)] = Digits({2, 3});
        Cube.Mask[CellIndex(7, 0)] = Digits({1, 3});
    }
};

TEST(NakedSubsets, FindsATripleThatIsNoIdenticalGroup) {
    TSubsetTables Tables;
    BuildSubsetTables(Tables);
    for (int Filled : {0, 4}) {
        TTripleRow Row(Filled);
        TCandidateMasks Expected = Row.Cube;
        // The triple spans boxes 1 and 2, so only row 0 is cleared. With Filled 4, columns 4 and 8
        // lose 1, 2 and 3; with Filled 0, columns 0 to 4 and 8 do.
        for (int Col : {Filled == 0 ? 0 : 4, 8}) Expected.Clear(CellIndex(Col, 0), Digits({1, 2, 3}));
        if (Filled == 0)
            for (int Col = 1; Col < 5; ++Col) Expected.Clear(CellIndex(Col, 0), Digits({1, 2, 3}));
        TCandidateMasks Identical = Row.Cube;
        // Cleared on a copy, so the naked-subset run below starts from the same cube.
        EXPECT_FALSE(IdenticalSubsets(Identical)) << Filled;
        // The TWorkGrid built from Row.Grid supplies the filled counts that decide which units are
        // searched.
        EXPECT_TRUE(NakedSubsets(Row.Cube, TWorkGrid(Row.Grid), Tables)) << Filled;
        EXPECT_EQ(Row.Cube, Expected) << "filled " << Filled << ": " << Differences(Row.Cube, Expected);
    }
}

TEST(NakedSubsets, FilledCountsGateTheUnits) {
    TSubsetTables Tables;
    BuildSubsetTables(Tables);
    // Filled 4 leaves five empty cells and is searched. Filled 5 leaves four, so that is where the
    // gate lies.
    TTripleRow Row(5);  // four empty cells: the row is not searched
    EXPECT_FALSE(NakedSubsets(Row.Cube, TWorkGrid(Row.Grid), Tables));

    // A complete work grid counts every cell as filled: nothing is searched at all.
    TTripleRow Again(0);
    TGrid Complete;
    for (int Col = 0; Col < 9; ++Col)
        for (int R = 0; R < 9; ++R) Complete(Col, R) = static_cast<std::int8_t>((Col + R * 3 + R / 3) % 9);
    EXPECT_FALSE(NakedSubsets(Again.Cube, TWorkGrid(Complete), Tables));
}

TEST(Techniques, AllReturnFalseOnAnEmptyCube) {
    TSubsetTables Tables;
    BuildSubsetTables(Tables);
    const TGrid Empty;
    // Each rung is wrapped to one signature. NakedSubsets gets an empty work grid and the built
    // tables.
    const std::pair<const char*, std::function<bool(TCandidateMasks&)>> Rungs[] = {
        {"HiddenSingles", [](TCandidateMasks& Cube) { return HiddenSingles(Cube); }},
        {"PointingReduction", [](TCandidateMasks& Cube) { return PointingReduction(Cube); }},
        {"ClaimingReduction", [](TCandidateMasks& Cube) { return ClaimingReduction(Cube); }},
        {"XWing", [](TCandidateMasks& Cube) { return XWing(Cube); }},
        {"IdenticalSubsets", [](TCandidateMasks& Cube) { return IdenticalSubsets(Cube); }},
        {"NakedSubsets", [&](TCandidateMasks& Cube) { return NakedSubsets(Cube, TWorkGrid(Empty), Tables); }},
    };
    for (const auto& [Name, Rung] : Rungs) {
        // The default cube holds no candidates; the full cube below holds all of them.
        TCandidateMasks Cube;
        EXPECT_FALSE(Rung(Cube)) << Name;
        TCandidateMasks Full = FullCube();
        EXPECT_FALSE(Rung(Full)) << Name << " on a full cube";
    }
}

TEST(SubsetTables, HoldEveryCombinationInTextOrder) {
    TSubsetTables Tables;
    BuildSubsetTables(Tables);
    const struct {
        int Size;
        std::size_t Count;
        const char* First;
        const char* Last;
    } Cases[] = {{3, 84, "012", "678"}, {4, 126, "0123", "5678"}, {5, 126, "01234", "45678"}, {6, 84, "012345", "345678"}};
    for (const auto& Case : Cases) {
        const auto& Table = Tables.Table(Case.Size);
        ASSERT_EQ(Table.size(), Case.Count) << Case.Size;
        EXPECT_EQ(Table.front(), Case.First);
        EXPECT_EQ(Table.back(), Case.Last);
        EXPECT_TRUE(std::is_sorted(Table.begin(), Table.end()));
        // No two neighbours are equal, which in a sorted table means no repeats.
        EXPECT_EQ(std::adjacent_find(Table.begin(), Table.end()), Table.end());
    }
    EXPECT_EQ(Tables.Table(3)[1], "013");
    // The second text of size 3, "013", sets bits 0, 1 and 3 of its mask, which is 0b1011.
    EXPECT_EQ(Tables.Masks(3)[1], 0b1011);
}

}  // namespace
}  // namespace gridlark
