#include "Techniques.h"

#include <algorithm>
#include <array>
#include <bit>

#include "DeductionReport.h"

namespace gridlark {

namespace {

/// Where each digit can go, line by line: Cols[n][col] has bit r set when n is a candidate of
/// (col, r), Rows[n][row] bit c when n is a candidate of (c, row). The X-wing keeps both current
/// as it clears.
struct TDigitPlanes {
    std::array<std::array<std::uint16_t, 9>, 9> Cols{};
    std::array<std::array<std::uint16_t, 9>, 9> Rows{};

    explicit TDigitPlanes(const TCandidateMasks& Cube) {
        for (int Row = 0; Row < 9; ++Row)
            for (int Col = 0; Col < 9; ++Col)
                for (unsigned Mask = Cube.Mask[CellIndex(Col, Row)]; Mask; Mask &= Mask - 1) {
                    const int N = std::countr_zero(Mask);
                    Cols[N][Col] |= static_cast<std::uint16_t>(1u << Row);
                    Rows[N][Row] |= static_cast<std::uint16_t>(1u << Col);
                }
    }
};

/// True when two lines hold the digit in exactly the same two crossing lines. No step branches
/// on what a line holds: a line with other than two crossing lines marks nothing.
bool HasXWingPair(const std::array<std::uint16_t, 9>& Lines) {
    std::uint64_t Seen[8] = {};  // bit m for every set of crossing lines m met so far
    std::uint64_t Repeated = 0;
    for (const std::uint16_t Line : Lines) {
        const std::uint64_t Bit = static_cast<std::uint64_t>(BitCount9(Line) == 2) << (Line & 63);
        Repeated |= Seen[(Line >> 6) & 7] & Bit;
        Seen[(Line >> 6) & 7] |= Bit;
    }
    return Repeated != 0;
}

/// Reports the X-wing of digit N on lines J and K (units LineUnit0 + J and + K) across the
/// crossing lines of Crossing (units CrossUnit0 + c), which cleared what Before held of the
/// other lines and Lines no longer holds.
template <typename CellAt>
void ReportXWing(TDeductionSink& Sink, int N, int J, int K, std::uint16_t Crossing, int LineUnit0, int CrossUnit0,
                 const std::array<std::uint16_t, 9>& Before, const std::array<std::uint16_t, 9>& Lines, CellAt At) {
    TDeduction Found;
    Found.Step = TSolveStep::XWing;
    Found.Digits = DigitBit(N);
    Found.Lines = {LineUnit0 + std::min(J, K), LineUnit0 + std::max(J, K)};
    const int First = std::countr_zero(static_cast<unsigned>(Crossing));
    const int Second = std::countr_zero(static_cast<unsigned>(Crossing & (Crossing - 1)));
    Found.Crossings = {CrossUnit0 + First, CrossUnit0 + Second};
    Found.Cells = {At(J, First), At(J, Second), At(K, First), At(K, Second)};
    for (int Line = 0; Line < 9; ++Line)
        for (const int Cross : {First, Second})
            if (((Before[Line] & ~Lines[Line]) >> Cross) & 1u) Found.Removed.push_back({At(Line, Cross), N});
    std::sort(Found.Cells.begin(), Found.Cells.end());
    std::sort(Found.Removed.begin(), Found.Removed.end(),
              [](const TRemoval& A, const TRemoval& B) { return A.Cell < B.Cell; });
    Sink.Deduction(Found);
}

/// One direction of the X-wing: Lines[j] holds, for line j, the crossing lines where N is a
/// candidate, Crossings the same seen from the crossing lines. At(line, crossing) maps to a
/// cell. Clears keep both up to date. Without a pair to start from nothing can be cleared.
/// When Reporting, each X-wing that clears something goes to Sink, its lines being units
/// LineUnit0 + j and its crossing lines CrossUnit0 + c.
template <bool Reporting, typename CellAt>
bool XWingDirection(TCandidateMasks& Cube, int N, std::array<std::uint16_t, 9>& Lines,
                    std::array<std::uint16_t, 9>& Crossings, CellAt At, TDeductionSink* Sink, int LineUnit0,
                    int CrossUnit0) {
    if (!HasXWingPair(Lines)) return false;
    const TDigitMask Bit = DigitBit(N);
    bool Changed = false;
    for (int J = 0; J < 9; ++J) {
        // Line J's crossing lines stay as they are while it pairs: its pairs clear other lines.
        const std::uint16_t Crossing = Lines[J];
        if (BitCount9(Crossing) != 2) continue;
        // The lines that hold the same two now; a clear may still take one of them out of
        // the pair before its turn, never add one.
        unsigned Partners = 0;
        for (int K = 0; K < 9; ++K) Partners |= static_cast<unsigned>(Lines[K] == Crossing) << K;
        Partners &= ~(1u << J);
        for (; Partners; Partners &= Partners - 1) {
            const int K = std::countr_zero(Partners);
            if (Lines[K] != Crossing) continue;
            const unsigned Pair = (1u << J) | (1u << K);
            [[maybe_unused]] std::array<std::uint16_t, 9> Before;
            if constexpr (Reporting) Before = Lines;
            for (unsigned Crosses = Crossing; Crosses; Crosses &= Crosses - 1) {
                const int Cross = std::countr_zero(Crosses);
                // Every other line in turn, without a branch on what its cell holds.
                for (int Line = 0; Line < 9; ++Line) {
                    const auto Clearing = static_cast<TDigitMask>(Bit & (((Pair >> Line) & 1u) - 1u));
                    const unsigned Cleared = Cube.Clear(At(Line, Cross), Clearing);
                    Changed |= Cleared != 0;
                    Lines[Line] = static_cast<std::uint16_t>(Lines[Line] & ~(Cleared << Cross));
                    Crossings[Cross] = static_cast<std::uint16_t>(Crossings[Cross] & ~(Cleared << Line));
                }
            }
            if constexpr (Reporting)
                if (Before != Lines) ReportXWing(*Sink, N, J, K, Crossing, LineUnit0, CrossUnit0, Before, Lines, At);
        }
    }
    return Changed;
}

}  // namespace

bool ReduceToSingle(TCandidateMasks& Cube, int Col, int Row, int N) {
    return Cube.Clear(CellIndex(Col, Row), static_cast<TDigitMask>(AllDigits & ~DigitBit(N)));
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

}  // namespace

namespace {

/// The digits of every line third (the three cells a row or a column shares with a box) during
/// one PointingReduction, kept exact as it clears. Lines 0..8 are the columns, 9..17 the rows;
/// part p of a line is its cells 3p to 3p + 2.
class TLineThirds {
public:
    /// Takes every third straight from the cells, a band of three rows at a time.
    explicit TLineThirds(const TCandidateMasks& Cube) {
        for (int Band = 0; Band < 3; ++Band) {
            const TDigitMask* Top = &Cube.Mask[CellIndex(0, 3 * Band)];
            for (int Col = 0; Col < 9; ++Col) Digits[Col][Band] = static_cast<TDigitMask>(Top[Col] | Top[Col + 9] | Top[Col + 18]);
            for (int R = 0; R < 3; ++R)
                for (int Part = 0; Part < 3; ++Part) {
                    const TDigitMask* Third = Top + 9 * R + 3 * Part;
                    Digits[9 + 3 * Band + R][Part] = static_cast<TDigitMask>(Third[0] | Third[1] | Third[2]);
                }
        }
    }
    /// The digits of part Part of Line.
    TDigitMask At(int Line, int Part) const { return Digits[Line][Part]; }
    /// The unit of a line: a column for 0..8, a row for 9..17.
    static int UnitOf(int Line) { return Line < 9 ? ColUnit(Line) : RowUnit(Line - 9); }
    /// Clears Bit from the line outside part Part, in line order; true when a flag was set.
    bool ClearOutside(TCandidateMasks& Cube, int Line, int Part, TDigitMask Bit) {
        const auto& Cells = Units.Cells[UnitOf(Line)];
        bool Changed = false;
        for (int P = 0; P < 9; ++P) {
            if (P / 3 == Part || !Cube.Clear(Cells[P], Bit)) continue;
            Changed = true;
            // The third of the crossing line through the cell.
            if (Line < 9) Survey(Cube, 9 + P, Line / 3);
            else Survey(Cube, P, (Line - 9) / 3);
        }
        Digits[Line][(Part + 1) % 3] &= static_cast<TDigitMask>(~Bit);
        Digits[Line][(Part + 2) % 3] &= static_cast<TDigitMask>(~Bit);
        return Changed;
    }

private:
    void Survey(const TCandidateMasks& Cube, int Line, int Part) {
        const auto& Cells = Units.Cells[UnitOf(Line)];
        Digits[Line][Part] = static_cast<TDigitMask>(Cube.Mask[Cells[3 * Part]] | Cube.Mask[Cells[3 * Part + 1]] |
                                                     Cube.Mask[Cells[3 * Part + 2]]);
    }

    std::array<std::array<TDigitMask, 3>, 18> Digits{};
};

/// PointingReduction, reporting to Sink when Reporting.
template <bool Reporting>
bool PointingIn(TCandidateMasks& Cube, TDeductionSink* Sink) {
    // A pointing digit that the rest of its line no longer holds clears nothing and is passed over.
    // In one box a digit points along a column or a row, never both.
    TLineThirds Thirds(Cube);
    bool Changed = false;
    for (int Box = 0; Box < 9; ++Box) {
        const int Col0 = BoxCol(Box);
        const int Row0 = BoxRow(Box);
        const int Band = Box / 3;
        const int Stack = Box % 3;
        // The digits of each of the box's three columns and rows. Clearing only touches cells
        // outside the box, so these stay true for the whole box.
        std::array<TDigitMask, 3> InCol{};
        std::array<TDigitMask, 3> InRow{};
        for (int I = 0; I < 3; ++I) {
            InCol[I] = Thirds.At(Col0 + I, Band);
            InRow[I] = Thirds.At(9 + Row0 + I, Stack);
        }
        // One column and more than one row; one row and more than one column. A digit with a
        // single place in the box is in one column and one row and points nowhere.
        // Of those, the digits that the rest of their line holds: a digit's clears take only
        // that digit, so what the lines hold of the others stays as it is for the whole box.
        TDigitMask ColPointing = InOnlyOne(InCol[0], InCol[1], InCol[2]) & InAtLeastTwo(InRow[0], InRow[1], InRow[2]);
        TDigitMask RowPointing = InOnlyOne(InRow[0], InRow[1], InRow[2]) & InAtLeastTwo(InCol[0], InCol[1], InCol[2]);
        const int Bands[2] = {(Band + 1) % 3, (Band + 2) % 3};     // the column parts outside the box
        const int Stacks[2] = {(Stack + 1) % 3, (Stack + 2) % 3};  // the row parts outside the box
        TDigitMask ColsHold = 0;
        TDigitMask RowsHold = 0;
        for (int I = 0; I < 3; ++I) {
            ColsHold |= InCol[I] & (Thirds.At(Col0 + I, Bands[0]) | Thirds.At(Col0 + I, Bands[1]));
            RowsHold |= InRow[I] & (Thirds.At(9 + Row0 + I, Stacks[0]) | Thirds.At(9 + Row0 + I, Stacks[1]));
        }
        ColPointing &= ColsHold;
        RowPointing &= RowsHold;
        for (TDigitMask Todo = ColPointing | RowPointing; Todo; Todo &= static_cast<TDigitMask>(Todo - 1)) {
            const TDigitMask Bit = DigitBit(LowestDigit(Todo));
            const bool AlongCol = (ColPointing & Bit) != 0;
            const int Line = AlongCol ? Col0 + WhichOfThree(InCol, Bit) : 9 + Row0 + WhichOfThree(InRow, Bit);
            [[maybe_unused]] TClearWatch Watch;
            if constexpr (Reporting) Watch.Watch(Cube, TLineThirds::UnitOf(Line));
            const bool Cleared = Thirds.ClearOutside(Cube, Line, AlongCol ? Band : Stack, Bit);
            Changed |= Cleared;
            if constexpr (Reporting)
                if (Cleared)
                    ReportBoxLine(*Sink, TSolveStep::PointingReduction, BoxUnit(Box), TLineThirds::UnitOf(Line),
                                  LowestDigit(Bit), Watch, Cube);
        }
    }
    return Changed;
}

/// XWing, reporting to Sink when Reporting.
template <bool Reporting>
bool XWingIn(TCandidateMasks& Cube, TDeductionSink* Sink) {
    // A clear of digit n touches only n's planes, so the planes of every digit can be taken
    // once, before the first digit.
    TDigitPlanes Planes(Cube);
    bool Changed = false;
    for (int N = 0; N < 9; ++N) {
        Changed |= XWingDirection<Reporting>(Cube, N, Planes.Cols[N], Planes.Rows[N],
                                             [](int Col, int Row) { return CellIndex(Col, Row); }, Sink, ColUnit(0),
                                             RowUnit(0));
        Changed |= XWingDirection<Reporting>(Cube, N, Planes.Rows[N], Planes.Cols[N],
                                             [](int Row, int Col) { return CellIndex(Col, Row); }, Sink, RowUnit(0),
                                             ColUnit(0));
    }
    return Changed;
}

}  // namespace

bool PointingReduction(TCandidateMasks& Cube, TDeductionSink* Sink) {
    return Sink ? PointingIn<true>(Cube, Sink) : PointingIn<false>(Cube, nullptr);
}

bool XWing(TCandidateMasks& Cube, TDeductionSink* Sink) {
    return Sink ? XWingIn<true>(Cube, Sink) : XWingIn<false>(Cube, nullptr);
}

}  // namespace gridlark
