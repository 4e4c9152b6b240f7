// How the rungs put together the deductions they report (see Deductions.h). Used only inside
// the rungs, and only when they were given a sink.
#pragma once

#include <algorithm>
#include <array>
#include <vector>

#include "Deductions.h"
#include "Grid.h"

namespace gridlark {

/// For a rung about to report: the candidates of one unit's cells before a deduction, so that
/// what it cleared there can be listed afterwards. Costs nothing until Watch is called.
class TClearWatch {
public:
    /// Remembers the masks of the nine cells of Unit.
    void Watch(const TCandidateMasks& Cube, int Unit) {
        WatchedUnit = Unit;
        for (int P = 0; P < 9; ++P) Before[P] = Cube.Mask[Units.Cells[Unit][P]];
    }
    /// Appends to Removed every flag of the watched cells that Cube no longer holds, in
    /// ascending cell order (the order of a unit's cells), then digit.
    void Collect(const TCandidateMasks& Cube, std::vector<TRemoval>& Removed) const {
        if (WatchedUnit < 0) return;
        for (int P = 0; P < 9; ++P) {
            const int Cell = Units.Cells[WatchedUnit][P];
            for (unsigned Gone = Before[P] & ~Cube.Mask[Cell] & AllDigits; Gone; Gone &= Gone - 1)
                Removed.push_back({Cell, LowestDigit(static_cast<TDigitMask>(Gone))});
        }
    }

private:
    int WatchedUnit = -1;
    std::array<TDigitMask, 9> Before;
};

/// Reports a pointing (Unit the box, Across the line) or a claiming (Unit the line, Across the
/// box) of digit N, whose clears Watch saw: its cells are those of the line inside the box that
/// hold N, which neither rung clears.
inline void ReportBoxLine(TDeductionSink& Sink, TSolveStep Step, int Unit, int Across, int N, const TClearWatch& Watch,
                          const TCandidateMasks& Cube) {
    TDeduction Found;
    Found.Step = Step;
    Found.Unit = Unit;
    Found.Across = Across;
    Found.Digits = DigitBit(N);
    const int Line = KindOfUnit(Unit) == TUnitKind::Box ? Across : Unit;
    const int Box = NumberOfUnit(KindOfUnit(Unit) == TUnitKind::Box ? Unit : Across);
    for (std::uint8_t Cell : Units.Cells[Line])
        if (BoxOf(ColOf(Cell), RowOf(Cell)) == Box && Cube.Has(Cell, N)) Found.Cells.push_back(Cell);
    Watch.Collect(Cube, Found.Removed);
    Sink.Deduction(Found);
}

/// Reports a subset (Step NakedSubsets or IdenticalSubsets) of Unit: the cells at the positions
/// of Positions, holding Digits between them, whose clears Watch saw.
inline void ReportSubset(TDeductionSink& Sink, TSolveStep Step, int Unit, unsigned Positions, TDigitMask Digits,
                         const TClearWatch& Watch, const TCandidateMasks& Cube) {
    TDeduction Found;
    Found.Step = Step;
    Found.Unit = Unit;
    Found.Digits = Digits;
    for (int P = 0; P < 9; ++P)
        if ((Positions >> P) & 1u) Found.Cells.push_back(Units.Cells[Unit][P]);
    std::sort(Found.Cells.begin(), Found.Cells.end());
    Watch.Collect(Cube, Found.Removed);
    Sink.Deduction(Found);
}

}  // namespace gridlark
