// The clock, the five status panels and the end of a game with its record messages.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QTreeWidget>

#include <cstdlib>

#include "MainFixture.h"
#include "game/GameCompleteUnit.h"
#include "netplay/MultiPlayerSetupUnit.h"
#include "netplay/OtherPlayerProgressUnit.h"
#include "netplay/PlayerScoresUnit.h"

namespace gridlark::test {
namespace {

using TClock = TMainFixture;

TEST_F(TClock, TicksAddATenthInFloatingPointAndShowWholeSeconds) {
    StartGame();
    double Sum = 0;
    for (int Tick = 1; Tick <= 11; ++Tick) {
        Main().Timer1Timer();
        Sum += 0.1;
        EXPECT_EQ(Main().Game().Clock(), Sum) << "tick " << Tick;
        // Ten tenths add up to just below 1: the second shows from the eleventh tick on.
        EXPECT_EQ(Main().StatusText(1), Tick <= 10 ? QStringLiteral("Time: 0") : QStringLiteral("Time: 1"))
            << "tick " << Tick;
    }
    Main().EnterFinished();
    Main().Timer1Timer();
    EXPECT_EQ(Main().Game().Clock(), Sum);  // frozen once finished
}

// Starting at 2147483646.99, thirty tenths would carry the clock to about 2147483649.99, past
// 2147483647, the largest 32-bit int; both the shown seconds and the stored clock are expected to
// stop at that value instead.
TEST_F(TClock, TheClockSaturatesInsteadOfOverflowing) {
    // The starting board is the solution with only its first character blanked, so the single
    // correct placement at (0, 0) further down finishes the game.
    QString LastMissing = QString::fromLatin1(Solved);
    LastMissing[0] = QLatin1Char('_');
    StartGame(LastMissing.toLatin1().constData());
    Main().Game().SetClock(2147483646.99);
    for (int Tick = 0; Tick < 30; ++Tick) Main().Timer1Timer();
    EXPECT_EQ(Main().StatusText(1), QStringLiteral("Time: 2147483647"));
    EXPECT_LE(Main().Game().Clock(), 2147483647.0);
    // The completion dialog is answered in advance as closed, so the finish runs through without
    // waiting on input.
    AnswerGameComplete(false);
    Main().PlaceDigit(0, 0, SolvedDigit(0, 0));
    EXPECT_EQ(Main().Game().State(), Finished);
    // The record is taken from the saturated clock, so it is the largest int rather than a wrapped
    // or negative number.
    EXPECT_EQ(Main().Game().BestTime(), 2147483647) << "scored with the saturated clock";
}

// Each row forces the state with SetStateOnly and refreshes by calling UpdateStatusBar directly,
// so the panels are checked for each state without going through the moves that normally lead to
// it.
TEST_F(TClock, StatusPanelsFollowTheState) {
    struct TRow {
        const char* Name;
        TGameState State;
        int BestTime;
        const char* Pieces;
        const char* Time;
        const char* Best;
        const char* StateText;
    };
    // Designing hides time and best time even with a record of 42; a best time of -1 shows as n/a;
    // 0 is a real record and shows as 0; the clock of 59.99 is truncated, never rounded, to 59.
    const TRow Rows[] = {
        {"designing", Designing, 42, "Pieces: 31", "Time: n/a", "Best Time: n/a", "Designing"},
        {"playing without record", Playing, -1, "Pieces: 31", "Time: 59", "Best Time: n/a", "Playing"},
        {"playing with record", Playing, 42, "Pieces: 31", "Time: 59", "Best Time: 42", "Playing"},
        {"finished", Finished, 0, "Pieces: 31", "Time: 59", "Best Time: 0", "ゲームが終了しました"},
    };
    for (const TRow& Row : Rows) {
        StartGame();
        // One digit in the empty cell (2, 0) raises the count from the 30 of the starting board to
        // the 31 every row expects.
        Main().PlaceDigit(2, 0, 3);
        Main().Game().SetClock(59.99);
        Main().Game().SetBestTime(Row.BestTime);
        Main().Game().SetStateOnly(Row.State);
        Main().UpdateStatusBar();
        EXPECT_EQ(Main().StatusText(0), QString::fromUtf8(Row.Pieces)) << Row.Name;
        EXPECT_EQ(Main().StatusText(1), QString::fromUtf8(Row.Time)) << Row.Name;
        EXPECT_EQ(Main().StatusText(2), QString::fromUtf8(Row.Best)) << Row.Name;
        EXPECT_EQ(Main().StatusText(3), QString::fromUtf8(Row.StateText)) << Row.Name;
        // No state ever writes to the fifth panel.
        EXPECT_EQ(Main().StatusText(4), QString()) << Row.Name;
    }
    // While paused the count of the scrambled board is not shown.
    Main().EnterPlaying();
    // After the pause, Current is emptied directly, so a panel recounted from that grid would show
    // 0; the expected 31 is the count from before the pause.
    Main().actPlay->trigger();
    Main().Game().EditGrids().Current.Clear();
    Main().UpdateStatusBar();
    EXPECT_EQ(Main().StatusText(0), QStringLiteral("Pieces: 31"));
    EXPECT_EQ(Main().StatusText(3), QStringLiteral("Paused"));
}

/// One finish of a single-player game and the record it leaves.
struct TRecordRow {
    const char* Name;
    int BestTime;
    const char* BestName;
    // The clock at the finish; the message and the published time use whole seconds, so 80.9
    // counts as 80.
    double Elapsed;
    // Whether the completion dialog is accepted; when it is not, any typed name is dropped, a new
    // record is stored under "Unknown" and LastUserName stays as it was.
    bool Ok;
    const char* Typed;  ///< nullptr: the name field is left as prefilled
    const char* Message;
    int NewBestTime;
    const char* NewBestName;
    const char* NewLastUserName;
};

/// Rows print as their names in test listings.
inline void PrintTo(const TRecordRow& Row, std::ostream* Out) { *Out << Row.Name; }


class TRecords : public TMainFixture, public ::testing::WithParamInterface<TRecordRow> {};

TEST_P(TRecords, CompletionShowsTheRightFormAndKeepsTheRecord) {
    const TRecordRow& Row = GetParam();
    StartGame();
    // The board is the solution except for this one cell, so placing its solved digit completes
    // the grid.
    SetCurrent(QString::fromLatin1(Solved).replace(2, 1, QLatin1Char('_')));  // (2, 0) is no given
    Main().Game().SetBestTime(Row.BestTime);
    Main().Game().SetBestName(QString::fromUtf8(Row.BestName));
    // Carol stands as the name the dialog is prefilled with; rows that leave the field alone
    // expect it back as the record holder.
    Main().LastUserName = QStringLiteral("Carol");
    Main().Game().SetClock(Row.Elapsed);
    const QString Typed = Row.Typed ? QString::fromUtf8(Row.Typed) : QString();
    // A null pointer tells AnswerGameComplete not to type into the name field.
    AnswerGameComplete(Row.Ok, Row.Typed ? &Typed : nullptr);

    Main().PlaceDigit(2, 0, SolvedDigit(2, 0));

    EXPECT_EQ(Main().Game().State(), Finished);
    // Finishing stops the timer, so the clock can no longer move after the score is taken.
    EXPECT_FALSE(Main().Timer1->isActive());
    EXPECT_EQ(Main().GameComplete().lblMain->text(),
              QString::fromUtf8(Row.Message).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    EXPECT_EQ(Main().GameComplete().PublishTime(), static_cast<int>(Row.Elapsed));
    EXPECT_EQ(Main().Game().BestTime(), Row.NewBestTime);
    EXPECT_EQ(Main().Game().BestName(), QString::fromUtf8(Row.NewBestName));
    EXPECT_EQ(Main().LastUserName, QString::fromUtf8(Row.NewLastUserName));
    EXPECT_EQ(Main().StatusText(3), QString::fromUtf8("ゲームが終了しました"));
    // A single-player finish reports only through the completion dialog, never through a message
    // box.
    EXPECT_TRUE(Dialogs.Messages.empty());
}

// A record needs a time strictly below the best: 80.9 against 100 is one, while 80.5 against 80 is
// not; rows without a record leave the best time and name unchanged whether or not the dialog is
// accepted.
INSTANTIATE_TEST_SUITE_P(
    SinglePlayer, TRecords,
    ::testing::Values(
        TRecordRow{"FirstSolveOkWithTypedName", -1, "", 59.99, true, "Alice",
                   "Congratulations you solved it!\r\n 59 秒かかりました。次回も頑張って下さい！", 59, "Alice", "Alice"},
        TRecordRow{"FirstSolveOkWithPrefilledName", -1, "", 3, true, nullptr,
                   "Congratulations you solved it!\r\n 3 秒かかりました。次回も頑張って下さい！", 3, "Carol", "Carol"},
        TRecordRow{"FirstSolveClosed", -1, "", 12.5, false, "Zed",
                   "Congratulations you solved it!\r\n 12 秒かかりました。次回も頑張って下さい！", 12, "Unknown", "Carol"},
        TRecordRow{"NewRecordOk", 100, "Bob", 80.9, true, "Dan",
                   "Congratulations you solved it in record time!\r\nYou took 80 seconds. The previous best time\r\n"
                   "was 100 seconds by Bob.\r\n\r\nお名前を記述して下さい",
                   80, "Dan", "Dan"},
        TRecordRow{"NewRecordClosed", 100, "Bob", 99, false, nullptr,
                   "Congratulations you solved it in record time!\r\nYou took 99 seconds. The previous best time\r\n"
                   "was 100 seconds by Bob.\r\n\r\nお名前を記述して下さい",
                   99, "Unknown", "Carol"},
        TRecordRow{"EqualTimeIsNoRecord", 80, "Bob", 80.5, true, nullptr,
                   "Congratulations you solved it! ベストタイムには\r\n及びませんでした。あなたは 80 秒かかりました. "
                   "The current\r\nbest time is 80 seconds by Bob.",
                   80, "Bob", "Carol"},
        TRecordRow{"SlowerIsNoRecord", 80, "Bob", 95, false, nullptr,
                   "Congratulations you solved it! ベストタイムには\r\n及びませんでした。あなたは 95 秒かかりました. "
                   "The current\r\nbest time is 80 seconds by Bob.",
                   80, "Bob", "Carol"}),
    [](const ::testing::TestParamInfo<TRecordRow>& Info) { return std::string(Info.param.Name); });

// A board with every cell filled is not enough; CheckCompletion compares it with the solution and
// leaves the game playing with its timer running.
TEST_F(TClock, AFullGridWithAWrongDigitDoesNotEndTheGame) {
    StartGame();
    QString Wrong = QString::fromLatin1(Solved);
    Wrong[2] = QLatin1Char('1');  // (2, 0) should be 4
    SetCurrent(Wrong);
    Main().CheckCompletion();
    EXPECT_EQ(Main().Game().State(), Playing);
    EXPECT_TRUE(Main().Timer1->isActive());
}

// Network games finish through message boxes with the Information icon and never touch the best
// time; a battle names the top scorer, and a tie at the top lists every tied player in order with
// their count, e.g. three players on 4 points.
TEST_F(TClock, NetworkGamesEndWithTheirOwnMessages) {
    struct TRow {
        const char* Name;
        TGameType Type;
        std::vector<std::pair<const char*, int>> Scores;
        const char* Message;
    };
    const TRow Rows[] = {
        {"head to head", HeadToHead, {}, "Congratulations you solved it!\r\n 61 秒かかりました。次回も頑張って下さい！"},
        {"battle won", Battle, {{"Ann", 3}, {"Bea", 7}, {"Cy", 2}},
         "The game is complete. Bea wins with 7 points.\r\nThe game lasted 61 seconds."},
        {"battle drawn by three", Battle, {{"Ann", 4}, {"Bea", 4}, {"Cy", 1}, {"Dee", 4}},
         "The game is a draw. 3 players scored 4 points\r\nAnn\r\nBea\r\nDee\r\n The game lasted 61 seconds."},
    };
    for (const TRow& Row : Rows) {
        StartGame();
        Main().Game().SetType(Row.Type);
        Main().Game().SetBestTime(10);
        Main().Game().SetClock(61.7);
        std::vector<TPlayerEntry> Players;
        for (const auto& [Name, Score] : Row.Scores)
            Players.push_back({QStringLiteral("2EE0127.0.0.1=") + QString::fromLatin1(Name), Score});
        Main().MultiplayerSetup().Players = Players;  // the scores of the game, whatever a window shows
        SetCurrent(QString::fromLatin1(Solved));
        // Earlier rows leave their boxes behind, so they are cleared to compare only what this
        // check shows.
        Dialogs.Clear();
        Main().CheckCompletion();
        EXPECT_EQ(Main().Game().State(), Finished) << Row.Name;
        EXPECT_EQ(Dialogs.MessageTexts(), QStringList(QString::fromUtf8(Row.Message))) << Row.Name;
        for (const TScriptedDialogs::TBox& Box : Dialogs.Messages) EXPECT_EQ(Box.Icon, TMsgIcon::Information) << Row.Name;
        EXPECT_EQ(Main().Game().BestTime(), 10) << Row.Name;
    }
}

// When another player finishes, the player is asked whether to continue: Yes keeps the game
// playing, while No finishes it without a message and stops the network game.
TEST_F(TClock, AnotherPlayersFinishEndsTheGameOnlyWhenThePlayerStops) {
    StartGame();
    Main().Game().SetType(HeadToHead);
    TfrmMultiplayerSetup& Setup = Main().MultiplayerSetup();
    Setup.Players = {{QStringLiteral("2EE0127.0.0.1=Host")}, {QStringLiteral("2EE1127.0.0.1=Kai")}};
    Setup.OwnIndex = 0;
    TGrid Solution;
    StringToGrid(Solved, Solution);
    // Kai is added with the solved grid before each placement, so each completion check finds a
    // finished other player.
    const auto AddFinishedPlayer = [&] {
        Setup.AddOtherPlayer(1, QStringLiteral("Kai"), HeadToHead, Main().Game().Grids().Start, Solution);
        Setup.SetOtherPlayerGrid(1, Solution);
    };

    AddFinishedPlayer();
    // The scripted answer is consumed by the question the finish of another player raises.
    Dialogs.Answers = {TAnswer::Yes};
    Main().PlaceDigit(2, 0, SolvedDigit(2, 0));
    EXPECT_EQ(Main().Game().State(), Playing);
    EXPECT_EQ(Dialogs.QuestionTexts(), QStringList(QString::fromUtf8("Kai は終了しました. ゲームを続けますか?")));

    AddFinishedPlayer();
    Dialogs.Answers = {TAnswer::No};
    Main().PlaceDigit(3, 0, SolvedDigit(3, 0));
    EXPECT_EQ(Main().Game().State(), Finished);
    EXPECT_TRUE(Dialogs.Messages.empty());  // no message when only the other player finished
    // An empty progress list shows that the network game was stopped along with the finish.
    EXPECT_EQ(Setup.ProgressSlotCount(), 0);  // the network game has been stopped
}

TEST_F(TClock, TheGameCompleteDialogIsCentredOnTheMainWindow) {
    StartGame();
    SetCurrent(QString::fromLatin1(Solved));
    QPoint Centre;
    // The zero-delay timer runs from the event loop while CheckCompletion has the dialog open, so
    // it can read the dialog's frame and see its name field.
    QTimer::singleShot(0, [&] {
        const TfrmGameComplete& Dialog = Main().GameComplete();
        Centre = Dialog.frameGeometry().center();
        EXPECT_TRUE(Dialog.txtName->isVisible());
    });
    AnswerGameComplete(false);
    Main().CheckCompletion();
    // Integer halves: each axis may be a pixel off when the sizes differ in parity.
    const QPoint Off = Centre - Main().frameGeometry().center();
    EXPECT_LE(std::abs(Off.x()), 1);
    EXPECT_LE(std::abs(Off.y()), 1);
}

}  // namespace
}  // namespace gridlark::test
