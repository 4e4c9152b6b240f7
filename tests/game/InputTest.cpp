// Entering digits and pencil marks with the mouse, the number tool bar and the keyboard, in both
// input styles, and the rules of designing, playing and battle games.
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include "MainFixture.h"
#include "RecordingLink.h"
#include "game/CursorFrame.h"
#include "netplay/MultiPlayerSetupUnit.h"
#include "netplay/NetMessages.h"
#include "netplay/PlayerScoresUnit.h"

namespace gridlark::test {
namespace {

// Entry buttons are indexed from zero, so index N enters or selects the value N, which is the
// digit N+1. Index 9 is the tenth button, the eraser, and selecting it makes the bar read -1.
constexpr int Erase = 9;  // the entry button after tb1..tb9

/// Cells of the test puzzle: (2, 0) is empty, (0, 0) holds the given 5.
constexpr int FreeCol = 2, FreeRow = 0;
constexpr int GivenCol = 0, GivenRow = 0;

class TInput : public TMainFixture {
protected:
    // Storing the style in the preferences changes nothing by itself. ApplyInputMode must run
    // before the next click or key.
    void UseStyle(TInputMode Mode) {
        Main().Prefs.GuiSystem = Mode;
        Main().ApplyInputMode();
    }
    // Values are zero-based: 0 is the digit 1 and 8 the digit 9. An erased cell reads as
    // EmptyCell.
    int At(int Col, int Row) { return Main().Game().Grids().Current(Col, Row); }
    // N is zero-based too, so Mark(C, R, 3) asks about the mark for 4. Any non-zero entry counts
    // as set.
    bool Mark(int Col, int Row, int N) { return Main().Game().Grids().PencilMarks(Col, Row, N) != 0; }
};

// Without UseStyle the number bar starts on value 0, the digit 1, so the very first click already
// enters it.
TEST_F(TInput, NumberThenCellsStartsWithOneAndFillsClickedCells) {
    StartGame();
    ClickCell(FreeCol, FreeRow);
    EXPECT_EQ(At(FreeCol, FreeRow), 0);  // the digit 1

    struct TRow {
        const char* Name;
        std::function<void()> Select;
        int Expected;
    };
    const TRow Rows[] = {
        {"tool button 6", [&] { ClickEntryButton(5); }, 5},
        {"key 7", [&] { PressKey(Qt::Key_7); }, 6},
        {"keypad 9", [&] { PressKey(Qt::Key_9, true); }, 8},
        {"erase button", [&] { ClickEntryButton(Erase); }, -1},
        {"key 3", [&] { PressKey(Qt::Key_3); }, 2},
        {"key 0 erases", [&] { PressKey(Qt::Key_0); }, -1},
        {"key 4", [&] { PressKey(Qt::Key_4); }, 3},
        {"delete erases", [&] { PressKey(Qt::Key_Delete); }, -1},
        {"keypad 2", [&] { PressKey(Qt::Key_2, true); }, 1},
        {"keypad 0 erases", [&] { PressKey(Qt::Key_0, true); }, -1},
    };
    // Each row selects first and checks that the grid did not change, then clicks the free cell.
    // Both the cell and the bar's selection must then show the row's value: key 7 gives 6 in each,
    // and an erasing row gives -1 in each.
    for (const TRow& Row : Rows) {
        const TGrid Before = Main().Game().Grids().Current;
        Row.Select();
        EXPECT_EQ(Main().Game().Grids().Current, Before) << Row.Name << ": selecting alone enters nothing";
        ClickCell(FreeCol, FreeRow);
        EXPECT_EQ(At(FreeCol, FreeRow), Row.Expected) << Row.Name;
        EXPECT_EQ(Main().SelectedToolDigit(), Row.Expected) << Row.Name;
        // Restoring the grid puts the digit 1 back at the free cell, so every row starts from the
        // same grid and compares its Before against it.
        Main().Game().EditGrids().Current = Before;
    }
}

TEST_F(TInput, DigitRowKeysCountWhateverShiftAndTheLayoutMakeOfThem) {
    // The keys are told by their place on the keyboard, as the system reports it: Shift and the
    // layout change the character but not the key.
    StartGame();
    UseStyle(CellThenNumber);
    ClickCell(FreeCol, FreeRow);
    struct TRow {
        const char* Name;
        Qt::Key Key;
        Qt::KeyboardModifiers Modifiers;
        quint32 ScanCode;  // the XKB key code of the physical key
        const char* Text;
        int Expected;
    };
    // Scan codes 10 to 18 are the keys 1 to 9 and 19 is the key 0, so the value entered is the
    // scan code less 10. For example, Shift+5 arrives as '%' with code 14 and enters 4. The letter
    // row expects 2 only because it must leave the cell as the row before it left it.
    const TRow Rows[] = {
        {"Shift+1", Qt::Key_Exclam, Qt::ShiftModifier, 10, "!", 0},
        {"Shift+5", Qt::Key_Percent, Qt::ShiftModifier, 14, "%", 4},
        {"Shift+9", Qt::Key_ParenLeft, Qt::ShiftModifier, 18, "(", 8},
        {"French unshifted 2", Qt::Key_Eacute, Qt::NoModifier, 11, "\xC3\xA9", 1},
        {"French unshifted 7", Qt::Key_Egrave, Qt::NoModifier, 16, "\xC3\xA8", 6},
        {"Shift+0 erases", Qt::Key_ParenRight, Qt::ShiftModifier, 19, ")", -1},
        {"French shifted 3", Qt::Key_3, Qt::ShiftModifier, 12, "3", 2},
        {"a letter key", Qt::Key_Q, Qt::NoModifier, 24, "q", 2},
    };
    for (const TRow& Row : Rows) {
        const QString Text = QString::fromUtf8(Row.Text);
        // QTest key clicks carry no native scan code, so these events are built by hand with one
        // and sent straight to the window. The native virtual key and native modifiers stay 0.
        QKeyEvent Press(QEvent::KeyPress, Row.Key, Row.Modifiers, Row.ScanCode, 0, 0, Text);
        QKeyEvent Release(QEvent::KeyRelease, Row.Key, Row.Modifiers, Row.ScanCode, 0, 0, Text);
        QApplication::sendEvent(&Main(), &Press);
        QApplication::sendEvent(&Main(), &Release);
        EXPECT_EQ(At(FreeCol, FreeRow), Row.Expected) << Row.Name;
    }
}

TEST_F(TInput, AGivenRefusesEveryEntryWithABeep) {
    for (const TInputMode Mode : {NumberThenCells, CellThenNumber}) {
        StartGame();
        UseStyle(Mode);
        // Clearing zeroes the beep count left by the previous style's pass.
        Dialogs.Clear();
        // In number-then-cells, a single click on the given tries to enter the selected digit and
        // beeps once.
        if (Mode == NumberThenCells) {
            ClickCell(GivenCol, GivenRow);
        } else {
            ClickCell(GivenCol + 1, GivenRow);  // off the cursor's own cell first
            ClickCell(GivenCol, GivenRow);
            // In this style clicks only move the cursor, so no beep comes from them. The entry
            // button and Delete each try to change the given, so this style ends with two beeps.
            ClickEntryButton(2);
            PressKey(Qt::Key_Delete);
        }
        EXPECT_EQ(At(GivenCol, GivenRow), SolvedDigit(GivenCol, GivenRow)) << "style " << Mode;
        EXPECT_EQ(Dialogs.Beeps, Mode == NumberThenCells ? 1 : 2) << "style " << Mode;
    }
}

TEST_F(TInput, AWrongDigitIsTakenSilently) {
    StartGame();
    // Key 9 selects value 8, while the free cell's solved value is 3, as the battle test asserts.
    // The wrong entry is still kept with no beep.
    PressKey(Qt::Key_9);
    ClickCell(FreeCol, FreeRow);
    EXPECT_EQ(At(FreeCol, FreeRow), 8);
    EXPECT_EQ(Dialogs.Beeps, 0);
}

TEST_F(TInput, DesigningTakesAnyCellAndTheRightButtonErases) {
    for (const TInputMode Mode : {NumberThenCells, CellThenNumber}) {
        UseStyle(Mode);
        // No StartGame here: each pass enters designing directly, and PlaceDigit fills the two
        // cells that are erased next.
        Main().EnterDesigning();
        Main().PlaceDigit(4, 4, 2);
        Main().PlaceDigit(5, 5, 3);
        // In designing, the right button erases a digit in either style, whereas in play it works
        // pencil marks.
        ClickCell(4, 4, Qt::RightButton);
        EXPECT_EQ(At(4, 4), EmptyCell) << "style " << Mode;
        if (Mode == NumberThenCells) {
            ClickEntryButton(Erase);
            ClickCell(5, 5);
            EXPECT_EQ(At(5, 5), EmptyCell);
        } else {
            ClickCell(5, 5);
            PressKey(Qt::Key_8);
            EXPECT_EQ(At(5, 5), 7);
            PressKey(Qt::Key_Delete);
            EXPECT_EQ(At(5, 5), EmptyCell);
        }
        EXPECT_EQ(Main().Game().State(), Designing);
    }
}

TEST_F(TInput, RightButtonTogglesAndClearsPencilMarksWhilePlaying) {
    StartGame();
    // Key 4 selects value 3, so the right click toggles mark 3 and enters no digit.
    PressKey(Qt::Key_4);
    ClickCell(FreeCol, FreeRow, Qt::RightButton);
    EXPECT_TRUE(Mark(FreeCol, FreeRow, 3));
    PressKey(Qt::Key_6);
    ClickCell(FreeCol, FreeRow, Qt::RightButton);
    ClickCell(GivenCol, GivenRow, Qt::RightButton);  // givens carry marks too
    EXPECT_TRUE(Mark(FreeCol, FreeRow, 5));
    EXPECT_TRUE(Mark(GivenCol, GivenRow, 5));
    // A second right click with the same selection clears only that mark; mark 3 stays.
    ClickCell(FreeCol, FreeRow, Qt::RightButton);
    EXPECT_FALSE(Mark(FreeCol, FreeRow, 5));
    EXPECT_TRUE(Mark(FreeCol, FreeRow, 3));
    EXPECT_EQ(At(FreeCol, FreeRow), EmptyCell);

    // With the eraser selected, a right click clears every mark of the cell.
    ClickEntryButton(Erase);
    ClickCell(FreeCol, FreeRow, Qt::RightButton);
    for (int N = 0; N < 9; ++N) EXPECT_FALSE(Mark(FreeCol, FreeRow, N)) << N;

    // Paused first, then finished. In either state neither button changes a mark or a digit at (4,
    // 4).
    for (void (TfrmMain::*Enter)() : {&TfrmMain::EnterPaused, &TfrmMain::EnterFinished}) {
        (Main().*Enter)();
        PressKey(Qt::Key_2);
        ClickCell(4, 4, Qt::RightButton);
        ClickCell(4, 4);
        EXPECT_FALSE(Mark(4, 4, 1));
        EXPECT_EQ(At(4, 4), EmptyCell);
    }
}

TEST_F(TInput, CellThenNumberMovesTheCursorAndEntersAtIt) {
    StartGame();
    UseStyle(CellThenNumber);
    EXPECT_TRUE(Main().shpCursor->isVisible());
    // Cells are 50 pixels square and the cursor starts on (0, 0). This style selects no digit on
    // the bar, hence -1.
    EXPECT_EQ(Main().shpCursor->geometry(), QRect(0, 0, 50, 50));
    EXPECT_EQ(Main().SelectedToolDigit(), -1);

    ClickCell(FreeCol, FreeRow);
    // Column 2 at 50 pixels per cell puts the cursor at x = 100.
    EXPECT_EQ(Main().shpCursor->pos(), QPoint(100, 0));
    EXPECT_EQ(At(FreeCol, FreeRow), EmptyCell);  // a click only moves the cursor
    ClickEntryButton(3);
    EXPECT_EQ(At(FreeCol, FreeRow), 3);
    // Keypad 5 enters value 4 at the cursor, replacing the 3.
    PressKey(Qt::Key_5, true);
    EXPECT_EQ(At(FreeCol, FreeRow), 4);
    EXPECT_EQ(Main().SelectedToolDigit(), -1);  // the key's button is let up again

    // Arrows stop at the edges.
    struct TMove {
        Qt::Key Key;
        int Times;
        QPoint Cell;
    };
    // The moves are cumulative from (2, 0). Up at the top edge stays put, five Lefts stop at
    // column 0 and twelve Downs stop at row 8. Three Rights then reach (3, 8), nine more stop at
    // column 8, and two Ups give (8, 6).
    const TMove Moves[] = {{Qt::Key_Up, 1, {2, 0}},    {Qt::Key_Left, 5, {0, 0}},  {Qt::Key_Down, 12, {0, 8}},
                           {Qt::Key_Right, 3, {3, 8}}, {Qt::Key_Right, 9, {8, 8}}, {Qt::Key_Up, 2, {8, 6}}};
    for (const TMove& Move : Moves) {
        for (int Time = 0; Time < Move.Times; ++Time) PressKey(Move.Key);
        EXPECT_EQ(QPoint(Main().CursorCol, Main().CursorRow), Move.Cell) << "key " << Move.Key;
        // The pixel position is the cell times 50, so (8, 6) is at (400, 300).
        EXPECT_EQ(Main().shpCursor->pos(), Move.Cell * 50) << "key " << Move.Key;
    }
}

TEST_F(TInput, CellThenNumberPencilMarksGoThroughTheButtonsRightButton) {
    StartGame();
    UseStyle(CellThenNumber);
    ClickCell(FreeCol, FreeRow);
    // A right click on entry button 6 toggles the mark for value 6 at the cursor's cell and must
    // not leave the button down.
    ClickEntryButton(6, Qt::RightButton);
    EXPECT_TRUE(Mark(FreeCol, FreeRow, 6));
    EXPECT_FALSE(Main().tbEntry[6]->isDown());
    // The eraser's right click clears the marks of the cursor's cell.
    ClickEntryButton(Erase, Qt::RightButton);
    EXPECT_FALSE(Mark(FreeCol, FreeRow, 6));

    // A right click on another cell, no button being down, clears that cell's marks; the cursor's
    // own cell takes no clicks at all.
    Main().Game().EditGrids().PencilMarks(3, 0, 2) = 1;
    Main().Game().EditGrids().PencilMarks(FreeCol, FreeRow, 2) = 1;
    ClickCell(3, 0, Qt::RightButton);
    ClickCell(FreeCol, FreeRow, Qt::RightButton);
    EXPECT_FALSE(Mark(3, 0, 2));
    EXPECT_TRUE(Mark(FreeCol, FreeRow, 2));
    // Neither right click moved the cursor.
    EXPECT_EQ(QPoint(Main().CursorCol, Main().CursorRow), QPoint(FreeCol, FreeRow));
}

TEST_F(TInput, CtrlAndADigitSetOrClearAPencilMarkFromTheKeyboard) {
    StartGame();
    UseStyle(CellThenNumber);
    ClickCell(FreeCol, FreeRow);
    // Ctrl with a digit key works a pencil mark at the cursor: Ctrl+5 is mark 4 and Ctrl+2 is mark
    // 1.
    const auto Ctrl = [this](Qt::Key Key) { QTest::keyClick(&Main(), Key, Qt::ControlModifier); };
    Ctrl(Qt::Key_5);
    Ctrl(Qt::Key_2);
    EXPECT_TRUE(Mark(FreeCol, FreeRow, 4));
    EXPECT_TRUE(Mark(FreeCol, FreeRow, 1));
    EXPECT_EQ(At(FreeCol, FreeRow), EmptyCell) << "a mark, not a digit";
    Ctrl(Qt::Key_5);
    EXPECT_FALSE(Mark(FreeCol, FreeRow, 4)) << "the same keys clear it";
    Ctrl(Qt::Key_0);
    EXPECT_FALSE(Mark(FreeCol, FreeRow, 1)) << "Ctrl+0 clears every mark";
    Ctrl(Qt::Key_7);
    // Ctrl+7 sets mark 6 first, so the clear done by Ctrl+Delete can be undone; one undo brings
    // the mark back.
    Ctrl(Qt::Key_Delete);
    EXPECT_FALSE(Mark(FreeCol, FreeRow, 6)) << "and so does Ctrl+Delete";
    Main().actUndo->trigger();
    EXPECT_TRUE(Mark(FreeCol, FreeRow, 6)) << "one undo step each";

    // Ctrl let go before the digit: the digit's press decides.
    QTest::keyPress(&Main(), Qt::Key_3, Qt::ControlModifier);
    QTest::keyRelease(&Main(), Qt::Key_3, Qt::NoModifier);
    EXPECT_TRUE(Mark(FreeCol, FreeRow, 2));
    EXPECT_EQ(At(FreeCol, FreeRow), EmptyCell) << "a mark, not a digit";
    QTest::keyClick(&Main(), Qt::Key_3);
    EXPECT_EQ(At(FreeCol, FreeRow), 2) << "the next press without Ctrl is a digit again";

    // Number then cells: the keys never select a digit of the number bar.
    UseStyle(NumberThenCells);
    Ctrl(Qt::Key_4);
    // The bar keeps value 0, its start-up selection.
    EXPECT_EQ(Main().SelectedToolDigit(), 0);
}

TEST_F(TInput, KeysOutsidePlayStillSelectAndMoveButChangeNoGrid) {
    StartGame();
    Main().EnterFinished();
    const TGrid Before = Main().Game().Grids().Current;
    // Even in a finished game, key 7 still selects value 6 on the bar.
    PressKey(Qt::Key_7);
    EXPECT_EQ(Main().SelectedToolDigit(), 6);
    UseStyle(CellThenNumber);
    // Two Rights move the cursor from column 0 to column 2. The key 7 and entry button 1 after
    // them are refused without a beep, and the grid stays as before.
    PressKey(Qt::Key_Right);
    PressKey(Qt::Key_Right);
    PressKey(Qt::Key_7);
    ClickEntryButton(1);
    EXPECT_EQ(Main().CursorCol, 2);
    EXPECT_EQ(Main().Game().Grids().Current, Before);
    EXPECT_EQ(Dialogs.Beeps, 0);
}

TEST_F(TInput, AnUnknownInputStyleLeavesOnlyTheRightButtonOnTheBoard) {
    StartGame();
    // 7 is neither style, so left clicks, digit keys, entry buttons and arrows change nothing. The
    // grid and the cursor stay put.
    Main().Prefs.GuiSystem = 7;
    Main().ApplyInputMode();
    EXPECT_EQ(Main().SelectedToolDigit(), 0);  // unchanged from start-up
    const TGrid Before = Main().Game().Grids().Current;
    ClickCell(FreeCol, FreeRow);
    PressKey(Qt::Key_5);
    ClickEntryButton(4);
    PressKey(Qt::Key_Right);
    EXPECT_EQ(Main().Game().Grids().Current, Before);
    EXPECT_EQ(Main().CursorCol, 0);
    // The click on tb5 still pressed it down, by the tool bar's own grouping.
    ClickCell(FreeCol, FreeRow, Qt::RightButton);
    // The right click toggles the mark for tb5's value, 4.
    EXPECT_TRUE(Mark(FreeCol, FreeRow, 4));
}

TEST_F(TInput, HintIsOffExactlyWhileEightyCellsAreFilled) {
    StartGame();
    QString AllButTwo = QString::fromLatin1(Solved);
    // Replacing characters 2 and 3 with '_' empties (2, 0) and (3, 0), leaving 79 of the 81 cells
    // filled.
    AllButTwo[2] = QLatin1Char('_');
    AllButTwo[3] = QLatin1Char('_');
    SetCurrent(AllButTwo);
    struct TStep {
        int Col, Value;
        bool HintOn;
        TGameState State;
    };
    // The hint is disabled exactly while 80 cells are filled, right or wrong. With 79 or 81 filled
    // it is enabled again.
    const TStep Steps[] = {
        {2, 0, false, Playing},                  // 80 filled, one of them wrong
        {2, -1, true, Playing},                  // 79
        {3, SolvedDigit(3, 0), false, Playing},  // 80
        {2, 0, true, Playing},                   // 81, wrong
        {2, SolvedDigit(2, 0), true, Finished},  // 81 and solved: still on, though the game is over
    };
    // The reply false is set before the loop, since the last step completes the grid and ends the
    // game.
    AnswerGameComplete(false);
    for (const TStep& Step : Steps) {
        Main().PlaceDigit(Step.Col, 0, Step.Value);
        EXPECT_EQ(Main().actHint->isEnabled(), Step.HintOn) << "value " << Step.Value << " at " << Step.Col;
        EXPECT_EQ(Main().Game().State(), Step.State) << "value " << Step.Value << " at " << Step.Col;
    }
}

TEST_F(TInput, BattleLocksRightDigitsScoresAndSendsEveryMove) {
    StartGame();
    Main().Game().SetType(Battle);
    TfrmMultiplayerSetup& Setup = Main().MultiplayerSetup();
    QStringList Sent;
    // The recording link collects each outgoing line into Sent.
    Setup.SetThread(std::make_unique<TRecordingLink>(Sent));
    Setup.Players = {{QStringLiteral("2EE0127.0.0.1=Host")}, {QStringLiteral("2EE1127.0.0.1=Me")},
                     {QStringLiteral("2EE2127.0.0.1=Other")}};
    // OwnIndex 1 makes "Me" the local player: its score is the one read, and no line is addressed
    // to it.
    Setup.OwnIndex = 1;

    struct TStep {
        const char* Name;
        int Value;
        int Score;
        int Beeps;
        const char* Body;  ///< nullptr: nothing sent
    };
    const int Right = SolvedDigit(FreeCol, FreeRow);
    // Modulo 9 keeps Wrong a different value within 0..8; with Right at 3, Wrong is 4.
    const int Wrong = (Right + 1) % 9;
    const TStep Steps[] = {
        {"wrong at 0 stays 0", Wrong, 0, 0, "SudokuGamePiecePlaced012004"},
        {"erase costs nothing", -1, 0, 0, "SudokuGamePiecePlaced0120FFFFFFFF"},
        {"right scores", Right, 1, 0, "SudokuGamePiecePlaced012003"},
        {"right cell is locked", Wrong, 1, 1, nullptr},
        {"even against erasing", -1, 1, 2, nullptr},
    };
    // The expected bodies are written for Right being 3 and Wrong 4, so any other puzzle stops the
    // test here.
    ASSERT_EQ(Right, 3);
    for (const TStep& Step : Steps) {
        Sent.clear();
        // Beeps are never cleared between steps, so the counts add up. The locked cell beeps once
        // for the wrong digit and once more for the erase, and neither attempt is sent.
        Main().PlaceDigit(FreeCol, FreeRow, Step.Value);
        EXPECT_EQ(Setup.Players[1].Score, Step.Score) << Step.Name;
        EXPECT_EQ(Dialogs.Beeps, Step.Beeps) << Step.Name;
        QStringList Expected;
        if (Step.Body)
            for (const char* To : {"2EE0127.0.0.1=Host", "2EE2127.0.0.1=Other"})
                Expected << QString::fromLatin1(To) + QLatin1Char(' ') + QString::fromLatin1(Step.Body);
        EXPECT_EQ(Sent, Expected) << Step.Name;
    }
    // A wrong digit elsewhere costs the point again, and the scores window shows it.
    Main().PlaceDigit(3, 0, 0);
    // The wrong digit at (3, 0) takes the point back, leaving the score at 0.
    EXPECT_EQ(Setup.Players[1].Score, 0);
    // The list has three rows, one for each entry in Players.
    EXPECT_EQ(Main().PlayerScores().lvScores->topLevelItemCount(), 3);
}

}  // namespace
}  // namespace gridlark::test
