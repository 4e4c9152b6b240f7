// TOtherPlayerBoards: the boards of the other players of a network game, one slot per player
// index, each judged piece by piece by the rules that player's own game applies (JudgePiece), so
// that what another player reports can only be what an honest game reaches. The progress windows
// show them.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "PieceRules.h"
#include "engine/GameTypes.h"
#include "engine/Grid.h"

namespace gridlark {

/// One other player's board.
struct TOtherPlayerBoard {
    TGameType Type = HeadToHead;
    TGrid Start;     ///< the givens
    TGrid Grid;      ///< the board as the player's pieces made it
    TGrid Solution;
    bool FinishReported = false;  ///< the finish was asked about; the board is empty since

    /// The player's board equals the solution, cell by cell.
    bool HasFinished() const { return Grid == Solution; }
};

class TOtherPlayerBoards {
public:
    /// Puts a board for the player at Index (0 or more), starting at Start, into its slot,
    /// growing the list with empty slots as needed; returns it. It stays where it is until
    /// Clear or the next Add at Index.
    const TOtherPlayerBoard& Add(int Index, TGameType Type, const TGrid& Start, const TGrid& Solution);
    /// Empties every slot.
    void Clear() { Slots.clear(); }
    /// The board of slot Index, or none.
    const TOtherPlayerBoard* Board(int Index) const;
    int SlotCount() const { return static_cast<int>(Slots.size()); }

    /// The player at Index placed Value (0..8, or -1 for an erase) at (Col, Row): judged by
    /// JudgePiece against that player's board and put in when accepted. Refused besides: an
    /// empty slot, cells outside the board, values outside -1..8, and every piece once the board
    /// is complete or its finish was reported, since a finished game sends no more.
    TPieceVerdict Place(int Index, int Col, int Row, int Value);
    /// Sets the whole board of slot Index; its pieces count again after a finish.
    void SetGrid(int Index, const TGrid& Grid);
    /// The first slot, in index order, whose board equals its solution; none when there is none.
    std::optional<int> FirstFinished() const;
    /// Empties the board of slot Index (every cell -1), so that its finish is not reported twice.
    void ForgetFinish(int Index);

private:
    TOtherPlayerBoard* Slot(int Index);

    std::vector<std::unique_ptr<TOtherPlayerBoard>> Slots;
};

}  // namespace gridlark
