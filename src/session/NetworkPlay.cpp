// TGameSession: what a game does in a network game, through its seat.
#include "session/GameSession.h"

namespace gridlark {

TPieceVerdict TGameSession::PlayDigit(int Col, int Row, int Value) {
    if (GameState != Playing) return {};
    const TPieceVerdict Verdict = JudgePiece(GameType, GridsInHand.Start, GridsInHand.Current, GridsInHand.Solution,
                                             Col, Row, Value);
    if (!Verdict.Accepted) return Verdict;
    GridsInHand.Current(Col, Row) = static_cast<std::int8_t>(Value);
    if (GameType != SinglePlayer && Seat) {
        if (Verdict.ScoreChange > 0) Seat->ScoreUp();
        else if (Verdict.ScoreChange < 0) Seat->ScoreDown();
        Seat->SendPiecePlaced(Col, Row, Value);
    }
    return Verdict;
}

void TGameSession::EraseOwnDigits() {
    // Erased by the rules of any entry, and each erase goes to the other players, whose view of
    // this board would otherwise keep what is gone.
    for (int Row = 0; Row < 9; ++Row)
        for (int Col = 0; Col < 9; ++Col) {
            if (GridsInHand.Current.IsEmpty(Col, Row)) continue;
            const TGrid& Start = GridsInHand.Start;
            if (!JudgePiece(GameType, Start, GridsInHand.Current, GridsInHand.Solution, Col, Row, EmptyCell).Accepted)
                continue;
            GridsInHand.Current(Col, Row) = EmptyCell;
            if (Seat) Seat->SendPiecePlaced(Col, Row, EmptyCell);
        }
}

TCompletion TGameSession::CheckCompletion() {
    TCompletion Result;
    Result.Complete = GridsInHand.Current == GridsInHand.Solution;
    const bool OtherPlayerStops = Seat && Seat->OtherPlayerFinished();  // asked in every case
    Result.Ends = Result.Complete || OtherPlayerStops;
    if (Result.Ends) StopNetworkGame();
    return Result;
}

void TGameSession::StopNetworkGame() {
    if (Seat) Seat->StopMultiplayerGame();
}

std::optional<TBattleEnd> TGameSession::BattleEnd() const {
    const std::vector<TStanding> Standings = Seat ? Seat->Standings() : std::vector<TStanding>();
    if (Standings.empty()) return std::nullopt;
    TBattleEnd End{{}, Standings.front().Score};
    for (const TStanding& Player : Standings) {
        if (Player.Score != End.Score) break;
        End.Winners.push_back(Player.Name);
    }
    return End;
}

}  // namespace gridlark
