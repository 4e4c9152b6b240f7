/*
 * Builds the print settings dialog and a spin box variant for its two counts. Execute presets the
 * check box from PlayingNow, syncs the counts' enabled state through cbPrintCurrentClick and runs
 * the dialog modally. Ok goes through btnOkClick, which may ask before accepting. Setup runs the
 * platform print dialog directly on the shared printer, so its choices stay after this dialog
 * closes. The caller reads the check box and the counts once Execute returns true.
 */
#include "PrintUnit.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

#include "resources/MessageFormat.h"
#include "resources/Messages.h"
#include "ui/DialogPlacement.h"
#include "ui/Dialogs.h"

namespace gridlark {

namespace {

/// A spin box that accepts any whole number while it is typed and clamps it into its range when
/// the typing ends, so the count it hands on is always within the range.
class TCountEdit final : public QSpinBox {
public:
    using QSpinBox::QSpinBox;

protected:
    // Text the base validator rejects but that parses as an integer, such as 150 in a 1..99 box or
    // -5, becomes Intermediate instead, so typing can go on and fixup clamps it afterwards.
    QValidator::State validate(QString& Text, int& Pos) const override {
        const QValidator::State State = QSpinBox::validate(Text, Pos);
        if (State != QValidator::Invalid) return State;
        bool Number = false;
        Text.trimmed().toLongLong(&Number);
        return Number ? QValidator::Intermediate : State;
    }
    void fixup(QString& Text) const override {
        bool Number = false;
        const qlonglong Typed = Text.trimmed().toLongLong(&Number);
        // Clamps in 64 bits, so any parsed number maps to an end of the range: 150 becomes 99 and
        // -5 becomes 1.
        if (Number) Text = QString::number(std::clamp<qlonglong>(Typed, minimum(), maximum()));
        else QSpinBox::fixup(Text);
    }
};

QSpinBox* CountEdit(int Min, int Max, int Initial, QWidget* Parent) {
    auto* Edit = new TCountEdit(Parent);
    Edit->setRange(Min, Max);
    Edit->setValue(Initial);
    // Text that is still out of range when editing ends falls back to the nearest valid value.
    Edit->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    return Edit;
}

}  // namespace

TfrmPrint::TfrmPrint(TDialogs& Dialogs, QPrinter& Printer, QWidget* Parent)
    : QDialog(Parent), Dialogs(Dialogs), Printer(Printer) {
    setWindowTitle(tr("印刷設定"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    BuildControls();
    connect(cbPrintCurrent, &QCheckBox::clicked, this, &TfrmPrint::cbPrintCurrentClick);
    connect(btnOk, &QPushButton::clicked, this, &TfrmPrint::btnOkClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnPrintSetup, &QPushButton::clicked, this, &TfrmPrint::btnPrintSetupClick);
}

void TfrmPrint::BuildControls() {
    gbPrintSettings = new QGroupBox(tr("設定"), this);
    cbPrintCurrent = new QCheckBox(tr("ゲームの過程を印刷"), gbPrintSettings);
    lblGridsPerPage = new QLabel(tr("1ページ毎のグリッド数"), gbPrintSettings);
    edtGridsPerPage = CountEdit(1, 9, 9, gbPrintSettings);
    lblNumPages = new QLabel(tr("ページ数"), gbPrintSettings);
    edtNumPages = CountEdit(1, 99, 1, gbPrintSettings);
    lblGridsPerPage->setBuddy(edtGridsPerPage);
    lblNumPages->setBuddy(edtNumPages);

    auto* Settings = new QGridLayout(gbPrintSettings);
    Settings->addWidget(cbPrintCurrent, 0, 0, 1, 2);
    Settings->addWidget(lblGridsPerPage, 1, 0);
    Settings->addWidget(edtGridsPerPage, 1, 1);
    Settings->addWidget(lblNumPages, 2, 0);
    Settings->addWidget(edtNumPages, 2, 1);

    btnOk = new QPushButton(tr("Ok"), this);
    btnOk->setDefault(true);
    btnCancel = new QPushButton(tr("Cancel"), this);
    btnPrintSetup = new QPushButton(tr("Setup"), this);
    auto* Buttons = new QHBoxLayout;
    Buttons->addWidget(btnPrintSetup);
    Buttons->addStretch();
    Buttons->addWidget(btnOk);
    Buttons->addWidget(btnCancel);

    auto* Layout = new QVBoxLayout(this);
    Layout->addWidget(gbPrintSettings);
    Layout->addLayout(Buttons);
    Layout->setSizeConstraint(QLayout::SetFixedSize);  // a dialog border: no resizing
}

bool TfrmPrint::Execute(bool PlayingNow, bool WouldLoseWork) {
    LosesWork = WouldLoseWork;
    adjustSize();
    CentreOverMain(*this);
    cbPrintCurrent->setEnabled(PlayingNow);
    cbPrintCurrent->setChecked(PlayingNow);
    // Called directly because setChecked emits no clicked signal, so the counts would otherwise
    // keep their previous enabled state.
    cbPrintCurrentClick();
    btnOk->setFocus();
    // Blocks until Ok accepts, or until Cancel, Escape or the close button rejects.
    return exec() == QDialog::Accepted;
}

void TfrmPrint::cbPrintCurrentClick() {
    const bool Counts = !cbPrintCurrent->isChecked();
    // The casts give the initializer list a single element type.
    for (QWidget* Control : {static_cast<QWidget*>(lblGridsPerPage), static_cast<QWidget*>(edtGridsPerPage),
                             static_cast<QWidget*>(lblNumPages), static_cast<QWidget*>(edtNumPages)})
        Control->setEnabled(Counts);
}

void TfrmPrint::btnOkClick() {
    // Only a batch (box unchecked) discards work, so only then does Ok warn; answering No returns
    // without closing.
    if (!cbPrintCurrent->isChecked() && LosesWork &&
        Dialogs.Ask(TMsgIcon::Warning, MsgText(Msg::PrintConfirmReplaceGame)) == TAnswer::No)
        return;
    accept();
}

void TfrmPrint::btnPrintSetupClick() {
    // Changes are written straight to Printer whether or not this dialog then closes with Ok; the
    // result of exec is ignored.
    QPrintDialog PrintDialog1(&Printer, this);
    PrintDialog1.exec();
}

}  // namespace gridlark
