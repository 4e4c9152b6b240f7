// TPrintDocument: one print document on a printer, from its beginning to its end, however the
// drawing in between ends. A printer that prints into a PDF file draws the pages into memory
// first; the file is written in one step at the end, so that a full disk or a vanished folder is
// reported and an existing file stays whole.
#pragma once

#include <QBuffer>
#include <QPainter>
#include <QString>

#include <memory>

class QPagedPaintDevice;
class QPdfWriter;
class QPrinter;

namespace gridlark {

/// Where a printer's output goes, for messages: the PDF file's name or the printer's name.
QString PrintTargetName(const QPrinter& Printer);

/// The printable area of Printer in its device units: QPrinter::pageLayout().paintRectPixels()
/// at the printer's resolution. The painter's origin is this area's top-left.
QSize PrintableSize(const QPrinter& Printer);

class TPrintDocument {
public:
    /// Begins the document named Title (the PDF's title, the print job's name). Throws
    /// EGridLarkError with the message "Printing could not start on ..." when the printer
    /// refuses (no such printer) or the PDF file cannot be written there (a missing folder, no
    /// ordinary file, no permission).
    TPrintDocument(QPrinter& Printer, const QString& Title);
    /// Ends the document when End did not (an exception is on its way): the pages drawn so far
    /// are printed; a printer error is not reported then, the exception is.
    ~TPrintDocument();
    TPrintDocument(const TPrintDocument&) = delete;
    TPrintDocument& operator=(const TPrintDocument&) = delete;

    /// The painter of the current page, in the printer's device units.
    QPainter& Painter() { return PagePainter; }
    /// Starts a new page. Throws EGridLarkError ("The printer ... reported an error") when the
    /// printer fails; the document is still ended by the destructor.
    void NewPage();
    /// Ends the document. Throws EGridLarkError as NewPage when the printer reports an error,
    /// and "The PDF ... could not be written: <reason>" when the PDF file cannot be written;
    /// the file is then as it was before.
    void End();

private:
    /// Throws when the printer is in its error state.
    void CheckPrinter() const;
    /// Ends the painter and, for a PDF, writes the file; returns the reason of a failure.
    QString Finish();

    QPrinter& Printer;
    QString PdfFileName;               ///< empty unless printing into a PDF file
    QBuffer PdfBytes;                  ///< the PDF as it is drawn
    std::unique_ptr<QPdfWriter> Pdf;   ///< draws into PdfBytes
    QPainter PagePainter;
};

}  // namespace gridlark
