// TPrintDocument: one print document on a printer, from its beginning to its end, however the
// drawing in between ends.
#pragma once

#include <QPainter>
#include <QString>

class QPrinter;

namespace gridlark {

/// Where a printer's output goes, for messages: the PDF file's name or the printer's name.
QString PrintTargetName(const QPrinter& Printer);

/// The printable area of Printer in its device units: QPrinter::pageLayout().paintRectPixels()
/// at the printer's resolution. The painter's origin is this area's top-left.
QSize PrintableSize(const QPrinter& Printer);

class TPrintDocument {
public:
    /// Begins the document. Throws EGridLarkError with the message "Printing could not start on
    /// ..." when the printer refuses (no such printer, a PDF file that cannot be created).
    explicit TPrintDocument(QPrinter& Printer);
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
    /// Ends the document. Throws EGridLarkError as NewPage when the printer reports an error.
    void End();

private:
    /// Throws when the printer is in its error state.
    void CheckPrinter() const;

    QPrinter& Printer;
    QPainter PagePainter;
};

}  // namespace gridlark
