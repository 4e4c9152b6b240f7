// TfrmMain: the Hint, Check and Auto check commands.
#include <QAction>
#include <QPainter>

#include <utility>
#include <vector>

#include "MainUnit.h"
#include "engine/LogicSolver.h"
#include "resources/MessageFormat.h"
#include "resources/Messages.h"
#include "ui/Dialogs.h"

namespace gridlark {

bool TfrmMain::AutoCheckActive() const { return Session.AutoCheckActive(); }

void TfrmMain::actCheckExecute() { Session.Check(); }

void TfrmMain::actAutoCheckExecute() { Session.ChangeAutoCheck(Session.AutoCheck()); }

void TfrmMain::actHintExecute() {
    if (Session.State() == Playing) Session.CountHint();
    const std::optional<int> Wrong = Session.WrongDigitToShow();
    PaintBoard(AutoCheckActive());
    if (Wrong) {
        // A wrong digit on the board is pointed at; nothing is revealed until it is gone.
        DrawWrongDigitOverBoard(*Wrong % 9, *Wrong / 9);
        Dialogs.Message(TMsgIcon::Information, MsgText(Msg::HintWrongDigit));
        return;
    }
    const std::optional<int> Cell = Session.HintCell(SubsetTables);
    if (!Cell) {
        Dialogs.Message(TMsgIcon::Information, MsgText(Msg::HintNone));
        return;
    }
    const int Col = *Cell % 9, Row = *Cell / 9;
    Session.RevealDigit(Col, Row);
    if (Prefs.AutoClearMarks) PaintBoard(AutoCheckActive());  // without the marks it cleared
    DrawDigitOverBoard(Col, Row, Grids().Current(Col, Row), Prefs.HintNumbers);
    UpdateStatusBar();
    UpdateHintEnabled();
    Dialogs.Message(TMsgIcon::Information, MsgText(Msg::HintRevealed));
    // The revealed digit may be the last one, as a placed digit may.
    CheckCompletion();
}

void TfrmMain::DrawDigitOverBoard(int Col, int Row, int Digit, TColor Color) {
    {
        QPainter Painter(&BoardPicture);
        TBoardPainter(Painter, BoardGeometry(), Prefs).DrawDigit(Col, Row, Digit, ColorToQColor(Color));
    }
    ShowPicture();
}

void TfrmMain::DrawWrongDigitOverBoard(int Col, int Row) {
    {
        QPainter Painter(&BoardPicture);
        TBoardPainter(Painter, BoardGeometry(), Prefs).DrawWrongDigit(Col, Row, Grids().Current(Col, Row));
    }
    WrongShown.set(static_cast<std::size_t>(Row * 9 + Col));
    ShowPicture();
}


}  // namespace gridlark
