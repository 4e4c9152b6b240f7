/*
 * A plain, flag-by-flag solving ladder over a candidate cube indexed by column, row and digit
 * 0..8, with each eliminating rung written as direct loops over cells. Solve copies Grids.Current
 * into Grids.Solution and fills Solution by naked singles. When singles stall, TryRungs runs the
 * rungs allowed at the current level, and the level is raised until the grid is full or MaxLevel
 * is passed. FindHint runs the same scan and rungs on a fresh cube from Current without placing
 * digits, and leaves the cube to the caller. Every scan and every rung tried is passed to Record
 * with whether it changed anything.
 */
#include "ReferenceLadder.h"

#include <set>

namespace gridlark::reference {

namespace {

struct TCellAt {
    int Col;
    int Row;
};

/// Units 0..8 are the rows (cells col 0..8), 9..17 the columns (cells row 0..8) and 18..26 the
/// boxes (cells in box position order, row by row): the order both subset rungs visit them.
TCellAt UnitCell(int Unit, int P) {
    // Example: unit 20 is box 2, and P 4 gives column BoxCol(2) + 1 and row BoxRow(2) + 1, the
    // box's centre cell.
    if (Unit < 9) return {P, Unit};
    if (Unit < 18) return {Unit - 9, P};
    const int Box = Unit - 18;
    return {BoxCol(Box) + P % 3, BoxRow(Box) + P / 3};
}

// Counts the digits still flagged in one cell: 0 for a filled cell of a freshly built cube, 1 for
// a single.
int CountFlags(const TCandidateCube& Cube, int Col, int Row) {
    int Count = 0;
    for (int N = 0; N < 9; ++N)
        if (Cube(Col, Row, N) != 0) ++Count;
    return Count;
}

/// Clears n in a cell when it is set; true when it was.
bool ClearFlag(TCandidateCube& Cube, int Col, int Row, int N) {
    if (Cube(Col, Row, N) == 0) return false;
    Cube(Col, Row, N) = 0;
    return true;
}

// Compares flags as booleans, so any nonzero value counts as set.
bool SameSet(const TCandidateCube& Cube, TCellAt A, TCellAt B) {
    for (int N = 0; N < 9; ++N)
        if ((Cube(A.Col, A.Row, N) != 0) != (Cube(B.Col, B.Row, N) != 0)) return false;
    return true;
}

/// ColsUsed, RowsUsed and the last cell with candidate N in the box, scanned row by row.
struct TBoxScanResult {
    int ColsUsed = 0;
    int RowsUsed = 0;
    int LastCol = 0;
    int LastRow = 0;
};

// The seen arrays are indexed by absolute column and row, so the counts are distinct columns and
// rows within the box. When N has no candidate in the box, both counts stay 0 and LastCol and
// LastRow stay 0.
TBoxScanResult ScanBoxForDigit(const TCandidateCube& Cube, int Box, int N) {
    TBoxScanResult Result;
    bool ColSeen[9] = {};
    bool RowSeen[9] = {};
    for (int Row = BoxRow(Box); Row < BoxRow(Box) + 3; ++Row)
        for (int Col = BoxCol(Box); Col < BoxCol(Box) + 3; ++Col) {
            if (Cube(Col, Row, N) == 0) continue;
            if (!ColSeen[Col]) ColSeen[Col] = true, ++Result.ColsUsed;
            if (!RowSeen[Row]) RowSeen[Row] = true, ++Result.RowsUsed;
            Result.LastCol = Col;
            Result.LastRow = Row;
        }
    return Result;
}

/// A short list of numbers 0..8 (rows, columns, positions or digits), in the order appended.
struct TList {
    // Capacity is nine, and Add does no bounds check. Every caller here adds at most one entry per
    // value 0..8.
    int Items[9];
    int Count = 0;

    void Add(int Value) { Items[Count++] = Value; }
    int Size() const { return Count; }
    int operator[](int I) const { return Items[I]; }
    const int* begin() const { return Items; }
    const int* end() const { return Items + Count; }
};

bool Contains(const TList& List, int Value) {
    for (int Item : List)
        if (Item == Value) return true;
    return false;
}

/// The rows of column Line (Column true) or the columns of row Line (Column false) in which N
/// is a candidate, ascending.
TList PlacesInLine(const TCandidateCube& Cube, int Line, int N, bool Column) {
    TList Places;
    for (int I = 0; I < 9; ++I)
        if (Column ? Cube(Line, I, N) != 0 : Cube(I, Line, N) != 0) Places.Add(I);
    return Places;
}

}  // namespace

const char* StepName(TSolveStep Step) {
    switch (Step) {
        case TSolveStep::NakedSingleScan: return "naked-single scan";
        case TSolveStep::HiddenSingles: return "HiddenSingles";
        case TSolveStep::PointingReduction: return "PointingReduction";
        case TSolveStep::ClaimingReduction: return "ClaimingReduction";
        case TSolveStep::NakedSubsets: return "NakedSubsets";
        case TSolveStep::XWing: return "XWing";
        case TSolveStep::IdenticalSubsets: return "IdenticalSubsets";
    }
    // Reached only for a value outside the listed enumerators.
    return "?";
}

const TReferenceSubsetTables& TReferenceSubsetTables::Get() {
    // The static local is built once, on the first call. Entries[T] holds every ascending string
    // of T + 3 distinct position digits in lexicographic order: 84, 126, 126 and 84 strings for
    // sizes 3 to 6. Example: the order "720" becomes "027", and every other order of those three
    // positions collapses onto the same entry.
    static const TReferenceSubsetTables Tables = [] {
        // Every order of every choice of distinct positions; a sorted set drops the repeats.
        std::set<std::string> Sorted[4];
        auto Text = [](std::string Positions) {
            std::set<char> Ascending(Positions.begin(), Positions.end());
            return std::string(Ascending.begin(), Ascending.end());
        };
        for (char Q = '0'; Q <= '8'; ++Q)
            for (char P = '0'; P <= '8'; ++P)
                for (char R = '0'; R <= '8'; ++R) {
                    if (Q == P || Q == R || P == R) continue;
                    const std::string Three{Q, P, R};
                    Sorted[0].insert(Text(Three));
                    for (char S = '0'; S <= '8'; ++S) {
                        if (Three.find(S) != std::string::npos) continue;
                        const std::string Four = Three + S;
                        Sorted[1].insert(Text(Four));
                        for (char I = '0'; I <= '8'; ++I) {
                            if (Four.find(I) != std::string::npos) continue;
                            const std::string Five = Four + I;
                            Sorted[2].insert(Text(Five));
                            for (char J = '0'; J <= '8'; ++J) {
                                if (Five.find(J) != std::string::npos) continue;
                                Sorted[3].insert(Text(Five + J));
                            }
                        }
                    }
                }
        TReferenceSubsetTables Built;
        for (int T = 0; T < 4; ++T) Built.Entries[T].assign(Sorted[T].begin(), Sorted[T].end());
        return Built;
    }();
    return Tables;
}

// Checks Current only, not Solution, so placements made during Solve do not affect it.
bool TReferenceLadder::CanPlace(int Col, int Row, int N) const {
    const TGrid& Current = Grids.Current;
    if (Current(Col, Row) != EmptyCell) return false;
    for (int I = 0; I < 9; ++I)
        if (Current(I, Row) == N || Current(Col, I) == N) return false;
    for (int C = (Col / 3) * 3; C < (Col / 3) * 3 + 3; ++C)
        for (int R = (Row / 3) * 3; R < (Row / 3) * 3 + 3; ++R)
            if (Current(C, R) == N) return false;
    return true;
}

void TReferenceLadder::BuildCandidates(TCandidateCube& Cube) const {
    for (int Col = 0; Col < 9; ++Col)
        for (int Row = 0; Row < 9; ++Row)
            for (int N = 0; N < 9; ++N)
                Cube(Col, Row, N) = Grids.Current(Col, Row) == EmptyCell && CanPlace(Col, Row, N) ? 1 : 0;
}

// Leaves the cell's own flag in place, so a placed cell keeps its single candidate in the cube.
bool TReferenceLadder::EliminateFromPeers(TCandidateCube& Cube, int Col, int Row, int N) {
    bool Changed = false;
    for (int C = 0; C < 9; ++C)
        if (C != Col) Changed |= ClearFlag(Cube, C, Row, N);
    for (int R = 0; R < 9; ++R)
        if (R != Row) Changed |= ClearFlag(Cube, Col, R, N);
    for (int C = (Col / 3) * 3; C < (Col / 3) * 3 + 3; ++C)
        for (int R = (Row / 3) * 3; R < (Row / 3) * 3 + 3; ++R)
            if (C != Col || R != Row) Changed |= ClearFlag(Cube, C, R, N);
    return Changed;
}

// These counts read Grids.Solution. Solve fills that grid as it places singles, so the counts grow
// during a solve.
int TReferenceLadder::FilledInRow(int Row) const {
    int Count = 0;
    for (int Col = 0; Col < 9; ++Col)
        if (Grids.Solution(Col, Row) != EmptyCell) ++Count;
    return Count;
}

int TReferenceLadder::FilledInCol(int Col) const {
    int Count = 0;
    for (int Row = 0; Row < 9; ++Row)
        if (Grids.Solution(Col, Row) != EmptyCell) ++Count;
    return Count;
}

int TReferenceLadder::FilledInBox(int Col, int Row) const {
    int Count = 0;
    for (int C = (Col / 3) * 3; C < (Col / 3) * 3 + 3; ++C)
        for (int R = (Row / 3) * 3; R < (Row / 3) * 3 + 3; ++R)
            if (Grids.Solution(C, R) != EmptyCell) ++Count;
    return Count;
}

// Returns false when the cell already held only N.
bool TReferenceLadder::ReduceToSingle(TCandidateCube& Cube, int Col, int Row, int N) {
    bool Changed = false;
    for (int I = 0; I < 9; ++I)
        if (I != N) Changed |= ClearFlag(Cube, Col, Row, I);
    return Changed;
}

// Each unit with exactly one place for N has that cell narrowed to N. The peers are cleared only
// by the next naked-single scan. Rows are done before columns, and columns before boxes, for each
// digit, so a reduction made by a row can change the counts a later column or box sees.
bool TReferenceLadder::HiddenSingles(TCandidateCube& Cube) {
    bool Changed = false;
    for (int N = 0; N < 9; ++N) {
        for (int Row = 0; Row < 9; ++Row) {
            int Count = 0, FoundCol = 0;
            for (int Col = 0; Col < 9; ++Col)
                if (Cube(Col, Row, N) != 0) ++Count, FoundCol = Col;
            if (Count == 1) Changed |= ReduceToSingle(Cube, FoundCol, Row, N);
        }
        for (int Col = 0; Col < 9; ++Col) {
            int Count = 0, FoundRow = 0;
            for (int Row = 0; Row < 9; ++Row)
                if (Cube(Col, Row, N) != 0) ++Count, FoundRow = Row;
            if (Count == 1) Changed |= ReduceToSingle(Cube, Col, FoundRow, N);
        }
        for (int Box = 0; Box < 9; ++Box) {
            int Count = 0, FoundCol = 0, FoundRow = 0;
            for (int Row = BoxRow(Box); Row < BoxRow(Box) + 3; ++Row)
                for (int Col = BoxCol(Box); Col < BoxCol(Box) + 3; ++Col)
                    if (Cube(Col, Row, N) != 0) ++Count, FoundCol = Col, FoundRow = Row;
            if (Count == 1) Changed |= ReduceToSingle(Cube, FoundCol, FoundRow, N);
        }
    }
    return Changed;
}

bool TReferenceLadder::PointingReduction(TCandidateCube& Cube) {
    bool Changed = false;
    for (int Box = 0; Box < 9; ++Box)
        for (int N = 0; N < 9; ++N) {
            const TBoxScanResult Scan = ScanBoxForDigit(Cube, Box, N);
            // N is confined to one column of the box, so it is cleared from that column outside
            // the box. The check RowsUsed != 1 leaves out a lone candidate, where both counts are
            // 1, and ColsUsed == 0 means N is absent from the box.
            if (Scan.ColsUsed == 1 && Scan.RowsUsed != 1)
                for (int Row = 0; Row < 9; ++Row)
                    if (Row < BoxRow(Box) || Row > BoxRow(Box) + 2) Changed |= ClearFlag(Cube, Scan.LastCol, Row, N);
            if (Scan.RowsUsed == 1 && Scan.ColsUsed != 1)
                for (int Col = 0; Col < 9; ++Col)
                    if (Col < BoxCol(Box) || Col > BoxCol(Box) + 2) Changed |= ClearFlag(Cube, Col, Scan.LastRow, N);
        }
    return Changed;
}

bool TReferenceLadder::ClaimingReduction(TCandidateCube& Cube) {
    bool Changed = false;
    for (int N = 0; N < 9; ++N) {
        for (int Col = 0; Col < 9; ++Col) {
            const TList Rows = PlacesInLine(Cube, Col, N, true);
            // One place would be a hidden single; more than three cannot fit in one box.
            if (Rows.Size() < 2 || Rows.Size() > 3) continue;
            bool OneBand = true;
            for (int Row : Rows) OneBand &= Row / 3 == Rows[0] / 3;
            if (!OneBand) continue;
            // Example: column 4 with places in rows 6 and 8 lies in band 2, giving box 2 * 3 + 4 /
            // 3 = 7. N is then cleared from the other cells of that box.
            const int Box = (Rows[0] / 3) * 3 + Col / 3;
            for (int Row = BoxRow(Box); Row < BoxRow(Box) + 3; ++Row)
                for (int C = BoxCol(Box); C < BoxCol(Box) + 3; ++C)
                    if (C != Col) Changed |= ClearFlag(Cube, C, Row, N);
        }
        for (int Row = 0; Row < 9; ++Row) {
            const TList Cols = PlacesInLine(Cube, Row, N, false);
            if (Cols.Size() < 2 || Cols.Size() > 3) continue;
            bool OneStack = true;
            for (int Col : Cols) OneStack &= Col / 3 == Cols[0] / 3;
            if (!OneStack) continue;
            const int Box = (Row / 3) * 3 + Cols[0] / 3;
            for (int R = BoxRow(Box); R < BoxRow(Box) + 3; ++R)
                for (int Col = BoxCol(Box); Col < BoxCol(Box) + 3; ++Col)
                    if (R != Row) Changed |= ClearFlag(Cube, Col, R, N);
        }
    }
    return Changed;
}

bool TReferenceLadder::XWing(TCandidateCube& Cube) {
    bool Changed = false;
    for (int N = 0; N < 9; ++N) {
        // Column pairs first, then row pairs; Column says which kind the lines are.
        for (const bool Column : {true, false})
            for (int J = 0; J < 9; ++J)
                for (int K = 0; K < 9; ++K) {
                    if (K == J) continue;
                    TList Lines;
                    TList Places;
                    for (const int Line : {J, K}) {
                        const TList Found = PlacesInLine(Cube, Line, N, Column);
                        if (Found.Size() != 2) continue;
                        Lines.Add(Line);
                        for (int Place : Found)
                            if (!Contains(Places, Place)) Places.Add(Place);
                    }
                    // Both lines need exactly two places for N, and the two lines must share the
                    // same two places. N is then cleared at those places in every other line.
                    if (Lines.Size() != 2 || Places.Size() != 2) continue;
                    for (int Place : Places)
                        for (int Line = 0; Line < 9; ++Line) {
                            if (Line == J || Line == K) continue;
                            Changed |= Column ? ClearFlag(Cube, Line, Place, N) : ClearFlag(Cube, Place, Line, N);
                        }
                }
    }
    return Changed;
}

bool TReferenceLadder::IdenticalSubsets(TCandidateCube& Cube) {
    bool Changed = false;
    for (int Unit = 0; Unit < 27; ++Unit) {
        // The survey, taken once before the unit changes.
        int Settled = 0;
        // Groups are matched against the cube as it stands during the survey, before any clears in
        // this unit.
        std::vector<TCellAt> GroupFirst;  // a cell holding the group's set, as surveyed
        std::vector<TList> GroupSet;
        std::vector<int> GroupSize;
        for (int P = 0; P < 9; ++P) {
            const TCellAt Cell = UnitCell(Unit, P);
            // Cells with 0 or 1 candidates are counted as settled and join no group.
            if (CountFlags(Cube, Cell.Col, Cell.Row) < 2) {
                ++Settled;
                continue;
            }
            std::size_t G = 0;
            while (G < GroupFirst.size() && !SameSet(Cube, GroupFirst[G], Cell)) ++G;
            if (G == GroupFirst.size()) {
                GroupFirst.push_back(Cell);
                TList Set;
                for (int N = 0; N < 9; ++N)
                    if (Cube(Cell.Col, Cell.Row, N) != 0) Set.Add(N);
                GroupSet.push_back(Set);
                GroupSize.push_back(0);
            }
            ++GroupSize[G];
        }
        for (std::size_t G = 0; G < GroupSet.size(); ++G) {
            const TList& Set = GroupSet[G];
            const int M = GroupSize[G];
            // The group qualifies when M cells share a set of exactly M digits and at least one
            // other unsettled cell remains in the unit. Example: with 3 settled cells and two
            // cells both {1, 4}, 2 + 3 < 9, so 1 and 4 are cleared from every other cell of the
            // unit.
            if (!(M + Settled < 9 && M == Set.Size())) continue;
            for (int P = 0; P < 9; ++P) {
                const TCellAt Cell = UnitCell(Unit, P);
                // The cell as it is now, after the earlier groups of this unit.
                bool Differs = false;
                for (int N = 0; N < 9; ++N) Differs |= (Cube(Cell.Col, Cell.Row, N) != 0) != Contains(Set, N);
                // Cells whose current set equals the group's set are its members and are skipped.
                // Any other cell, settled ones included, loses the set's digits.
                if (!Differs) continue;
                for (int N : Set) Changed |= ClearFlag(Cube, Cell.Col, Cell.Row, N);
            }
        }
    }
    return Changed;
}

bool TReferenceLadder::NakedSubsets(TCandidateCube& Cube) const {
    const TReferenceSubsetTables& Tables = TReferenceSubsetTables::Get();
    bool Changed = false;
    auto TrySize = [&](int Unit, int Size) {
        // Size 3 to 6 maps to Entries[0..3].
        for (const std::string& Entry : Tables.Entries[Size - 3]) {
            TList Positions;
            for (char C : Entry) Positions.Add(C - '0');
            bool AnyFilled = false;
            for (int P : Positions) {
                const TCellAt Cell = UnitCell(Unit, P);
                AnyFilled |= Grids.Solution(Cell.Col, Cell.Row) != EmptyCell;
            }
            // Positions whose cell Solution already holds are never part of a subset.
            if (AnyFilled) continue;
            // CandidateUnion of the entry's cells, ascending.
            TList Union;
            for (int N = 0; N < 9; ++N) {
                bool Present = false;
                for (int P : Positions) {
                    const TCellAt Cell = UnitCell(Unit, P);
                    Present |= Cube(Cell.Col, Cell.Row, N) != 0;
                }
                if (Present) Union.Add(N);
            }
            // The union of the cells' candidates must have exactly Size digits. Those digits are
            // then cleared from every other position of the unit. Clears made by a larger size are
            // visible to the smaller sizes tried after it in the same unit.
            if (Union.Size() != Size) continue;
            for (int P = 0; P < 9; ++P) {
                if (Contains(Positions, P)) continue;
                const TCellAt Cell = UnitCell(Unit, P);
                for (int N : Union) Changed |= ClearFlag(Cube, Cell.Col, Cell.Row, N);
            }
        }
    };
    for (int Unit = 0; Unit < 27; ++Unit) {
        const int Index = Unit % 9;
        // For a box unit, the box's top-left column and row are passed as the cell; FilledInBox
        // only uses them divided by 3.
        const int F = Unit < 9    ? FilledInRow(Index)
                      : Unit < 18 ? FilledInCol(Index)
                                  : FilledInBox(BoxCol(Index), BoxRow(Index));
        // Each size is tried only while 9 - F - Size is at least 2. Example: size 6 needs F of at
        // most 1, and size 3 needs F of at most 4. Sizes are tried from largest to smallest.
        if (F <= 1) TrySize(Unit, 6);
        if (F <= 2) TrySize(Unit, 5);
        if (F <= 3) TrySize(Unit, 4);
        if (F <= 4) TrySize(Unit, 3);
    }
    return Changed;
}

bool TReferenceLadder::TryRungs(TCandidateCube& Cube, TDifficulty Level) {
    struct TRung {
        TSolveStep Step;
        TDifficulty From;
    };
    // Rungs run in this listed order, not by their From level, so IdenticalSubsets comes last even
    // though it starts at Hard.
    static constexpr TRung Ladder[] = {
        {TSolveStep::HiddenSingles, Medium},   {TSolveStep::PointingReduction, Hard},
        {TSolveStep::ClaimingReduction, Hard}, {TSolveStep::NakedSubsets, VeryHard},
        {TSolveStep::XWing, VeryHard},         {TSolveStep::IdenticalSubsets, Hard},
    };
    for (const TRung& Rung : Ladder) {
        if (Rung.From > Level) continue;
        bool Changed = false;
        switch (Rung.Step) {
            case TSolveStep::HiddenSingles: Changed = HiddenSingles(Cube); break;
            case TSolveStep::PointingReduction: Changed = PointingReduction(Cube); break;
            case TSolveStep::ClaimingReduction: Changed = ClaimingReduction(Cube); break;
            case TSolveStep::NakedSubsets: Changed = NakedSubsets(Cube); break;
            case TSolveStep::XWing: Changed = XWing(Cube); break;
            case TSolveStep::IdenticalSubsets: Changed = IdenticalSubsets(Cube); break;
            // Never in Ladder; listed so that the switch covers every enumerator.
            case TSolveStep::NakedSingleScan: break;
        }
        Record(Rung.Step, Changed, Level, Cube);
        // Only the first rung that changes the cube runs in a call. Control then goes back to the
        // caller's naked-single scan before any further rung is tried.
        if (Changed) return true;
    }
    return false;
}

bool TReferenceLadder::Solve(TDifficulty MaxLevel, TDifficulty& Level) {
    int Empty = 0;
    for (int Col = 0; Col < 9; ++Col)
        for (int Row = 0; Row < 9; ++Row)
            if (Grids.Current(Col, Row) == EmptyCell) ++Empty;

    // Solution becomes the working grid from here on; Current is left as it was.
    Grids.Solution = Grids.Current;
    TCandidateCube Cube;
    BuildCandidates(Cube);

    bool SparseBox = false;
    for (int Box = 0; Box < 9; ++Box) SparseBox |= FilledInBox(BoxCol(Box), BoxRow(Box)) < 2;
    // Example: 45 empty cells and at least two filled cells in every box start at Easy. Any box
    // with fewer than two filled cells starts at Hard, whatever the count.
    if (SparseBox) Level = Hard;
    else if (Empty > 40) Level = Easy;
    else Level = VeryEasy;

    bool Solved = Empty == 0;
    // The cube and Solution carry over between levels, so a harder level continues from where the
    // easier one stalled. A failed solve leaves Level one past the last level tried.
    while (!Solved && Level <= MaxLevel && Level != NotRated) {
        for (;;) {
            bool Progress = false;
            for (int Row = 0; Row < 9; ++Row)
                for (int Col = 0; Col < 9; ++Col) {
                    // Placed cells keep their single flag and are skipped here by the Solution
                    // test, so each cell is placed only once.
                    if (Grids.Solution(Col, Row) != EmptyCell || CountFlags(Cube, Col, Row) != 1) continue;
                    int N = 0;
                    while (Cube(Col, Row, N) == 0) ++N;
                    Grids.Solution(Col, Row) = static_cast<std::int8_t>(N);
                    --Empty;
                    // Peers are cleared at once, so a single created by this placement can be
                    // placed later in the same scan.
                    EliminateFromPeers(Cube, Col, Row, N);
                    Progress = true;
                }
            Record(TSolveStep::NakedSingleScan, Progress, Level, Cube);
            // A full grid ends the search before any rung is recorded at this level.
            if (Empty == 0) break;
            if (!Progress && TryRungs(Cube, Level)) Progress = true;
            if (!Progress) break;
        }
        Solved = Empty == 0;
        if (!Solved) Level = static_cast<TDifficulty>(Level + 1);
    }
    return Solved;
}

void TReferenceLadder::FindHint(TDifficulty Level, bool StopAfterFirst, TCandidateCube& Cube) {
    // Works from Current alone and never writes Solution. The subset rung still reads
    // Grids.Solution through the FilledIn counts.
    BuildCandidates(Cube);
    bool Progress = false;
    for (;;) {
        // With StopAfterFirst, the first pass that made progress, by the scan or by a rung, is the
        // last.
        if (Progress && StopAfterFirst) break;
        Progress = false;
        for (int Row = 0; Row < 9; ++Row)
            for (int Col = 0; Col < 9; ++Col) {
                if (Grids.Current(Col, Row) != EmptyCell || CountFlags(Cube, Col, Row) != 1) continue;
                int N = 0;
                while (Cube(Col, Row, N) == 0) ++N;
                // Singles stay empty here, so a pass counts as progress only when a peer actually
                // lost N. Without that, the same single would be found on every pass and the loop
                // would not end.
                if (EliminateFromPeers(Cube, Col, Row, N)) Progress = true;
            }
        Record(TSolveStep::NakedSingleScan, Progress, Level, Cube);
        if (!Progress && TryRungs(Cube, Level)) Progress = true;
        if (!Progress) break;
    }
}

}  // namespace gridlark::reference
