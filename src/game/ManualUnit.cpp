/*
 * Builds the manual's window: a text browser filled with the manual resource read as Markdown
 * (links open externally), and a Close button that rejects the dialog. Execute shows it without
 * blocking and brings it to the front.
 */
#include "ManualUnit.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "resources/Resources.h"
#include "ui/DialogPlacement.h"

namespace gridlark {

TfrmManual::TfrmManual(QWidget* Parent) : QDialog(Parent) {
    setWindowTitle(tr("ヘルプ"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto* Layout = new QVBoxLayout(this);
    memManual = new QTextBrowser(this);
    memManual->setOpenExternalLinks(true);
    memManual->setAccessibleName(windowTitle());
    QFile Manual(ManualResourcePath());
    // A resource that cannot be opened leaves the browser empty, with no message.
    if (Manual.open(QIODevice::ReadOnly)) memManual->setMarkdown(QString::fromUtf8(Manual.readAll()));
    Layout->addWidget(memManual);
    auto* Buttons = new QDialogButtonBox(this);
    btnClose = Buttons->addButton(tr("閉じる"), QDialogButtonBox::RejectRole);
    connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    Layout->addWidget(Buttons);
    resize(640, 600);
}

void TfrmManual::Execute() {
    // Centring only while hidden keeps an open window where the player moved it.
    if (!isVisible()) {
        CentreOverMain(*this);
        show();
    }
    raise();
    activateWindow();
}

}  // namespace gridlark
