// TfrmMain: the Print command. The dialog, the page layouts and the drawing live in the print
// module; the window supplies its grids, its level and its generator.
#include <QLabel>
#include <QPrinter>
#include <QSpinBox>
#include <QCheckBox>

#include "MainUnit.h"
#include "MessageFormat.h"
#include "netplay/MultiPlayerSetupUnit.h"
#include "print/PrintTarget.h"
#include "print/PrintUnit.h"
#include "print/PuzzlePrinter.h"
#include "resources/Messages.h"

namespace gridlark {

namespace {

QString LevelName(int Level) { return QString::fromUtf8(DifficultyName(static_cast<TDifficulty>(Level))); }

}  // namespace

void TfrmMain::actPrintExecute() {
    if (!PrintDialog().Execute(State == Playing)) return;
    const TPrintTarget Target(Printer(), Dialogs);
    if (!Target.Ready()) return;
    if (PrintDialog().cbPrintCurrent->isChecked()) {
        PrintCurrentGame();
        return;
    }
    PrintGeneratedGrids(PrintDialog().edtGridsPerPage->value(), PrintDialog().edtNumPages->value());
    Grids.ClearGrid(0);
}

void TfrmMain::PrintCurrentGame() {
    TPuzzlePrinter(Printer()).PrintCurrentGame(Grids.Current, LevelName(SelectedDifficulty()));
}

void TfrmMain::PrintGeneratedGrids(int GridsPerPage, int NumPages) {
    // The game in progress is discarded once the document has begun, so a printer that cannot
    // start leaves it as it was.
    const auto DiscardGame = [this] {
        MultiplayerSetup().StopMultiplayerGame();
        Grids.ClearGrid(0);
        EnterDesigning();
        PaintBoard(false);
    };
    const auto NextPuzzle = [this]() -> const TGridState& {
        GenerateGrid();
        StatusPanels[3]->setText(MsgText(Msg::PrintingStatus));
        return Grids;
    };
    TPuzzlePrinter(Printer()).PrintGeneratedGrids(GridsPerPage, NumPages, LevelName(SelectedDifficulty()), NextPuzzle,
                                                 DiscardGame);
}

}  // namespace gridlark
