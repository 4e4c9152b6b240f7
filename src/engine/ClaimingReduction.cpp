// The claiming rung of the ladder: a line whose places of a digit all lie in one box clears the
// digit from the rest of that box.
#include <array>
#include <bit>

#include "DeductionReport.h"
#include "Techniques.h"

namespace gridlark {

namespace {

/// The claims of every line during one ClaimingReduction, kept current as it clears. Lines
/// 0..8 are the columns, 9..17 the rows; part p of a line is its cells 3p to 3p + 2, the third
/// it shares with a box. A claim is kept only while the box holds the digit outside the line,
/// since only then does it clear anything. Beside the claims of each line, Where[n] holds bit
/// (line * 3 + part) for every claim of digit n, so the digit's claims are found in line order
/// without looking at the others.
class TClaimSurvey {
public:
    /// Surveys every line of Cube, which must outlive the survey; every third is taken straight
    /// from the cells, a band of three rows at a time.
    explicit TClaimSurvey(const TCandidateMasks& Cube) : Cube(Cube) {
        for (int Band = 0; Band < 3; ++Band) {
            const TDigitMask* Top = &Cube.Mask[CellIndex(0, 3 * Band)];
            for (int Col = 0; Col < 9; ++Col) Take(Col, Band, Top[Col], Top[Col + 9], Top[Col + 18]);
            for (int R = 0; R < 3; ++R)
                for (int Part = 0; Part < 3; ++Part) {
                    const TDigitMask* Third = Top + 9 * R + 3 * Part;
                    Take(9 + 3 * Band + R, Part, Third[0], Third[1], Third[2]);
                }
        }
        for (int Line = 0; Line < 18; ++Line) Survey(Line);
    }

    /// Takes again the thirds inside a box, after a clear there, and surveys again the three
    /// columns and three rows through it. The thirds and claims of the other lines do not
    /// change: the clear touched only the box's cells, and a claim in another box is kept or
    /// dropped by that box's thirds alone.
    void Resurvey(int Box) {
        for (int I = 0; I < 3; ++I) {
            TakeThird(BoxCol(Box) + I, Box / 3);
            TakeThird(9 + BoxRow(Box) + I, Box % 3);
        }
        for (int I = 0; I < 3; ++I) {
            Survey(BoxCol(Box) + I);
            Survey(9 + BoxRow(Box) + I);
        }
    }

    /// The first claim of digit N at or after Index (line * 3 + part), or -1.
    int Next(int N, int Index) const {
        const std::uint64_t Left = Where[N] & (~0ull << Index);
        return Left ? std::countr_zero(Left) : -1;
    }

private:
    /// The unit of a line: a column for 0..8, a row for 9..17.
    static int UnitOf(int Line) { return Line < 9 ? ColUnit(Line) : RowUnit(Line - 9); }

    /// The digits of one third of a line, and those found in at least two of its cells.
    void TakeThird(int Line, int Part) {
        const auto& Cells = Units.Cells[UnitOf(Line)];
        Take(Line, Part, Cube.Mask[Cells[3 * Part]], Cube.Mask[Cells[3 * Part + 1]], Cube.Mask[Cells[3 * Part + 2]]);
    }
    /// The same from the masks of the third's three cells.
    void Take(int Line, int Part, TDigitMask A, TDigitMask B, TDigitMask C) {
        Present[Line][Part] = static_cast<TDigitMask>(A | B | C);
        Twice[Line][Part] = static_cast<TDigitMask>((A & B) | ((A | B) & C));
    }

    /// The two lines parallel to each line through the same boxes.
    static constexpr auto Parallel = [] {
        std::array<std::array<std::uint8_t, 2>, 18> Lines{};
        for (int Line = 0; Line < 18; ++Line) {
            const int First = Line - Line % 3;  // 9 is a multiple of 3: rows group as columns do
            Lines[Line] = {static_cast<std::uint8_t>(First + (Line % 3 + 1) % 3), static_cast<std::uint8_t>(First + (Line % 3 + 2) % 3)};
        }
        return Lines;
    }();

    /// Per part of a line, the digits whose places in the line all lie in that part, at least
    /// two of them, and which the box there holds outside the line (in the thirds of the two
    /// parallel lines).
    void Survey(int Line) {
        const auto& Of = Present[Line];
        const auto& A = Present[Parallel[Line][0]];
        const auto& B = Present[Parallel[Line][1]];
        const auto& Two = Twice[Line];
        const TDigitMask Now[3] = {static_cast<TDigitMask>(Two[0] & ~(Of[1] | Of[2]) & (A[0] | B[0])),
                                   static_cast<TDigitMask>(Two[1] & ~(Of[0] | Of[2]) & (A[1] | B[1])),
                                   static_cast<TDigitMask>(Two[2] & ~(Of[0] | Of[1]) & (A[2] | B[2]))};
        for (int Part = 0; Part < 3; ++Part) {
            if (Claims[Line][Part] == Now[Part]) continue;
            for (unsigned Toggled = Claims[Line][Part] ^ Now[Part]; Toggled; Toggled &= Toggled - 1)
                Where[std::countr_zero(Toggled)] ^= 1ull << (Line * 3 + Part);
            Claims[Line][Part] = Now[Part];
        }
    }

    const TCandidateMasks& Cube;
    std::array<std::array<TDigitMask, 3>, 18> Present{};
    std::array<std::array<TDigitMask, 3>, 18> Twice{};
    std::array<std::array<TDigitMask, 3>, 18> Claims{};
    std::array<std::uint64_t, 9> Where{};
};

/// The box of part Part of Line (0..8 columns, 9..17 rows).
int ClaimBox(int Line, int Part) { return Line < 9 ? Part * 3 + Line / 3 : ((Line - 9) / 3) * 3 + Part; }

/// ClaimingReduction, reporting to Sink when Reporting.
template <bool Reporting>
bool ClaimingIn(TCandidateMasks& Cube, TDeductionSink* Sink) {
    // A clear touches one box, so the box's lines are surveyed again after it; claims that
    // appear or vanish further on in the order are seen when reached. A claim that would clear
    // nothing is not kept at all.
    TClaimSurvey Claims(Cube);
    bool Changed = false;
    for (int N = 0; N < 9; ++N) {
        const TDigitMask Bit = DigitBit(N);
        for (int Index = Claims.Next(N, 0); Index >= 0; Index = Claims.Next(N, Index + 1)) {
            const int Line = Index / 3;
            const int Part = Index % 3;
            bool Cleared = false;
            [[maybe_unused]] TClearWatch Watch;
            if constexpr (Reporting) Watch.Watch(Cube, BoxUnit(ClaimBox(Line, Part)));
            if (Line < 9) {  // a column: clear the rest of the box outside it
                const int Col = Line;
                const int Box = Part * 3 + Col / 3;
                for (int R = BoxRow(Box); R < BoxRow(Box) + 3; ++R)
                    for (int C = BoxCol(Box); C < BoxCol(Box) + 3; ++C)
                        if (C != Col) Cleared |= Cube.Clear(CellIndex(C, R), Bit);
                if (Cleared) Claims.Resurvey(Box);
            } else {  // a row
                const int Row = Line - 9;
                const int Box = (Row / 3) * 3 + Part;
                for (int R = BoxRow(Box); R < BoxRow(Box) + 3; ++R)
                    for (int C = BoxCol(Box); C < BoxCol(Box) + 3 && R != Row; ++C)
                        Cleared |= Cube.Clear(CellIndex(C, R), Bit);
                if (Cleared) Claims.Resurvey(Box);
            }
            Changed |= Cleared;
            if constexpr (Reporting)
                if (Cleared)
                    ReportBoxLine(*Sink, TSolveStep::ClaimingReduction, Line < 9 ? ColUnit(Line) : RowUnit(Line - 9),
                                  BoxUnit(ClaimBox(Line, Part)), N, Watch, Cube);
        }
    }
    return Changed;
}

}  // namespace

bool ClaimingReduction(TCandidateMasks& Cube, TDeductionSink* Sink) {
    return Sink ? ClaimingIn<true>(Cube, Sink) : ClaimingIn<false>(Cube, nullptr);
}

}  // namespace gridlark
