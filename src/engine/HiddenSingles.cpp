// The hidden-single rung of the ladder: a digit with one place left in a unit goes there.
#include <array>
#include <bit>
#include <cstring>

#include "Techniques.h"

namespace gridlark {

namespace {

/// Per 9-bit mask: the mask itself when it holds at most one digit, else 0.
constexpr auto AloneMasks = [] {
    std::array<TDigitMask, 512> Masks{};
    for (unsigned Mask = 0; Mask < 512; ++Mask) Masks[Mask] = (Mask & (Mask - 1)) ? TDigitMask{0} : static_cast<TDigitMask>(Mask);
    return Masks;
}();

/// Digits that are candidates of exactly one cell of the unit, less those of cells with no
/// other candidate: reducing such a cell to its digit clears nothing, so it is no deduction.
TDigitMask HiddenInUnit(const TCandidateMasks& Cube, int Unit) {
    TDigitMask Once = 0;
    TDigitMask More = 0;
    TDigitMask Alone = 0;
    for (std::uint8_t Cell : Units.Cells[Unit]) {
        const TDigitMask Mask = Cube.Mask[Cell];
        More |= Once & Mask;
        Once |= Mask;
        Alone |= AloneMasks[Mask & AllDigits];
    }
    return static_cast<TDigitMask>(Once & ~More & ~Alone);
}

/// The mask of a cell with one candidate, else 0.
TDigitMask AloneOf(TDigitMask Mask) { return (Mask & (Mask - 1)) ? TDigitMask{0} : Mask; }

/// What four groups of cells show of each digit, side by side, one group in each 16-bit lane of
/// a word (the first in the lowest lane): candidate in at least one cell (Once), in more than
/// one (More), and the single flags among the cells' masks (Alone). The bitwise steps act on
/// every lane alone, and a 9-bit mask leaves the upper bits of its lane free for the one step
/// that needs them (AloneLanes).
struct TLaneTally {
    static constexpr std::uint64_t Ones = 0x0001000100010001ull;  ///< 1 in every lane
    static constexpr std::uint64_t Tops = 0x8000800080008000ull;  ///< the top bit of every lane

    std::uint64_t Once = 0;
    std::uint64_t More = 0;
    std::uint64_t Alone = 0;

    /// The masks of four cells, cell I in lane I.
    static std::uint64_t Lanes(const TDigitMask* Masks) {
        if constexpr (std::endian::native == std::endian::little) {
            std::uint64_t Word;
            std::memcpy(&Word, Masks, sizeof Word);
            return Word;
        } else {
            return Masks[0] | std::uint64_t{Masks[1]} << 16 | std::uint64_t{Masks[2]} << 32 | std::uint64_t{Masks[3]} << 48;
        }
    }
    /// AloneOf in every lane. Setting the top bit first keeps each lane's minus one inside it;
    /// a lane that keeps a bit after losing its lowest gets its top bit from adding 0x7FFF,
    /// which spreads to the lane's lower fifteen bits to clear the mask.
    static std::uint64_t AloneLanes(std::uint64_t Masks) {
        const std::uint64_t Rest = Masks & ((Masks | Tops) - Ones);
        const std::uint64_t Several = (Rest + (Tops - Ones)) & Tops;
        return Masks & ~(Several - (Several >> 15));
    }
    /// Adds four cells, one to each lane, with their AloneLanes.
    void AddCells(std::uint64_t Masks, std::uint64_t Alones) {
        More |= Once & Masks;
        Once |= Masks;
        Alone |= Alones;
    }
    /// Adds four groups that share no cell with these, lane by lane.
    void Add(const TLaneTally& Other) {
        More |= Other.More | (Once & Other.Once);
        Once |= Other.Once;
        Alone |= Other.Alone;
    }
    /// The lanes moved down by Count lanes, the upper ones empty.
    TLaneTally Down(int Count) const { return {Once >> (16 * Count), More >> (16 * Count), Alone >> (16 * Count)}; }
    /// The digits HiddenInUnit gives for the group of lane I, were it a whole unit.
    TDigitMask HiddenOf(int I) const { return static_cast<TDigitMask>(((Once & ~More & ~Alone) >> (16 * I)) & AllDigits); }
};

/// HiddenInUnit for all 27 units in one pass over the cells, band by band. Within a band the
/// columns are tallied four to a word over its three rows, column 8 on its own; the band's
/// columns add up to the whole columns. A row is tallied by folding its two words lane onto
/// lane and adding its last cell; a box, by folding its three columns of the band together.
std::array<TDigitMask, 27> HiddenInEveryUnit(const TCandidateMasks& Cube) {
    std::array<TDigitMask, 27> Hidden;
    TLaneTally Cols[2];  // columns 0-3 and 4-7
    TLaneTally Col8;     // column 8 in lane 0
    for (int Band = 0; Band < 3; ++Band) {
        TLaneTally Part[3];  // the band's columns 0-3, 4-7, and 8 in lane 0
        for (int Row = 3 * Band; Row < 3 * Band + 3; ++Row) {
            const TDigitMask* Masks = &Cube.Mask[CellIndex(0, Row)];
            const std::uint64_t Left = TLaneTally::Lanes(Masks), Right = TLaneTally::Lanes(Masks + 4);
            const std::uint64_t LeftAlone = TLaneTally::AloneLanes(Left), RightAlone = TLaneTally::AloneLanes(Right);
            const std::uint64_t Last = Masks[8], LastAlone = AloneOf(Masks[8]);
            Part[0].AddCells(Left, LeftAlone);
            Part[1].AddCells(Right, RightAlone);
            Part[2].AddCells(Last, LastAlone);
            TLaneTally Folded{Left, 0, LeftAlone};
            Folded.AddCells(Right, RightAlone);
            Folded.Add(Folded.Down(2));
            Folded.Add(Folded.Down(1));
            Folded.AddCells(Last, LastAlone);
            Hidden[RowUnit(Row)] = Folded.HiddenOf(0);
        }
        // Lane 0 of each: columns 0+1+2, 3+4+5, 6+7+8.
        TLaneTally Boxes[3] = {Part[0], Part[1], Part[1].Down(2)};
        Boxes[0].Add(Part[0].Down(1));
        Boxes[0].Add(Part[0].Down(2));
        Boxes[1].Add(Part[1].Down(1));
        Boxes[1].Add(Part[0].Down(3));
        Boxes[2].Add(Part[1].Down(3));
        Boxes[2].Add(Part[2]);
        for (int Stack = 0; Stack < 3; ++Stack) Hidden[BoxUnit(3 * Band + Stack)] = Boxes[Stack].HiddenOf(0);
        Cols[0].Add(Part[0]);
        Cols[1].Add(Part[1]);
        Col8.Add(Part[2]);
    }
    for (int Col = 0; Col < 8; ++Col) Hidden[ColUnit(Col)] = Cols[Col / 4].HiddenOf(Col % 4);
    Hidden[ColUnit(8)] = Col8.HiddenOf(0);
    return Hidden;
}

/// Tells Sink that Unit leaves Cell as the one place of N, which held Before until then.
void ReportHidden(TDeductionSink& Sink, int Unit, int Cell, int N, TDigitMask Before) {
    TDeduction Found;
    Found.Step = TSolveStep::HiddenSingles;
    Found.Unit = Unit;
    Found.Cells = {Cell};
    Found.Digits = DigitBit(N);
    for (unsigned Gone = Before & ~DigitBit(N) & AllDigits; Gone; Gone &= Gone - 1)
        Found.Removed.push_back({Cell, LowestDigit(static_cast<TDigitMask>(Gone))});
    Sink.Deduction(Found);
}

/// HiddenSingles, reporting to Sink when Reporting. The solver's own runs, without a sink, take
/// the loop compiled without the reports, which cost them nothing.
template <bool Reporting>
bool HiddenSinglesIn(TCandidateMasks& Cube, TCellSet* Reduced, TDeductionSink* Sink) {
    // A reduction changes one cell and so only the counts of that cell's three units; those are
    // surveyed again at once, so every look-up sees the cube as it is at that moment. A digit
    // keeps its places while it is being reduced to, so only later digits can gain new singles.
    // UnitsOf[n] holds bit u for every unit u in which n is hidden, kept in step with Hidden.
    std::array<TDigitMask, 27> Hidden = HiddenInEveryUnit(Cube);
    std::array<std::uint32_t, 9> UnitsOf{};
    for (int Unit = 0; Unit < 27; ++Unit)
        for (unsigned Digits = Hidden[Unit]; Digits; Digits &= Digits - 1) UnitsOf[std::countr_zero(Digits)] |= 1u << Unit;

    bool Changed = false;
    for (int N = 0; N < 9; ++N) {
        const TDigitMask Bit = DigitBit(N);
        for (std::uint32_t Left = UnitsOf[N]; Left; Left = UnitsOf[N] & (~1u << std::countr_zero(Left))) {
            const int Unit = std::countr_zero(Left);
            for (std::uint8_t Cell : Units.Cells[Unit]) {
                const TDigitMask Before = Cube.Mask[Cell];
                if (!(Before & Bit)) continue;
                if (Cube.Clear(Cell, static_cast<TDigitMask>(AllDigits & ~Bit))) {
                    Changed = true;
                    if (Reduced) Reduced->Set(Cell);
                    if constexpr (Reporting) ReportHidden(*Sink, Unit, Cell, N, Before);
                    for (std::uint8_t Touched : Units.UnitsOfCell[Cell]) {
                        const TDigitMask Now = HiddenInUnit(Cube, Touched);
                        for (unsigned Toggled = Hidden[Touched] ^ Now; Toggled; Toggled &= Toggled - 1)
                            UnitsOf[std::countr_zero(Toggled)] ^= 1u << Touched;
                        Hidden[Touched] = Now;
                    }
                }
                break;
            }
        }
    }
    return Changed;
}

}  // namespace

bool HiddenSingles(TCandidateMasks& Cube, TCellSet* Reduced, TDeductionSink* Sink) {
    return Sink ? HiddenSinglesIn<true>(Cube, Reduced, Sink) : HiddenSinglesIn<false>(Cube, Reduced, nullptr);
}

}  // namespace gridlark
