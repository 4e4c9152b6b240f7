// TfrmMain: the Print command. The dialog, the page layouts and the drawing live in the print
// module; the window supplies its grids, its level and its generator.
#include <QLabel>
#include <QPrinter>
#include <QSpinBox>
#include <QCheckBox>
#include <QScopeGuard>

#include <optional>

#include "MainUnit.h"
#include "engine/PuzzleBatch.h"
#include "netplay/MultiPlayerSetupUnit.h"
#include "print/BatchProgress.h"
#include "print/PrintTarget.h"
#include "print/PrintUnit.h"
#include "print/PuzzlePrinter.h"
#include "resources/MessageFormat.h"
#include "resources/Messages.h"
#include "ui/Dialogs.h"

namespace gridlark {

namespace {

QString LevelName(int Level) { return MsgText(DifficultyName(static_cast<TDifficulty>(Level))); }

}  // namespace

void TfrmMain::actPrintExecute() {
    if (!PrintDialog().Execute(Session.State() == Playing, NeedsConfirmation())) return;
    const TPrintTarget Target(Printer(), Dialogs);
    if (!Target.Ready()) return;
    if (PrintDialog().cbPrintCurrent->isChecked()) {
        PrintCurrentGame();
        return;
    }
    PrintGeneratedGrids(PrintDialog().edtGridsPerPage->value(), PrintDialog().edtNumPages->value());
}

void TfrmMain::PrintCurrentGame() {
    TPuzzlePrinter(Printer()).PrintCurrentGame(Grids().Current, LevelName(SelectedDifficulty()));
}

void TfrmMain::PrintGeneratedGrids(int GridsPerPage, int NumPages) {
    // Modal while it is shown: the window takes no command until the batch is over, so the level
    // and the board stay the batch's.
    TBatchProgress Progress(GridsPerPage, NumPages, this);
    TPuzzlePrinter::TBatchHooks Hooks;
    // The game in progress is discarded once the document has begun, so a printer that cannot
    // start leaves it as it was.
    // The puzzles are made on grids of the batch's own. The last one stays in Start and Solution
    // of the empty design the window holds afterwards; after a failure, with its givens on the
    // board. The window shows Designing all along, and the status what the batch last did.
    // The puzzles are made ahead on every core, each from a seed drawn from the window's random
    // source in order as the document begins; GenerateGrid hands them out in order meanwhile.
    TGridState Batch;
    bool Begun = false;
    std::optional<TPuzzleBatch> Puzzles;
    const auto StopBatch = [this, &Puzzles] {
        BatchInPrint = nullptr;
        Puzzles.reset();  // after a cancel or a failure the workers stop once their puzzles are made
    };
    const auto StopOnFailure = qScopeGuard(StopBatch);
    Hooks.Started = [this, &Progress, &Batch, &Begun, &Puzzles, Count = GridsPerPage * NumPages] {
        Begun = true;
        Batch = Grids();
        Batch.ClearGrid(0);
        BeginGame({.State = Designing, .Grids = Batch});
        PaintBoard(false);
        BatchInPrint = &Puzzles.emplace(SelectedDifficulty(), Count, Rng);
        Progress.Start();
    };
    Hooks.PageStarting = [&Progress](int P) { return Progress.PageStarting(P); };
    const auto NextPuzzle = [this, &Progress, &Batch]() -> const TGridState& {
        GenerateGrid(Batch);
        StatusPanels[3]->setText(MsgText(Msg::PrintingStatus));
        Progress.PuzzleMade();
        return Batch;
    };
    const auto KeepLastPuzzle = [this, &Batch, &Begun] {
        if (Begun) Session.Begin({.State = Designing, .Grids = Batch, .KeepsNetworkGame = true});
    };
    int Printed = 0;
    try {
        Printed = TPuzzlePrinter(Printer()).PrintGeneratedGrids(GridsPerPage, NumPages,
                                                                LevelName(SelectedDifficulty()), NextPuzzle, Hooks);
    } catch (...) {
        KeepLastPuzzle();
        throw;
    }
    Batch.ClearGrid(0);
    KeepLastPuzzle();
    StopBatch();
    Progress.hide();
    if (Printed < NumPages)
        Dialogs.Message(TMsgIcon::Information,
                        FormatMsg(Msg::BatchCancelled, {QString::number(NumPages), QString::number(Printed)}));
}

void TfrmMain::TakeBatchPuzzle(TGridState& Into) {
    ShowGenerating();
    SetBusyCursor();
    const auto End = qScopeGuard([this] { EndGenerating(); });
    Into = BatchInPrint->Take();
}

}  // namespace gridlark
