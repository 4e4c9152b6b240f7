// The rules of a piece, as the local game and every receiving game apply them: a row per kind of
// game, cell and value.
#include <gtest/gtest.h>

#include "SamplePuzzle.h"
#include "engine/Grid.h"
#include "session/PieceRules.h"

namespace gridlark {
namespace {

using test::Puzzle;
using test::Solved;

/// What the judged cell holds before the piece.
enum TCell { Given, Empty, HoldsWrong, HoldsRight };
/// The piece's value, told by its relation to the solution.
enum TValue { RightDigit, WrongDigit, Erase };

TEST(JudgePiece, FollowsTheRulesOfEveryKindOfGame) {
    TGrid Start, Solution;
    StringToGrid(Puzzle, Start);
    StringToGrid(Solved, Solution);
    constexpr TPieceVerdict Refused{false, 0};
    constexpr TPieceVerdict Scores{true, +1};
    constexpr TPieceVerdict Costs{true, -1};
    constexpr TPieceVerdict Free{true, 0};
    const struct {
        TGameType Type;
        TCell Cell;
        TValue Value;
        TPieceVerdict Expected;
    } Rows[] = {
        {SinglePlayer, Given, RightDigit, Refused}, {HeadToHead, Given, Erase, Refused},
        {Battle, Given, RightDigit, Refused},       {Battle, Given, WrongDigit, Refused},
        {Battle, Given, Erase, Refused},            {Battle, Empty, RightDigit, Scores},
        {Battle, Empty, WrongDigit, Costs},         {Battle, Empty, Erase, Free},
        {Battle, HoldsWrong, RightDigit, Scores},   {Battle, HoldsWrong, WrongDigit, Costs},
        {Battle, HoldsWrong, Erase, Free},          {Battle, HoldsRight, RightDigit, Refused},
        {Battle, HoldsRight, WrongDigit, Refused},  {Battle, HoldsRight, Erase, Refused},
        {HeadToHead, HoldsRight, RightDigit, Free}, {HeadToHead, HoldsRight, Erase, Free},
        {HeadToHead, Empty, WrongDigit, Free},      {SinglePlayer, HoldsRight, WrongDigit, Free},
        {SinglePlayer, Empty, RightDigit, Free},
    };
    for (const auto& Row : Rows) {
        // (0, 0) is a given 5; (2, 0) is open, its solution 4.
        const int Col = Row.Cell == Given ? 0 : 2;
        const int Right = Solution(Col, 0);
        TGrid Current = Start;
        if (Row.Cell == HoldsWrong) Current(Col, 0) = static_cast<std::int8_t>((Right + 1) % 9);
        if (Row.Cell == HoldsRight) Current(Col, 0) = static_cast<std::int8_t>(Right);
        const int Value = Row.Value == RightDigit ? Right : Row.Value == WrongDigit ? (Right + 2) % 9 : -1;
        EXPECT_EQ(JudgePiece(Row.Type, Start, Current, Solution, Col, 0, Value), Row.Expected)
            << "type " << int(Row.Type) << ", cell " << Row.Cell << ", value " << Row.Value;
    }
}

}  // namespace
}  // namespace gridlark
