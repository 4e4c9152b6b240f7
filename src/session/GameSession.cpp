#include "session/GameSession.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace gridlark {

namespace {

/// The clock stops counting here rather than run past the 32-bit whole seconds it is shown and
/// scored in.
constexpr double ClockLimit = 2147483647.0;

/// What entering a state switches.
struct TStateEntry {
    bool Solve, Check, Hint, Reset, Play;
    bool PlayPauses, PausedPanel, ClockRuns;
};

constexpr TStateEntry StateEntries[] = {
    /* Designing */ {false, false, false, false, true, false, false, false},
    /* Playing   */ {true, true, true, true, true, true, false, true},
    /* Paused    */ {false, false, false, false, true, false, true, true},
    /* Finished  */ {false, false, false, true, false, false, false, false},
};

}  // namespace

int WholeSeconds(double Seconds) { return static_cast<int>(std::trunc(std::clamp(Seconds, 0.0, ClockLimit))); }

TGameSession::TGameSession() { GridsInHand.ClearGrid(0); }

void TGameSession::Tick(double Seconds) {
    if (GameState == Playing) ElapsedTime = std::min(ElapsedTime + Seconds, ClockLimit);
}

void TGameSession::SetLevel(int Level) {
    const int Low = Level & 0x7F;
    Difficulty = Low >= Easy && Low <= VeryHard ? Low : VeryEasy;
}

void TGameSession::Begin(const TGameStart& Start) {
    if (!Start.KeepsNetworkGame) StopNetworkGame();
    if (Start.Type) GameType = *Start.Type;
    if (Start.Make) {
        GameState = Start.State;
        TGridState Made = Start.Grids ? *Start.Grids : GridsInHand;
        Start.Make(Made);
        GridsInHand = std::move(Made);
    } else if (Start.Grids) {
        GridsInHand = *Start.Grids;
    }
    if (Start.Clock) ElapsedTime = *Start.Clock;
    if (Start.Record) SetRecord(Start.Record->first, Start.Record->second);
    if (Start.Level) SetLevel(*Start.Level);
    Switch(Start.State, true);  // a start is never a pause's end
    if (Start.Helps) SetHelpCounts(Start.Helps->first, std::max(Checks, Start.Helps->second));
    if (Start.History) Steps = *Start.History;
}

void TGameSession::Enter(TGameState NewState) {
    Switch(NewState, NewState != Paused && !(NewState == Playing && GameState == Paused));
}

void TGameSession::Switch(TGameState NewState, bool Fresh) {
    if (Fresh) Steps.Clear();
    if (Fresh && NewState == Playing) {
        Hints = 0;
        Checks = AutoChecking ? 1 : 0;
    }
    GameState = Entered = NewState;
    HintEnabled = StateEntries[NewState].Hint;
}

bool TGameSession::NeedsConfirmation() const {
    return GameState != Finished && (GameState != Designing || GridsInHand.FilledCount() != 0);
}

TCommands TGameSession::Commands() const {
    TCommands Commands;
    const TStateEntry& Flags = StateEntries[Entered];
    Commands.Solve = Flags.Solve;
    Commands.Check = Flags.Check;
    Commands.Hint = HintEnabled;
    Commands.Reset = Flags.Reset;
    Commands.Play = Flags.Play;
    const bool Editable = (GameState == Playing || GameState == Designing) && GameType == SinglePlayer;
    Commands.Undo = Editable && Steps.CanUndo();
    Commands.Redo = Editable && Steps.CanRedo();
    Commands.Rewind = GameState == Playing && GameType == SinglePlayer;
    Commands.FillMarks = GameState == Playing;
    Commands.ExplainHint = GameState == Playing && GameType == SinglePlayer && GridsInHand.FilledCount() != 81;
    const TStateEntry& Entry = StateEntries[GameState];
    Commands.PlayPauses = Entry.PlayPauses;
    Commands.PausedPanel = Entry.PausedPanel;
    Commands.ClockRuns = Entry.ClockRuns;
    return Commands;
}

std::vector<TCellChange> TGameSession::RecordStep(const TBoardSnapshot& Before) {
    TMoveStep Step = Before.StepTo(GridsInHand);
    std::vector<TCellChange> Changes = Step.Changes;
    Steps.Record(std::move(Step));
    return Changes;
}

bool TGameSession::Undo() {
    if (!Commands().Undo) return false;
    Steps.Undo(GridsInHand);
    return true;
}

bool TGameSession::Redo() {
    if (!Commands().Redo) return false;
    Steps.Redo(GridsInHand);
    return true;
}

bool TGameSession::RewindToFirstMistake() {
    if (!Commands().Rewind) return false;
    ++Checks;  // it judges the board against the solution, as a check does
    const std::optional<std::size_t> Mistake = Steps.FirstMistake(GridsInHand.Solution);
    if (!Mistake) return false;
    while (Steps.DoneCount() > *Mistake) Steps.Undo(GridsInHand);
    AfterHistoryMove(false);
    return true;
}

TGameStart GameStartFromSaved(const TSavedGame& Saved, const QString& StartText, const TGridState& InHand) {
    const std::string Start = StartText.toStdString();
    TGridState Next = InHand;
    StringToGrid(Start, Next.Start);
    StringToGrid(Start, Next.Current);
    if (Saved.SolvedGrid.isEmpty()) return {.State = Designing, .Grids = Next};

    TGameStart Game{.State = Playing, .Type = SinglePlayer, .Level = Saved.Difficulty};
    std::string Current = Saved.CurrentGrid.isEmpty() ? Start : Saved.CurrentGrid.toStdString();
    const std::string Solution = ScrambleGridString(Start, Saved.SolvedGrid.toStdString());
    if (Saved.InPlay) {
        Next.StringToScratch(Saved.ScratchData.toStdString());
        Game.Clock = Saved.Timer;
    } else {
        // A game saved out of play starts again from its givens; the pencil marks stay.
        Current = Start;
        Game.Clock = 0;
    }
    Next.StringsToGrids(Start, Current, Solution);
    if (Saved.InPlay) {
        // A game in play goes on with the helps it had asked for (auto-check on counts as every
        // start of play counts it, unless the game had counted checks already), and with its
        // history when it fits the board it came with; one that does not is dropped.
        Game.Helps = std::pair{Saved.Hints, Saved.Checks};
        if (!Saved.History.isEmpty()) Game.History = TMoveHistory::FromText(Saved.History.toStdString(), Next);
    }
    Game.Grids = std::move(Next);
    return Game;
}

TSavedGame TGameSession::ToSavedGame(TSaveKind Kind) const {
    TSavedGame Game;
    Game.InPlay = GameState == Playing;
    Game.Timer = ElapsedTime;
    Game.BestTime = Best;
    Game.BestName = BestHolder;
    Game.Difficulty = Difficulty;
    const TGrid& Givens = Kind == GridDesign && GameState == Designing ? GridsInHand.Current : GridsInHand.Start;
    Game.StartGrid = QString::fromStdString(GridToString(Givens));
    if (Kind == GridDesign) return Game;
    Game.CurrentGrid = QString::fromStdString(GridToString(GridsInHand.Current));
    Game.SolvedGrid = QString::fromStdString(
        ScrambleGridString(GridToString(GridsInHand.Start), SolutionToString(GridsInHand.Solution)));
    Game.ScratchData = QString::fromStdString(GridsInHand.ScratchToString());
    // The undo history goes with a game in play, without the marks when they stay behind.
    if (Game.InPlay) {
        Game.Hints = Hints;
        Game.Checks = Checks;
        const TMoveHistory Saved = Kind == GameWithScratch ? Steps : Steps.WithoutMarks();
        if (Saved.CanUndo() || Saved.CanRedo())
            Game.History = QString::fromStdString(Saved.Trimmed(MaxSavedHistory).ToText());
    }
    return Game;
}

}  // namespace gridlark
