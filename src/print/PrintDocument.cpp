/*
 * Wraps one print job. The constructor begins a QPainter directly on the printer or, for PDF
 * output, on a QPdfWriter that writes into an in-memory buffer. NewPage and End throw through Fail
 * on any failure, and the destructor ends a document that End did not. Finish ends the painter and
 * only then replaces the PDF file with the buffered bytes, so an existing file is untouched until
 * the whole document is drawn.
 */
#include "PrintDocument.h"

#include <QPdfWriter>
#include <QPrinter>

#include "engine/Grid.h"
#include "resources/MessageFormat.h"
#include "resources/Messages.h"
#include "storage/FileReplace.h"

namespace gridlark {

namespace {


}  // namespace

QString PrintTargetName(const QPrinter& Printer) {
    if (Printer.outputFormat() == QPrinter::PdfFormat) return Printer.outputFileName();
    return Printer.printerName();
}

QSize PrintableSize(const QPrinter& Printer) {
    return Printer.pageLayout().paintRectPixels(Printer.resolution()).size();
}

TPrintDocument::TPrintDocument(QPrinter& Printer, const QString& Title) : Printer(Printer) {
    Printer.setDocName(Title);
    if (Printer.outputFormat() != QPrinter::PdfFormat) {
        // Returning here skips all PDF setup; Pdf stays null, which CheckPrinter, NewPage and
        // Finish read as printer mode.
        if (!PagePainter.begin(&Printer)) Fail(Msg::PrintCannotStart, {PrintTargetName(Printer)});
        return;
    }
    PdfFileName = Printer.outputFileName();
    // Checked up front, since nothing reaches the file until Finish.
    if (const QString Problem = WritableFileProblem(PdfFileName); !Problem.isEmpty())
        Fail(Msg::PrintPdfCannotStart, {PdfFileName, Problem});
    PdfBytes.open(QIODevice::WriteOnly);
    Pdf = std::make_unique<QPdfWriter>(&PdfBytes);
    Pdf->setTitle(Title);
    Pdf->setCreator(MsgText(Msg::AppTitle));
    // Copies the printer's resolution and page layout, so sizes taken from the printer match the
    // PDF's device units.
    Pdf->setResolution(Printer.resolution());
    Pdf->setPageLayout(Printer.pageLayout());
    if (!PagePainter.begin(Pdf.get())) Fail(Msg::PrintCannotStart, {PdfFileName});
}

TPrintDocument::~TPrintDocument() {
    // After End the painter is inactive, so this runs only on an unfinished document; Finish's
    // failure text is dropped so the exception in flight stays the one reported.
    if (PagePainter.isActive()) Finish();
}

void TPrintDocument::CheckPrinter() const {
    if (Pdf) return;  // the printer itself is not used
    if (Printer.printerState() == QPrinter::Error || Printer.printerState() == QPrinter::Aborted)
        Fail(Msg::PrintFailed, {PrintTargetName(Printer)});
}

void TPrintDocument::NewPage() {
    // The page is added on whichever device the painter began on.
    const bool Started = Pdf ? Pdf->newPage() : Printer.newPage();
    if (!Started) Fail(Msg::PrintFailed, {PrintTargetName(Printer)});
    CheckPrinter();
}

QString TPrintDocument::Finish() {
    // The painter must end before the buffer holds the complete PDF.
    if (!PagePainter.end()) return FormatMsg(Msg::PrintFailed, {PrintTargetName(Printer)});
    if (!Pdf) return QString();
    const QString Failure = ReplaceFileContents(PdfFileName, PdfBytes.data());
    if (Failure.isEmpty()) return QString();
    return FormatMsg(Msg::PdfNotWritten, {PdfFileName, Failure});
}

void TPrintDocument::End() {
    // The printer's state is checked both before and after finishing, since it can turn to an
    // error during drawing or while the job ends.
    CheckPrinter();
    if (const QString Failure = Finish(); !Failure.isEmpty()) Fail(Failure);
    CheckPrinter();
}

}  // namespace gridlark
