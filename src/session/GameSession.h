// The game below the window: the grids in hand, the state and the game type, the clock, the
// grid's record, the helps asked for, the history of the board, the level and auto-check. It
// decides what every command may do (Commands) and which of them clear the history or the help
// counts; the window shows what it holds and asks it before acting. Qt Core at most: its tests
// and a fuzzer run it without a display.
#pragma once

#include <QString>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "engine/GameTypes.h"
#include "engine/ExplainStep.h"
#include "engine/GridState.h"
#include "engine/MoveHistory.h"
#include "engine/RandomSource.h"
#include "engine/SubsetTables.h"
#include "session/GameView.h"
#include "session/NetworkSeat.h"
#include "session/PieceRules.h"
#include "storage/SavedGameFile.h"

namespace gridlark {

/// The clock as shown, compared and recorded: its whole seconds, truncated, within 0..2^31 - 1.
int WholeSeconds(double Seconds);

/// Every enabled flag of the game's commands and what the state shows, as one value.
struct TCommands {
    bool Solve = false;
    bool Check = false;
    bool Hint = false;
    bool Reset = false;
    bool Play = true;
    bool Undo = false;
    bool Redo = false;
    bool Rewind = false;
    bool FillMarks = false;
    bool ExplainHint = false;
    bool PlayPauses = false;   ///< Play pauses the game (its caption says so)
    bool PausedPanel = false;  ///< the board hides behind the paused panel
    bool ClockRuns = false;    ///< the clock ticks

    friend bool operator==(const TCommands&, const TCommands&) = default;
};

/// What replaces the grid in hand, and what of the game before carries over. Every path that
/// brings another grid (a new game or design, a load, the daily puzzle, a published game, a
/// paste, a printed batch, a network game) and every fresh start of the same grid (a reset, a
/// design started) goes through TGameSession::Begin with one of these.
struct TGameStart {
    TGameState State = Designing;             ///< Designing or Playing
    std::optional<TGridState> Grids;          ///< the new grids; none: those in hand stay
    /// Makes the grids from Grids (or those in hand) once the network game has ended: the
    /// generator. The state and the type are written before it runs, so that a tick handled
    /// meanwhile sees the game it makes, and a failure leaves them so and the grids in hand as
    /// they were.
    std::function<void(TGridState&)> Make;
    std::optional<TGameType> Type;            ///< none: the game type stays
    std::optional<double> Clock;              ///< none: the clock stays
    std::optional<std::pair<int, QString>> Record;  ///< the grid's record and holder; none: it stays
    std::optional<int> Level;                 ///< none: the level stays
    /// The helps a game loaded in play had asked for: its hints, and at least its checks; none:
    /// counted anew as every start of play counts them.
    std::optional<std::pair<int, int>> Helps;
    std::optional<TMoveHistory> History;      ///< a loaded game's history; none: it starts empty
    /// The network game's own start, and a reset within it, keep the network game; every other
    /// start ends it first.
    bool KeepsNetworkGame = false;
};

/// The start a saved game brings, its givens StartText (the file's, or a plain grid file's), over
/// the grids InHand. A design (no solution) keeps the type, clock, level and marks; a game is a
/// single-player game in play at its level, one saved in play with its board, marks, clock, helps
/// and the history that fits its board, any other from its givens with the clock at 0 and the
/// marks in hand. Every text is read before this returns: a text the engine refuses raises its
/// error, and nothing is replaced. The record is not part of it (the loader takes it at once).
TGameStart GameStartFromSaved(const TSavedGame& Saved, const QString& StartText, const TGridState& InHand);

/// What a press of the teaching hint came to.
struct TLessonPress {
    enum TKind {
        WrongDigit,   ///< a wrong digit on the board (Cell) is pointed at; a hint counted
        NoLesson,     ///< no technique of the ladder finds a step
        MissingMark,  ///< a new lesson (a hint counted) relies on a mark the marks lack (Missing)
        RungShown,    ///< the lesson climbed to Rung (a new one starts at the first, a hint counted)
        DigitPlaced,  ///< the lesson's digit went in at Cell
    };
    TKind Kind = NoLesson;
    int Cell = -1;  ///< Row * 9 + Col
    std::optional<TRemoval> Missing;
    int Rung = 0;
};

/// No record: -1 seconds, no holder.
inline std::pair<int, QString> NoRecord() { return {-1, QString()}; }

/// What the completion check decided.
struct TCompletion {
    bool Complete = false;  ///< the board equals the solution
    bool Ends = false;      ///< the game ends: complete, or another player finished and this one stops
    bool operator==(const TCompletion&) const = default;
};

/// The end of a battle: one winner, or a draw of every player sharing the top score.
struct TBattleEnd {
    std::vector<QString> Winners;  ///< in the order of the scores list
    int Score = 0;                 ///< the top score
    bool IsDraw() const { return Winners.size() > 1; }
    bool operator==(const TBattleEnd&) const = default;
};

class TGameSession {
public:
    /// A new session holds an empty design: Designing, single player, the level Easy, no
    /// auto-check, no record.
    TGameSession();

    // ---- What it holds ---------------------------------------------------------------------------
    const TGridState& Grids() const { return GridsInHand; }
    TGameState State() const { return GameState; }
    TGameType Type() const { return GameType; }
    /// Seconds played; shown and compared truncated (WholeSeconds).
    double Clock() const { return ElapsedTime; }
    /// One tick of the clock: Seconds more while Playing, never past 2^31 - 1.
    void Tick(double Seconds);
    /// The grid's record in whole seconds (-1: none) and its holder.
    int BestTime() const { return Best; }
    const QString& BestName() const { return BestHolder; }
    void SetRecord(int Seconds, const QString& Name) {
        Best = Seconds;
        BestHolder = Name;
    }

    /// The helps asked for in the game in hand, for its statistics: ヒント presses and teaching
    /// lessons count as hints; チェック and 間違いまで戻る presses, and auto-check turned on during
    /// the game or on when it starts, as checks. Every new start of play (a new, loaded, reset or
    /// designed game) starts them at 0, a pause keeps them, and a game loaded in play takes those
    /// it was saved with.
    int HintsUsed() const { return Hints; }
    int ChecksUsed() const { return Checks; }
    void CountHint() { ++Hints; }
    void CountCheck() { ++Checks; }
    void SetHelpCounts(int HintCount, int CheckCount) {
        Hints = HintCount;
        Checks = CheckCount;
    }

    /// The level new games are made at (a TDifficulty, 0..4).
    int Level() const { return Difficulty; }
    /// The level of the low seven bits of Level when 1..4, otherwise VeryEasy.
    void SetLevel(int Level);
    bool AutoCheck() const { return AutoChecking; }
    void SetAutoCheck(bool On) { AutoChecking = On; }
    /// Auto-check ticked and a single-player game.
    bool AutoCheckActive() const { return AutoChecking && GameType == SinglePlayer; }

    // ---- Replacing the grid in hand --------------------------------------------------------------
    /// Ends any network game (unless Start keeps it), takes Start's grids and what it carries
    /// over, and enters its state (Enter: a new history, the helps counted anew unless Start
    /// brings them).
    void Begin(const TGameStart& Start);

    // ---- A game set up by hand (the tests' boards and positions) -------------------------------------
    /// The game changes its grids only through its commands and Begin; these set a position as
    /// a test needs it, nothing else following.
    TGridState& EditGrids() { return GridsInHand; }
    void SetStateOnly(TGameState NewState) { GameState = NewState; }
    void SetType(TGameType Type) { GameType = Type; }
    void SetClock(double Seconds) { ElapsedTime = Seconds; }
    void SetBestTime(int Seconds) { Best = Seconds; }
    void SetBestName(const QString& Name) { BestHolder = Name; }

    // ---- The window and the dice ------------------------------------------------------------------
    /// The view told of every change; none: nothing is shown.
    void SetView(TGameView* GameView) { View = GameView; }
    /// Where the paused board's random digits come from; none: the paused board stays as it is.
    void SetRandom(TRandomSource* Source) { Random = Source; }

    // ---- The player's commands (GameCommands.cpp) ---------------------------------------------------
    /// Enters Value (0..8, or -1 to erase) at (Col, Row): as typed while designing; while playing
    /// by the rules of the game type (a refusal beeps), clearing marks around it with that help,
    /// then the completion check; one step of the history.
    void PlaceDigit(int Col, int Row, int Value);
    /// While designing erases (Col, Row); while playing toggles the mark of Value (0..8) there, or
    /// with -1 clears its marks; one step of the history.
    void TogglePencilMark(int Col, int Row, int Value);
    /// Every empty cell's marks become the digits its row, column and box leave; one step. While
    /// playing only.
    void FillMarks();
    /// Takes the last step back / does it again, then shows the board and, after a redo that
    /// completes it, ends the game; false when the command is not enabled.
    bool UndoStep();
    bool RedoStep();
    /// チェック: a check counted while playing, the board shown with its wrong digits.
    void Check();
    /// The auto-check tick was set to On.
    void ChangeAutoCheck(bool On);
    /// Solve: the game ends with the solution on the board; a game in play is given up.
    void Solve();
    /// Play while playing or paused: pauses (the board kept in Backup) or resumes. False in the
    /// other states, which the window handles (a design is validated there).
    bool PauseOrResume();
    /// One tick of Seconds: the clock while playing; the status; while paused a random digit at a
    /// random cell of the board.
    void TickClock(double Seconds);
    /// Ends the game when the board is complete or another player finished and this one stops.
    void CheckCompletionNow();
    /// A wrong digit of the board for a hint to point at, Row * 9 + Col, drawn at random; none
    /// when every digit is right.
    std::optional<int> WrongDigitToShow();
    /// The cell a hint reveals, Row * 9 + Col: one drawn at random among the empty non-given cells
    /// that the solver's techniques up to the level leave a single candidate; none when there is
    /// none.
    std::optional<int> HintCell(const TSubsetTables& Tables);
    /// Puts the solution's digit in (Col, Row), clearing marks around it as an entry does; one
    /// step of the history.
    void RevealDigit(int Col, int Row);

    // ---- The teaching hint --------------------------------------------------------------------------
    /// One press of the teaching hint: on the board and marks the lesson was last shown on, the
    /// next rung, after the last one the digit placed (RevealDigit) and the lesson over; on any
    /// other board a new lesson, the shortest there is (ExplainNextStep, every technique), a wrong
    /// digit pointed at before it. A lesson counts one hint however many rungs it climbs.
    TLessonPress PressTeachingHint(const TSubsetTables& Tables);
    /// The lesson in hand and its rung (0 before the first, while a missing mark is named).
    const std::optional<TExplainedStep>& Lesson() const { return LessonStep; }
    int LessonRung() const { return Rung; }
    /// The lesson is shown on the board and marks as they stand now: it stands while they stay so
    /// and the game is played.
    void PinLesson() {
        LessonBoard = GridsInHand.Current;
        LessonMarks = GridsInHand.PencilMarks;
    }
    bool LessonStands() const {
        return GameState == Playing && GridsInHand.Current == LessonBoard && GridsInHand.PencilMarks == LessonMarks;
    }
    void ForgetLesson() {
        LessonStep.reset();
        Rung = 0;
    }

    // ---- States -------------------------------------------------------------------------------
    /// Enters NewState. A pause and its end keep the board's history; every other entry comes with
    /// a grid of its own (a new game or design, a loaded or reset one, a design started, a game
    /// over) and clears it. Every start of play but a pause's end counts the helps anew, auto-check
    /// on counting one check. The state's own commands (Solve, Check, Hint, Reset, Play) take the
    /// state's flags.
    void Enter(TGameState NewState);
    /// True unless the game is over or the session holds an empty design.
    bool NeedsConfirmation() const;

    // ---- Commands -----------------------------------------------------------------------------
    /// Every enabled flag as the state, the game type, the history and the board have them.
    TCommands Commands() const;
    /// After an entry, an undo or a redo in play: Hint is enabled exactly when the board does not
    /// lack exactly one digit.
    void UpdateHint() { HintEnabled = GridsInHand.FilledCount() != 80; }

    // ---- The history of the board -------------------------------------------------------------
    const TMoveHistory& History() const { return Steps; }
    /// Records what the board changed since Before as one step; returns the cells it changed.
    std::vector<TCellChange> RecordStep(const TBoardSnapshot& Before);
    /// Takes the last step back or does the last undone step again, when Commands allows it;
    /// false when it does not.
    bool Undo();
    bool Redo();
    /// Undoes, step by step, back to just before the first mistake of the history (a wrong digit,
    /// or a right one taken away for good), counting a check, then shows the board as an undo
    /// does; false when the history holds none. Only when Commands allows it (Rewind); otherwise
    /// nothing and false.
    bool RewindToFirstMistake();

    // ---- The network seat (NetworkPlay.cpp) ---------------------------------------------------
    /// The seat network games are played through, kept for the session's life; none: every
    /// network operation is inert.
    void SetSeat(TNetworkSeat* NetworkSeat) { Seat = NetworkSeat; }
    /// Enters Value (0..8, or -1 for an erase) at (Col, Row) of the board in play, by the rules
    /// of JudgePiece; a refused entry (a given, or in a battle a cell already right) changes
    /// nothing and is returned refused, for the window to beep. An accepted entry in a network
    /// game moves the own battle score by the verdict and then goes to the other players. Only
    /// in play; otherwise refused.
    TPieceVerdict PlayDigit(int Col, int Row, int Value);
    /// Takes away every digit of the board that an erase may take (a battle's digits already
    /// right stay locked and cannot score twice) and sends each erase to the other players, in
    /// row order.
    void EraseOwnDigits();
    /// After an entry: Complete when the board equals the solution; the seat's finish question
    /// is asked after that, in every case. When either holds the network game is stopped and
    /// Ends is set: the window then enters Finished.
    TCompletion CheckCompletion();
    /// Ends any network game.
    void StopNetworkGame();
    /// The winners of a battle from the seat's standings: the leading players that share the
    /// top score. None without standings.
    std::optional<TBattleEnd> BattleEnd() const;

    // ---- Saved games ----------------------------------------------------------------------------
    /// The game in hand as Kind: the state, clock, record and Level; the givens (a design saved as
    /// a design: the board as it stands); for a game the board, the scrambled solution and the
    /// marks, and while in play the helps and the history (without the marks when they stay
    /// behind, its newest part within MaxSavedHistory).
    TSavedGame ToSavedGame(TSaveKind Kind) const;

private:
    /// Enters NewState; Fresh: with a grid of its own (a new history, the helps counted anew).
    void Switch(TGameState NewState, bool Fresh);
    /// Records the board's change since Before as a step and tells the view of each cell.
    void RecordAndTell(const TBoardSnapshot& Before);
    /// With the auto-clear help, Digit leaves the marks of the peers of (Col, Row) and the cell
    /// itself loses all its marks.
    void ClearMarksAround(int Col, int Row, int Digit);
    /// After an undo or a redo (Completes: a redo): the board, the completion check, Hint.
    void AfterHistoryMove(bool Completes);

    TGridState GridsInHand;
    TGameState GameState = Designing;
    TGameType GameType = SinglePlayer;
    double ElapsedTime = 0;
    int Best = -1;
    QString BestHolder;
    int Hints = 0;
    int Checks = 0;
    int Difficulty = Easy;
    bool AutoChecking = false;
    TMoveHistory Steps;

    TNetworkSeat* Seat = nullptr;
    TGameView* View = nullptr;
    TRandomSource* Random = nullptr;
    std::optional<TExplainedStep> LessonStep;
    int Rung = 0;
    TGrid LessonBoard;
    TCandidateCube LessonMarks;
    /// The state last entered, whose flags Solve, Check, Reset and Play keep until the next entry
    /// (a command that runs the generator is in play before it enters play); Hint's flag, which
    /// also follows the board while playing.
    TGameState Entered = Designing;
    bool HintEnabled = false;
};

}  // namespace gridlark
