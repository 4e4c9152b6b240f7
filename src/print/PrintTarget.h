// TPrintTarget: makes sure a print-out has somewhere to go. With no printer installed, Qt has no
// default printer and leaves the printer printing into a PDF file with no name; the player is
// then asked for the file, for this one print-out.
#pragma once

class QPrinter;

namespace gridlark {

class TDialogs;

class TPrintTarget {
public:
    /// Asks through Dialogs' save prompt for a PDF file when Printer prints into a PDF file that
    /// has no name yet; any other printer is left as it is. Both must outlive this object.
    TPrintTarget(QPrinter& Printer, TDialogs& Dialogs);
    /// Forgets a file name asked for here, so that the next print-out asks again instead of
    /// overwriting the same file unasked.
    ~TPrintTarget();
    TPrintTarget(const TPrintTarget&) = delete;
    TPrintTarget& operator=(const TPrintTarget&) = delete;

    /// False when the player cancelled the prompt: nothing is to be printed.
    bool Ready() const { return IsReady; }

private:
    QPrinter& Printer;
    bool Asked = false;
    bool IsReady = true;
};

}  // namespace gridlark
