// TfrmPrint: the print settings dialog. It chooses between printing the game in progress and a
// batch of new puzzles, sets the batch's counts, and opens the platform's print dialog on the
// window's printer. Created once with the main window; the counts stay for the whole run and
// are never stored.
#pragma once

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPrinter;
class QPushButton;
class QSpinBox;

namespace gridlark {

class TDialogs;

class TfrmPrint final : public QDialog {
    Q_OBJECT

public:
    /// Dialogs: the warning before a batch replaces a game. Printer: the printer that Setup
    /// configures. Both must outlive the dialog. Parent: the main window, on which Execute
    /// centres the dialog.
    TfrmPrint(TDialogs& Dialogs, QPrinter& Printer, QWidget* Parent = nullptr);

    /// Centres the dialog over its parent, presets the check box (enabled and checked exactly
    /// when PlayingNow), lets the counts follow it, and shows the dialog modally. True when it
    /// closed with Ok. WouldLoseWork: a batch would discard a game (also a paused one) or a
    /// design with digits, so Ok asks first.
    bool Execute(bool PlayingNow, bool WouldLoseWork);
    bool Execute(bool PlayingNow) { return Execute(PlayingNow, PlayingNow); }

    /// The counts are enabled exactly when cbPrintCurrent is not checked.
    void cbPrintCurrentClick();
    /// Ok: closes with Ok, except that choosing new puzzles when they would discard a game or a
    /// design first asks "ゲームが終了しました。続けますか?"; No keeps the dialog open.
    void btnOkClick();
    /// Opens the platform's print dialog on the printer: printer, paper, orientation, or
    /// printing into a PDF file.
    void btnPrintSetupClick();

    QGroupBox* gbPrintSettings = nullptr;
    QCheckBox* cbPrintCurrent = nullptr;
    QLabel* lblGridsPerPage = nullptr;
    QSpinBox* edtGridsPerPage = nullptr;  ///< 1..9, initially 9
    QLabel* lblNumPages = nullptr;
    QSpinBox* edtNumPages = nullptr;      ///< 1..99, initially 1
    QPushButton* btnOk = nullptr;
    QPushButton* btnCancel = nullptr;
    QPushButton* btnPrintSetup = nullptr;

private:
    void BuildControls();

    TDialogs& Dialogs;
    QPrinter& Printer;
    bool LosesWork = false;
};

}  // namespace gridlark
