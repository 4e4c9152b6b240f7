// Hint, Check and Auto check.
#include <QAction>
#include <QTimer>

#include "MainFixture.h"
#include "ui/BoardPainter.h"

namespace gridlark::test {
namespace {

class THints : public TMainFixture {
protected:
    // True as soon as any single inner pixel exactly matches the colour.
    bool CellShows(int Col, int Row, TColor Value) {
        const QColor Wanted = ColorToQColor(Value);
        for (int Y = Row * 50 + 2; Y < Row * 50 + 48; ++Y)
            for (int X = Col * 50 + 2; X < Col * 50 + 48; ++X)
                if (Main().Picture().pixelColor(X, Y) == Wanted) return true;
        return false;
    }
    // Shorthand for the window's preferences.
    const TGamePrefs& Prefs() { return Main().Prefs; }
};

TEST_F(THints, AWrongDigitIsPointedAtAndNothingIsRevealed) {
    StartGame();
    Main().PlaceDigit(2, 0, 0);  // wrong, first in scan order
    Main().PlaceDigit(1, 1, 0);  // wrong, second
    const TGrid Before = Main().Game().Grids().Current;
    // Seeded with the fixture's Seed, so it predicts the hint's choice: 0 means (2, 0) and 1 means
    // (1, 1).
    TSeededRandom Expected(Seed);
    const int Chosen = Expected.Random(2);
    const int Col = Chosen == 0 ? 2 : 1, Row = Chosen == 0 ? 0 : 1;
    const int OtherCol = Chosen == 0 ? 1 : 2, OtherRow = Chosen == 0 ? 1 : 0;

    Main().actHint->trigger();
    // No beep and exactly one message: the hint only points at the wrong digit.
    ASSERT_EQ(Dialogs.Beeps, 0);
    ASSERT_EQ(Dialogs.Messages.size(), 1u);
    EXPECT_EQ(Dialogs.Messages[0].Icon, TMsgIcon::Information);
    EXPECT_EQ(Dialogs.Messages[0].Text, QString::fromUtf8("ヒント: 正しくない数字はハイライトで記入されています"));
    // Nothing is written into the grid.
    EXPECT_EQ(Main().Game().Grids().Current, Before);
    EXPECT_TRUE(CellShows(Col, Row, Prefs().IncorrectNumbers));
    EXPECT_FALSE(CellShows(OtherCol, OtherRow, Prefs().IncorrectNumbers));
    // The digit not chosen keeps the player's colour.
    EXPECT_TRUE(CellShows(OtherCol, OtherRow, Prefs().UserNumbers));
}

TEST_F(THints, ARevealedDigitComesFromTheSolutionAndLooksLikeThePlayersAfterwards) {
    StartGame();
    const TGrid Before = Main().Game().Grids().Current;
    Main().actHint->trigger();
    EXPECT_EQ(Dialogs.MessageTexts(), QStringList(QString::fromUtf8("ヒント: １つだけ教えてあげます")));
    // The scan counts changed cells, so the check below can require exactly one.
    int Col = -1, Row = -1, Changed = 0;
    for (int C = 0; C < 9; ++C)
        for (int R = 0; R < 9; ++R)
            if (Main().Game().Grids().Current(C, R) != Before(C, R)) Col = C, Row = R, ++Changed;
    ASSERT_EQ(Changed, 1);
    EXPECT_EQ(Main().Game().Grids().Current(Col, Row), SolvedDigit(Col, Row));
    EXPECT_TRUE(Main().Game().Grids().Start.IsEmpty(Col, Row));
    EXPECT_TRUE(CellShows(Col, Row, Prefs().HintNumbers));
    // The 30 givens plus the revealed digit make 31.
    EXPECT_EQ(Main().StatusText(0), QStringLiteral("Pieces: 31"));
    EXPECT_EQ(Main().Game().State(), Playing);
    Main().PaintBoard(false);
    // After an ordinary repaint the hint colour is gone, and the digit is drawn like the player's
    // own.
    EXPECT_FALSE(CellShows(Col, Row, Prefs().HintNumbers));
    EXPECT_TRUE(CellShows(Col, Row, Prefs().UserNumbers));
}

TEST_F(THints, NoSingleAtTheLevelMeansNoHint) {
    // Eighty-one blanks: no givens at all.
    StartGame(std::string(81, '_').c_str());  // nothing to deduce from an empty board
    Main().actHint->trigger();
    EXPECT_EQ(Dialogs.MessageTexts(), QStringList(QString::fromUtf8("現在ヒントは与えられません")));
    EXPECT_EQ(Main().Game().Grids().FilledCount(), 0);
}

TEST_F(THints, AHintThatLeavesOneCellSwitchesHintOffAndDoesNotFinish) {
    StartGame();
    QString TwoLeft = QString::fromLatin1(Solved);
    // Two cells emptied, so one hint leaves a single cell.
    TwoLeft[2] = QLatin1Char('_');
    TwoLeft[3] = QLatin1Char('_');
    SetCurrent(TwoLeft);
    Main().actHint->trigger();
    EXPECT_EQ(Main().Game().Grids().FilledCount(), 80);
    // With one cell left, Hint is disabled and the game is not finished.
    EXPECT_FALSE(Main().actHint->isEnabled());
    EXPECT_EQ(Main().Game().State(), Playing);
}

TEST_F(THints, AHintThatCompletesTheGridFinishesTheGame) {
    // A design of 80 givens started with Play: Hint is on, and its digit is the last one.
    QString Design = QString::fromLatin1(Solved);
    // Index 40 of the row-major string is the centre cell (4, 4).
    Design[40] = QLatin1Char('_');
    StartGame(Design.toLatin1().constData());
    // 12.5 seconds on the clock scores as a best time of 12.
    Main().Game().SetClock(12.5);
    ASSERT_TRUE(Main().actHint->isEnabled());
    // Queues the answer for the game-complete dialog before the hint that opens it.
    AnswerGameComplete(false);
    Main().actHint->trigger();
    EXPECT_EQ(Main().Game().Grids().Current, Main().Game().Grids().Solution);
    EXPECT_EQ(Main().Game().State(), Finished);
    EXPECT_FALSE(Main().Timer1->isActive()) << "the clock stops";
    EXPECT_EQ(Main().Game().BestTime(), 12) << "scored as a first record";
    EXPECT_EQ(Main().StatusText(3), QString::fromUtf8("ゲームが終了しました"));
}

TEST_F(THints, CheckAndAutoCheckMarkWrongDigitsOnlyWhereTheyShould) {
    struct TRow {
        const char* Name;
        TGameType Type;
        bool Designing;
        // The command is passed as a member-function pointer, so check and auto check share one
        // table.
        void (TfrmMain::*Command)();
        bool Marked;
    };
    const TRow Rows[] = {
        {"check", SinglePlayer, false, &TfrmMain::actCheckExecute, true},
        {"check in a battle", Battle, false, &TfrmMain::actCheckExecute, true},
        {"auto check", SinglePlayer, false, &TfrmMain::actAutoCheckExecute, true},
        {"auto check in a battle", Battle, false, &TfrmMain::actAutoCheckExecute, false},
        {"auto check while designing", SinglePlayer, true, &TfrmMain::actAutoCheckExecute, false},
    };
    for (const TRow& Row : Rows) {
        StartGame();
        Main().PlaceDigit(2, 0, 0);
        Main().Game().SetType(Row.Type);
        // Auto check is ticked for every row. Only the command, the game type and designing
        // differ.
        Main().actAutoCheck->setChecked(true);
        // Switches to designing after the wrong digit is in place.
        if (Row.Designing) Main().Game().SetStateOnly(Designing);
        const TGrid Before = Main().Game().Grids().Current;
        (Main().*Row.Command)();
        EXPECT_EQ(CellShows(2, 0, Prefs().IncorrectNumbers), Row.Marked) << Row.Name;
        // Neither command changes the grid.
        EXPECT_EQ(Main().Game().Grids().Current, Before) << Row.Name;
        // Unticked so the next row starts from the default.
        Main().actAutoCheck->setChecked(false);
    }
}

TEST_F(THints, ResumingMarksWrongDigitsOnlyUnderAutoCheckInASinglePlayerGame) {
    struct TRow {
        const char* Name;
        TGameType Type;
        bool Ticked;
        bool Marked;
    };
    const TRow Rows[] = {
        {"single player, ticked", SinglePlayer, true, true},
        {"single player, unticked", SinglePlayer, false, false},
        {"battle, ticked", Battle, true, false},
        {"head to head, ticked", HeadToHead, true, false},
    };
    for (const TRow& Row : Rows) {
        StartGame();
        Main().PlaceDigit(2, 0, 0);  // wrong
        Main().Game().SetType(Row.Type);
        Main().actAutoCheck->setChecked(Row.Ticked);
        // Two triggers pause and then resume the game. The mark is decided on resuming.
        Main().actPlay->trigger();  // pause
        Main().actPlay->trigger();  // resume
        ASSERT_EQ(Main().Game().State(), Playing) << Row.Name;
        EXPECT_EQ(CellShows(2, 0, Prefs().IncorrectNumbers), Row.Marked) << Row.Name;
        // The cell shows either the wrong-digit colour or the player's own colour.
        EXPECT_TRUE(CellShows(2, 0, Row.Marked ? Prefs().IncorrectNumbers : Prefs().UserNumbers)) << Row.Name;
    }
}

TEST_F(THints, AutoCheckFollowsTheTickThroughMovesAndUnticking) {
    StartGame();
    // Each trigger toggles the tick.
    Main().actAutoCheck->trigger();  // tick: nothing wrong yet
    Main().PlaceDigit(2, 0, 0);
    EXPECT_TRUE(CellShows(2, 0, Prefs().IncorrectNumbers));
    // Unticking removes the mark without any further move.
    Main().actAutoCheck->trigger();  // untick: the mark goes at once
    EXPECT_FALSE(Main().actAutoCheck->isChecked());
    EXPECT_FALSE(CellShows(2, 0, Prefs().IncorrectNumbers));
}

}  // namespace
}  // namespace gridlark::test
