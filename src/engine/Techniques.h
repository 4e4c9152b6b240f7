// The rungs of the solver's ladder above the naked singles.
//
// Every technique receives the candidate masks, only clears candidates (it never places a digit
// and never writes the work grid), applies every deduction it finds in one call, later ones
// seeing the earlier removals, and returns true when it cleared at least one candidate that was
// set. The loop orders below are part of the contract: ratings depend on them. With a Sink,
// every deduction that clears something is reported to it as it is made (see TDeduction); the
// candidates cleared and the result are the same with or without one.
#pragma once

#include <cstdint>

#include "Candidates.h"
#include "CellSet.h"
#include "Deductions.h"
#include "QuietUnits.h"
#include "SubsetTables.h"

namespace gridlark {

/// Level 2. For each digit n = 0..8: rows 0..8, then columns 0..8, then boxes 0..8; a unit in
/// which n is a candidate of exactly one cell reduces that cell to n. With Reduced, every cell
/// it reduced is added there: the only cells whose candidates it changed, each left with one.
bool HiddenSingles(TCandidateMasks& Cube, TCellSet* Reduced = nullptr, TDeductionSink* Sink = nullptr);

/// Clears every candidate of (Col, Row) except N; true when one of them was set.
bool ReduceToSingle(TCandidateMasks& Cube, int Col, int Row, int N);

/// Where digit N can go inside a box: the number of distinct columns and rows that hold a cell
/// with candidate N, and the last such cell in row-by-row order (meaningful when counts > 0).
struct TBoxScan {
    int ColsUsed = 0;
    int RowsUsed = 0;
    int LastCol = 0;
    int LastRow = 0;
};
TBoxScan ScanBoxForDigit(const TCandidateMasks& Cube, int Box, int N);

/// Level 3. For box 0..8, digit 0..8: a digit confined to one column of the box (and spanning
/// more than one row) leaves the rest of that column; likewise for a row.
bool PointingReduction(TCandidateMasks& Cube, TDeductionSink* Sink = nullptr);

/// Level 3. For digit 0..8: columns, then rows; a line whose 2 or 3 candidate places of the
/// digit share one box clears the digit from the rest of that box.
bool ClaimingReduction(TCandidateMasks& Cube, TDeductionSink* Sink = nullptr);

/// Level 4. For digit 0..8: ordered column pairs, then ordered row pairs; two lines holding the
/// digit in exactly the same two crossing lines clear it from the rest of those crossing lines.
bool XWing(TCandidateMasks& Cube, TDeductionSink* Sink = nullptr);

/// Level 3. Per unit (rows, columns, boxes): m cells with the same m candidates clear those
/// candidates from every other cell of the unit. The groups are surveyed once per unit. With
/// Quiet, a unit it remembers unchanged is passed over and every unit that clears nothing is
/// remembered: the work in a unit reads and clears only that unit's cells.
bool IdenticalSubsets(TCandidateMasks& Cube, TQuietUnits* Quiet = nullptr, TDeductionSink* Sink = nullptr);

/// Level 4. Per unit, sizes 6, 5, 4, 3 as the unit's filled count allows: s empty cells of
/// the work grid whose candidates together number s clear them from the rest of the unit, the
/// combinations of each size taken in the order of Tables' entries (which the search follows
/// on its own: the tables are not read).
/// Quiet as for IdenticalSubsets: the work in a unit reads only the candidates of its cells and
/// which of them are filled (kept in the memory), and clears only its cells.
bool NakedSubsets(TCandidateMasks& Cube, const TWorkGrid& Work, const TSubsetTables& Tables, TQuietUnits* Quiet = nullptr,
                  TDeductionSink* Sink = nullptr);

/// The union of the candidates of the cells of Unit at the positions in PositionMask.
TDigitMask CandidateUnion(const TCandidateMasks& Cube, int Unit, std::uint16_t PositionMask);

}  // namespace gridlark
