/*
 * Builds the Ok and Cancel row of a dialog: a QDialogButtonBox owned by the dialog, with its
 * accept and reject roles wired to the dialog's accept and reject, appended to the given layout.
 */
#include "DialogButtons.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>

namespace gridlark {

namespace {

/// The buttons' captions in the interface language.
struct TButtonWords {
    // Supplies tr() under the translation context DialogButtons for the two captions.
    Q_DECLARE_TR_FUNCTIONS(DialogButtons)
};

}  // namespace

TOkCancel AddOkCancel(QDialog& Dialog, QBoxLayout& Layout) {
    auto* Buttons = new QDialogButtonBox(&Dialog);
    TOkCancel Added{Buttons->addButton(TButtonWords::tr("Ok"), QDialogButtonBox::AcceptRole),
                    Buttons->addButton(TButtonWords::tr("Cancel"), QDialogButtonBox::RejectRole)};
    Added.Ok->setDefault(true);
    Layout.addWidget(Buttons);
    QObject::connect(Buttons, &QDialogButtonBox::accepted, &Dialog, &QDialog::accept);
    QObject::connect(Buttons, &QDialogButtonBox::rejected, &Dialog, &QDialog::reject);
    return Added;
}

}  // namespace gridlark
