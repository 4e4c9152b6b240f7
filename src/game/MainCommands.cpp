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
    const TCommands Commands = Session.Commands();
    ShowCommands();
    actPlay->setText(tr(Commands.PlayPauses ? PauseCaption : PlayCaption));
    tbPlay->setText(PlayButtonCaption(Commands.PlayPauses));
    panPaused->setVisible(Commands.PausedPanel);
    if (Commands.PausedPanel) panPaused->raise();
    if (!Commands.ClockRuns) Timer1->stop();
    else if (!Timer1->isActive()) Timer1->start();
    UpdateStatusBar();
}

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
    MultiplayerSetup().StopMultiplayerGame();
    Grids().ClearGrid(0);
    EnterDesigning();
    PaintBoard(false);
}

void TfrmMain::GenerateGrid() {
    TLogicSolver Solver(Grids(), SubsetTables);
    TGridGenerator Generator(Grids(), Solver, Rng, *this);
    Generator.GenerateGrid();
}

void TfrmMain::actGenerateGridExecute() {
    if (NeedsConfirmation() && Dialogs.Ask(TMsgIcon::Warning, MsgText(Msg::ConfirmNewGame)) == TAnswer::No) return;
    MultiplayerSetup().StopMultiplayerGame();
    // Set before the generator runs, so a tick handled while it works sees a game in play.
    Session.SetStateOnly(Playing);
    Session.SetType(SinglePlayer);
    GenerateGrid();
    PaintBoard(false);
    Session.SetClock(0);
    Session.SetBestTime(-1);
    Session.SetBestName(QString());
    EnterPlaying();
}

void TfrmMain::actSolveExecute() {
    const bool GivingUp = Session.State() == Playing;
    EnterFinished();
    TGridState::CopyGrid(Grids().Solution, Grids().Current);
    PaintBoard(false);
    if (GivingUp) RecordGame(WholeSeconds(Session.Clock()), true, false);
}

void TfrmMain::actResetExecute() {
    if (Session.State() == Playing && Dialogs.Ask(TMsgIcon::Warning, MsgText(Msg::ConfirmReset)) == TAnswer::No) return;
    if (Session.Type() == SinglePlayer) TGridState::CopyGrid(Grids().Start, Grids().Current);
    else Session.EraseOwnDigits();
    Session.SetClock(0);
    EnterPlaying();
    PaintBoard(false);
}

void TfrmMain::actPlayExecute() { PlayOrPause(false); }

void TfrmMain::PlayOrPause(bool FromDaily) {
    switch (Session.State()) {
        case Playing:
            TGridState::CopyGrid(Grids().Current, Grids().Backup);
            EnterPaused();
            break;
        case Paused:
            EnterPlaying();
            TGridState::CopyGrid(Grids().Backup, Grids().Current);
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
    TLogicSolver Solver(Grids(), SubsetTables);
    TDifficulty Level = NotRated;
    if (!Solver.Solve(NotRated, Level)) {  // NotRated as the limit allows every technique
        Dialogs.Message(TMsgIcon::Error, MsgText(Msg::DesignNotValid));
        EnterDesigning();
        return;
    }
    const QString Name = MsgText(DifficultyName(Level));
    if (FromDaily) ShowCategory(Name);
    else Dialogs.Message(TMsgIcon::Information, FormatMsg(Msg::DesignValid, {Name}));
    TGridState::CopyGrid(Grids().Current, Grids().Start);
    Session.SetType(SinglePlayer);
    EnterPlaying();
    PaintBoard(false);
    Session.SetClock(0);
    Session.SetBestTime(-1);
    Session.SetBestName(QString());
}

void TfrmMain::ScrambleBoard() {
    const int Col = Rng.Random(9);
    const int Row = Rng.Random(9);
    const int Digit = Rng.Random(9);
    Grids().Current(Col, Row) = static_cast<std::int8_t>(Digit);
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
    const TGridState Before = Grids();
    const TGameState StateBefore = Session.State();
    const bool HintBefore = Session.Commands().Hint;
    bool Generated = false;
    const auto MakeGrid = [this, &Generated](TGrid& Puzzle, TGrid& Solution) {
        Generated = true;
        GenerateGrid();
        Puzzle = Grids().Current;
        Solution = Grids().Solution;
        Grids().Current.Clear();
        EnterDesigning();
        PaintBoard(false);
        StatusPanels[3]->setText(MsgText(Msg::WaitingForPlayers));
    };
    const auto PutBack = [&] {
        if (!Generated) return;
        Grids() = Before;
        EnterState(StateBefore);
        Session.SetHintEnabled(HintBefore);
        ShowCommands();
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
    Grids().Start = Game->Puzzle;
    Grids().Current = Game->Puzzle;
    Grids().Solution = Game->Solution;
    Grids().Backup = Game->Solution;
    Grids().PencilMarks.Fill(0);
    Session.SetType(Game->Type);
    Session.SetClock(0);
    Session.SetBestTime(-1);
    Session.SetBestName(QString());
    EnterPlaying();
    PaintBoard(false);
}

void TfrmMain::actExitExecute() { close(); }

}  // namespace gridlark
