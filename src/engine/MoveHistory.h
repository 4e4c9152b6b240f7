// TMoveHistory: the undo and redo history of the board. A step is one action of the player (a
// digit entered, a mark set, the marks of a cell cleared, a revealed digit) as the cells it
// changed, each with what it held before and after, so that a step can be taken back and done
// again exactly. The history also reads and writes itself as text for saved games, and checks
// that text against the board it is to serve before it is trusted.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "GridState.h"

namespace gridlark {

/// What one cell of the board holds: its digit (0..8, EmptyCell for none) and its nine pencil
/// marks as bits (bit n: digit n + 1).
struct TCellContent {
    std::int8_t Digit = EmptyCell;
    std::uint16_t Marks = 0;
    bool operator==(const TCellContent&) const = default;
};

/// The content of (Col, Row) on the board of Grids: Current and PencilMarks.
TCellContent CellContent(const TGridState& Grids, int Col, int Row);
/// Puts Content into (Col, Row) of Current and PencilMarks.
void SetCellContent(TGridState& Grids, int Col, int Row, const TCellContent& Content);

/// One cell changed by a step.
struct TCellChange {
    std::uint8_t Col = 0;
    std::uint8_t Row = 0;
    TCellContent Before;
    TCellContent After;
    bool operator==(const TCellChange&) const = default;
};

/// One action of the player: the cells it changed, in board order.
struct TMoveStep {
    std::vector<TCellChange> Changes;
    bool operator==(const TMoveStep&) const = default;
};

/// A snapshot of a board, taken before an action, from which the action's step is worked out.
class TBoardSnapshot {
public:
    explicit TBoardSnapshot(const TGridState& Grids) : Current(Grids.Current), Marks(Grids.PencilMarks) {}
    /// The cells whose digit or marks differ between the snapshot and the board of Grids now.
    TMoveStep StepTo(const TGridState& Grids) const;

private:
    TGrid Current;
    TCandidateCube Marks;
};

class TMoveHistory {
public:
    /// Adds Step after the steps done so far and forgets those undone; an empty step is no step.
    void Record(TMoveStep Step);
    bool CanUndo() const { return Done > 0; }
    bool CanRedo() const { return Done < Steps.size(); }
    /// Takes the last step done back on Grids: every cell gets its content before the step.
    /// Returns that step. Only when CanUndo.
    const TMoveStep& Undo(TGridState& Grids);
    /// Does the first step undone again on Grids. Returns that step. Only when CanRedo.
    const TMoveStep& Redo(TGridState& Grids);
    void Clear();

    /// The steps recorded, oldest first, and how many of them are done (the rest are undone).
    const std::vector<TMoveStep>& AllSteps() const { return Steps; }
    std::size_t DoneCount() const { return Done; }

    /// The history as text: the number of steps done, then every step; a step is its changes,
    /// each "CRdmmmDMMM" (column, row, digit before and its marks in three hexadecimal digits,
    /// digit and marks after; digit "0" for none, "1".."9" for a digit). "3:4500007000,5500000000;..."
    std::string ToText() const;
    /// Reads ToText's form and checks it against Grids, the board the history is to serve: the
    /// steps done must lead back, undone in turn, through boards whose cells hold what each
    /// step says, and the undone steps forward likewise; no step may change a given of Start.
    /// Nothing when the text is not of that form or does not fit the board. At most MaxSteps
    /// steps of at most 81 changes each are read.
    static std::optional<TMoveHistory> FromText(const std::string& Text, const TGridState& Grids);

    /// The first step done that put into a cell a digit other than Solution's, or that took a
    /// right digit out of a cell that no later step done puts it back into; nothing when the
    /// steps done hold no such step. Marks do not count.
    std::optional<std::size_t> FirstMistake(const TGrid& Solution) const;

    /// The history of the same board without its pencil marks, for a game saved without them:
    /// every change keeps its digits only, and a step left with no change is gone.
    TMoveHistory WithoutMarks() const;
    /// The newest steps whose ToText takes at most MaxChars characters: the oldest steps done
    /// go first, then, when the steps undone alone are too long, the last of those. What stays
    /// still fits the board the whole history fits.
    TMoveHistory Trimmed(std::size_t MaxChars) const;

    static constexpr std::size_t MaxSteps = 20000;

private:
    std::vector<TMoveStep> Steps;
    std::size_t Done = 0;
};

}  // namespace gridlark
