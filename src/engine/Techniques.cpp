#include "Techniques.h"

#include <algorithm>

namespace gridlark {

namespace {

/// Digits that are candidates of exactly one cell of the unit.
TDigitMask DigitsOnceInUnit(const TCandidateMasks& Cube, int Unit) {
    TDigitMask Once = 0;
    TDigitMask More = 0;
    for (std::uint8_t Cell : Units.Cells[Unit]) {
        const TDigitMask Mask = Cube.Mask[Cell];
        More |= Once & Mask;
        Once |= Mask;
    }
    return static_cast<TDigitMask>(Once & ~More);
}

/// Bit r set for every row r of column Col in which N is a candidate.
std::uint16_t RowsOfDigitInCol(const TCandidateMasks& Cube, int Col, int N) {
    std::uint16_t Rows = 0;
    for (int Row = 0; Row < 9; ++Row) Rows |= static_cast<std::uint16_t>(((Cube.Mask[CellIndex(Col, Row)] >> N) & 1u) << Row);
    return Rows;
}

/// Bit c set for every column c of row Row in which N is a candidate.
std::uint16_t ColsOfDigitInRow(const TCandidateMasks& Cube, int Row, int N) {
    std::uint16_t Cols = 0;
    for (int Col = 0; Col < 9; ++Col) Cols |= static_cast<std::uint16_t>(((Cube.Mask[CellIndex(Col, Row)] >> N) & 1u) << Col);
    return Cols;
}

/// One direction of the X-wing: Lines[j] holds, for line j, the crossing lines where N is a
/// candidate. At(line, crossing) maps to a cell. Clears keep Lines up to date.
template <typename CellAt>
bool XWingDirection(TCandidateMasks& Cube, int N, std::array<std::uint16_t, 9>& Lines, CellAt At) {
    bool Changed = false;
    for (int J = 0; J < 9; ++J) {
        for (int K = 0; K < 9; ++K) {
            if (K == J || Lines[J] != Lines[K] || BitCount9(Lines[J]) != 2) continue;
            const std::uint16_t Crossing = Lines[J];
            for (int Cross = 0; Cross < 9; ++Cross) {
                if (!((Crossing >> Cross) & 1u)) continue;
                for (int Line = 0; Line < 9; ++Line) {
                    if (Line == J || Line == K) continue;
                    if (Cube.Clear(At(Line, Cross), DigitBit(N))) {
                        Changed = true;
                        Lines[Line] = static_cast<std::uint16_t>(Lines[Line] & ~(1u << Cross));
                    }
                }
            }
        }
    }
    return Changed;
}

}  // namespace

bool ReduceToSingle(TCandidateMasks& Cube, int Col, int Row, int N) {
    return Cube.Clear(CellIndex(Col, Row), static_cast<TDigitMask>(AllDigits & ~DigitBit(N)));
}

bool HiddenSingles(TCandidateMasks& Cube) {
    // A reduction changes one cell and so only the counts of that cell's three units; those are
    // surveyed again at once, so every look-up sees the cube as it is at that moment.
    std::array<TDigitMask, 27> Once{};
    TDigitMask AnyOnce = 0;
    for (int Unit = 0; Unit < 27; ++Unit) AnyOnce |= Once[Unit] = DigitsOnceInUnit(Cube, Unit);

    bool Changed = false;
    for (int N = 0; N < 9; ++N) {
        const TDigitMask Bit = DigitBit(N);
        if (!(AnyOnce & Bit)) continue;
        for (int Unit = 0; Unit < 27; ++Unit) {
            if (!(Once[Unit] & Bit)) continue;
            for (std::uint8_t Cell : Units.Cells[Unit]) {
                if (!(Cube.Mask[Cell] & Bit)) continue;
                if (Cube.Clear(Cell, static_cast<TDigitMask>(AllDigits & ~Bit))) {
                    Changed = true;
                    for (std::uint8_t Touched : Units.UnitsOfCell[Cell])
                        AnyOnce |= Once[Touched] = DigitsOnceInUnit(Cube, Touched);
                }
                break;
            }
        }
    }
    return Changed;
}

TBoxScan ScanBoxForDigit(const TCandidateMasks& Cube, int Box, int N) {
    TBoxScan Scan;
    unsigned Cols = 0;
    unsigned Rows = 0;
    for (int P = 0; P < 9; ++P) {
        const int Col = BoxCol(Box) + P % 3;
        const int Row = BoxRow(Box) + P / 3;
        if (!Cube.Has(CellIndex(Col, Row), N)) continue;
        Cols |= 1u << (P % 3);
        Rows |= 1u << (P / 3);
        Scan.LastCol = Col;
        Scan.LastRow = Row;
    }
    Scan.ColsUsed = BitCount9(Cols);
    Scan.RowsUsed = BitCount9(Rows);
    return Scan;
}

namespace {

/// Digits found in exactly one of three masks.
TDigitMask InOnlyOne(TDigitMask A, TDigitMask B, TDigitMask C) {
    return static_cast<TDigitMask>((A ^ B ^ C) & ~(A & B & C));
}

/// Digits found in at least two of three masks.
TDigitMask InAtLeastTwo(TDigitMask A, TDigitMask B, TDigitMask C) {
    return static_cast<TDigitMask>((A & B) | (A & C) | (B & C));
}

/// The index (0..2) of the one mask of three that holds Bit.
int WhichOfThree(const std::array<TDigitMask, 3>& Masks, TDigitMask Bit) { return (Masks[0] & Bit) ? 0 : (Masks[1] & Bit) ? 1 : 2; }

/// Per band of a line (three cells each), the digits whose places in the line all lie in that
/// band, at least two of them: the digits the line claims for the box there.
using TLineClaims = std::array<TDigitMask, 3>;

TLineClaims ClaimsOfLine(const TCandidateMasks& Cube, int Unit) {
    const auto& Cells = Units.Cells[Unit];
    std::array<TDigitMask, 3> Present{};
    std::array<TDigitMask, 3> Twice{};
    for (int Band = 0; Band < 3; ++Band) {
        const TDigitMask A = Cube.Mask[Cells[Band * 3]], B = Cube.Mask[Cells[Band * 3 + 1]], C = Cube.Mask[Cells[Band * 3 + 2]];
        Present[Band] = static_cast<TDigitMask>(A | B | C);
        Twice[Band] = InAtLeastTwo(A, B, C);
    }
    TLineClaims Claims{};
    for (int Band = 0; Band < 3; ++Band)
        Claims[Band] = static_cast<TDigitMask>(Twice[Band] & ~Present[(Band + 1) % 3] & ~Present[(Band + 2) % 3]);
    return Claims;
}

}  // namespace

bool PointingReduction(TCandidateMasks& Cube) {
    bool Changed = false;
    for (int Box = 0; Box < 9; ++Box) {
        const int Col0 = BoxCol(Box);
        const int Row0 = BoxRow(Box);
        // The digits of each of the box's three columns and rows. Clearing only touches cells
        // outside the box, so these stay true for the whole box.
        std::array<TDigitMask, 3> InCol{};
        std::array<TDigitMask, 3> InRow{};
        for (int P = 0; P < 9; ++P) {
            const TDigitMask Mask = Cube.Mask[CellIndex(Col0 + P % 3, Row0 + P / 3)];
            InCol[P % 3] |= Mask;
            InRow[P / 3] |= Mask;
        }
        // One column and more than one row; one row and more than one column. A digit with a
        // single place in the box is in one column and one row and points nowhere.
        const TDigitMask ColPointing = InOnlyOne(InCol[0], InCol[1], InCol[2]) & InAtLeastTwo(InRow[0], InRow[1], InRow[2]);
        const TDigitMask RowPointing = InOnlyOne(InRow[0], InRow[1], InRow[2]) & InAtLeastTwo(InCol[0], InCol[1], InCol[2]);
        for (TDigitMask Todo = ColPointing | RowPointing; Todo; Todo &= static_cast<TDigitMask>(Todo - 1)) {
            const TDigitMask Bit = DigitBit(LowestDigit(Todo));
            if (ColPointing & Bit) {
                const int Col = Col0 + WhichOfThree(InCol, Bit);
                for (int Row = 0; Row < 9; ++Row)
                    if (Row < Row0 || Row > Row0 + 2) Changed |= Cube.Clear(CellIndex(Col, Row), Bit);
            }
            if (RowPointing & Bit) {
                const int Row = Row0 + WhichOfThree(InRow, Bit);
                for (int Col = 0; Col < 9; ++Col)
                    if (Col < Col0 || Col > Col0 + 2) Changed |= Cube.Clear(CellIndex(Col, Row), Bit);
            }
        }
    }
    return Changed;
}

bool ClaimingReduction(TCandidateMasks& Cube) {
    // The claims of every line, kept current: a clear touches one box, so the box's three
    // columns and three rows are surveyed again after it.
    std::array<TLineClaims, 18> Claims{};
    for (int Line = 0; Line < 18; ++Line) Claims[Line] = ClaimsOfLine(Cube, Line < 9 ? ColUnit(Line) : RowUnit(Line - 9));
    const auto Resurvey = [&](int Box) {
        for (int I = 0; I < 3; ++I) {
            Claims[BoxCol(Box) + I] = ClaimsOfLine(Cube, ColUnit(BoxCol(Box) + I));
            Claims[9 + BoxRow(Box) + I] = ClaimsOfLine(Cube, RowUnit(BoxRow(Box) + I));
        }
    };

    bool Changed = false;
    for (int N = 0; N < 9; ++N) {
        const TDigitMask Bit = DigitBit(N);
        for (int Col = 0; Col < 9; ++Col) {
            for (int Band = 0; Band < 3; ++Band) {
                if (!(Claims[Col][Band] & Bit)) continue;
                const int Box = Band * 3 + Col / 3;
                bool Cleared = false;
                for (int P = 0; P < 9; ++P) {
                    const int C = BoxCol(Box) + P % 3;
                    if (C != Col) Cleared |= Cube.Clear(CellIndex(C, BoxRow(Box) + P / 3), Bit);
                }
                if (Cleared) Resurvey(Box);
                Changed |= Cleared;
            }
        }
        for (int Row = 0; Row < 9; ++Row) {
            for (int Band = 0; Band < 3; ++Band) {
                if (!(Claims[9 + Row][Band] & Bit)) continue;
                const int Box = (Row / 3) * 3 + Band;
                bool Cleared = false;
                for (int P = 0; P < 9; ++P) {
                    const int R = BoxRow(Box) + P / 3;
                    if (R != Row) Cleared |= Cube.Clear(CellIndex(BoxCol(Box) + P % 3, R), Bit);
                }
                if (Cleared) Resurvey(Box);
                Changed |= Cleared;
            }
        }
    }
    return Changed;
}

bool XWing(TCandidateMasks& Cube) {
    bool Changed = false;
    for (int N = 0; N < 9; ++N) {
        std::array<std::uint16_t, 9> Lines{};
        for (int Col = 0; Col < 9; ++Col) Lines[Col] = RowsOfDigitInCol(Cube, Col, N);
        Changed |= XWingDirection(Cube, N, Lines, [](int Col, int Row) { return CellIndex(Col, Row); });
        for (int Row = 0; Row < 9; ++Row) Lines[Row] = ColsOfDigitInRow(Cube, Row, N);
        Changed |= XWingDirection(Cube, N, Lines, [](int Row, int Col) { return CellIndex(Col, Row); });
    }
    return Changed;
}

bool IdenticalSubsets(TCandidateMasks& Cube) {
    bool Changed = false;
    for (int Unit = 0; Unit < 27; ++Unit) {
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

/// Tries the size-Size table in one unit, entry by entry in table order. An entry holding a
/// cell with more than Size candidates cannot have a union of Size digits, so only the
/// combinations of the other empty cells are visited, in the same (lexicographic) order. A
/// clear can make more cells eligible; after the first one the rest of the table is walked
/// entry by entry.
bool TrySubsetSize(TCandidateMasks& Cube, int Unit, std::uint16_t Filled, int Size, const TSubsetTables& Tables) {
    const auto& Cells = Units.Cells[Unit];
    int Positions[9];
    int Count = 0;
    for (int P = 0; P < 9; ++P)
        if (!((Filled >> P) & 1u) && DigitCount(Cube.Mask[Cells[P]]) <= Size) Positions[Count++] = P;
    if (Count < Size) return false;

    int Index[TSubsetTables::LargestSize];
    for (int I = 0; I < Size; ++I) Index[I] = I;
    for (;;) {
        std::uint16_t Entry = 0;
        TDigitMask Union = 0;
        for (int I = 0; I < Size; ++I) {
            const int P = Positions[Index[I]];
            Entry |= static_cast<std::uint16_t>(1u << P);
            Union |= Cube.Mask[Cells[P]];
        }
        if (DigitCount(Union) == Size && ClearOutside(Cube, Unit, Entry, Union)) {
            const auto& Masks = Tables.Masks(Size);
            for (auto It = std::find(Masks.begin(), Masks.end(), Entry) + 1; It < Masks.end(); ++It) {
                if (*It & Filled) continue;
                const TDigitMask Next = CandidateUnion(Cube, Unit, *It);
                if (DigitCount(Next) == Size) ClearOutside(Cube, Unit, *It, Next);
            }
            return true;
        }
        // The next combination in lexicographic order.
        int I = Size - 1;
        while (I >= 0 && Index[I] == Count - Size + I) --I;
        if (I < 0) return false;
        ++Index[I];
        for (int J = I + 1; J < Size; ++J) Index[J] = Index[J - 1] + 1;
    }
}

}  // namespace

bool NakedSubsets(TCandidateMasks& Cube, const TWorkGrid& Work, const TSubsetTables& Tables) {
    bool Changed = false;
    for (int Unit = 0; Unit < 27; ++Unit) {
        const std::uint16_t Filled = Work.FilledPositions[Unit];
        const int F = Work.FilledInUnit(Unit);
        for (int Size = TSubsetTables::LargestSize; Size >= TSubsetTables::SmallestSize; --Size) {
            // Size s needs at least s + 2 empty cells: F <= 7 - s.
            if (F <= 7 - Size) Changed |= TrySubsetSize(Cube, Unit, Filled, Size, Tables);
        }
    }
    return Changed;
}

}  // namespace gridlark
