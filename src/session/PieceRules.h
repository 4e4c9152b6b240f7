// The rules of placing a digit in a game being played: the one place that decides what a
// player's entry does to that player's grid and battle score. The local game judges its own
// player's entries with it, and a network game judges every other player's pieces with it as
// they arrive, so that a score another player reports can only be one an honest game reaches.
#pragma once

#include "engine/GameTypes.h"
#include "engine/Grid.h"

namespace gridlark {

/// What a piece does to a player's grid and score.
struct TPieceVerdict {
    /// False: the piece is refused and changes nothing (the local game beeps).
    bool Accepted = false;
    /// In a battle: +1 for a right digit, -1 for a wrong one, 0 for an erase; 0 in any other
    /// game and for a refused piece. The floor of a score at 0 is the scores' own.
    int ScoreChange = 0;
    bool operator==(const TPieceVerdict&) const = default;
};

/// Judges Value (0..8 for the digits 1..9, -1 for an erase) at (Col, Row) of a player's grid
/// Current, whose givens are Start and whose solution is Solution, in a game of Type:
/// - a given (a filled cell of Start) refuses every value;
/// - in a battle a cell already holding its right digit is locked and refuses every value, the
///   erase included;
/// - any other piece goes in, and is scored as TPieceVerdict says.
/// Col and Row must be 0..8 and Value -1..8; they are not checked here.
TPieceVerdict JudgePiece(TGameType Type, const TGrid& Start, const TGrid& Current, const TGrid& Solution, int Col,
                         int Row, int Value);

}  // namespace gridlark
