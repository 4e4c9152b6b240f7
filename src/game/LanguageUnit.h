// TfrmLanguage: the language of the interface, 日本語 (the game's own texts), English, or the
// system's language when that is English. The choice is taken at the next start, as the dialog
// says: the windows keep the texts they were made with.
#pragma once

#include <QDialog>

#include "resources/InterfaceLanguage.h"

class QLabel;
class QPushButton;
class QRadioButton;

namespace gridlark {

class TfrmLanguage final : public QDialog {
    Q_OBJECT

public:
    explicit TfrmLanguage(QWidget* Parent = nullptr);

    /// Shows the dialog modally with Choice selected, centred on the parent; Ok puts the
    /// selected language into Choice and returns true, Cancel changes nothing.
    bool Execute(TInterfaceLanguage& Choice);

    QRadioButton* rbJapanese = nullptr;
    QRadioButton* rbEnglish = nullptr;
    QRadioButton* rbSystem = nullptr;
    QLabel* lblNextStart = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnCancel = nullptr;
};

}  // namespace gridlark
