// TfrmEnterName: asks the player for a name.
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace gridlark {

class TDialogs;

class TfrmEnterName final : public QDialog {
    Q_OBJECT

public:
    /// Dialogs: the box of an empty name. Parent: the main window, which the dialog centres on.
    explicit TfrmEnterName(TDialogs& Dialogs, QWidget* Parent = nullptr);

    /// Shows the dialog modally with Name trimmed in the edit box. On Ok Name becomes the trimmed
    /// text (never empty) and the result is true; on Cancel Name stays and the result is false.
    bool AskName(QString& Name);

    /// Ok: an empty trimmed text gives the error box "何も記述されませんでした" and the dialog
    /// stays; otherwise it closes with Ok.
    void btnOkClick();

    QLabel* const lblName;
    /// Takes at most 64 bytes of UTF-8, the longest name that travels.
    QLineEdit* const txtName;
    QPushButton* const btnOk;
    QPushButton* const btnCancel;

private:
    TDialogs& Dialogs;
};

}  // namespace gridlark
