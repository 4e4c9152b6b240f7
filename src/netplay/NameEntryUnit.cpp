/*
 * Asks for a player name in a small modal dialog centred over the main window. A validator keeps
 * the text within the bytes a name may travel, and Ok refuses a text that is blank once trimmed,
 * so AskName only ever hands back a trimmed name that is not empty.
 */
#include "NameEntryUnit.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QValidator>

#include "NetDatagram.h"
#include "resources/MessageFormat.h"
#include "resources/Messages.h"
#include "ui/DialogPlacement.h"
#include "ui/Dialogs.h"

namespace gridlark {

namespace {

/// Refuses input whose UTF-8 form would be longer than a name may travel.
class TNameLengthValidator final : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& Input, int&) const override {
        // This never returns Intermediate: an edit that would push the UTF-8 form past
        // MaxNameBytes is refused outright, so 22 characters of 3 bytes each (66 bytes) cannot be
        // typed.
        return Input.toUtf8().size() <= MaxNameBytes ? Acceptable : Invalid;
    }
};

}  // namespace

TfrmEnterName::TfrmEnterName(TDialogs& Dialogs, QWidget* Parent)
    : QDialog(Parent), lblName(new QLabel(this)), txtName(new QLineEdit(this)),
      btnOk(new QPushButton(tr("Ok"), this)), btnCancel(new QPushButton(tr("Cancel"), this)),
      Dialogs(Dialogs) {
    setWindowTitle(tr("名前を入力"));
    lblName->setText(tr("名前を入力して下さい"));
    lblName->setBuddy(txtName);  // the name a screen reader gives the box
    // Parented to the edit box, so it is freed with it.
    txtName->setValidator(new TNameLengthValidator(txtName));
    btnOk->setDefault(true);
    auto* Layout = new QGridLayout(this);
    Layout->addWidget(lblName, 0, 0, 1, 3);
    Layout->addWidget(txtName, 1, 0, 1, 3);
    Layout->setColumnStretch(0, 1);
    Layout->addWidget(btnOk, 2, 1);
    Layout->addWidget(btnCancel, 2, 2);
    connect(btnOk, &QPushButton::clicked, this, &TfrmEnterName::btnOkClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

bool TfrmEnterName::AskName(QString& Name) {
    // Fixed width, with the height taken from the layout, each time a name is asked.
    resize(260, sizeHint().height());
    txtName->setText(Name.trimmed());
    CentreOverMain(*this);
    txtName->setFocus();
    if (exec() != QDialog::Accepted) return false;
    Name = txtName->text().trimmed();
    return true;
}

void TfrmEnterName::btnOkClick() {
    if (txtName->text().trimmed().isEmpty()) {
        Dialogs.Message(TMsgIcon::Error, MsgText(Msg::NameEmpty));
        return;
    }
    accept();
}

}  // namespace gridlark
