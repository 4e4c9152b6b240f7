// TfrmMain: the game states and the commands that move between them.
#include <QAction>
#include <QLabel>
#include <QTimer>
#include <QToolButton>

#include <optional>

#include "MainUnit.h"
#include "engine/LogicSolver.h"
#include "netplay/MultiPlayerSetupUnit.h"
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

/// The Play command's caption: what pressing it does.
constexpr const char* PlayCaption = QT_TRANSLATE_NOOP("gridlark::TfrmMain", "Play");
constexpr const char* PauseCaption = QT_TRANSLATE_NOOP("gridlark::TfrmMain", "Pause");

}  // namespace

QString TfrmMain::PlayButtonCaption(bool Pauses) {
    const TCaption& Caption = Pauses ? PlayButtonToPause : PlayButtonToStart;
    return tr(Caption.Source, Caption.Comment);
}

void TfrmMain::EnterDesigning() { EnterState(Designing); }
void TfrmMain::EnterPlaying() { EnterState(Playing); }
void TfrmMain::EnterPaused() { EnterState(Paused); }
void TfrmMain::EnterFinished() { EnterState(Finished); }

void TfrmMain::EnterState(TGameState NewState) {
    Session.Enter(NewState);
    ShowState();
}

void TfrmMain::BeginGame(const TGameStart& Start) {
    Session.Begin(Start);
    ShowState();
}

void TfrmMain::ShowState() {
    const TCommands Commands = Session.Commands();
    ShowCommands();
    actPlay->setText(tr(Commands.PlayPauses ? PauseCaption : PlayCaption));
    tbPlay->setText(PlayButtonCaption(Commands.PlayPauses));
    panPaused->setVisible(Commands.PausedPanel);
    if (Commands.PausedPanel) panPaused->raise();
    if (!Commands.ClockRuns) Timer1->stop();
    else if (!Timer1->isActive()) Timer1->start();
    mnuLevelItems[static_cast<std::size_t>(Session.Level())]->setChecked(true);
    UpdateStatusBar();
}

void TfrmMain::Beep() { Dialogs.Beep(); }

void TfrmMain::GameGivenUp() { RecordGame(WholeSeconds(Session.Clock()), true, false); }

void TfrmMain::ShowCommands() {
    if (!actUndo) return;  // the window is still being built
    const TCommands Commands = Session.Commands();
    const std::pair<QAction*, bool> Flags[] = {
        {actSolve, Commands.Solve},   {actCheck, Commands.Check},   {actHint, Commands.Hint},
        {actReset, Commands.Reset},   {actPlay, Commands.Play},     {actUndo, Commands.Undo},
        {actRedo, Commands.Redo},     {actRewind, Commands.Rewind}, {actFillMarks, Commands.FillMarks},
        {actExplainHint, Commands.ExplainHint}};
    for (const auto& [Action, Enabled] : Flags) Action->setEnabled(Enabled);
}

int TfrmMain::SelectedDifficulty() const { return Session.Level(); }

void TfrmMain::SelectDifficulty(int Level) {
    Session.SetLevel(Level);
    mnuLevelItems[static_cast<std::size_t>(Session.Level())]->setChecked(true);  // the group unchecks the rest
}

bool TfrmMain::NeedsConfirmation() const { return Session.NeedsConfirmation(); }

void TfrmMain::actNewGridExecute() {
    if (NeedsConfirmation() && Dialogs.Ask(TMsgIcon::Warning, MsgText(Msg::ConfirmNewDesign)) == TAnswer::No) return;
    TGridState Next = Grids();
    Next.ClearGrid(0);
    BeginGame({.State = Designing, .Grids = Next});
    PaintBoard(false);
}

void TfrmMain::GenerateGrid(TGridState& Into) {
    if (BatchInPrint) {
        TakeBatchPuzzle(Into);
        return;
    }
    TLogicSolver Solver(Into, SubsetTables);
    TGridGenerator Generator(Into, Solver, Rng, *this);
    Generator.GenerateGrid();
}

void TfrmMain::actGenerateGridExecute() {
    if (NeedsConfirmation() && Dialogs.Ask(TMsgIcon::Warning, MsgText(Msg::ConfirmNewGame)) == TAnswer::No) return;
    BeginGame({.State = Playing,
               .Make = [this](TGridState& Into) { GenerateGrid(Into); },
               .Type = SinglePlayer,
               .Clock = 0,
               .Record = NoRecord()});
    PaintBoard(false);
}

void TfrmMain::actSolveExecute() { Session.Solve(); }

void TfrmMain::actResetExecute() {
    if (Session.State() == Playing && Dialogs.Ask(TMsgIcon::Warning, MsgText(Msg::ConfirmReset)) == TAnswer::No) return;
    std::optional<TGridState> Next;
    if (Session.Type() == SinglePlayer) {
        Next = Grids();
        Next->Current = Next->Start;
    } else {
        Session.EraseOwnDigits();
    }
    BeginGame({.State = Playing, .Grids = Next, .Clock = 0, .KeepsNetworkGame = true});
    PaintBoard(false);
}

void TfrmMain::actPlayExecute() { PlayOrPause(false); }

void TfrmMain::PlayOrPause(bool FromDaily) {
    if (Session.PauseOrResume()) return;
    if (Session.State() == Designing) StartDesign(FromDaily);
}

void TfrmMain::StartDesign(bool FromDaily) {
    TGridState Next = Grids();
    TLogicSolver Solver(Next, SubsetTables);
    TDifficulty Level = NotRated;
    if (!Solver.Solve(NotRated, Level)) {  // NotRated as the limit allows every technique
        Dialogs.Message(TMsgIcon::Error, MsgText(Msg::DesignNotValid));
        EnterDesigning();
        return;
    }
    const QString Name = MsgText(DifficultyName(Level));
    if (FromDaily) ShowCategory(Name);
    else Dialogs.Message(TMsgIcon::Information, FormatMsg(Msg::DesignValid, {Name}));
    Next.Start = Next.Current;
    BeginGame({.State = Playing, .Grids = Next, .Type = SinglePlayer, .Clock = 0, .Record = NoRecord()});
    PaintBoard(false);
}


void TfrmMain::actMultiExecute() {
    if (Session.State() == Playing && Session.Type() != SinglePlayer) {
        if (Dialogs.Ask(TMsgIcon::Warning, MsgText(Msg::ConfirmLeaveMultiplayer)) != TAnswer::No) actNewGridExecute();
        return;
    }
    // A network game replaces the one in hand, as New game does.
    if (NeedsConfirmation() && Dialogs.Ask(TMsgIcon::Warning, MsgText(Msg::ConfirmNewGame)) == TAnswer::No) return;
    // Hosting generates into the grids. While the host waits for players the new grid stays out
    // of sight, the host's too, and the game in hand is held: no clock, an empty board, the
    // status saying what the window waits for. A set-up that ends without a game puts the game
    // in hand back as it was.
    TfrmMultiplayerSetup& Setup = MultiplayerSetup();  // the seat, before the game in hand is kept
    const TGameSession Before = Session;
    bool Generated = false;
    const auto MakeGrid = [this, &Generated](TGrid& Puzzle, TGrid& Solution) {
        Generated = true;
        TGridState Made = Grids();
        GenerateGrid(Made);
        Puzzle = Made.Current;
        Solution = Made.Solution;
        Made.Current.Clear();
        BeginGame({.State = Designing, .Grids = Made, .KeepsNetworkGame = true});
        PaintBoard(false);
        StatusPanels[3]->setText(MsgText(Msg::WaitingForPlayers));
    };
    const auto PutBack = [&] {
        if (!Generated) return;
        Session = Before;
        ShowState();
        PaintBoard(AutoCheckActive());
    };
    std::optional<TNetworkGame> Game;
    try {
        Game = Setup.RunSetup(MakeGrid);
    } catch (...) {
        PutBack();
        throw;
    }
    if (!Game) {
        PutBack();
        return;
    }
    TGridState Next = Grids();
    Next.Start = Game->Puzzle;
    Next.Current = Game->Puzzle;
    Next.Solution = Game->Solution;
    Next.Backup = Game->Solution;
    Next.PencilMarks.Fill(0);
    BeginGame({.State = Playing, .Grids = Next, .Type = Game->Type, .Clock = 0, .Record = NoRecord(),
               .KeepsNetworkGame = true});
    PaintBoard(false);
}

void TfrmMain::actExitExecute() { close(); }

}  // namespace gridlark
