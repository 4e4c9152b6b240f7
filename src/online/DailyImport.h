// The daily puzzle import up to the grid file: the picture is downloaded, written into a private
// work folder and handed to the converter, which writes the grid as a design file there. The
// window loads that file and starts it; the work folder goes with the import.
#pragma once

#include <QString>
#include <QTemporaryDir>

namespace gridlark {

class TGamePrefs;
class THttpClient;

/// The converter's file name: "Scangrid.exe" on Windows, "Scangrid" elsewhere.
QString ConverterFileName();

/// The folder of the program's own executable followed by "DailySudoku/".
QString DefaultConverterFolder();

/// True when the converter's file exists in Folder (which ends in "/").
bool DailyConverterExists(const QString& Folder);

class TDailyImport {
public:
    /// How long the converter may run before it is killed.
    static constexpr int DefaultConverterTimeoutMs = 60'000;
    /// The largest grid file that is loaded.
    static constexpr qint64 MaxOutputBytes = 64 * 1024;

    /// Client fetches the picture with the proxy of Prefs from "http://" + DailySudokuUrl; the
    /// converter is ConverterFolder + ConverterFileName(). Client and Prefs must outlive the
    /// import. The work folder is made now and removed, with everything in it, by the destructor.
    TDailyImport(THttpClient& Client, const TGamePrefs& Prefs, QString ConverterFolder);

    /// Downloads the picture, writes it to the work folder, runs the converter hidden on it
    /// (argument list: the picture's path, the output's path; working directory: the converter
    /// folder) and waits for it without taking user input, with the busy cursor meanwhile.
    /// Returns the output file's path. Throws EGridLarkError with the message to show:
    /// "Unable to download the daily sudoku image: <reason>", "Unable to run Scangrid.exe to
    /// extract the grid from the image: <reason>", "Unable to find the output from Scangrid.exe"
    /// (also when the converter is killed at the time limit), or "Error while loading grid
    /// file: <reason>" for an output over MaxOutputBytes. The converter's exit code is not
    /// looked at.
    QString Fetch();

    /// The converter's time limit: DefaultConverterTimeoutMs unless a test shortens it.
    void SetConverterTimeout(int Milliseconds) { ConverterTimeoutMs = Milliseconds; }

private:
    /// Steps of Fetch; each throws its message.
    void Download(const QString& PictureFile);
    void RunConverter(const QString& PictureFile, const QString& OutputFile);

    THttpClient& Client;
    const TGamePrefs& Prefs;
    QString ConverterFolder;
    QTemporaryDir Work;
    int ConverterTimeoutMs = DefaultConverterTimeoutMs;
};

}  // namespace gridlark
