// The game states, the commands that move between them, their questions and the level menu.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "MainFixture.h"
#include "netplay/MultiPlayerSetupUnit.h"
#include "ui/Dialogs.h"

namespace gridlark::test {
namespace {

const QString Warning = QStringLiteral("warning");

using TStateMachine = TMainFixture;

// Pins the window exactly as the fixture constructs it, before any command runs. The sizes and the
// 100 ms tick are compared as exact values, so any change to the layout or to the timer interval
// has to be made here as well.
TEST_F(TStateMachine, OpensDesigningWithAnEmptyBoardAndEasyChecked) {
    EXPECT_EQ(Main().Game().State(), Designing);
    EXPECT_EQ(Main().Game().Grids().FilledCount(), 0);
    EXPECT_EQ(Main().SelectedDifficulty(), Easy);
    EXPECT_FALSE(Main().actAutoCheck->isChecked());
    EXPECT_EQ(Main().windowTitle(), QString::fromUtf8("升目丸"));
    EXPECT_EQ(Main().size(), QSize(523, 532));
    EXPECT_EQ(Main().Image1->size(), QSize(450, 450));
    EXPECT_EQ(Main().CellWidth, 50);
    EXPECT_EQ(Main().Timer1->interval(), 100);
}

// Each Enter method is called through a member-function pointer on one shared window. Each row
// therefore starts from the state the previous row left, in the order Playing, Paused, Finished,
// Designing. Every expectation has to hold whichever state came before.
TEST_F(TStateMachine, EachStateEntrySetsItsCommandsCaptionPanelAndClock) {
    // One expected outcome per state entry: the enabled flags of five commands, the play caption,
    // whether the pause panel shows, whether Timer1 runs, and the text of status panel 3.
    struct TRow {
        void (TfrmMain::*Enter)();
        TGameState State;
        bool Solve, Check, Hint, Reset, Play;
        const char* Caption;
        // Paused keeps Timer1 running while the others besides Playing stop it. The pause test
        // below relies on those ticks to scramble the board.
        bool Paused, Timer;
        const char* StateText;
    };
    // Finished is the only row that keeps Reset but disables Play. Designing is the reverse: only
    // Play is enabled among the five.
    const TRow Rows[] = {
        {&TfrmMain::EnterPlaying, Playing, true, true, true, true, true, "Pause", false, true, "Playing"},
        {&TfrmMain::EnterPaused, Paused, false, false, false, false, true, "Play", true, true, "Paused"},
        {&TfrmMain::EnterFinished, Finished, false, false, false, true, false, "Play", false, false, "ゲームが終了しました"},
        {&TfrmMain::EnterDesigning, Designing, false, false, false, false, true, "Play", false, false, "Designing"},
    };
    for (const TRow& Row : Rows) {
        (Main().*Row.Enter)();
        // The state text doubles as the failure label, so a mismatch names the row it came from.
        const std::string Name = Row.StateText;
        EXPECT_EQ(Main().Game().State(), Row.State) << Name;
        EXPECT_EQ(Main().actSolve->isEnabled(), Row.Solve) << Name;
        EXPECT_EQ(Main().actCheck->isEnabled(), Row.Check) << Name;
        EXPECT_EQ(Main().actHint->isEnabled(), Row.Hint) << Name;
        EXPECT_EQ(Main().actReset->isEnabled(), Row.Reset) << Name;
        EXPECT_EQ(Main().actPlay->isEnabled(), Row.Play) << Name;
        // The tool button is expected to follow the play action's enabled flag in every state.
        EXPECT_EQ(Main().tbPlay->isEnabled(), Row.Play) << Name;
        EXPECT_EQ(Main().actPlay->text(), QString::fromLatin1(Row.Caption)) << Name;
        // The tool button's caption is expected to stay at one fixed text in all four states,
        // while the action's caption alternates between Pause and Play.
        EXPECT_EQ(Main().tbPlay->text(), QString::fromUtf8("中断")) << Name;
        EXPECT_EQ(Main().panPaused->isVisible(), Row.Paused) << Name;
        EXPECT_EQ(Main().Timer1->isActive(), Row.Timer) << Name;
        // Finished shows a sentence in panel 3 rather than the state's name.
        EXPECT_EQ(Main().StatusText(3), QString::fromUtf8(Row.StateText)) << Name;
        // Commands no state entry touches stay enabled throughout.
        EXPECT_TRUE(Main().actGenerateGrid->isEnabled() && Main().actNewGrid->isEnabled() &&
                    Main().actAutoCheck->isEnabled())
            << Name;
    }
}

// Only the low seven bits of the level are used. For example, 129 keeps 1 and lands on Easy. 200
// masks to 72 and -1 to 127; neither is a level, so both fall back to VeryEasy, as does 7.
TEST_F(TStateMachine, SelectDifficultyTakesTheLowSevenBits) {
    const std::pair<int, int> Rows[] = {{0, VeryEasy}, {7, VeryEasy}, {200, VeryEasy}, {-1, VeryEasy},
                                        {3, Hard},     {129, Easy},   {4, VeryHard},   {2, Medium}};
    for (const auto& [Level, Expected] : Rows) {
        Main().SelectDifficulty(Level);
        EXPECT_EQ(Main().SelectedDifficulty(), Expected) << "level " << Level;
        // Summing the checked flags over all level items proves the menu behaves as an exclusive
        // group after every call, including the fallback cases.
        int Checked = 0;
        for (QAction* Item : Main().mnuLevelItems) Checked += Item->isChecked();
        EXPECT_EQ(Checked, 1) << "level " << Level;
    }
}

/// A question-asking command in a given situation, and what must follow.
struct TQuestionRow {
    const char* Name;
    TGameState From;      ///< Designing means a design holding digits unless EmptyDesign
    // Read only when From is Designing; true keeps the design empty, so the command has nothing to
    // lose.
    bool EmptyDesign;
    // One of the Execute slots, called directly instead of through its action, so the enabled
    // state of the action does not matter.
    void (TfrmMain::*Command)();
    const char* Question;  ///< nullptr: no question expected
    // The single answer queued for the dialog; it goes unused in rows that expect no question.
    TAnswer Answer;
    bool Runs;             ///< the command goes on
};

/// Rows print as their names in test listings.
inline void PrintTo(const TQuestionRow& Row, std::ostream* Out) { *Out << Row.Name; }


// Parameterised over TQuestionRow so that every situation gets a fresh window from TMainFixture.
class TQuestions : public TMainFixture, public ::testing::WithParamInterface<TQuestionRow> {};

TEST_P(TQuestions, AskOnlyWhenSomethingIsLostAndStopOnlyOnNo) {
    const TQuestionRow& Row = GetParam();
    // A Designing row gets a digit 6 at (4, 4) so the design holds something. The other rows start
    // a game and fill (2, 0) with its solved digit so that a reset or a new design visibly changes
    // the board.
    if (Row.From == Designing) {
        if (!Row.EmptyDesign) Main().PlaceDigit(4, 4, 6);
    } else {
        StartGame();
        Main().PlaceDigit(2, 0, SolvedDigit(2, 0));
        // Finished is entered with the filled cell still on the board, so a command that runs
        // still changes Current.
        if (Row.From == Finished) Main().EnterFinished();
    }
    // Whether the command went on is judged only by a change in Current. Every setup above
    // therefore leaves a board that the command would replace.
    const TGrid Before = Main().Game().Grids().Current;
    // Exactly one answer is queued. A second question would find the queue empty, and the size
    // check below would catch it.
    Dialogs.Answers = {Row.Answer};
    (Main().*Row.Command)();

    if (Row.Question) {
        ASSERT_EQ(Dialogs.Questions.size(), 1u);
        EXPECT_EQ(Dialogs.Questions[0].Text, QString::fromUtf8(Row.Question));
        EXPECT_EQ(Dialogs.Questions[0].Icon, TMsgIcon::Warning);
    } else {
        EXPECT_TRUE(Dialogs.Questions.empty());
    }
    if (Row.Runs) {
        // Every row that runs replaces the board: a generated puzzle, an emptied design, or the
        // start position after a reset.
        EXPECT_NE(Main().Game().Grids().Current, Before);
    } else {
        EXPECT_EQ(Main().Game().Grids().Current, Before);
    }
}

// The lambda turns each row's Name into the test name. GoogleTest accepts only letters, digits and
// underscores there, and names must be unique. In these rows only No stops a command; a closed box
// lets it go on, and a Finished game is never asked.
INSTANTIATE_TEST_SUITE_P(
    Commands, TQuestions,
    ::testing::Values(
        TQuestionRow{"NewDesignOnEmptyDesign", Designing, true, &TfrmMain::actGenerateGridExecute, nullptr, TAnswer::No, true},
        TQuestionRow{"NewDesignWhilePlayingNo", Playing, false, &TfrmMain::actNewGridExecute, "編集しますか?", TAnswer::No, false},
        TQuestionRow{"NewDesignWhilePlayingYes", Playing, false, &TfrmMain::actNewGridExecute, "編集しますか?", TAnswer::Yes, true},
        TQuestionRow{"NewDesignBoxClosed", Playing, false, &TfrmMain::actNewGridExecute, "編集しますか?", TAnswer::Closed, true},
        TQuestionRow{"NewDesignWhenFinished", Finished, false, &TfrmMain::actNewGridExecute, nullptr, TAnswer::No, true},
        TQuestionRow{"NewGameOnADesignNo", Designing, false, &TfrmMain::actGenerateGridExecute, "新規で作成しますか?", TAnswer::No, false},
        TQuestionRow{"NewGameWhenFinished", Finished, false, &TfrmMain::actGenerateGridExecute, nullptr, TAnswer::No, true},
        TQuestionRow{"ResetWhilePlayingNo", Playing, false, &TfrmMain::actResetExecute, "リセットしますか?", TAnswer::No, false},
        TQuestionRow{"ResetWhilePlayingYes", Playing, false, &TfrmMain::actResetExecute, "リセットしますか?", TAnswer::Yes, true},
        TQuestionRow{"ResetWhenFinished", Finished, false, &TfrmMain::actResetExecute, nullptr, TAnswer::No, true}),
    [](const ::testing::TestParamInfo<TQuestionRow>& Info) { return std::string(Info.param.Name); });

TEST_F(TStateMachine, NewDesignEmptiesTheBoardAndKeepsTheOldGame) {
    StartGame();
    // A pencil mark and a best time are set first so that the test can see which of them the new
    // design clears and which it keeps.
    Main().Game().EditGrids().PencilMarks(0, 2, 3) = 1;
    Main().Game().SetBestTime(77);
    Main().actNewGridExecute();
    EXPECT_EQ(Main().Game().State(), Designing);
    EXPECT_EQ(Main().Game().Grids().FilledCount(), 0);
    // Pencil marks are cleared along with the digits, while Start and Solution below still hold
    // the last game.
    EXPECT_EQ(Main().Game().Grids().PencilMarks, TCandidateCube{});
    EXPECT_EQ(GridToString(Main().Game().Grids().Start), Puzzle);
    EXPECT_EQ(SolutionToString(Main().Game().Grids().Solution), Solved);
    EXPECT_EQ(Main().Game().BestTime(), 77);
}

TEST_F(TStateMachine, NewGameInstallsAGeneratedPuzzleWithAFreshClockAndRecord) {
    // Leftovers from before the game are planted, so the test can show that the new game discards
    // each of them: a pencil mark, a clock of 12, a best time of 5 and a name.
    Main().Game().EditGrids().PencilMarks(1, 1, 1) = 1;
    Main().Game().SetClock(12);
    Main().Game().SetBestTime(5);
    Main().Game().SetBestName(QStringLiteral("Ann"));
    Main().actGenerateGridExecute();

    const TGridState& Grids = Main().Game().Grids();
    EXPECT_EQ(Main().Game().State(), Playing);
    EXPECT_EQ(Main().Game().Type(), SinglePlayer);
    EXPECT_EQ(Grids.Start, Grids.Current);
    // Right after generation Backup is expected to equal the solution, not the start position.
    EXPECT_EQ(Grids.Solution, Grids.Backup);
    EXPECT_EQ(Grids.PencilMarks, TCandidateCube{});
    EXPECT_GT(Grids.EmptyCount(), 0);
    // Every cell of the solution is filled, and every given in Start agrees with it. Together
    // these mean the given digits are a subset of the solution.
    for (int Col = 0; Col < 9; ++Col)
        for (int Row = 0; Row < 9; ++Row) {
            EXPECT_NE(Grids.Solution(Col, Row), EmptyCell);
            if (!Grids.Start.IsEmpty(Col, Row)) {
                EXPECT_EQ(Grids.Start(Col, Row), Grids.Solution(Col, Row));
            }
        }
    EXPECT_EQ(Main().Game().Clock(), 0);
    // -1 is the value these tests expect when no record exists yet; see also the Play validation
    // below.
    EXPECT_EQ(Main().Game().BestTime(), -1);
    EXPECT_TRUE(Main().Game().BestName().isEmpty());
    EXPECT_TRUE(Main().Timer1->isActive());
    EXPECT_FALSE(Main().panGenerating->isVisible());
    EXPECT_TRUE(Dialogs.Messages.empty());
}

/// A window whose generator fails as the real one does when every attempt fails.
class TFailingGeneratorWindow final : public TfrmMain {
public:
    using TfrmMain::TfrmMain;

protected:
    // Throws on every call, so actGenerateGrid reaches its error path without depending on the
    // random generator.
    void GenerateGrid(TGridState&) override { throw EGridLarkError("グリッドが見つかりませんでした"); }
};

// The expected outcome is a mix. The game is already set to a single-player Playing game, while
// the timer and the commands remain as Designing set them.
TEST_F(TStateMachine, AFailedGenerationIsShownAndLeavesTheCommandHalfDone) {
    UseWindow(std::make_unique<TFailingGeneratorWindow>(Dialogs, Random));
    // A digit makes the design non-empty, so the command asks first, and the queued Yes lets it go
    // on to the failing generator.
    Main().PlaceDigit(0, 0, 4);
    Dialogs.Answers = {TAnswer::Yes};
    Main().actGenerateGrid->trigger();  // through the action, as the menu and Ctrl+N run it

    ASSERT_EQ(Dialogs.Messages.size(), 1u);
    EXPECT_EQ(Dialogs.Messages[0].Icon, TMsgIcon::Error);
    EXPECT_EQ(Dialogs.Messages[0].Text, QString::fromUtf8("グリッドが見つかりませんでした"));
    EXPECT_EQ(Main().Game().State(), Playing);  // written before the generator ran
    EXPECT_EQ(Main().Game().Type(), SinglePlayer);
    EXPECT_FALSE(Main().Timer1->isActive());  // as Designing left it
    // Solve still disabled confirms that the Playing entry's command setup did not run after the
    // throw.
    EXPECT_FALSE(Main().actSolve->isEnabled());
}

TEST_F(TStateMachine, SolveShowsTheSolutionAndKeepsTheRecord) {
    StartGame();
    Main().Game().SetBestTime(30);
    Main().Game().SetBestName(QStringLiteral("Bo"));
    // Solve is triggered through its action, so the action has to be enabled while Playing.
    Main().actSolve->trigger();
    EXPECT_EQ(Main().Game().State(), Finished);
    EXPECT_EQ(SolutionToString(Main().Game().Grids().Current), Solved);
    EXPECT_EQ(Main().Game().BestTime(), 30);
    EXPECT_EQ(Main().Game().BestName(), QStringLiteral("Bo"));
    // Solve finishes the game without asking anything or showing a message.
    EXPECT_TRUE(Dialogs.Messages.empty());
    EXPECT_TRUE(Dialogs.Questions.empty());
}

TEST_F(TStateMachine, ResetOfAFinishedGameRestartsTheClockAgainstTheRecord) {
    StartGame();
    Main().PlaceDigit(2, 0, SolvedDigit(2, 0));
    // The pencil mark is set before finishing so that the test can show a reset keeps pencil marks
    // while restoring the digits.
    Main().Game().EditGrids().PencilMarks(3, 0, 0) = 1;
    Main().Game().SetClock(40);
    Main().Game().SetBestTime(35);
    // Entering Finished with a filled cell and a clock of 40 against a record of 35 makes every
    // value the reset touches observable.
    Main().EnterFinished();
    Main().actResetExecute();
    EXPECT_EQ(Main().Game().State(), Playing);
    EXPECT_EQ(GridToString(Main().Game().Grids().Current), Puzzle);
    EXPECT_EQ(Main().Game().Grids().PencilMarks(3, 0, 0), 1);
    EXPECT_EQ(Main().Game().Clock(), 0);
    EXPECT_EQ(Main().Game().BestTime(), 35);
    // Status panels 1 and 2 are expected to be refreshed by the reset itself, with 0 and the kept
    // record 35.
    EXPECT_EQ(Main().StatusText(1), QStringLiteral("Time: 0"));
    EXPECT_EQ(Main().StatusText(2), QStringLiteral("Best Time: 35"));
}

TEST_F(TStateMachine, ResetAnsweredNoLeavesTheClockRunning) {
    StartGame();
    // A fractional clock checks that nothing rounds or restarts the time when the reset is
    // refused.
    Main().Game().SetClock(8.5);
    Dialogs.Answers = {TAnswer::No};
    Main().actResetExecute();
    EXPECT_EQ(Main().Game().Clock(), 8.5);
    // Answering No leaves the timer running, so the question is asked before the clock is touched.
    EXPECT_TRUE(Main().Timer1->isActive());
    EXPECT_EQ(Main().Game().State(), Playing);
}

TEST_F(TStateMachine, PlayValidatesADesign) {
    struct TRow {
        const char* Name;
        std::string Design;
        bool Accepted;
        const char* Message;
    };
    const TRow Rows[] = {
        {"empty", std::string(81, '_'), false, "このグリッドが有効かどうか決めれませんでした"},
        {"puzzle", Puzzle, true, "グリッドは有効と確認しました.\r\nパズルは 難しいとして分類されました"},
        {"full", Solved, true, "グリッドは有効と確認しました.\r\nパズルは 楽勝として分類されました"},
    };
    for (const TRow& Row : Rows) {
        // Each row re-enters Designing on the same window, so rows do not depend on one another's
        // outcome.
        Main().EnterDesigning();
        // The design is written straight into EditGrids().Current, bypassing PlaceDigit.
        StringToGrid(Row.Design, Main().Game().EditGrids().Current);
        // A best time of 9 and a clock of 3 are planted so that an accepted design can be seen
        // resetting them to -1 and 0.
        Main().Game().SetBestTime(9);
        Main().Game().SetClock(3);
        Main().SelectDifficulty(Hard);
        // Clearing the dialog log per row makes the single-message check below count only this
        // row's message.
        Dialogs.Clear();
        Main().actPlay->trigger();
        ASSERT_EQ(Dialogs.Messages.size(), 1u) << Row.Name;
        EXPECT_EQ(Dialogs.Messages[0].Text, QString::fromUtf8(Row.Message)) << Row.Name;
        // Rejection uses an error icon and acceptance an information icon. The accepted message
        // carries the rating the validation found: the fixture puzzle and the full grid get
        // different ratings.
        EXPECT_EQ(Dialogs.Messages[0].Icon, Row.Accepted ? TMsgIcon::Information : TMsgIcon::Error) << Row.Name;
        EXPECT_EQ(Main().Game().State(), Row.Accepted ? Playing : Designing) << Row.Name;
        EXPECT_EQ(Main().SelectedDifficulty(), Hard) << Row.Name;  // the rating is only shown
        if (!Row.Accepted) continue;
        EXPECT_EQ(GridToString(Main().Game().Grids().Start), Row.Design) << Row.Name;
        EXPECT_EQ(SolutionToString(Main().Game().Grids().Solution), Solved) << Row.Name;
        EXPECT_EQ(Main().Game().BestTime(), -1) << Row.Name;
        EXPECT_EQ(Main().Game().Clock(), 0) << Row.Name;
    }
}

TEST_F(TStateMachine, PauseScramblesTheBoardAndResumeBringsThePositionBack) {
    StartGame();
    Main().PlaceDigit(2, 0, 0);  // a wrong digit, kept through the pause
    Main().Game().SetClock(4.0);
    // Position and the status panel 0 text are captured before pausing, to be compared after the
    // ticks and after resuming.
    const TGrid Position = Main().Game().Grids().Current;
    const QString Pieces = Main().StatusText(0);

    Main().actPlay->trigger();
    EXPECT_EQ(Main().Game().State(), Paused);
    // The pause saves the position into Backup before the scramble starts writing into Current.
    EXPECT_EQ(Main().Game().Grids().Backup, Position);
    EXPECT_TRUE(Main().panPaused->isVisible());

    // The expected digits are correct only if the window's random source yields the same sequence
    // as a fresh TSeededRandom(Seed) from the first tick onward.
    TSeededRandom Expected(Seed);  // the scramble draws column, row, then digit
    for (int Tick = 0; Tick < 5; ++Tick) {
        const int Col = Expected.Random(9);
        const int Row = Expected.Random(9);
        const int Digit = Expected.Random(9);
        // Timer1Timer is called directly, and each call draws one column, row and digit and writes
        // that digit into Current.
        Main().Timer1Timer();
        EXPECT_EQ(Main().Game().Grids().Current(Col, Row), Digit) << "tick " << Tick;
    }
    // Five ticks later the clock still reads 4.0, so paused ticks do not count time. Panel 0 is
    // unchanged as well.
    EXPECT_EQ(Main().Game().Clock(), 4.0);
    EXPECT_EQ(Main().StatusText(0), Pieces);

    Main().actPlay->trigger();
    EXPECT_EQ(Main().Game().State(), Playing);
    // Resuming copies Backup back, so the wrong digit placed before the pause returns with the
    // rest of the position.
    EXPECT_EQ(Main().Game().Grids().Current, Position);
    EXPECT_FALSE(Main().panPaused->isVisible());
}

TEST_F(TStateMachine, MultiplayerDuringANetworkGameAsksToEndIt) {
    // Outside a network game the command opens the set-up (tests/game/MultiplayerTest.cpp).
    StartGame();
    // Marking the game as Battle is enough for the command to treat it as a network game.
    Main().Game().SetType(Battle);
    Dialogs.Answers = {TAnswer::No};
    Main().actMulti->trigger();
    // No keeps the network game going, and the state stays Playing.
    EXPECT_EQ(Main().Game().State(), Playing);

    Dialogs.Clear();
    // Two answers are queued because ending the network game goes on to the same question the
    // new-design command asks while playing.
    Dialogs.Answers = {TAnswer::Yes, TAnswer::Yes};
    Main().actMulti->trigger();
    EXPECT_EQ(Dialogs.QuestionTexts(),
              QStringList({QStringLiteral("You are currently in the middle of a multi-player game.\r\nDo you wish to "
                                          "terminate the current game?"),
                           QString::fromUtf8("編集しますか?")}));
    EXPECT_EQ(Main().Game().State(), Designing);
}

TEST_F(TStateMachine, CommandsCarryTheirCaptionsShortcutsAndMenuPlaces) {
    struct TRow {
        QAction* Action;
        const char* Caption;
        QKeySequence Shortcut;
    };
    TfrmMain& M = Main();
    const TRow Rows[] = {
        {M.actGenerateGrid, "&New game", QKeySequence(QStringLiteral("Ctrl+N"))},
        {M.actNewGrid, "&New design", {}},
        {M.actSolve, "Sol&ve", {}},
        {M.actLoadGrid, "&Load", QKeySequence(QStringLiteral("Ctrl+L"))},
        {M.actSaveGrid, "&Save", QKeySequence(QStringLiteral("Ctrl+S"))},
        {M.actHint, "&Hint", QKeySequence(QStringLiteral("Ctrl+H"))},
        {M.actCheck, "Chec&k", {}},
        {M.actAutoCheck, "&Auto check", {}},
        {M.actReset, "Reset", {}},
        {M.actPrint, "&Print", {}},
        {M.actExit, "E&xit", QKeySequence(QStringLiteral("Ctrl+X"))},
        {M.actSetPreferences, "Preferences", {}},
        {M.actDailySudoku, "Daily Sudoku", {}},
        {M.actPublishedGames, "Published Games", {}},
        {M.actMulti, "Multiplayer", {}},
        {M.actNetworkSettings, "Network settings", {}},
        {M.actUndo, "Undo", QKeySequence(Qt::CTRL | Qt::Key_Z)},
        {M.actRedo, "Redo", QKeySequence(Qt::CTRL | Qt::Key_Y)},
        {M.actRewind, "Rewind to the first mistake", {}},
        {M.actFillMarks, "Fill in all candidates", {}},
        {M.actExplainHint, "Explained hint", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_H)},
        {M.actCopyGrid, "Copy grid", QKeySequence(Qt::CTRL | Qt::Key_C)},
        {M.actPasteGrid, "Paste grid", QKeySequence(Qt::CTRL | Qt::Key_V)},
        {M.actHelps, "Helps", {}},
        {M.actStatistics, "Statistics", {}},
        {M.actManual, "Help", QKeySequence(Qt::Key_F1)},
    };
    for (const TRow& Row : Rows) {
        EXPECT_EQ(Row.Action->text(), QString::fromLatin1(Row.Caption));
        EXPECT_EQ(Row.Action->shortcut(), Row.Shortcut) << Row.Caption;
        // Each action is added to the window itself, so that its shortcut works window-wide and
        // not only while its menu is open.
        EXPECT_TRUE(M.actions().contains(Row.Action)) << Row.Caption << " not reachable from the window";
    }
    // Every action on the window is checked, not only the table rows, so no key sequence may be
    // bound to two commands.
    QList<QKeySequence> Shortcuts;
    for (const QAction* Action : M.actions())
        for (const QKeySequence& Key : Action->shortcuts()) {
            EXPECT_FALSE(Shortcuts.contains(Key)) << Key.toString().toStdString() << " serves two commands";
            Shortcuts << Key;
        }

    // The menus hold their own items with Japanese texts, separate from the English-captioned
    // actions.
    QStringList Game;
    for (const QAction* Item : M.mnuGame->actions())
        Game << (Item->isSeparator() ? QStringLiteral("-") : Item->text().section(QLatin1Char('\t'), 0, 0));
    EXPECT_EQ(Game.join(QLatin1Char(' ')),
              QString::fromUtf8("&新規 &編集 - &解答 - &ロード &セーブ - Daily Sudoku Published Games - &ヒント &チェック "
                                "&自動チェック リセット - &印刷 &終了 - 元に戻す やり直し 間違いまで戻る - すべての候補をメモ 説明付きヒント - "
                                "盤面をコピー 盤面を貼り付け - 補助機能の設定 統計 - &ヘルプ"));
    QStringList Options;
    for (const QAction* Item : M.mnuOptions->actions())
        Options << (Item->isSeparator() ? QStringLiteral("-") : Item->text());
    // The Options menu texts are compared whole, without stripping after a tab.
    EXPECT_EQ(Options.join(QLatin1Char(' ')), QString::fromUtf8("&レベル 設定 - Multiplayer - ネットワーク設定 - 言語 / Language..."));
    QStringList Levels;
    for (const QAction* Item : M.mnuLevel->actions()) Levels << Item->text();
    EXPECT_EQ(Levels.join(QLatin1Char(' ')), QString::fromUtf8("&楽勝 &簡単 &普通 &難しい &超難しい"));
}

TEST_F(TStateMachine, TheMenusAndPauseAreReachableFromTheKeyboard) {
    StartGame();
    // One real key press; the offscreen platform leaves no window active once a popup has
    // closed, so the other keys are checked as the shortcuts of their commands (and were pressed
    // in a real window under Xvfb).
    QWidget* Opened = nullptr;
    // Queues a zero-delay call that records the active popup and closes it. The check after each
    // trigger relies on the trigger not returning until the menu has closed, so the queued call
    // fires while the menu is up.
    const auto CloseWhenOpen = [this, &Opened] {
        QTimer::singleShot(0, &Main(), [&Opened] {
            Opened = QApplication::activePopupWidget();
            if (Opened) Opened->close();
        });
    };
    CloseWhenOpen();
    // The single real key press: F10 is expected to open the game menu.
    QTest::keyClick(&Main(), Qt::Key_F10);
    EXPECT_EQ(Opened, Main().mnuGame);
    // Member pointers let one loop check each menu key's shortcut list, in order, and the menu it
    // opens.
    const struct {
        QAction* TfrmMain::*Action;
        QList<QKeySequence> Keys;
        QMenu* TfrmMain::*Menu;
    } Rows[] = {
        {&TfrmMain::actGameMenuKey, {QKeySequence(Qt::Key_F10), QKeySequence(Qt::ALT | Qt::Key_G)}, &TfrmMain::mnuGame},
        {&TfrmMain::actOptionsMenuKey, {QKeySequence(Qt::ALT | Qt::Key_O)}, &TfrmMain::mnuOptions},
    };
    for (const auto& Row : Rows) {
        EXPECT_EQ((Main().*Row.Action)->shortcuts(), Row.Keys);
        Opened = nullptr;
        CloseWhenOpen();
        (Main().*Row.Action)->trigger();
        EXPECT_EQ(Opened, Main().*Row.Menu);
    }

    // Right and Left move between the two menus, as in a menu bar, onto the first item.
    QList<QWidget*> Visited;
    QAction* FirstItem = nullptr;
    // Each step waits 50 ms after its key so the menu switch has completed before the active popup
    // is read.
    QTimer::singleShot(0, &Main(), [&] {
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Right);
        QTimer::singleShot(50, &Main(), [&] {
            auto* Menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            Visited << Menu;
            if (!Menu) return;
            QTest::keyClick(Menu, Qt::Key_Left);
            QTimer::singleShot(50, &Main(), [&] {
                auto* Then = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                Visited << Then;
                if (Then) {
                    FirstItem = Then->activeAction();
                    Then->close();
                }
            });
        });
    });
    Main().actGameMenuKey->trigger();
    // Both menus are expected to have been recorded within two seconds. After Left, the chain
    // closes the game menu, which ends the trigger above.
    EXPECT_TRUE(QTest::qWaitFor([&] { return Visited.size() == 2; }, 2000));
    EXPECT_EQ(Visited, (QList<QWidget*>{Main().mnuOptions, Main().mnuGame}));
    EXPECT_EQ(FirstItem, Main().mnuGame->actions().value(0));

    // A command chosen in the menu with the arrow keys and Enter: ヒント, its eighth item.
    QString Chosen;
    // Counting only items, with separators skipped by the arrow keys: 新規, 編集, 解答, ロード, セーブ, Daily
    // Sudoku, Published Games, ヒント. Seven Down presses from the first item land on the eighth.
    QTimer::singleShot(0, &Main(), [&Chosen] {
        auto* Menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(Menu, nullptr);
        // A menu opened from the keyboard starts on its first item.
        for (int Down = 0; Down < 7; ++Down) QTest::keyClick(Menu, Qt::Key_Down);
        // The text is read before Return, because Return closes the menu and runs the command.
        if (Menu->activeAction()) Chosen = Menu->activeAction()->text();
        QTest::keyClick(Menu, Qt::Key_Return);
    });
    Dialogs.Clear();
    Main().actGameMenuKey->trigger();
    EXPECT_TRUE(Chosen.startsWith(QString::fromUtf8("&ヒント"))) << Chosen.toStdString();
    // One message proves that Return ran the hint command, not merely that the menu closed.
    EXPECT_EQ(Dialogs.MessageTexts().size(), 1) << "ヒント answered with its message";

    EXPECT_EQ(Main().actPlayKey->shortcuts(),
              (QList<QKeySequence>{QKeySequence(Qt::Key_Pause), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P)}));
    Main().actPlayKey->trigger();
    EXPECT_EQ(Main().Game().State(), Paused);
    Main().actPlayKey->trigger();
    EXPECT_EQ(Main().Game().State(), Playing);
    Main().actSolve->trigger();
    Main().actPlayKey->trigger();
    // The Playing table row disables Play in Finished, so the pause key has no effect after Solve.
    EXPECT_EQ(Main().Game().State(), Finished) << "中断 is not there to press once the game is over";
}

TEST_F(TStateMachine, MenuItemsFollowTheirCommands) {
    // findChild returns null when no action has that object name, so the ASSERT below stops the
    // test before any dereference.
    const auto Item = [this](const char* Name) { return Main().findChild<QAction*>(QString::fromLatin1(Name)); };
    QAction* Solve = Item("mnuSolve");
    QAction* AutoCheck = Item("Autocheck1");
    ASSERT_TRUE(Solve && AutoCheck);
    // The fixture opens in Designing, where the Solve item is expected to mirror its disabled
    // command.
    EXPECT_FALSE(Solve->isEnabled());
    StartGame();
    EXPECT_TRUE(Solve->isEnabled());
    // Triggering the separate menu item is expected to check both itself and the command action.
    AutoCheck->trigger();
    EXPECT_TRUE(Main().actAutoCheck->isChecked());
    EXPECT_TRUE(AutoCheck->isChecked());
    Solve->trigger();
    EXPECT_EQ(Main().Game().State(), Finished);
}

}  // namespace
}  // namespace gridlark::test
