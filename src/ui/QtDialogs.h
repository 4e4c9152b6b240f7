// TQtDialogs: the real message boxes, beep, file dialogs and colour chooser of the running program.
#pragma once

#include "ui/Dialogs.h"

class QWidget;

namespace gridlark {

class TQtDialogs final : public TDialogs {
public:
    /// Parent: the window the boxes belong to; may be set later with SetParent.
    explicit TQtDialogs(QWidget* Parent = nullptr) : Parent(Parent) {}

    void SetParent(QWidget* NewParent) { Parent = NewParent; }

    void Message(TMsgIcon Icon, const QString& Text) override;
    TAnswer Ask(TMsgIcon Icon, const QString& Text) override;
    void Beep() override;
    QString OpenFileName(const QString& Title, const QString& Filter, const QString& DefaultExt) override;
    QString SaveFileName(const QString& Title, const QString& Filter, const QString& DefaultExt,
                         int& FilterIndex) override;
    std::optional<QColor> ChooseColor(const QColor& Initial) override;

private:
    QWidget* Parent = nullptr;
};

}  // namespace gridlark
