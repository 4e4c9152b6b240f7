/*
 * Shows a modal progress window for a print batch, with a page label, a progress bar that spans
 * every puzzle of the batch, and a Cancel button. Start shows it without blocking. The printing
 * loop then calls PageStarting before each page and PuzzleMade after each puzzle, and both pump
 * the event queue, so Cancel, Escape and the close button are handled between puzzles. These only
 * set CancelRequested, which PageStarting reports as false at the next page.
 */
#include "BatchProgress.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "resources/MessageFormat.h"
#include "resources/Messages.h"
#include "ui/DialogPlacement.h"

namespace gridlark {

TBatchProgress::TBatchProgress(int GridsPerPage, int NumPages, QWidget* Parent)
    : QDialog(Parent), NumPages(NumPages) {
    setWindowTitle(MsgText(Msg::BatchProgressTitle));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setModal(true);
    lblPage = new QLabel(FormatMsg(Msg::BatchProgressPage, {QStringLiteral("1"), QString::number(NumPages)}), this);
    // Leaves room for later, longer texts: a first text 100 units wide gives a minimum width of
    // 150.
    lblPage->setMinimumWidth(lblPage->fontMetrics().horizontalAdvance(lblPage->text()) * 3 / 2);
    pbPuzzles = new QProgressBar(this);
    pbPuzzles->setRange(0, GridsPerPage * NumPages);
    pbPuzzles->setValue(0);
    btnCancel = new QPushButton(MsgText(Msg::BatchProgressCancel), this);
    connect(btnCancel, &QPushButton::clicked, this, &TBatchProgress::CancelClick);

    auto* Buttons = new QHBoxLayout;
    Buttons->addStretch();
    Buttons->addWidget(btnCancel);
    auto* Layout = new QVBoxLayout(this);
    Layout->addWidget(lblPage);
    Layout->addWidget(pbPuzzles);
    Layout->addLayout(Buttons);
    Layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TBatchProgress::Start() {
    adjustSize();
    CentreOverMain(*this);
    show();
    btnCancel->setFocus();
    // Lets the window paint before the batch's work starts.
    QCoreApplication::processEvents();
}

bool TBatchProgress::PageStarting(int P) {
    if (CancelRequested) return false;
    lblPage->setText(FormatMsg(Msg::BatchProgressPage, {QString::number(P), QString::number(NumPages)}));
    QCoreApplication::processEvents();
    return true;
}

void TBatchProgress::PuzzleMade() {
    pbPuzzles->setValue(pbPuzzles->value() + 1);
    QCoreApplication::processEvents();
}

// Escape and the close button go to CancelClick instead of closing, so the window stays until the
// batch ends.
void TBatchProgress::reject() { CancelClick(); }

void TBatchProgress::CancelClick() {
    CancelRequested = true;
    // A second press can do nothing more; the flag is never reset, so one object serves one batch.
    btnCancel->setEnabled(false);
    lblPage->setText(MsgText(Msg::BatchProgressStopping));
}

}  // namespace gridlark
