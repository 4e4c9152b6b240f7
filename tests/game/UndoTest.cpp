// Undo and redo of the board in the window: each kind of step taken back and done again exactly,
// by the keys a player presses, with the enabled state of both commands and the clock untouched.
#include <QAction>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

#include "MainFixture.h"
#include "game/MainUnit.h"

namespace gridlark::test {
namespace {

// Undo and redo are sent as key presses to the main window, so the shortcuts are tested together
// with the commands.
class TUndo : public TMainFixture {
protected:
    // Comparing both grids lets a step that only changes pencil marks still count as a change of
    // the board.
    struct TBoard {
        TGrid Current;
        TCandidateCube Marks;
        bool operator==(const TBoard&) const = default;
    };
    TBoard Board() { return {Main().Game().Grids().Current, Main().Game().Grids().PencilMarks}; }
    void Undo() { QTest::keyClick(&Main(), Qt::Key_Z, Qt::ControlModifier); }
    // Redo is reachable by Ctrl+Y and, when ShiftZ is true, by Ctrl+Shift+Z.
    void Redo(bool ShiftZ = false) {
        if (ShiftZ) QTest::keyClick(&Main(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        else QTest::keyClick(&Main(), Qt::Key_Y, Qt::ControlModifier);
    }
};

TEST_F(TUndo, EveryKindOfStepIsTakenBackAndDoneAgainExactlyAndTheClockStaysPut) {
    StartGame();
    // A clock value that no step writes makes any change to it by undo or redo visible at the end.
    Main().Game().SetClock(42.5);
    EXPECT_FALSE(Main().actUndo->isEnabled());
    EXPECT_FALSE(Main().actRedo->isEnabled());
    struct TRow {
        const char* Name;
        std::function<void()> Act;
    };
    // Adding one modulo 9 never gives back the same number, so the first row always differs from
    // the solved digit and the second row replaces it; -1 erases a digit or clears every mark of a
    // cell.
    const TRow Rows[] = {
        {"a wrong digit", [this] { Main().PlaceDigit(2, 0, (SolvedDigit(2, 0) + 1) % 9); }},
        {"a digit replaced", [this] { Main().PlaceDigit(2, 0, SolvedDigit(2, 0)); }},
        {"a mark set", [this] { Main().TogglePencilMark(3, 0, 5); }},
        {"another mark", [this] { Main().TogglePencilMark(3, 0, 1); }},
        {"the marks of a cell cleared", [this] { Main().TogglePencilMark(3, 0, -1); }},
        {"a digit erased", [this] { Main().PlaceDigit(2, 0, -1); }},
        {"a digit revealed by a hint", [this] { Main().actHint->trigger(); }},
    };
    // Boards[0] is the board before any step and Boards[I] the board after Rows[I - 1], so eight
    // boards bracket the seven rows.
    std::vector<TBoard> Boards{Board()};
    for (const TRow& Row : Rows) {
        Row.Act();
        ASSERT_NE(Board(), Boards.back()) << Row.Name << " changed the board";
        Boards.push_back(Board());
        EXPECT_TRUE(Main().actUndo->isEnabled()) << Row.Name;
        EXPECT_FALSE(Main().actRedo->isEnabled()) << Row.Name;
    }
    const QString PiecesAtEnd = Main().StatusText(0);
    for (std::size_t I = Boards.size() - 1; I-- > 0;) {
        Undo();
        EXPECT_EQ(Board(), Boards[I]) << "undo back to before " << Rows[I].Name;
    }
    EXPECT_FALSE(Main().actUndo->isEnabled());
    // With every step taken back, the count is the 30 pieces of the starting board.
    EXPECT_EQ(Main().StatusText(0), QStringLiteral("Pieces: 30"));
    for (std::size_t I = 1; I < Boards.size(); ++I) {
        Redo(I % 2 == 0);
        EXPECT_EQ(Board(), Boards[I]) << "redo of " << Rows[I - 1].Name;
    }
    EXPECT_FALSE(Main().actRedo->isEnabled());
    EXPECT_EQ(Main().StatusText(0), PiecesAtEnd);
    EXPECT_EQ(Main().Game().Clock(), 42.5) << "undo never touches the clock";
    EXPECT_EQ(Main().Game().State(), Playing);
}

// The puzzle is the solution with its last cell blanked, so the wrong digit first makes undo
// available, and the right one then ends the game.
TEST_F(TUndo, AFinishedGameHasNothingToTakeBack) {
    QString Puzzle81 = QString::fromLatin1(Solved);
    Puzzle81[80] = QLatin1Char('_');
    const QByteArray Start = Puzzle81.toLatin1();
    StartGame(Start.constData(), Solved);
    Main().PlaceDigit(8, 8, (SolvedDigit(8, 8) + 1) % 9);  // wrong: the game goes on
    EXPECT_TRUE(Main().actUndo->isEnabled());
    AnswerGameComplete(false);
    Main().PlaceDigit(8, 8, SolvedDigit(8, 8));
    ASSERT_EQ(Main().Game().State(), Finished);
    EXPECT_FALSE(Main().actUndo->isEnabled());
    // Ctrl+Z after the finish must leave the board equal to the solution.
    Undo();
    EXPECT_EQ(Main().Game().Grids().Current, Main().Game().Grids().Solution);
}

// The design session records two steps, a digit and its erasure; after two undos and one redo the
// erasure can still be redone.
TEST_F(TUndo, DesignsHaveAHistoryThatEveryNewGridClearsAndAPauseKeeps) {
    Main().actNewGrid->trigger();
    Main().PlaceDigit(0, 0, 4);
    Main().TogglePencilMark(0, 0, 0);  // the right button erases while designing
    Undo();
    EXPECT_EQ(Main().Game().Grids().Current(0, 0), 4);
    Undo();
    EXPECT_TRUE(Main().Game().Grids().Current.IsEmpty(0, 0));
    Redo();
    EXPECT_EQ(Main().Game().Grids().Current(0, 0), 4);
    EXPECT_TRUE(Main().actRedo->isEnabled());

    // Starting a game from the design is expected to clear both sides of the history.
    StartGame();
    EXPECT_FALSE(Main().actUndo->isEnabled());
    EXPECT_FALSE(Main().actRedo->isEnabled()) << "a new grid clears the history";
    Main().PlaceDigit(2, 0, 5);
    Main().actPlay->trigger();  // pause
    EXPECT_FALSE(Main().actUndo->isEnabled()) << "nothing is taken back on a scrambled board";
    Main().actPlay->trigger();  // resume
    EXPECT_TRUE(Main().actUndo->isEnabled()) << "a pause keeps the history";
    Dialogs.Answers = {TAnswer::Yes};
    // The reset asks for confirmation first, and the scripted Yes lets it go ahead.
    Main().actReset->trigger();
    EXPECT_FALSE(Main().actUndo->isEnabled()) << "a reset clears it";

    Main().PlaceDigit(2, 0, 5);
    // In a battle, ShowCommands disables undo, and Ctrl+Z leaves the digit where it is.
    Main().Game().SetType(Battle);
    Main().ShowCommands();
    EXPECT_FALSE(Main().actUndo->isEnabled()) << "a piece sent to other players is not taken back";
    Undo();
    EXPECT_EQ(Main().Game().Grids().Current(2, 0), 5);
}

// Rewind first reports that there is no mistake and leaves the board alone; after a mistake and
// two later steps it undoes all three, back to the board before the mistake, and they stay
// available to redo.
TEST_F(TUndo, RewindTakesTheBoardBackToJustBeforeTheFirstMistakeAsStepsThatRedoBrings) {
    StartGame();
    Main().PlaceDigit(2, 0, SolvedDigit(2, 0));
    Main().actRewind->trigger();
    EXPECT_EQ(Dialogs.MessageTexts(), QStringList{QString::fromUtf8("間違いはありません")});
    EXPECT_EQ(Main().Game().Grids().Current(2, 0), SolvedDigit(2, 0)) << "nothing changes";
    EXPECT_FALSE(Main().actRedo->isEnabled());

    const TBoard BeforeMistake = Board();
    Main().PlaceDigit(3, 0, (SolvedDigit(3, 0) + 1) % 9);  // the mistake
    Main().TogglePencilMark(5, 0, 2);
    Main().PlaceDigit(6, 1, SolvedDigit(6, 1));
    const TBoard AtEnd = Board();
    Dialogs.Clear();
    Main().actRewind->trigger();
    EXPECT_TRUE(Dialogs.MessageTexts().isEmpty());
    EXPECT_EQ(Board(), BeforeMistake);
    // The mistake, the mark and the later digit are three steps, so three redos bring back the
    // board at the end.
    for (int I = 0; I < 3; ++I) Redo();
    EXPECT_EQ(Board(), AtEnd) << "redo brings the moves back";

    Main().Game().SetType(Battle);
    Main().ShowCommands();
    EXPECT_FALSE(Main().actRewind->isEnabled()) << "no rewind in a network game";
    Main().Game().SetType(SinglePlayer);
    Main().actNewGrid->trigger();
    EXPECT_FALSE(Main().actRewind->isEnabled()) << "nor while designing";
}

// Each case leaves wrong digits that no recorded step placed: one written into the grid directly,
// two whose steps were cut from a saved file, or one direct next to one placed by a step; Rewind
// can only take back the last, and it reports the rest.
TEST_F(TUndo, RewindShowsTheWrongDigitsTheHistoryDoesNotHoldAsACheckDoesAndNeverSaysThereIsNoMistake) {
    const auto WrongAt = [](int Col) { return (SolvedDigit(Col, 0) + 1) % 9; };
    QTemporaryDir Dir;
    const QString Path = Dir.filePath(QStringLiteral("before-history.glg"));
    struct TCase {
        const char* Name;
        std::function<void()> Play;
        int WrongLeft;
    };
    const TCase Cases[] = {
        {"a board written by hand, a right digit since",
         [&] {
             StartGame();
             Main().Game().EditGrids().Current(2, 0) = static_cast<std::int8_t>(WrongAt(2));
             Main().PlaceDigit(6, 1, SolvedDigit(6, 1));
         },
         1},
        {"a game saved without its steps",
         [&] {
             StartGame();
             Main().PlaceDigit(2, 0, WrongAt(2));
             Main().PlaceDigit(3, 0, WrongAt(3));
             Main().SaveGameFile(Path, GameWithScratch);
             QFile File(Path);
             ASSERT_TRUE(File.open(QIODevice::ReadOnly));
             QByteArray Kept;
             // Every line starting with History is dropped and every kept line gets a newline, so
             // chopped(1) removes the one added after the last line.
             for (const QByteArray& Line : File.readAll().split('\n'))
                 if (!Line.startsWith("History")) Kept += Line + '\n';
             File.close();
             ASSERT_TRUE(File.open(QIODevice::WriteOnly | QIODevice::Truncate));
             File.write(Kept.chopped(1));
             File.close();
             Main().LoadGameFile(Path, true);
             ASSERT_EQ(Main().Game().State(), Playing);
             // With the history lines gone, the loaded game has no step to undo, so both wrong
             // digits count as older than the history.
             ASSERT_FALSE(Main().actUndo->isEnabled()) << "no steps came back";
         },
         2},
        {"a wrong digit older than the steps kept, a mistake among them",
         [&] {
             StartGame();
             Main().Game().EditGrids().Current(2, 0) = static_cast<std::int8_t>(WrongAt(2));
             Main().PlaceDigit(3, 0, WrongAt(3));
         },
         1},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        Case.Play();
        Dialogs.Clear();
        Main().actRewind->trigger();
        EXPECT_EQ(Dialogs.MessageTexts(),
                  QStringList{QString::fromUtf8("盤面に間違った数字が %1 個あります (チェックと同じ表示です)。\r\n"
                                                "履歴より前に入った数字なので、戻して消すことはできません。")
                                  .arg(Case.WrongLeft)});
        EXPECT_EQ(Main().Game().Grids().Current(2, 0), WrongAt(2)) << "what no step put there stays";
        EXPECT_EQ(static_cast<int>(Main().Game().Grids().WrongCells().size()), Case.WrongLeft);
        // The picture is taken right after Rewind; an identical picture after Check means the
        // wrong digits were already marked as Check marks them.
        const QImage Shown = Main().Picture();
        Main().actCheck->trigger();
        EXPECT_TRUE(Shown == Main().Picture()) << "shown as a check shows them";
    }
}

// Four steps are taken, one of them undone, so three are done and one waits to be redone; the save
// with scratch keeps all four, and the save without it loses the step that only set a mark.
TEST_F(TUndo, TheHistoryGoesWithASavedGameAndAHostileOneIsDropped) {
    QTemporaryDir Dir;
    const auto PathOf = [&Dir](TSaveKind Kind) { return Dir.filePath(QStringLiteral("undo%1.glg").arg(Kind)); };
    StartGame();
    Main().PlaceDigit(2, 0, SolvedDigit(2, 0));
    Main().TogglePencilMark(3, 0, 5);
    Main().PlaceDigit(3, 0, SolvedDigit(3, 0));
    Main().PlaceDigit(5, 0, SolvedDigit(5, 0));
    Undo();  // one step undone, to be done again after loading
    const TBoard Saved = Board();
    const std::size_t Done = Main().History().DoneCount();

    struct TCase {
        TSaveKind Kind;
        std::size_t StepsAfterLoad;  // the marks-only step stays behind without the marks
    };
    Main().SaveGameFile(PathOf(GameWithScratch), GameWithScratch);
    Main().SaveGameFile(PathOf(GameWithoutScratch), GameWithoutScratch);
    for (const TCase Case : {TCase{GameWithScratch, 4}, TCase{GameWithoutScratch, 3}}) {
        // A new grid before each load clears the history, so the steps checked afterwards can only
        // have come from the file.
        Main().actNewGrid->trigger();
        Main().LoadGameFile(PathOf(Case.Kind), true);
        ASSERT_EQ(Main().Game().State(), Playing);
        if (Case.Kind == GameWithScratch) {
            // Only the save with scratch keeps pencil marks, so only that load can match the saved
            // board exactly.
            EXPECT_EQ(Board(), Saved);
        }
        EXPECT_EQ(Main().History().AllSteps().size(), Case.StepsAfterLoad) << Case.Kind;
        EXPECT_TRUE(Main().actUndo->isEnabled());
        EXPECT_TRUE(Main().actRedo->isEnabled());
        Redo();
        EXPECT_EQ(Main().Game().Grids().Current(5, 0), SolvedDigit(5, 0)) << "the undone step is done again";
        while (Main().actUndo->isEnabled()) Undo();
        EXPECT_EQ(Main().Game().Grids().Current, Main().Game().Grids().Start) << "all the way back to the givens";
    }
    // Three of the four steps were done when the game was saved; the fourth had been undone.
    EXPECT_EQ(Done, 3u);

    // A history that does not fit the board, or is no history at all, is dropped; the game loads.
    const QString Path = PathOf(GameWithScratch);
    QFile File(Path);
    ASSERT_TRUE(File.open(QIODevice::ReadOnly));
    const QByteArray Text = File.readAll();
    File.close();
    // The file is cut at the first history line, keeping the board before it, and a single
    // replacement line is appended; the check requires that line to be found past the start of the
    // file.
    const qsizetype At = Text.indexOf("History1=");
    ASSERT_GT(At, 0);
    // The 20-digit number is above the largest 64-bit unsigned value; each replacement must still
    // let the game load with its board while both undo and redo stay disabled.
    for (const QByteArray& Hostile : {QByteArray("History1=1:0000005000\r\n"), QByteArray("History1=99999999999999999999:\r\n"),
                                     QByteArray("History1=;;;,,,::\r\n")}) {
        ASSERT_TRUE(File.open(QIODevice::WriteOnly | QIODevice::Truncate));
        File.write(Text.left(At) + Hostile);
        File.close();
        Main().LoadGameFile(Path, true);
        EXPECT_EQ(Main().Game().State(), Playing) << Hostile.constData();
        // The digit at (2, 0) is stored ahead of the history lines, so it must survive even when
        // the history is dropped.
        EXPECT_EQ(Main().Game().Grids().Current(2, 0), SolvedDigit(2, 0)) << Hostile.constData();
        EXPECT_FALSE(Main().actUndo->isEnabled()) << Hostile.constData();
        EXPECT_FALSE(Main().actRedo->isEnabled()) << Hostile.constData();
    }
}

}  // namespace
}  // namespace gridlark::test
