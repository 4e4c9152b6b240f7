/*
 * Keeps one owned board per other player, in a list grown on demand and indexed by player, and
 * lets an incoming piece change a grid only after the bounds checks and JudgePiece pass it. A
 * finished board is reported once: FirstFinished finds it, ForgetFinish empties it and sets
 * FinishReported so that Place refuses further pieces, and SetGrid lifts that block again.
 */
#include "OtherPlayerBoards.h"

namespace gridlark {

const TOtherPlayerBoard& TOtherPlayerBoards::Add(int Index, TGameType Type, const TGrid& Start, const TGrid& Solution) {
    const auto At = static_cast<std::size_t>(Index);
    // An Index past the end grows the list; any slots between the old end and Index stay null, and
    // Board, Slot and Place treat them as empty.
    if (Slots.size() <= At) Slots.resize(At + 1);
    Slots[At] = std::make_unique<TOtherPlayerBoard>(TOtherPlayerBoard{Type, Start, Start, Solution});
    return *Slots[At];
}

const TOtherPlayerBoard* TOtherPlayerBoards::Board(int Index) const {
    if (Index < 0 || Index >= SlotCount()) return nullptr;
    return Slots[static_cast<std::size_t>(Index)].get();
}

TOtherPlayerBoard* TOtherPlayerBoards::Slot(int Index) {
    if (Index < 0 || Index >= SlotCount()) return nullptr;
    return Slots[static_cast<std::size_t>(Index)].get();
}

TPieceVerdict TOtherPlayerBoards::Place(int Index, int Col, int Row, int Value) {
    TOtherPlayerBoard* Player = Slot(Index);
    if (!Player) return {};
    // JudgePiece checks no ranges, so the ranges are checked here before any grid is indexed with
    // values another player sent.
    if (Col < 0 || Col > 8 || Row < 0 || Row > 8 || Value < -1 || Value > 8) return {};
    if (Player->FinishReported || Player->HasFinished()) return {};
    const TPieceVerdict Verdict = JudgePiece(Player->Type, Player->Start, Player->Grid, Player->Solution, Col, Row, Value);
    if (Verdict.Accepted) Player->Grid(Col, Row) = static_cast<std::int8_t>(Value);
    return Verdict;
}

void TOtherPlayerBoards::SetGrid(int Index, const TGrid& Grid) {
    if (TOtherPlayerBoard* Player = Slot(Index)) {
        Player->Grid = Grid;
        Player->FinishReported = false;
    }
}

std::optional<int> TOtherPlayerBoards::FirstFinished() const {
    for (int Index = 0; Index < SlotCount(); ++Index)
        if (const TOtherPlayerBoard* Player = Board(Index); Player && Player->HasFinished()) return Index;
    return std::nullopt;
}

void TOtherPlayerBoards::ForgetFinish(int Index) {
    if (TOtherPlayerBoard* Player = Slot(Index)) {
        Player->Grid.Clear();
        Player->FinishReported = true;
    }
}

}  // namespace gridlark
