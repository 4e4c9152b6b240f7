/*
 * Judges one piece against the givens, the solution and the cell's current digit.
 */
#include "PieceRules.h"

namespace gridlark {

TPieceVerdict JudgePiece(TGameType Type, const TGrid& Start, const TGrid& Current, const TGrid& Solution, int Col,
                         int Row, int Value) {
    if (!Start.IsEmpty(Col, Row)) return {};
    const int Right = Solution(Col, Row);
    if (Type != Battle) return {true, 0};
    // This comes before Value is looked at, so even an erase of a right digit is refused.
    if (Current(Col, Row) == Right) return {};  // locked
    if (Value == Right) return {true, +1};
    return {true, Value == EmptyCell ? 0 : -1};
}

}  // namespace gridlark
