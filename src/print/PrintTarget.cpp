#include "PrintTarget.h"

#include <QPrinter>

#include "MessageFormat.h"
#include "resources/Messages.h"
#include "ui/Dialogs.h"

namespace gridlark {

TPrintTarget::TPrintTarget(QPrinter& Printer, TDialogs& Dialogs) : Printer(Printer) {
    if (Printer.outputFormat() != QPrinter::PdfFormat || !Printer.outputFileName().isEmpty()) return;
    int FilterIndex = 1;
    const QString FileName =
        Dialogs.SaveFileName(MsgText(Msg::PrintToPdfTitle), MsgText(Msg::PdfFilter), QStringLiteral("pdf"), FilterIndex);
    Asked = true;
    IsReady = !FileName.isEmpty();
    Printer.setOutputFileName(FileName);
}

TPrintTarget::~TPrintTarget() {
    if (Asked) Printer.setOutputFileName(QString());
}

}  // namespace gridlark
