// The session in a network game, against a seat that records what it is asked: which entries are
// refused, how the own score moves, what goes to the other players, when the finish question is
// asked, and who wins a battle.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "SamplePuzzle.h"
#include "engine/Grid.h"
#include "session/GameSession.h"
#include "session/NetworkSeat.h"

namespace gridlark {
namespace {

using TLog = std::vector<std::string>;

/// Records every call in order; answers the finish question and gives standings as told.
class TRecordingSeat final : public TNetworkSeat {
public:
    // An erase reaches the seat as Value -1, so the rows below log it as "piece 2 0 -1".
    void SendPiecePlaced(int Col, int Row, int Value) override {
        Log.push_back("piece " + std::to_string(Col) + " " + std::to_string(Row) + " " + std::to_string(Value));
    }
    void ScoreUp() override { Log.emplace_back("up"); }
    void ScoreDown() override { Log.emplace_back("down"); }
    // The question is logged before the answer is given, so a test can see it was asked even when
    // PlayerStops leaves the game running.
    bool OtherPlayerFinished() override {
        Log.emplace_back("finished?");
        return PlayerStops;
    }
    void StopMultiplayerGame() override { Log.emplace_back("stop"); }
    // The standings pass through RankStandings rather than being handed over as listed, so
    // BattleEnd is tested on what that ranking returns.
    std::vector<TStanding> Standings() const override { return RankStandings(Players); }

    // One entry per call, in call order; the tests compare the whole log, so an extra call, a
    // missing one or a change of order fails them.
    TLog Log;
    bool PlayerStops = false;
    std::vector<TStanding> Players;  ///< in list order
};

/// A session playing the sample puzzle as Type, through Seat.
void StartGame(TGameSession& Session, TRecordingSeat& Seat, TGameType Type) {
    // Current starts as a copy of Start, so only the givens are filled, and each test writes its
    // own digits on top before it plays.
    TGridState& Grids = Session.EditGrids();
    StringToGrid(test::Puzzle, Grids.Start);
    StringToGrid(test::Solved, Grids.Solution);
    Grids.Current = Grids.Start;
    Session.SetType(Type);
    Session.Enter(Playing);
    Session.SetSeat(&Seat);
}

// (0, 0) is a given 5; (2, 0) is open, its solution 4 (value 3).
constexpr int GivenCol = 0;
constexpr int OpenCol = 2;
constexpr int Right = 3;
// Wrong differs from Right and from the 7 that a HoldsWrong cell is given below, so each accepted
// entry in the table changes the cell it lands on.
constexpr int Wrong = 6;

// Each row sets the kind of game, the state, what the played cell holds and the value. It then
// checks acceptance, the seat's log and that the grid changes only when the entry is accepted. In
// a battle the score call comes before the piece is sent.
TEST(NetworkSeat, AnEntryIsRefusedOrScoredAndSent) {
    enum TCell { Given, Empty, HoldsRight, HoldsWrong };
    const struct {
        const char* Name;
        TGameType Type;
        TGameState State;
        TCell Cell;
        int Value;
        bool Accepted;
        TLog Log;
    } Rows[] = {
        {"AGivenInABattle", Battle, Playing, Given, Right, false, {}},
        {"AGivenHeadToHead", HeadToHead, Playing, Given, -1, false, {}},
        {"ABattlesCellAlreadyRight", Battle, Playing, HoldsRight, Wrong, false, {}},
        {"ABattlesCellAlreadyRightErased", Battle, Playing, HoldsRight, -1, false, {}},
        {"ARightDigitScoresBeforeItIsSent", Battle, Playing, Empty, Right, true, {"up", "piece 2 0 3"}},
        {"AWrongDigitCosts", Battle, Playing, HoldsWrong, Wrong, true, {"down", "piece 2 0 6"}},
        {"AnEraseCostsNothing", Battle, Playing, HoldsWrong, -1, true, {"piece 2 0 -1"}},
        {"HeadToHeadSendsWithoutAScore", HeadToHead, Playing, HoldsRight, Wrong, true, {"piece 2 0 6"}},
        {"ASinglePlayerGameSendsNothing", SinglePlayer, Playing, Empty, Right, true, {}},
        {"APausedGameTakesNothing", Battle, Paused, Empty, Right, false, {}},
    };
    for (const auto& Row : Rows) {
        SCOPED_TRACE(Row.Name);
        TGameSession Session;
        TRecordingSeat Seat;
        StartGame(Session, Seat, Row.Type);
        // Only a Given row plays the given cell at column 0; the other three kinds play the open
        // cell at column 2 of row 0.
        const int Col = Row.Cell == Given ? GivenCol : OpenCol;
        if (Row.Cell == HoldsRight) Session.EditGrids().Current(Col, 0) = Right;
        if (Row.Cell == HoldsWrong) Session.EditGrids().Current(Col, 0) = 7;
        // Paused is entered after the cell is set up, so the paused row checks that PlayDigit
        // itself refuses, with nothing logged.
        if (Row.State != Playing) Session.Enter(Row.State);
        const TGrid Before = Session.Grids().Current;

        EXPECT_EQ(Session.PlayDigit(Col, 0, Row.Value).Accepted, Row.Accepted);
        EXPECT_EQ(Seat.Log, Row.Log);
        TGrid Expected = Before;
        // An accepted entry changes just the played cell, to Value, which is -1 for an erase; a
        // refused one leaves the grid equal to Before.
        if (Row.Accepted) Expected(Col, 0) = static_cast<std::int8_t>(Row.Value);
        EXPECT_EQ(Session.Grids().Current, Expected);
    }
}

// In a battle EraseOwnDigits keeps a right digit, erases each wrong one and sends each erase as
// value -1 with no score call; the expected log lists the row 0 cell before the row 1 cell.
TEST(NetworkSeat, AResetInABattleKeepsTheRightDigitsAndSendsEachErase) {
    TGameSession Session;
    TRecordingSeat Seat;
    StartGame(Session, Seat, Battle);
    Session.EditGrids().Current(OpenCol, 0) = Right;
    Session.EditGrids().Current(3, 0) = 0;  // wrong: the solution is 6
    Session.EditGrids().Current(2, 1) = 0;  // wrong: the solution is 2
    Session.EraseOwnDigits();
    EXPECT_EQ(Seat.Log, (TLog{"piece 3 0 -1", "piece 2 1 -1"}));
    // Everything else returns to the start grid, and only the right digit at (2, 0) survives.
    TGrid Expected = Session.Grids().Start;
    Expected(OpenCol, 0) = Right;
    EXPECT_EQ(Session.Grids().Current, Expected);
}

// In a head-to-head game CheckCompletion asks the seat in each row, complete board or not, and
// sends "stop" when the board is complete or the other player has finished. The first flag of the
// result follows the board; the second says whether the game ends.
TEST(NetworkSeat, TheFinishQuestionIsAskedInEveryCaseBeforeTheGameStops) {
    const struct {
        const char* Name;
        bool Complete;
        bool PlayerStops;
        TCompletion Expected;
        TLog Log;
    } Rows[] = {
        {"NeitherGoesOn", false, false, {false, false}, {"finished?"}},
        {"AnotherPlayersFinishStopsIt", false, true, {false, true}, {"finished?", "stop"}},
        {"ACompleteBoardIsStillAsked", true, false, {true, true}, {"finished?", "stop"}},
        {"Both", true, true, {true, true}, {"finished?", "stop"}},
    };
    for (const auto& Row : Rows) {
        SCOPED_TRACE(Row.Name);
        TGameSession Session;
        TRecordingSeat Seat;
        StartGame(Session, Seat, HeadToHead);
        if (Row.Complete) Session.EditGrids().Current = Session.Grids().Solution;
        Seat.PlayerStops = Row.PlayerStops;
        EXPECT_EQ(Session.CheckCompletion(), Row.Expected);
        EXPECT_EQ(Seat.Log, Row.Log);
    }
}

// Without players BattleEnd gives no result; otherwise each player holding the top score is a
// winner, and the result carries that score.
TEST(NetworkSeat, TheLeadingScoresWinOrDraw) {
    // Builds standings in the listed order; the seat ranks them itself.
    const auto Players = [](std::vector<std::pair<const char*, int>> List) {
        std::vector<TStanding> Result;
        for (const auto& [Name, Score] : List) Result.push_back({QString::fromLatin1(Name), Score});
        return Result;
    };
    // The expected end: the winners in the listed order and the top score.
    const auto End = [](std::vector<const char*> Names, int Score) {
        TBattleEnd Result{{}, Score};
        for (const char* Name : Names) Result.Winners.push_back(QString::fromLatin1(Name));
        return std::optional<TBattleEnd>(Result);
    };
    const struct {
        const char* Name;
        std::vector<TStanding> Players;
        std::optional<TBattleEnd> Expected;
    } Rows[] = {
        {"NoPlayers", {}, std::nullopt},
        {"OneWinner", Players({{"Ann", 2}, {"Bea", 5}, {"Cy", 0}}), End({"Bea"}, 5)},
        {"TwoShareTheTop", Players({{"Two", 2}, {"FiveA", 5}, {"FiveB", 5}}), End({"FiveA", "FiveB"}, 5)},
        {"ThreeDrawAtNothing", Players({{"Ann", 0}, {"Bea", 0}, {"Cy", 0}}), End({"Ann", "Bea", "Cy"}, 0)},
        {"TheTopScoreOnlyOnceAtTheEnd", Players({{"Ann", 4}, {"Bea", 4}, {"Cy", 9}}), End({"Cy"}, 9)},
    };
    for (const auto& Row : Rows) {
        SCOPED_TRACE(Row.Name);
        TGameSession Session;
        TRecordingSeat Seat;
        StartGame(Session, Seat, Battle);
        Seat.Players = Row.Players;
        // In the last row a tie at 4 below a lone 9 gives one winner, so a tie lower down is no
        // draw.
        EXPECT_EQ(Session.BattleEnd(), Row.Expected);
    }
}

}  // namespace
}  // namespace gridlark
