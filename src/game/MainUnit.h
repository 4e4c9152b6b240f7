// TfrmMain: the game window. It owns the grids of the puzzle in hand, the preferences, the
// solver's subset tables, the game state and clock, and the board picture, and carries out every
// command of the game. The engine works on its grids in place; it shows the generator's progress
// as the generator's host.
#pragma once

#include <QImage>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QWidget>

#include <array>
#include <bitset>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "engine/ExplainStep.h"
#include "engine/GameTypes.h"
#include "engine/GridGenerator.h"
#include "engine/GridState.h"
#include "engine/GridText.h"
#include "engine/MoveHistory.h"
#include "engine/RandomSource.h"
#include "engine/SubsetTables.h"
#include "online/PublishRequest.h"
#include "session/GameSession.h"
#include "storage/GamePrefsUnit.h"
#include "storage/SavedGameFile.h"
#include "ui/BoardAccessible.h"
#include "ui/BoardPainter.h"

class QAction;
class QActionGroup;
class QButtonGroup;
class QFrame;
class QLabel;
class QMenu;
class QPrinter;
class QStatusBar;
class QTimer;
class QToolBar;
class QToolButton;

namespace gridlark {

class TPuzzleBatch;

class TCursorFrame;
class TDialogs;
class TfrmDailySudoku;
class TfrmGameComplete;
class TfrmHelps;
class TfrmLanguage;
class TfrmManual;
class TfrmMultiplayerSetup;
class TfrmNetworkPrefs;
class TfrmPublished;
class THttpClient;
class TfrmPlayerScores;
class TfrmPrefs;
class TfrmPrint;
class TfrmStatistics;
class TGameStatistics;
class TPreferencesStore;

/// What the window reaches outside itself at start-up and closing. The program fills in all of
/// it; a test leaves out what it does not exercise.
struct TWindowServices {
    /// The settings between runs; none: defaults at start, nothing saved at closing.
    TPreferencesStore* Preferences = nullptr;
    /// Registers the saved-game file type with the desktop; failures are its own business.
    std::function<void()> RegisterFileType;
    /// The command-line parameters, without the program's name.
    QStringList Parameters;
    /// The same parameters as the bytes the system passed, where it passes bytes (Unix); empty
    /// where it passes text. A file name that is no text in the system's encoding is opened
    /// from these.
    QList<QByteArray> NativeParameters;
    /// Where the daily puzzle's converter lives (ending in "/"); empty: the executable's folder
    /// followed by "DailySudoku/".
    QString ConverterFolder;
    /// Where finished single-player games are recorded; none: they are not, and the statistics
    /// show none.
    TGameStatistics* Statistics = nullptr;
};

/// How many of each digit (index 0..8) Grid still lacks: 9 less those on it, never below 0.
std::array<int, 9> DigitsLeft(const TGrid& Grid);
/// Grid as one line of 81 characters, "." for an empty cell, and as nine such lines of nine,
/// each ended by a line feed (the .sdk form).
QString GridLine(const TGrid& Grid);
QString GridBlock(const TGrid& Grid);
/// Why a text is no grid, as Paste and Load show it: the fault with its line, then the forms read.
QString GridTextRefusal(const TGridTextReading& Reading);
/// The clipboard flavour that carries the nine-line form beside the plain one-line text.
inline constexpr const char* SudokuBlockMimeType = "text/x-sudoku";
/// The longest clipboard text read as a grid.
inline constexpr qsizetype MaxGridTextLength = 4096;

class TfrmMain : public QWidget, public TGeneratorHost, private TGameView {
    Q_OBJECT

public:
    /// Dialogs: every message box, question and beep. Random: every random draw (generator,
    /// scrambled board, hints). Both must outlive the window. The window opens in Designing with an
    /// empty board, the level Easy checked, auto-check off and the number-then-cells input style.
    TfrmMain(TDialogs& Dialogs, TRandomSource& Random, QWidget* Parent = nullptr);
    ~TfrmMain() override;

    // ---- Start-up and closing (MainStartup.cpp) ------------------------------------------------
    /// Sets what FormShow, FormActivate and closing use; call before the window is first shown.
    void SetServices(TWindowServices NewServices);
    /// The first showing: caption, default preferences, file type, stored preferences, solver
    /// tables, the empty board, the input style, Designing.
    void FormShow();
    /// The first activation (later ones do nothing): loads the saved game named by the first
    /// command-line parameter, or else starts a new game when AutoStart is set.
    void FormActivate();
    /// Reads the stored settings into Prefs, the level menu, auto-check and LastUserName.
    void LoadPreferences();
    /// Writes them back; failures are ignored.
    void SavePreferences();

    // ---- Saved games (MainFiles.cpp) -----------------------------------------------------------
    /// Reads a saved game or design, or a plain text file whose first line is a grid, and sets
    /// the state from it. Quiet: no information box. Errors are thrown; what was read before
    /// them stays.
    void LoadGameFile(const QString& FileName, bool Quiet);
    /// Writes the game as Kind into a fresh file that replaces FileName in one step.
    void SaveGameFile(const QString& FileName, TSaveKind Kind);

    // ---- The game ----------------------------------------------------------------------------
    /// The game in hand: grids, state, clock, record, helps, history, level and auto-check.
    TGameSession& Game() { return Session; }
    const TGameSession& Game() const { return Session; }
    QString LastUserName;       ///< the name a new record is stored under
    /// The digits the board shows as wrong now (チェック, 自動チェック, a hint pointing at one),
    /// Row * 9 + Col; the next painting without the check clears them.
    std::bitset<81> WrongShown;
    TGamePrefs Prefs;
    /// The daily puzzle's converter folder, worked out at the first showing.
    QString ConverterFolder;
    /// How long the converter may run; only tests shorten it.
    int ConverterTimeoutMs = 60'000;
    int CellWidth = 0;   ///< picture width div 9, set by InitBoard
    int CellHeight = 0;  ///< picture height div 9, set by InitBoard
    int CursorCol = 0;   ///< keyboard cursor, cell-then-number style
    int CursorRow = 0;

    // ---- States and commands (MainCommands.cpp) ------------------------------------------------
    /// Each sets State, the enabled flags of Solve, Check, Hint, Reset and Play, the caption of
    /// Play, the paused panel and the clock, then UpdateStatusBar.
    void EnterDesigning();
    void EnterPlaying();
    void EnterPaused();
    void EnterFinished();

    /// The first checked level (a TDifficulty, 0..4); VeryEasy when none is checked.
    int SelectedDifficulty() const override;
    /// Checks the level of the low seven bits of Level when 1..4, otherwise VeryEasy.
    void SelectDifficulty(int Level);
    /// True unless the game is over or the window holds an empty design.
    bool NeedsConfirmation() const;
    /// The Play command: pause, resume, or validate and start a design. FromDaily: the daily
    /// puzzle import shows the rating itself.
    void PlayOrPause(bool FromDaily);
    /// Shows the level of a design started by the daily puzzle import in the daily dialog.
    void ShowCategory(const QString& Name);

    void actGenerateGridExecute();
    void actNewGridExecute();
    void actSolveExecute();
    void actLoadGridExecute();
    void actSaveGridExecute();
    void actResetExecute();
    void actPrintExecute();
    void actExitExecute();
    void actPlayExecute();
    void actSetPreferencesExecute();
    /// The network settings: the server addresses and the proxy, edited on a copy of Prefs that
    /// Ok hands back; a new proxy password goes to the settings store of the services.
    void actNetworkSettingsExecute();
    /// The statistics dialog over the games recorded so far (MainStatistics.cpp).
    void actStatisticsExecute();
    // ---- Online puzzles (MainOnline.cpp) --------------------------------------------------------
    /// Fetches the daily puzzle's picture, has the converter read it, loads the grid it wrote and
    /// starts it as Play does, the rating shown in the daily dialog. Asks first when a game or a
    /// design would be lost.
    void actDailySudokuExecute();
    /// Lets the player pick a published game and plays it against the server's record. Both
    /// grid strings are checked before anything changes.
    void actPublishedGamesExecute();

    void actMultiExecute();

    // ---- Undo and redo (MainUndo.cpp) -----------------------------------------------------------
    /// Takes the last step of the board back, or does the last step taken back again: digit and
    /// marks of each cell exactly as they were, then a repaint; a redo that completes the grid
    /// ends the game as an entry would. Never touches the clock or the record.
    void actUndoExecute();
    void actRedoExecute();
    /// Undoes, step by step, back to just before the first mistake of the history (a wrong
    /// digit, or a right one taken away for good); "間違いはありません" when there is none.
    /// Single-player games in play only.
    void actRewindExecute();
    /// Every command's enabled flag as the game has it (TGameSession::Commands).
    void ShowCommands() override;
    /// The steps of the board since the grid was last replaced.
    const TMoveHistory& History() const { return Session.History(); }

    // ---- The player's helps (MainHelps.cpp) ------------------------------------------------------
    /// The helps dialog; Ok applies the helps at once.
    void actHelpsExecute();

    /// The player's manual (F1): its window is made at the first opening and stays open beside the
    /// game until closed.
    void actManualExecute();

    /// 言語 / Language: the interface language for the next start, kept in the preferences
    /// store at once (MainPrefs.cpp).
    void actLanguageExecute();
    /// Every empty cell's pencil marks become the digits no digit of its row, column or box
    /// rules out; one step of the history. While playing only.
    void actFillMarksExecute();
    /// What the board shows besides the grid: with same-digit highlighting, the digit selected on
    /// the number bar (number then cells) or under the cursor (cell then number); the cells a
    /// teaching hint points at.
    TBoardEmphasis BoardEmphasis() const;
    /// With the digits-left help the number bar's digit buttons show how many of each digit are
    /// still to place (a finished digit greyed, "残り n" as its tip); without it, plain captions.
    void UpdateDigitsLeft();

    // ---- Grids through the clipboard (MainClipboard.cpp) ----------------------------------------
    /// The givens of a game, or the design as it stands, as GridLine text, with GridBlock text
    /// in the SudokuBlockMimeType flavour.
    void actCopyGridExecute();
    /// A grid in ReadGridText's forms on the clipboard becomes a new design, asking first as New
    /// game does while a game is in play or paused and as 編集 does over a design with digits;
    /// any other text gets GridTextRefusal and changes nothing.
    void actPasteGridExecute();

    // ---- Printing (MainPrint.cpp) ---------------------------------------------------------------
    /// The game in progress on one page; the game goes on unchanged.
    void PrintCurrentGame();
    /// NumPages pages of GridsPerPage new puzzles at the Level menu's level. Once the document has
    /// begun it ends any network game, empties the board and enters Designing; the last puzzle
    /// stays in Start and Solution. A modal progress window shows the page in hand meanwhile;
    /// its Cancel ends the batch after that page, and a message says how many were printed. A
    /// failure ends the document and reaches the caller.
    void PrintGeneratedGrids(int GridsPerPage, int NumPages);
    /// The next puzzle of BatchInPrint into Into, with the generating panel, status text and busy
    /// cursor shown while it is waited for.
    void TakeBatchPuzzle(TGridState& Into);
    /// The printer every print-out goes to; the print dialog's Setup configures it. Made at the
    /// first print.
    QPrinter& Printer();

    // ---- Hints and checks (MainHints.cpp) ------------------------------------------------------
    void actHintExecute();
    /// The menus and 中断 from the keyboard (see actGameMenuKey and the two below).
    void actGameMenuKeyExecute();
    void actOptionsMenuKeyExecute();
    void actPlayKeyExecute();
    /// The teaching hint (MainHintLadder.cpp): each press on the same board and marks climbs one
    /// rung of the shortest lesson (ExplainNextStep, every technique whatever the Level menu
    /// says): where to look, the technique and its digits, the cell solved, then the digit placed
    /// as Hint places it (one step of the history). Each rung is told in the status bar and shown
    /// on the board. A wrong digit on the board is pointed at first, and a pencil mark the lesson
    /// relies on that the marks lack is named before the first rung. A lesson counts as one hint.
    /// Single-player games in play only.
    void actExplainHintExecute();
    /// The text the teaching hint shows in the status bar; empty when none is shown.
    QString LadderText() const { return LadderShownText; }
    /// The cells the teaching hint points at on the board as it stands; none when it points at
    /// nothing or the board has changed since.
    std::bitset<81> LadderHighlight() const;
    /// The colour of the cells a teaching hint points at: the hint colour faint on the background.
    QColor LadderCellsColor() const;
    void actCheckExecute();
    /// Runs after the tick of actAutoCheck has flipped.
    void actAutoCheckExecute();
    /// Auto-check ticked and a single-player game.
    bool AutoCheckActive() const;

    // ---- The board (MainPaint.cpp) -------------------------------------------------------------
    /// Start-up step: status text, cell size, border colour, first painting (the session starts
    /// with an empty board).
    void InitBoard();
    /// Redraws the whole board picture, then UpdateStatusBar; the picture shows at the next turn
    /// of the event loop.
    void PaintBoard(bool Check);
    /// The pencil mark of digit N + 1 in cell (Col, Row) on the picture; "Invalid n value" for N
    /// outside 0..8.
    void DrawPencilMark(int Col, int Row, int N);
    /// The board picture, 450 by 450.
    const QImage& Picture() const { return BoardPicture; }
    /// The board's geometry on the picture.
    TBoardGeometry BoardGeometry() const;

    // ---- Clock, status bar and completion (MainStatus.cpp) -------------------------------------
    /// One tick of Timer1: the clock while Playing, the status bar, the scrambled board while Paused.
    void Timer1Timer();
    void UpdateStatusBar();
    /// Ends the game when Current equals Solution or another player finished and the player
    /// stops, and reports the outcome.
    void CheckCompletion();
    /// The text of status-bar panel Index (0..4).
    QString StatusText(int Index) const;

    // ---- Input (MainInput.cpp) -----------------------------------------------------------------
    /// Sets up the entry buttons and the cursor frame for Prefs.GuiSystem: the frame in a colour
    /// that stands out from the board, at the top-left cell unless KeepCursor.
    void ApplyInputMode(bool KeepCursor = false);
    /// The digit (0..8) of the first of tb1..tb9 that is down; -1 when none is.
    int SelectedToolDigit() const;
    /// True while the cursor frame shows (the cell-then-number style).
    bool CursorShown() const;
    /// Moves the cursor frame to (CursorCol, CursorRow).
    void PlaceCursor();
    /// Enters Value (0..8, or -1 to erase) at (Col, Row) with the rules of the state.
    void PlaceDigit(int Col, int Row, int Value);
    /// The right-button action: erases while designing, toggles (or with -1 clears) pencil marks
    /// while playing.
    void TogglePencilMark(int Col, int Row, int Value);
    /// Ctrl+1..9 set or clear that pencil mark, Ctrl+0 and Ctrl+Delete clear every mark (Digit
    /// -1), in the empty cell under the cursor frame, or without a frame (number then cells)
    /// under the mouse pointer; while playing only.
    void MarkFromKeyboard(int Digit);
    /// A left click on the board at Pos (picture coordinates).
    void Image1Click(const QPoint& Pos);
    /// Any button released over the board at Pos.
    void Image1MouseUp(Qt::MouseButton Button, const QPoint& Pos);
    /// A left click on the entry button of Digit (0..8, -1 erase).
    void tb1Click(int Digit);
    void tb1MouseDown(int Digit, Qt::MouseButton Button);
    void tb1MouseUp(int Digit, Qt::MouseButton Button);
    /// A key released in the window, by its virtual-key code.
    void FormKeyUp(int Key);

    // ---- The generator's host (MainPaint.cpp) --------------------------------------------------
    void ShowGenerating() override;
    void SetBusyCursor() override;
    void EndGenerating() override;

    // ---- The window's dialogs and services, each made when it is first wanted -------------------
    /// The network set-up, which is also the game's network seat, with the scores window.
    TfrmMultiplayerSetup& MultiplayerSetup();
    TfrmPlayerScores& PlayerScores();
    TfrmGameComplete& GameComplete();
    TfrmPrefs& PrefsDialog();
    TfrmNetworkPrefs& NetworkPrefsDialog();
    TfrmPublished& Published();
    TfrmDailySudoku& DailySudoku();
    /// The HTTP client of every online feature, with its cookies for the run; made at the first
    /// request with the proxy of the preferences.
    THttpClient& HttpClient();
    TfrmPrint& PrintDialog();
    TfrmHelps& HelpsDialog();
    TfrmLanguage& LanguageDialog();
    TfrmStatistics& StatisticsDialog();
    /// The manual's window; null until the manual is first opened.
    TfrmManual* ManualWindow() const { return frmManual; }

    // ---- Controls ------------------------------------------------------------------------------
    QAction* actGenerateGrid = nullptr;
    QAction* actNewGrid = nullptr;
    QAction* actSolve = nullptr;
    QAction* actLoadGrid = nullptr;
    QAction* actSaveGrid = nullptr;
    QAction* actHint = nullptr;
    QAction* actCheck = nullptr;
    QAction* actAutoCheck = nullptr;
    QAction* actReset = nullptr;
    QAction* actPrint = nullptr;
    QAction* actExit = nullptr;
    QAction* actPlay = nullptr;
    QAction* actSetPreferences = nullptr;
    QAction* actDailySudoku = nullptr;
    QAction* actPublishedGames = nullptr;
    QAction* actMulti = nullptr;
    QAction* actUndo = nullptr;
    QAction* actRedo = nullptr;
    QAction* actRewind = nullptr;
    QAction* actFillMarks = nullptr;
    QAction* actExplainHint = nullptr;
    QAction* actGameMenuKey = nullptr;     ///< F10, Alt+G: the game menu
    QAction* actOptionsMenuKey = nullptr;  ///< Alt+O: the options menu
    QAction* actPlayKey = nullptr;         ///< Pause, Ctrl+Shift+P: 中断
    QAction* actCopyGrid = nullptr;
    QAction* actPasteGrid = nullptr;
    QAction* actHelps = nullptr;
    QAction* actLanguage = nullptr;  ///< disabled without a preferences store to keep the choice in
    QAction* actNetworkSettings = nullptr;
    QAction* actStatistics = nullptr;
    QAction* actManual = nullptr;  ///< F1: the player's manual

    QMenu* mnuGame = nullptr;
    QMenu* mnuOptions = nullptr;
    QMenu* mnuLevel = nullptr;
    std::array<QAction*, 5> mnuLevelItems{};  ///< mnuLevelVeryEasy .. mnuLevelVeryHard

    QToolBar* tbMenu = nullptr;
    QToolButton* tbGame = nullptr;
    QToolButton* tbOptions = nullptr;
    QToolBar* tbNumbers = nullptr;
    QToolButton* tbPlay = nullptr;
    std::array<QToolButton*, 10> tbEntry{};  ///< tb1 .. tb9, then tbErase
    QFrame* panClient = nullptr;
    QFrame* Panel1 = nullptr;
    QFrame* Panel2 = nullptr;
    QLabel* Image1 = nullptr;
    TCursorFrame* shpCursor = nullptr;
    QLabel* panGenerating = nullptr;
    QLabel* panPaused = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    std::array<QLabel*, 5> StatusPanels{};
    QTimer* Timer1 = nullptr;

protected:
    /// Makes a new puzzle in Into. While a batch is printed: the batch's next puzzle, made ahead
    /// on the worker threads (TakeBatchPuzzle); otherwise the generator run here on Into. A
    /// failure reaches the caller as EGridLarkError.
    virtual void GenerateGrid(TGridState& Into);

    bool eventFilter(QObject* Watched, QEvent* Event) override;
    bool event(QEvent* Event) override;
    void showEvent(QShowEvent* Event) override;
    void closeEvent(QCloseEvent* Event) override;

private:
    // MainUnit.cpp: building the window.
    void BuildActions();
    void BuildMenus();
    void BuildToolBars();
    void BuildBoard();
    void BuildStatusBar();
    QAction* NewAction(const QString& Caption, const QKeySequence& Shortcut, void (TfrmMain::*Handler)());
    QAction* AddMenuItem(QMenu* Menu, QAction* Action, const QString& Caption);

    /// Runs a command, a click, a key or a tick; an error is shown in an error box and ends it.
    void Guarded(const std::function<void()>& Run);

    // MainCommands.cpp.
    /// Reset of a network game: erases every digit of the player's that an entry may erase
    /// (in a battle the digits already right stay) and sends each erase to the other players.

    // MainFiles.cpp.
    /// LoadGameFile on what was read of FileName; a file that could not be opened fails when
    /// its first line is wanted.
    void LoadGameContent(const QString& FileName, const TFileContent& Content, bool Quiet);

    // MainUndo.cpp.
    /// Records what the board changed since Before as one step of the history.
    void RecordStep(const TBoardSnapshot& Before);

    // MainHelps.cpp.
    /// The board again, as the state paints it, after a help changed what it emphasises.
    void RepaintForHelps();

    // MainHintLadder.cpp.
    /// Shows the first of Texts (one text in its wordings, full first) that fits the status bar
    /// (the last cut to it when none does; the first whole in its tip) and points at Cells on
    /// the board and marks as they stand; no text clears both.
    void ShowLadder(const QStringList& Texts, const std::bitset<81>& Cells);
    /// The board and marks are those the teaching hint's step was found on, in play.
    bool LadderBoardStands() const;
    /// Forgets the teaching hint's step and what it shows, when the board has changed under it.
    void DropStaleLadder();

    // MainClipboard.cpp.
    /// Grid as a new design, ending any network game.
    void StartDesignFrom(const TGrid& Grid);

    // MainCommands.cpp.
    // The game's view (TGameView), as the session tells it what changed.
    void ShowBoard(bool Check) override { PaintBoard(Check); }
    void ShowStatus() override { UpdateStatusBar(); }
    void CellChanged(int Col, int Row) override { AnnounceCell(Col, Row); }
    void Beep() override;
    bool AutoClearsMarks() const override { return Prefs.AutoClearMarks; }
    void GameCompleted() override { ReportCompletion(); }
    void GameGivenUp() override;

    void EnterState(TGameState NewState);
    /// Replaces the grid in hand (TGameSession::Begin), then shows the state it entered.
    void BeginGame(const TGameStart& Start);
    /// Shows the session's state: the commands' flags, Play's captions, the paused panel, the
    /// clock, the level ticked and the status bar.
    void ShowState() override;
    /// The caption of tbPlay in InState: "中断" in every state as the game has it; a translation
    /// may name what pressing it does there (English: "Play", or "Pause" while playing).
    static QString PlayButtonCaption(bool Pauses);
    /// Play while designing: validates and rates the design, then starts it.
    void StartDesign(bool FromDaily);

    // MainOnline.cpp.
    /// The start grid, the board, the level ticked and LastUserName, for the Publish button.
    TPublication SolvedGridForPublishing() const;

    // MainStatistics.cpp.
    /// Records the single-player game that just ended (Seconds on the clock, given up with
    /// Solve or solved, a new record or not) with its level and helps; a network game is not
    /// recorded. A failure is told to the player and the game goes on.
    void RecordGame(int Seconds, bool GaveUp, bool NewRecord);
    /// The solver's rating of the givens, 0..5; the grids stay as they are.
    int GridLevel() const;
    /// Shows what the statistics store has to tell the player, if anything.
    void ShowStatisticsNotice();

    // MainStatus.cpp.
    void ReportCompletion();
    void ReportBattleEnd(int T);

    // MainInput.cpp.
    bool HandleBoardMouse(QEvent* Event);
    bool HandleEntryButtonMouse(QToolButton* Button, QEvent* Event);
    void NoteMarkKeyPress(QObject* Watched, QEvent* Event);
    bool HandleKeyRelease(QObject* Watched, QEvent* Event);
    /// Left and Right in the open ゲーム or オプション menu move to the other one, as in a menu
    /// bar; true when the key was taken.
    bool HandleMenuKey(QObject* Watched, QEvent* Event);
    void SetEntryButtonDown(int Index, bool Down);
    bool EntryButtonDown(int Index) const;
    /// Hint is enabled exactly when FilledCount is not 80.
    void UpdateHintEnabled() {
        Session.UpdateHint();
        ShowCommands();
    }

    /// The picture to Image1.
    void ShowPicture();

    // MainAccessible.cpp.
    /// Image1 becomes a table of 81 cells for screen readers, each named by what it holds.
    void MakeBoardAccessible();
    /// Screen readers hear of the cell under the cursor frame, and of a cell that changed.
    void AnnounceCursor() const;
    void AnnounceCell(int Col, int Row) const;
    /// Digit drawn over the board picture in (Col, Row) in Color, as a hint shows it.
    void DrawDigitOverBoard(int Col, int Row, int Digit, TColor Color);
    /// The digit in (Col, Row) drawn over the board picture as a check shows a wrong digit.
    void DrawWrongDigitOverBoard(int Col, int Row);

    /// The grids in hand, as the session holds them.
    const TGridState& Grids() const { return Session.Grids(); }

    TDialogs& Dialogs;
    TRandomSource& Rng;
    TGameSession Session;
    TWindowServices Services;
    bool Shown = false;
    bool FirstActivation = false;
    TSubsetTables SubsetTables;
    QImage BoardPicture;
    QButtonGroup* EntryGroup = nullptr;
    bool BusyCursorSet = false;
    TPuzzleBatch* BatchInPrint = nullptr;  ///< the batch being printed; null otherwise
    bool LeftPressedOnBoard = false;
    const QEvent* LastKeyRelease = nullptr;
    QSet<int> MarkKeysDown;  ///< digit keys pressed with Ctrl, not yet released
    QPointer<QWidget> LastKeyReceiver;
    // Made when first wanted (the accessors above); a window that is never used is never built.
    TfrmPlayerScores* frmPlayerScores = nullptr;
    TfrmMultiplayerSetup* frmMultiplayerSetup = nullptr;
    TfrmGameComplete* frmGameComplete = nullptr;
    TfrmPrefs* frmPrefs = nullptr;
    TfrmNetworkPrefs* frmNetworkPrefs = nullptr;
    TfrmPublished* frmPublished = nullptr;
    TfrmDailySudoku* frmDailySudoku = nullptr;
    THttpClient* Http = nullptr;
    std::unique_ptr<QPrinter> PrinterDevice;
    TfrmPrint* frmPrint = nullptr;
    TfrmHelps* frmHelps = nullptr;
    TfrmLanguage* frmLanguage = nullptr;
    TfrmStatistics* frmStatistics = nullptr;
    TfrmManual* frmManual = nullptr;  ///< made at the first opening
    std::unique_ptr<TBoardDescriber> BoardDescriber;
    /// The teaching hint as shown: the cells it points at and its text.
    std::bitset<81> LadderCells;
    QString LadderShownText;
    /// The counts the number bar shows; -1: plain captions.
    std::array<int, 9> ShownDigitsLeft{-1, -1, -1, -1, -1, -1, -1, -1, -1};
};

}  // namespace gridlark
