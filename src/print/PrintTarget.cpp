/*
 * Gives a PDF print-out a file name for its duration. The constructor asks for a file only when
 * the printer prints PDF with no name yet, and the destructor clears the name again. An empty
 * answer leaves IsReady false.
 */
#include "PrintTarget.h"

#include <QPrinter>
#include <QPrinterInfo>

#include "resources/MessageFormat.h"
#include "resources/Messages.h"
#include "ui/Dialogs.h"

namespace gridlark {

TPrintTarget::TPrintTarget(QPrinter& Printer, TDialogs& Dialogs) : Printer(Printer) {
    if (Printer.outputFormat() != QPrinter::PdfFormat || !Printer.outputFileName().isEmpty()) return;
    // The prompt's title depends on whether any printer is installed.
    const char* Title = QPrinterInfo::availablePrinterNames().isEmpty() ? Msg::PrintToPdfTitle : Msg::PrintToFileTitle;
    int FilterIndex = 1;
    const QString FileName =
        Dialogs.SaveFileName(MsgText(Title), MsgText(Msg::PdfFilter), QStringLiteral("pdf"), FilterIndex);
    IsReady = !FileName.isEmpty();
    Printer.setOutputFileName(FileName);
}

TPrintTarget::~TPrintTarget() {
    if (Printer.outputFormat() != QPrinter::PdfFormat) return;
    Printer.setOutputFileName(QString());  // which also turns a printer that has one back to it
    Printer.setOutputFormat(QPrinter::PdfFormat);
}

}  // namespace gridlark
