// TBatchProgress: the small window that a batch of new puzzles shows while it is generated and
// printed. It is modal, so the main window takes no command meanwhile, and its Cancel ends the
// batch after the page in hand.
#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

namespace gridlark {

class TBatchProgress final : public QDialog {
    Q_OBJECT

public:
    /// A batch of NumPages pages of GridsPerPage puzzles each; Parent: the main window, which
    /// the progress window is centred on and which it blocks while it is shown.
    TBatchProgress(int GridsPerPage, int NumPages, QWidget* Parent);

    /// Shows the window, modal, without waiting.
    void Start();
    /// Page P (1..NumPages) is about to be drawn: says "page P of N". False once Cancel was
    /// pressed: the batch stops before this page.
    bool PageStarting(int P);
    /// One more puzzle is made.
    void PuzzleMade();
    /// Cancel was pressed.
    bool Cancelled() const { return CancelRequested; }

    QLabel* lblPage = nullptr;
    QProgressBar* pbPuzzles = nullptr;
    QPushButton* btnCancel = nullptr;

protected:
    /// Escape and the title bar's close button ask to cancel like Cancel; the window stays until
    /// the page in hand is printed.
    void reject() override;

private:
    void CancelClick();

    int NumPages;
    bool CancelRequested = false;
};

}  // namespace gridlark
