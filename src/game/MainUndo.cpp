// TfrmMain: undo and redo of the board. Every entry, pencil mark and revealed digit is recorded
// as one step; the history lives as long as the grid in hand and is cleared by every command
// that brings another grid.
#include <QAction>

#include <utility>

#include "MainUnit.h"
#include "resources/MessageFormat.h"
#include "resources/Messages.h"
#include "ui/Dialogs.h"

namespace gridlark {

void TfrmMain::RecordStep(const TBoardSnapshot& Before) {
    TMoveStep Step = Before.StepTo(Grids);
    for (const TCellChange& Change : Step.Changes) AnnounceCell(Change.Col, Change.Row);
    MoveHistory.Record(std::move(Step));
    UpdateUndoEnabled();
}

void TfrmMain::UpdateUndoEnabled() {
    if (!actUndo) return;  // the window is still being built
    const bool Editable = (State == Playing || State == Designing) && GameType == SinglePlayer;
    actUndo->setEnabled(Editable && MoveHistory.CanUndo());
    actRedo->setEnabled(Editable && MoveHistory.CanRedo());
    actRewind->setEnabled(State == Playing && GameType == SinglePlayer);
    actFillMarks->setEnabled(State == Playing);
    actExplainHint->setEnabled(State == Playing && GameType == SinglePlayer && Grids.FilledCount() != 81);
}

void TfrmMain::actUndoExecute() {
    UpdateUndoEnabled();
    if (!actUndo->isEnabled()) return;
    MoveHistory.Undo(Grids);
    AfterHistoryMove(false);
}

void TfrmMain::actRedoExecute() {
    UpdateUndoEnabled();
    if (!actRedo->isEnabled()) return;
    MoveHistory.Redo(Grids);
    AfterHistoryMove(true);
}

void TfrmMain::actRewindExecute() {
    UpdateUndoEnabled();
    if (!actRewind->isEnabled()) return;
    ++ChecksUsed;  // it judges the board against the solution, as a check does
    const std::optional<std::size_t> Mistake = MoveHistory.FirstMistake(Grids.Solution);
    if (Mistake) {
        while (MoveHistory.DoneCount() > *Mistake) MoveHistory.Undo(Grids);
        UpdateUndoEnabled();
        AfterHistoryMove(false);
    }
    // Wrong digits the history does not hold (a game saved without one, a board written by
    // hand, the oldest steps of a long game left out of its file) cannot be taken back: they
    // are shown as a check shows them.
    const std::size_t Unreached = Grids.WrongCells().size();
    if (Unreached > 0) {
        PaintBoard(true);
        Dialogs.Message(TMsgIcon::Information, FormatMsg(Msg::WrongBeforeHistory, {QString::number(Unreached)}));
    } else if (!Mistake) {
        Dialogs.Message(TMsgIcon::Information, MsgText(Msg::NoMistake));
    }
}

void TfrmMain::AfterHistoryMove(bool Completes) {
    if (State == Designing) {
        PaintBoard(false);
        return;
    }
    PaintBoard(AutoCheckActive());
    if (Completes) CheckCompletion();
    UpdateHintEnabled();
}

}  // namespace gridlark
