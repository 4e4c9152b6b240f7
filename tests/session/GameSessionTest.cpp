// The game session without a window: what every way of replacing the grid in hand carries over,
// what the states allow, and saved games through the session. No QApplication here: the program
// runs without a display.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include <functional>
#include <string>

#include "SamplePuzzle.h"
#include "session/GameSession.h"

namespace gridlark::test {
namespace {

TGridState SampleGrids() {
    TGridState Grids;
    Grids.StringsToGrids(Puzzle, Puzzle, Solved);
    return Grids;
}

/// A seat that counts how often its network game is ended.
class TStopCounter final : public TNetworkSeat {
public:
    // Refers to a counter owned elsewhere. In TGameInHand, NetworkStops is declared before Seat,
    // so it exists when Seat is built.
    int& Stops;
    explicit TStopCounter(int& Stops) : Stops(Stops) {}
    void SendPiecePlaced(int, int, int) override {}
    void ScoreUp() override {}
    void ScoreDown() override {}
    bool OtherPlayerFinished() override { return false; }
    void StopMultiplayerGame() override { ++Stops; }
    std::vector<TStanding> Standings() const override { return {}; }
};

/// A session in the middle of a game: one step played, a mark set, helps asked, the clock
/// running, a record, and a network seat that counts how often its game is ended.
struct TGameInHand {
    TGameSession Session;
    int NetworkStops = 0;
    TStopCounter Seat{NetworkStops};

    explicit TGameInHand(TGameState State = Playing) {
        Session.SetSeat(&Seat);
        // The clock of 50 and Ann's record of 30 are the values the cases below expect some paths
        // to keep.
        Session.Begin({.State = Playing, .Grids = SampleGrids(), .Clock = 50, .Record = std::pair{30, QStringLiteral("Ann")}});
        const TBoardSnapshot Before(Session.Grids());
        // One step: a 3 at (2, 0) and a mark of 5 at (3, 0), recorded against Before so undo can
        // take them back. One hint and one check follow.
        Session.EditGrids().Current(2, 0) = 3;
        Session.EditGrids().PencilMarks(3, 0, 5) = 1;
        Session.RecordStep(Before);
        Session.CountHint();
        Session.CountCheck();
        if (State == Paused) Session.Enter(Paused);
        // Zeroing after setup leaves the counter to count only what a case's own Begin does.
        NetworkStops = 0;
    }
};

TEST(GameSession, EveryWayOfReplacingTheGridCarriesOverWhatItStates) {
    TSavedGame InPlay;
    InPlay.InPlay = true;
    InPlay.Timer = 12.5;
    InPlay.StartGrid = QString::fromLatin1(Puzzle);
    InPlay.SolvedGrid = QString::fromStdString(ScrambleGridString(Puzzle, Solved));
    InPlay.Hints = 2;
    InPlay.Checks = 4;
    TSavedGame OutOfPlay = InPlay;
    OutOfPlay.InPlay = false;
    TSavedGame Design;
    Design.StartGrid = QString::fromLatin1(Puzzle);

    const auto Generated = [](TGridState& Grids) { Grids = SampleGrids(); };
    const struct {
        const char* Path;
        TGameState Before;
        std::function<TGameStart(const TGridState&)> Start;
        TGameState State;
        double Clock;
        int BestTime;
        int Hints, Checks;
        bool MarkKept;  ///< the mark at (3, 0) of the game before
        // NetworkEnded tells whether the seat's game was stopped exactly once.
        bool NetworkEnded;
    } Cases[] = {
        {"new game", Playing, [&](const TGridState&) {
             // A new game starts the clock, helps and record afresh, and BestTime reads -1 without
             // a record.
             return TGameStart{.State = Playing, .Make = Generated, .Type = SinglePlayer, .Clock = 0, .Record = NoRecord()};
         }, Playing, 0, -1, 0, 0, false, true},
        {"new game while paused", Paused, [&](const TGridState&) {
             return TGameStart{.State = Playing, .Make = Generated, .Type = SinglePlayer, .Clock = 0, .Record = NoRecord()};
         }, Playing, 0, -1, 0, 0, false, true},
        {"published game while paused", Paused, [](const TGridState&) {
             // A published game brings its own record: 45 by Bo.
             return TGameStart{.State = Playing, .Grids = SampleGrids(), .Type = SinglePlayer, .Clock = 0,
                               .Record = std::pair{45, QStringLiteral("Bo")}};
         }, Playing, 0, 45, 0, 0, false, true},
        {"new design", Playing, [](const TGridState& InHand) {
             // A new design keeps the game's clock of 50, its record and its helps.
             TGridState Next = InHand;
             Next.ClearGrid(0);
             return TGameStart{.State = Designing, .Grids = Next};
         }, Designing, 50, 30, 1, 1, false, true},
        {"load in play", Playing, [&](const TGridState& InHand) { return GameStartFromSaved(InPlay, InPlay.StartGrid, InHand); },
         Playing, 12.5, 30, 2, 4, false, true},
        {"load out of play", Playing, [&](const TGridState& InHand) {
             // A save out of play gives a clock of 0 and no helps but keeps the mark; a design
             // keeps the clock of the game in hand.
             return GameStartFromSaved(OutOfPlay, OutOfPlay.StartGrid, InHand);
         }, Playing, 0, 30, 0, 0, true, true},
        {"load a design", Playing, [&](const TGridState& InHand) { return GameStartFromSaved(Design, Design.StartGrid, InHand); },
         Designing, 50, 30, 1, 1, true, true},
        {"reset", Playing, [](const TGridState& InHand) {
             // Reset sets Current back to Start and keeps the network game, so the seat is not
             // stopped and the mark stays.
             TGridState Next = InHand;
             Next.Current = Next.Start;
             return TGameStart{.State = Playing, .Grids = Next, .Clock = 0, .KeepsNetworkGame = true};
         }, Playing, 0, 30, 0, 0, true, false},
        {"network game", Playing, [](const TGridState&) {
             // A battle keeps its network game, so the seat is not stopped.
             return TGameStart{.State = Playing, .Grids = SampleGrids(), .Type = Battle, .Clock = 0,
                               .Record = NoRecord(), .KeepsNetworkGame = true};
         }, Playing, 0, -1, 0, 0, false, false},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Path);
        // Each case starts from a new game in its own state.
        TGameInHand Game(Case.Before);
        Game.Session.Begin(Case.Start(Game.Session.Grids()));
        EXPECT_EQ(Game.Session.State(), Case.State);
        EXPECT_EQ(Game.Session.Clock(), Case.Clock);
        EXPECT_EQ(Game.Session.BestTime(), Case.BestTime);
        EXPECT_EQ(Game.Session.HintsUsed(), Case.Hints);
        EXPECT_EQ(Game.Session.ChecksUsed(), Case.Checks);
        // After each path the history is new, so nothing can be undone.
        EXPECT_FALSE(Game.Session.History().CanUndo()) << "a grid of its own has a history of its own";
        EXPECT_EQ(Game.Session.Grids().PencilMarks(3, 0, 5) == 1, Case.MarkKept);
        EXPECT_EQ(Game.NetworkStops, Case.NetworkEnded ? 1 : 0);
    }
}

TEST(GameSession, AGameLoadedInPlayGoesOnWithItsHistoryAndAFailingOneChangesNothing) {
    TGameInHand Game;
    TSavedGame Saved = Game.Session.ToSavedGame(GameWithScratch);
    ASSERT_FALSE(Saved.History.isEmpty());
    TGameSession Loaded;
    Loaded.SetAutoCheck(true);  // counts one check at the start, below the game's own
    Loaded.Begin(GameStartFromSaved(Saved, Saved.StartGrid, Loaded.Grids()));
    EXPECT_EQ(Loaded.Grids().Current, Game.Session.Grids().Current);
    EXPECT_EQ(Loaded.Grids().PencilMarks, Game.Session.Grids().PencilMarks);
    EXPECT_EQ(Loaded.History().ToText(), Game.Session.History().ToText());
    EXPECT_EQ(Loaded.HintsUsed(), 1);
    EXPECT_EQ(Loaded.ChecksUsed(), 1);
    // Undo on the loaded game empties (2, 0) again, so the history loaded from the save works.
    EXPECT_TRUE(Loaded.Undo());
    EXPECT_TRUE(Loaded.Grids().Current.IsEmpty(2, 0));

    // With this scratch data GameStartFromSaved throws. It works on Before, a copy, so the
    // session's grid stays as it was.
    Saved.ScratchData = QStringLiteral("YYN");
    const TGridState Before = Game.Session.Grids();
    EXPECT_THROW(GameStartFromSaved(Saved, Saved.StartGrid, Before), std::exception);
    EXPECT_EQ(Game.Session.Grids().Current, Before.Current);
}

TEST(GameSession, TheStatesGiveTheCommandsTheirFlags) {
    TGameInHand Game;
    // After one step nothing is undone yet, so Undo is on and Redo off.
    TCommands Playing = Game.Session.Commands();
    EXPECT_TRUE(Playing.Solve && Playing.Check && Playing.Hint && Playing.Reset && Playing.Play);
    EXPECT_TRUE(Playing.Undo && !Playing.Redo && Playing.Rewind && Playing.FillMarks && Playing.ExplainHint);
    EXPECT_TRUE(Playing.PlayPauses && Playing.ClockRuns && !Playing.PausedPanel);

    Game.Session.Enter(Paused);
    const TCommands Paused = Game.Session.Commands();
    EXPECT_FALSE(Paused.Solve || Paused.Check || Paused.Hint || Paused.Undo || Paused.FillMarks);
    EXPECT_TRUE(Paused.Play && Paused.PausedPanel && Paused.ClockRuns && !Paused.PlayPauses);
    Game.Session.Enter(gridlark::Playing);
    EXPECT_TRUE(Game.Session.Commands().Undo) << "a pause keeps the history";
    EXPECT_EQ(Game.Session.HintsUsed(), 1) << "and the helps";

    // In a battle, undo, rewind and the hint explanation are off, and Undo returns false.
    Game.Session.SetType(Battle);
    Playing = Game.Session.Commands();
    EXPECT_FALSE(Playing.Undo || Playing.Rewind || Playing.ExplainHint) << "no taking back a piece sent";
    EXPECT_FALSE(Game.Session.Undo());

    Game.Session.Enter(Finished);
    const TCommands Finished = Game.Session.Commands();
    // A finished game allows a reset but no play, and its clock stops.
    EXPECT_TRUE(Finished.Reset && !Finished.Play && !Finished.ClockRuns);
}

TEST(GameSession, TheClockCountsOnlyInPlayAndStopsBelowTwoToTheThirtyFirst) {
    TGameInHand Game;
    Game.Session.Tick(0.5);
    EXPECT_EQ(Game.Session.Clock(), 50.5);
    Game.Session.Enter(Paused);
    // While paused, a tick leaves the clock at 50.5.
    Game.Session.Tick(10);
    EXPECT_EQ(Game.Session.Clock(), 50.5);
    Game.Session.Enter(Playing);
    // 2147483646.75 plus 1 would pass 2^31; the clock stops so its whole seconds stay at
    // 2147483647.
    Game.Session.SetClock(2147483647.0 - 0.25);
    Game.Session.Tick(1);
    EXPECT_EQ(WholeSeconds(Game.Session.Clock()), 2147483647);
}

// Nothing here creates a QCoreApplication.
TEST(GameSession, RunsWithoutAnApplicationObject) { EXPECT_EQ(QCoreApplication::instance(), nullptr); }

}  // namespace
}  // namespace gridlark::test
