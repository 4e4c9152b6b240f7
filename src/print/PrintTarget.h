// TPrintTarget: makes sure a print-out that goes into a PDF file goes into a file the player
// named for it. With no printer installed, Qt leaves the printer printing into a PDF file with no
// name; the player is then asked for the file. A file chosen under Setup serves the print-out
// that follows; every later one asks again, so that no print-out overwrites a file unasked.
#pragma once

class QPrinter;

namespace gridlark {

class TDialogs;

class TPrintTarget {
public:
    /// Asks through Dialogs' save prompt for a PDF file when Printer prints into a PDF file that
    /// has no name yet; any other printer is left as it is. Both must outlive this object.
    TPrintTarget(QPrinter& Printer, TDialogs& Dialogs);
    /// Forgets the PDF file's name, so that the next print-out into a file asks again.
    ~TPrintTarget();
    TPrintTarget(const TPrintTarget&) = delete;
    TPrintTarget& operator=(const TPrintTarget&) = delete;

    /// False when the player cancelled the prompt: nothing is to be printed.
    bool Ready() const { return IsReady; }

private:
    QPrinter& Printer;
    bool IsReady = true;
};

}  // namespace gridlark
