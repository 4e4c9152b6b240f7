// TfrmMain: the game states and the commands that move between them.
#include <QAction>
#include <QLabel>
#include <QTimer>
#include <QToolButton>

#include <optional>

#include "MainUnit.h"
#include "engine/LogicSolver.h"
#include "netplay/MultiPlayerSetupUnit.h"
#include "netplay/PieceRules.h"
#include "resources/MessageFormat.h"
#include "resources/Messages.h"
#include "ui/Dialogs.h"

namespace gridlark {

namespace {

/// A caption and the note that tells apart its translations.
struct TCaption {
    const char* Source;
    const char* Comment;
};
/// The caption of 中断 (tbPlay) is the same in every state; a translation may say what pressing
/// it does: start or resume play, or pause it.
constexpr TCaption PlayButtonToStart = QT_TRANSLATE_NOOP3("gridlark::TfrmMain", "中断", "tbPlay: starts or resumes play");
constexpr TCaption PlayButtonToPause = QT_TRANSLATE_NOOP3("gridlark::TfrmMain", "中断", "tbPlay: pauses play");

/// What a state entry switches, in the order it switches it.
struct TStateEntry {
    TGameState State;
    bool Solve, Check, Hint, Reset, Play;
    const char* PlayCaption;
    bool PlayButtonPauses;  ///< tbPlay shows the caption that pauses play
    bool PausedShown, TimerRunning;
};

constexpr TStateEntry StateEntries[] = {
    {Designing, false, false, false, false, true, QT_TRANSLATE_NOOP("gridlark::TfrmMain", "Play"), false, false, false},
    {Playing, true, true, true, true, true, QT_TRANSLATE_NOOP("gridlark::TfrmMain", "Pause"), true, false, true},
    {Paused, false, false, false, false, true, QT_TRANSLATE_NOOP("gridlark::TfrmMain", "Play"), false, true, true},
    {Finished, false, false, false, true, false, QT_TRANSLATE_NOOP("gridlark::TfrmMain", "Play"), false, false, false},
};

}  // namespace

QString TfrmMain::PlayButtonCaption(TGameState InState) {
    const TCaption& Caption = StateEntries[InState].PlayButtonPauses ? PlayButtonToPause : PlayButtonToStart;
    return tr(Caption.Source, Caption.Comment);
}

void TfrmMain::EnterDesigning() { EnterState(Designing); }
void TfrmMain::EnterPlaying() { EnterState(Playing); }
void TfrmMain::EnterPaused() { EnterState(Paused); }
void TfrmMain::EnterFinished() { EnterState(Finished); }

void TfrmMain::EnterState(TGameState NewState) {
    const TStateEntry& Entry = StateEntries[NewState];
    // A pause and its end keep the board's history; every other entry comes with a grid of its
    // own (a new game or design, a loaded or reset one, a design started, a game over).
    if (NewState != Paused && !(NewState == Playing && State == Paused)) MoveHistory.Clear();
    // Every start of play but a pause's end counts the helps of a game of its own.
    if (NewState == Playing && State != Paused) {
        HintsUsed = 0;
        ChecksUsed = actAutoCheck->isChecked() ? 1 : 0;
    }
    State = NewState;
    actSolve->setEnabled(Entry.Solve);
    actCheck->setEnabled(Entry.Check);
    actHint->setEnabled(Entry.Hint);
    actReset->setEnabled(Entry.Reset);
    actPlay->setEnabled(Entry.Play);
    actPlay->setText(tr(Entry.PlayCaption));
    tbPlay->setText(PlayButtonCaption(NewState));
    panPaused->setVisible(Entry.PausedShown);
    if (Entry.PausedShown) panPaused->raise();
    if (!Entry.TimerRunning) Timer1->stop();
    else if (!Timer1->isActive()) Timer1->start();
    UpdateStatusBar();
}

int TfrmMain::SelectedDifficulty() const {
    for (int Level = VeryEasy; Level <= VeryHard; ++Level)
        if (mnuLevelItems[static_cast<std::size_t>(Level)]->isChecked()) return Level;
    return VeryEasy;
}

void TfrmMain::SelectDifficulty(int Level) {
    const int Low = Level & 0x7F;
    const int Chosen = Low >= Easy && Low <= VeryHard ? Low : VeryEasy;
    mnuLevelItems[static_cast<std::size_t>(Chosen)]->setChecked(true);  // the group unchecks the rest
}

bool TfrmMain::NeedsConfirmation() const {
    return State != Finished && (State != Designing || Grids.FilledCount() != 0);
}

void TfrmMain::actNewGridExecute() {
    if (NeedsConfirmation() && Dialogs.Ask(TMsgIcon::Warning, MsgText(Msg::ConfirmNewDesign)) == TAnswer::No) return;
    MultiplayerSetup().StopMultiplayerGame();
    Grids.ClearGrid(0);
    EnterDesigning();
    PaintBoard(false);
}

void TfrmMain::GenerateGrid() {
    TLogicSolver Solver(Grids, SubsetTables);
    TGridGenerator Generator(Grids, Solver, Rng, *this);
    Generator.GenerateGrid();
}

void TfrmMain::actGenerateGridExecute() {
    if (NeedsConfirmation() && Dialogs.Ask(TMsgIcon::Warning, MsgText(Msg::ConfirmNewGame)) == TAnswer::No) return;
    MultiplayerSetup().StopMultiplayerGame();
    // Set before the generator runs, so a tick handled while it works sees a game in play.
    State = Playing;
    GameType = SinglePlayer;
    GenerateGrid();
    PaintBoard(false);
    ElapsedTime = 0;
    BestTime = -1;
    BestName.clear();
    EnterPlaying();
}

void TfrmMain::actSolveExecute() {
    const bool GivingUp = State == Playing;
    EnterFinished();
    TGridState::CopyGrid(Grids.Solution, Grids.Current);
    PaintBoard(false);
    if (GivingUp) RecordGame(WholeSeconds(ElapsedTime), true, false);
}

void TfrmMain::actResetExecute() {
    if (State == Playing && Dialogs.Ask(TMsgIcon::Warning, MsgText(Msg::ConfirmReset)) == TAnswer::No) return;
    if (GameType == SinglePlayer) TGridState::CopyGrid(Grids.Start, Grids.Current);
    else EraseOwnDigitsForAll();
    ElapsedTime = 0;
    EnterPlaying();
    PaintBoard(false);
}

void TfrmMain::EraseOwnDigitsForAll() {
    // An erase by the rules of any entry, so that a battle's digits already right stay locked
    // (and cannot score twice); each one goes to the other players, whose view of this board
    // would otherwise keep what is gone.
    for (int Row = 0; Row < 9; ++Row)
        for (int Col = 0; Col < 9; ++Col) {
            if (Grids.Current.IsEmpty(Col, Row)) continue;
            if (!JudgePiece(GameType, Grids.Start, Grids.Current, Grids.Solution, Col, Row, EmptyCell).Accepted) continue;
            Grids.Current(Col, Row) = EmptyCell;
            MultiplayerSetup().SendPiecePlaced(Col, Row, EmptyCell);
        }
}

void TfrmMain::actPlayExecute() { PlayOrPause(false); }

void TfrmMain::PlayOrPause(bool FromDaily) {
    switch (State) {
        case Playing:
            TGridState::CopyGrid(Grids.Current, Grids.Backup);
            EnterPaused();
            break;
        case Paused:
            EnterPlaying();
            TGridState::CopyGrid(Grids.Backup, Grids.Current);
            PaintBoard(AutoCheckActive());
            break;
        case Designing:
            StartDesign(FromDaily);
            break;
        case Finished:
            break;
    }
}

void TfrmMain::StartDesign(bool FromDaily) {
    TLogicSolver Solver(Grids, SubsetTables);
    TDifficulty Level = NotRated;
    if (!Solver.Solve(NotRated, Level)) {  // NotRated as the limit allows every technique
        Dialogs.Message(TMsgIcon::Error, MsgText(Msg::DesignNotValid));
        EnterDesigning();
        return;
    }
    const QString Name = MsgText(DifficultyName(Level));
    if (FromDaily) ShowCategory(Name);
    else Dialogs.Message(TMsgIcon::Information, FormatMsg(Msg::DesignValid, {Name}));
    TGridState::CopyGrid(Grids.Current, Grids.Start);
    GameType = SinglePlayer;
    EnterPlaying();
    PaintBoard(false);
    ElapsedTime = 0;
    BestTime = -1;
    BestName.clear();
}

void TfrmMain::ScrambleBoard() {
    const int Col = Rng.Random(9);
    const int Row = Rng.Random(9);
    const int Digit = Rng.Random(9);
    Grids.Current(Col, Row) = static_cast<std::int8_t>(Digit);
    PaintBoard(false);
}

void TfrmMain::actMultiExecute() {
    if (State == Playing && GameType != SinglePlayer) {
        if (Dialogs.Ask(TMsgIcon::Warning, MsgText(Msg::ConfirmLeaveMultiplayer)) != TAnswer::No) actNewGridExecute();
        return;
    }
    // A network game replaces the one in hand, as New game does.
    if (NeedsConfirmation() && Dialogs.Ask(TMsgIcon::Warning, MsgText(Msg::ConfirmNewGame)) == TAnswer::No) return;
    // Hosting generates into the grids. While the host waits for players the new grid stays out
    // of sight, the host's too, and the game in hand is held: no clock, an empty board, the
    // status saying what the window waits for. A set-up that ends without a game puts the game
    // in hand back as it was.
    const TGridState Before = Grids;
    const TGameState StateBefore = State;
    const bool HintBefore = actHint->isEnabled();
    bool Generated = false;
    const auto MakeGrid = [this, &Generated](TGrid& Puzzle, TGrid& Solution) {
        Generated = true;
        GenerateGrid();
        Puzzle = Grids.Current;
        Solution = Grids.Solution;
        Grids.Current.Clear();
        EnterDesigning();
        PaintBoard(false);
        StatusPanels[3]->setText(MsgText(Msg::WaitingForPlayers));
    };
    const auto PutBack = [&] {
        if (!Generated) return;
        Grids = Before;
        EnterState(StateBefore);
        actHint->setEnabled(HintBefore);
        PaintBoard(AutoCheckActive());
    };
    std::optional<TNetworkGame> Game;
    try {
        Game = MultiplayerSetup().RunSetup(MakeGrid);
    } catch (...) {
        PutBack();
        throw;
    }
    if (!Game) {
        PutBack();
        return;
    }
    Grids.Start = Game->Puzzle;
    Grids.Current = Game->Puzzle;
    Grids.Solution = Game->Solution;
    Grids.Backup = Game->Solution;
    Grids.PencilMarks.Fill(0);
    GameType = Game->Type;
    ElapsedTime = 0;
    BestTime = -1;
    BestName.clear();
    EnterPlaying();
    PaintBoard(false);
}

void TfrmMain::actExitExecute() { close(); }

}  // namespace gridlark
