// TfrmMain: the Print command. The dialog, the page layouts and the drawing live in the print
// module; the window supplies its grids, its level and its generator.
#include <QCheckBox>
#include <QLabel>
#include <QPrinter>
#include <QScopeGuard>
#include <QSpinBox>

#include <optional>

#include "MainUnit.h"
#include "engine/PuzzleBatch.h"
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
    // start leaves it as it was. The puzzles are made ahead on every core, each from a seed drawn
    // from the window's random source in order as the document begins, on grids of the batch's
    // own; GenerateGrid hands them out in order meanwhile. The window shows Designing all along,
    // and the status what the batch last did.
    TGridState Batch;
    std::optional<TPuzzleBatch> Puzzles;
    Hooks.Started = [this, &Progress, &Batch, &Puzzles, Count = GridsPerPage * NumPages] {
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
    // However the batch ends, the workers stop once their puzzles are made, and the last puzzle
    // stays in Start and Solution of the design the window holds: an empty one after a whole
    // batch, with that puzzle's givens after a failure.
    const auto EndBatch = [this, &Batch, &Puzzles](bool Whole) {
        if (Puzzles) {
            if (Whole) Batch.ClearGrid(0);
            Session.Begin({.State = Designing, .Grids = Batch, .KeepsNetworkGame = true});
        }
        BatchInPrint = nullptr;
        Puzzles.reset();
    };
    int Printed = 0;
    try {
        Printed = TPuzzlePrinter(Printer()).PrintGeneratedGrids(GridsPerPage, NumPages,
                                                                LevelName(SelectedDifficulty()), NextPuzzle, Hooks);
    } catch (...) {
        EndBatch(false);
        throw;
    }
    EndBatch(true);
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
