// TfrmManual: the player's manual, in the interface language, in a window of its own that can stay
// open beside the game.
#pragma once

#include <QDialog>

class QPushButton;
class QTextBrowser;

namespace gridlark {

class TfrmManual final : public QDialog {
    Q_OBJECT

public:
    /// Reads the manual of the installed interface language (ManualResourcePath).
    explicit TfrmManual(QWidget* Parent = nullptr);

    /// Shows the window without blocking the game, centred on the parent at its first showing;
    /// an open window is brought to the front as it stands.
    void Execute();

    QTextBrowser* memManual = nullptr;
    QPushButton* btnClose = nullptr;
};

}  // namespace gridlark
