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
    for (const TCellChange& Change : Session.RecordStep(Before)) AnnounceCell(Change.Col, Change.Row);
    ShowCommands();
}

void TfrmMain::actUndoExecute() { Session.UndoStep(); }

void TfrmMain::actRedoExecute() { Session.RedoStep(); }

void TfrmMain::actRewindExecute() {
    if (!Session.Commands().Rewind) {
        ShowCommands();
        return;
    }
    const bool Rewound = Session.RewindToFirstMistake();
    // Wrong digits the history does not hold (a game saved without one, a board written by
    // hand, the oldest steps of a long game left out of its file) cannot be taken back: they
    // are shown as a check shows them.
    const std::size_t Unreached = Grids().WrongCells().size();
    if (Unreached > 0) {
        PaintBoard(true);
        Dialogs.Message(TMsgIcon::Information, FormatMsg(Msg::WrongBeforeHistory, {QString::number(Unreached)}));
    } else if (!Rewound) {
        Dialogs.Message(TMsgIcon::Information, MsgText(Msg::NoMistake));
    }
}


}  // namespace gridlark
