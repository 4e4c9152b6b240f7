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

void TfrmMain::actCheckExecute() {
    if (Session.State() == Playing) Session.CountCheck();
    PaintBoard(true);
}

void TfrmMain::actAutoCheckExecute() {
    if (Session.AutoCheck() && (Session.State() == Playing || Session.State() == Paused)) Session.CountCheck();
    PaintBoard(AutoCheckActive() && Session.State() == Playing);
}

void TfrmMain::actHintExecute() {
    if (Session.State() == Playing) Session.CountHint();
    using TCell = std::pair<int, int>;
    const std::vector<int> Wrong = Grids().WrongCells();

    PaintBoard(AutoCheckActive());
    if (!Wrong.empty()) {
        // A wrong digit on the board is pointed at; nothing is revealed until it is gone.
        const int Cell = Wrong[static_cast<std::size_t>(Rng.Random(static_cast<int>(Wrong.size())))];
        DrawWrongDigitOverBoard(Cell % 9, Cell / 9);
        Dialogs.Message(TMsgIcon::Information, MsgText(Msg::HintWrongDigit));
        return;
    }

    TCandidateCube Cube;
    TLogicSolver Solver(Grids(), SubsetTables);
    Solver.FindHint(static_cast<TDifficulty>(SelectedDifficulty()), true, Cube);
    std::vector<TCell> Singles;
    for (int Row = 0; Row < 9; ++Row)
        for (int Col = 0; Col < 9; ++Col)
            if (Cube.CountAt(Col, Row) == 1 && Grids().Start.IsEmpty(Col, Row)) Singles.emplace_back(Col, Row);
    if (Singles.empty()) {
        Dialogs.Message(TMsgIcon::Information, MsgText(Msg::HintNone));
        return;
    }
    const TCell Cell = Singles[static_cast<std::size_t>(Rng.Random(static_cast<int>(Singles.size())))];
    const TBoardSnapshot Before(Grids());
    Grids().Current(Cell.first, Cell.second) = Grids().Solution(Cell.first, Cell.second);
    ClearMarksAround(Cell.first, Cell.second, Grids().Current(Cell.first, Cell.second));
    RecordStep(Before);
    if (Prefs.AutoClearMarks) PaintBoard(AutoCheckActive());  // without the marks it cleared
    DrawDigitOverBoard(Cell.first, Cell.second, Grids().Current(Cell.first, Cell.second), Prefs.HintNumbers);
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
