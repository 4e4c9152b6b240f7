// TfrmHelps: the player's helps, each off until ticked here: the selected digit emphasised on the
// board (and the colour it is emphasised in), the digits still to place counted on the number
// bar, and a placed digit clearing its marks from its row, column and box. It edits a working
// copy of the main window's record and hands it back only on Ok.
#pragma once

#include <QDialog>

#include "storage/GamePrefsUnit.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace gridlark {

class TDialogs;

class TfrmHelps final : public QDialog {
    Q_OBJECT

public:
    /// Dialogs: the colour chooser; it must outlive the dialog.
    explicit TfrmHelps(TDialogs& Dialogs, QWidget* Parent = nullptr);

    /// Shows the dialog modally on a copy of Prefs, centred on the parent; Ok takes the ticks
    /// and the colour into Prefs and returns true, Cancel changes nothing.
    bool Execute(TGamePrefs& Prefs);

    /// The colour chooser for the emphasis colour; a confirmed colour replaces the working one.
    void ChooseColour();

    const TGamePrefs& WorkingCopy() const { return Working; }

    QCheckBox* cbHighlight = nullptr;
    QPushButton* btnColour = nullptr;
    QLabel* lblSwatch = nullptr;
    QCheckBox* cbDigitsLeft = nullptr;
    QCheckBox* cbAutoClear = nullptr;
    QCheckBox* cbStrikeWrong = nullptr;  ///< wrong digits struck through, not shown by colour alone
    QPushButton* btnOk = nullptr;
    QPushButton* btnCancel = nullptr;

private:
    void ShowSwatch();

    TDialogs& Dialogs;
    TGamePrefs Working;
};

}  // namespace gridlark
