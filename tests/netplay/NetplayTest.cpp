// The network-game hooks: inert without a game, moves sent to the other players, scores and their
// window, another player's finish.
#include <QPointer>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include "RecordingLink.h"
#include "SamplePuzzle.h"
#include "ScriptedDialogs.h"
#include "engine/Grid.h"
#include "engine/RandomSource.h"
#include "netplay/MultiPlayerSetupUnit.h"
#include "netplay/NetMessages.h"
#include "netplay/OtherPlayerProgressUnit.h"
#include "netplay/PlayerScoresUnit.h"
#include "ui/Dialogs.h"

namespace gridlark {
namespace {

using test::Solved;

using test::TRecordingLink;
using test::TScriptedDialogs;

// Each test gets a fresh set-up object wired to scripted dialogs, a score window and a random
// source seeded with 7; no link is attached until a test calls SetThread.
class TNetworkGame : public ::testing::Test {
protected:
    TScriptedDialogs Dialogs;
    TfrmPlayerScores Scores;
    TSeededRandom Random{7};
    // Declared after Dialogs, Scores and Random because members are built in declaration order,
    // and Setup is constructed from those three.
    TfrmMultiplayerSetup Setup{Dialogs, Scores, Random};

    // Appends entries straight to Setup.Players in the given order, so list positions match the
    // Index arguments used elsewhere in the tests.
    void AddPlayers(std::initializer_list<std::pair<const char*, int>> Players) {
        for (const auto& [Text, Score] : Players) Setup.Players.push_back({QString::fromLatin1(Text), Score});
    }
    // Reads the score window row by row as "name=score", so a test sees both the values and the
    // order the window sorted them into.
    QStringList ScoreRows() const {
        QStringList Rows;
        for (int Row = 0; Row < Scores.lvScores->topLevelItemCount(); ++Row)
            Rows << Scores.lvScores->topLevelItem(Row)->text(0) + QLatin1Char('=') +
                        Scores.lvScores->topLevelItem(Row)->text(1);
        return Rows;
    }
    /// Gives the player at Index a board, and its progress window, whose grid is Solved, less
    /// Missing cells.
    void AddProgress(int Index, const char* Name, int Missing) {
        TGrid Solution;
        StringToGrid(Solved, Solution);
        TGrid Grid = Solution;
        // Clears cells (0,0) through (Missing-1,0), so Missing must not exceed the grid's first
        // dimension; with 0 the grid equals the solution.
        for (int Cell = 0; Cell < Missing; ++Cell) Grid(Cell, 0) = EmptyCell;
        Setup.AddOtherPlayer(Index, QString::fromLatin1(Name), HeadToHead, Grid, Solution);
    }
};

// Row {1,2,3,4} gives 012304: the own index takes two hex digits, column and row one each, and the
// value two; the last row shows -1 written as all eight digits of its 32-bit pattern.
TEST(PiecePlacedBody, WritesIndexCellAndValueInHex) {
    const std::tuple<unsigned, int, int, int, const char*> Rows[] = {
        {1, 2, 3, 4, "SudokuGamePiecePlaced012304"},
        {0, 8, 8, 0, "SudokuGamePiecePlaced008800"},
        {10, 0, 7, 8, "SudokuGamePiecePlaced0A0708"},
        {2, 5, 1, -1, "SudokuGamePiecePlaced0251FFFFFFFF"},
    };
    for (const auto& [Own, Col, Row, Value, Expected] : Rows)
        EXPECT_EQ(PiecePlacedBody(Own, Col, Row, Value), QByteArray(Expected)) << Expected;
}

// Stop is called twice and a move is sent with no link and no players, to show that none of these
// needs a running game.
TEST_F(TNetworkGame, WithoutAGameEverythingIsInert) {
    Setup.StopMultiplayerGame();
    Setup.StopMultiplayerGame();
    Setup.SendPiecePlaced(1, 2, 3);
    EXPECT_FALSE(Setup.OtherPlayerFinished());
    EXPECT_TRUE(Dialogs.Questions.empty());
    EXPECT_FALSE(Scores.isVisible());
    EXPECT_EQ(Setup.Thread(), nullptr);
}

TEST_F(TNetworkGame, MovesGoToEveryOtherPlayerInListOrder) {
    QStringList Log;
    Setup.SetThread(std::make_unique<TRecordingLink>(Log));
    // Player entries are passed as they stand; the sender pairs each entry with the message body,
    // as the expected log lines show.
    AddPlayers({{"2EE0127.0.0.1=Host", 0}, {"2EE1127.0.0.1=Mia", 0}, {"2EE2127.0.0.1=Ole", 0}});
    Setup.OwnIndex = 1;
    // With OwnIndex 1 the body starts with 01 and the entry at index 1 gets nothing; the other two
    // receive the move in list order.
    Setup.SendPiecePlaced(4, 6, -1);
    EXPECT_EQ(Log, QStringList({QStringLiteral("2EE0127.0.0.1=Host SudokuGamePiecePlaced0146FFFFFFFF"),
                                QStringLiteral("2EE2127.0.0.1=Ole SudokuGamePiecePlaced0146FFFFFFFF")}));
}

TEST_F(TNetworkGame, StopEndsTheLinkClosesTheWindowsAndFindsNothingTheSecondTime) {
    QStringList Log;
    Setup.SetThread(std::make_unique<TRecordingLink>(Log));
    // Puts a progress window in slot 2 so Stop has a window to close and slots to clear.
    AddProgress(2, "Ole", 5);
    // A QPointer turns null when its window is deleted, which is how the test sees that Stop
    // destroyed the window rather than hid it.
    QPointer<TfrmOtherPlayerProgress> Window = Setup.ProgressWindow(2);
    Window->show();
    Scores.show();
    Setup.StopMultiplayerGame();
    EXPECT_EQ(Log, QStringList(QStringLiteral("terminate")));
    EXPECT_EQ(Setup.Thread(), nullptr);
    EXPECT_FALSE(Scores.isVisible());
    EXPECT_TRUE(Window.isNull());
    EXPECT_EQ(Setup.ProgressSlotCount(), 0);
    // With the link gone, a second Stop must not reach it again, so the log keeps its single
    // terminate.
    Setup.StopMultiplayerGame();
    EXPECT_EQ(Log.size(), 1);
}

TEST_F(TNetworkGame, ScoresNeverDropBelowZeroAndListHighestFirst) {
    AddPlayers({{"2EE0127.0.0.1=Ann", 2}, {"2EE1127.0.0.1=Bea", 5}, {"2EE2127.0.0.1=Cy", 0}});
    Setup.OwnIndex = 2;
    Setup.ScoreDown();  // at 0 it stays 0, and the window is still refreshed
    EXPECT_EQ(Setup.Players[2].Score, 0);
    EXPECT_EQ(ScoreRows(), QStringList({QStringLiteral("Bea=5"), QStringLiteral("Ann=2"), QStringLiteral("Cy=0")}));

    // Trace: ScoreUp lifts own player Cy to 1, three AddScore(0) take Ann from 2 to 5,
    // SubtractScore(1) takes Bea from 5 to 4, and the window sorts this as Ann 5, Bea 4, Cy 1.
    Setup.ScoreUp();
    Setup.AddScore(0);
    Setup.AddScore(0);
    Setup.AddScore(0);
    Setup.SubtractScore(1);
    Setup.AddScore(7);  // no such player: nothing but the refresh
    EXPECT_EQ(ScoreRows(), QStringList({QStringLiteral("Ann=5"), QStringLiteral("Bea=4"), QStringLiteral("Cy=1")}));
}

// FiveA and FiveB tie at 5 and must keep the order they had in Players; each score is also stored
// under Qt::UserRole, where the comparer reads it.
TEST_F(TNetworkGame, EqualScoresKeepTheirListOrder) {
    AddPlayers({{"2EE0127.0.0.1=Two", 2}, {"2EE1127.0.0.1=FiveA", 5}, {"2EE2127.0.0.1=FiveB", 5}});
    Scores.ShowScores(Setup.Players);
    EXPECT_EQ(ScoreRows(),
              QStringList({QStringLiteral("FiveA=5"), QStringLiteral("FiveB=5"), QStringLiteral("Two=2")}));
    EXPECT_EQ(Scores.lvScores->topLevelItem(0)->data(0, Qt::UserRole).toInt(), 5);

    QTreeWidgetItem High({QStringLiteral("a")}), Low({QStringLiteral("b")});
    High.setData(0, Qt::UserRole, 9);
    Low.setData(0, Qt::UserRole, 1);
    // The comparer returns -1 when the first item holds the higher score, which is what puts
    // higher scores first.
    EXPECT_EQ(TfrmPlayerScores::lvScoresCompare(High, Low), -1);
    EXPECT_EQ(TfrmPlayerScores::lvScoresCompare(Low, High), 1);
    EXPECT_EQ(TfrmPlayerScores::lvScoresCompare(Low, Low), 0);
}

TEST_F(TNetworkGame, AnotherPlayersFinishIsAskedAboutOnce) {
    AddPlayers({{"2EE0127.0.0.1=Host", 0}, {"2EE1127.0.0.1=Mia", 0}, {"2EE2127.0.0.1=Ole", 0}});
    AddProgress(1, "Mia", 3);  // slot 0 stays empty
    AddProgress(2, "Ole", 0);
    // Closed counts like Yes: only No makes OtherPlayerFinished return true.
    for (const TAnswer Answer : {TAnswer::Yes, TAnswer::Closed, TAnswer::No}) {
        TGrid Full;
        StringToGrid(Solved, Full);
        // Setting Ole's grid again at the top of each round lets the finish be asked about anew,
        // as the single question per round shows.
        Setup.SetOtherPlayerGrid(2, Full);
        Dialogs.Clear();
        Dialogs.Answers = {Answer};
        EXPECT_EQ(Setup.OtherPlayerFinished(), Answer == TAnswer::No);
        EXPECT_EQ(Dialogs.QuestionTexts(), QStringList(QString::fromUtf8("Ole は終了しました. ゲームを続けますか?")));
        EXPECT_EQ(Dialogs.Questions.back().Icon, TMsgIcon::Information);
        EXPECT_FALSE(Setup.OtherPlayerFinished());  // the finish is reported once
        EXPECT_EQ(Dialogs.Questions.size(), 1);
    }
}

}  // namespace
}  // namespace gridlark
