#include "PrintDocument.h"

#include <QPrinter>

#include "Grid.h"
#include "MessageFormat.h"
#include "resources/Messages.h"

namespace gridlark {

namespace {

[[noreturn]] void Fail(const char* Message, const QPrinter& Printer) {
    throw EGridLarkError(FormatMsg(Message, {PrintTargetName(Printer)}).toStdString());
}

}  // namespace

QString PrintTargetName(const QPrinter& Printer) {
    if (Printer.outputFormat() == QPrinter::PdfFormat) return Printer.outputFileName();
    return Printer.printerName();
}

QSize PrintableSize(const QPrinter& Printer) {
    return Printer.pageLayout().paintRectPixels(Printer.resolution()).size();
}

TPrintDocument::TPrintDocument(QPrinter& Printer) : Printer(Printer) {
    if (!PagePainter.begin(&Printer)) Fail(Msg::PrintCannotStart, Printer);
}

TPrintDocument::~TPrintDocument() {
    if (PagePainter.isActive()) PagePainter.end();
}

void TPrintDocument::CheckPrinter() const {
    if (Printer.printerState() == QPrinter::Error || Printer.printerState() == QPrinter::Aborted)
        Fail(Msg::PrintFailed, Printer);
}

void TPrintDocument::NewPage() {
    if (!Printer.newPage()) Fail(Msg::PrintFailed, Printer);
    CheckPrinter();
}

void TPrintDocument::End() {
    CheckPrinter();
    if (!PagePainter.end()) Fail(Msg::PrintFailed, Printer);
    CheckPrinter();
}

}  // namespace gridlark
