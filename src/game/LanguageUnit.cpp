/*
 * Builds and runs the interface-language dialog: the constructor lays out three radio buttons, a
 * note and Ok/Cancel, and Execute checks the button for the given choice, shows the dialog
 * modally, then writes the checked button back into the choice only on Ok.
 */
#include "LanguageUnit.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "ui/DialogButtons.h"
#include "ui/DialogPlacement.h"

namespace gridlark {

TfrmLanguage::TfrmLanguage(QWidget* Parent) : QDialog(Parent) {
    setWindowTitle(tr("言語 / Language"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto* Layout = new QVBoxLayout(this);
    // Each language is named in itself, so that a player who cannot read the other finds it.
    rbJapanese = new QRadioButton(QStringLiteral("日本語"), this);
    rbEnglish = new QRadioButton(QStringLiteral("English"), this);
    rbSystem = new QRadioButton(tr("システムの言語 (英語なら English、それ以外は日本語)"), this);
    for (QRadioButton* Button : {rbJapanese, rbEnglish, rbSystem}) Layout->addWidget(Button);
    lblNextStart = new QLabel(tr("次回の起動から有効になります。"), this);
    Layout->addWidget(lblNextStart);
    const TOkCancel Buttons = AddOkCancel(*this, *Layout);
    btnOk = Buttons.Ok;
    btnCancel = Buttons.Cancel;
    // Fixes the dialog at its laid-out size, so it cannot be resized.
    setFixedSize(sizeHint());
}

bool TfrmLanguage::Execute(TInterfaceLanguage& Choice) {
    (Choice == TInterfaceLanguage::English  ? rbEnglish
     : Choice == TInterfaceLanguage::System ? rbSystem
                                            : rbJapanese)
        ->setChecked(true);
    CentreOverMain(*this);
    if (exec() != QDialog::Accepted) return false;
    // Sibling radio buttons are exclusive, so one is checked; neither English nor System means
    // Japanese.
    Choice = rbEnglish->isChecked()  ? TInterfaceLanguage::English
             : rbSystem->isChecked() ? TInterfaceLanguage::System
                                     : TInterfaceLanguage::Japanese;
    return true;
}

}  // namespace gridlark
