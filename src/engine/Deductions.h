// What a rung of the solver's ladder tells about each deduction it makes, for a caller that
// wants to show how a step was found. The rungs work the same with or without a listener.
#pragma once

#include <array>
#include <vector>

#include "Candidates.h"

namespace gridlark {

/// The steps of the ladder: the naked-single scan and the rungs above it.
enum class TSolveStep {
    NakedSingleScan,
    HiddenSingles,
    PointingReduction,
    ClaimingReduction,
    NakedSubsets,
    XWing,
    IdenticalSubsets,
};

/// One candidate a deduction cleared: digit N (0..8) of Cell (Row * 9 + Col).
struct TRemoval {
    int Cell = 0;
    int N = 0;
    bool operator==(const TRemoval&) const = default;
};

/// One deduction of a rung, as it was made, on the candidates it saw.
///
///   Step               Unit               Across         Cells (they eliminate)       Digits
///   HiddenSingles      the unit           -              the cell                     the digit
///   PointingReduction  the box            the line       the box's cells in the line  the digit
///   ClaimingReduction  the line           the box        the line's cells in the box  the digit
///   NakedSubsets,      the unit           -              the subset's cells           its digits
///   IdenticalSubsets
///   XWing              -                  -              the four corners             the digit
///
/// An X-wing has its two Lines, which hold the digit in exactly the two Crossings, and clears
/// the rest of the Crossings. The naked-single scan reports nothing; a naked single found by
/// ExplainNextStep is given as Step NakedSingleScan with Unit -1, the cell and its digit.
/// Removed lists every candidate the deduction cleared (and only those), in ascending cell
/// order, then digit; Cells are ascending.
struct TDeduction {
    TSolveStep Step = TSolveStep::NakedSingleScan;
    int Unit = -1;
    int Across = -1;
    std::array<int, 2> Lines{-1, -1};
    std::array<int, 2> Crossings{-1, -1};
    std::vector<int> Cells;
    TDigitMask Digits = 0;
    std::vector<TRemoval> Removed;
    bool operator==(const TDeduction&) const = default;
};

/// Receives the deductions of a rung in the order the rung makes them; a later one sees the
/// candidates the earlier ones cleared.
class TDeductionSink {
public:
    virtual ~TDeductionSink() = default;
    virtual void Deduction(const TDeduction& Found) = 0;
};

/// Keeps every deduction reported.
class TDeductionList final : public TDeductionSink {
public:
    void Deduction(const TDeduction& Found) override { Kept.push_back(Found); }
    const std::vector<TDeduction>& Found() const { return Kept; }

private:
    std::vector<TDeduction> Kept;
};

}  // namespace gridlark
