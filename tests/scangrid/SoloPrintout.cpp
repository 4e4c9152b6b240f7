/*
 * Turns an 81-cell grid into a PNG picture using two outside programs. SoloGameId encodes the
 * grid, Run passes that to the puzzle printer on standard input and collects the PostScript it
 * prints, and a second Run sends the PostScript to Ghostscript, which writes the file. Any failure
 * text comes back through the caller's Error.
 */
#include "SoloPrintout.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <algorithm>

namespace gridlark::scangrid::testing {

namespace {

QString Solo() {
    // The result is empty when the program is neither on PATH nor in /usr/games;
    // SoloPrintoutAvailable reads that as not installed.
    const QString OnPath = QStandardPaths::findExecutable(QStringLiteral("sgt-solo"));
    return OnPath.isEmpty() ? QStandardPaths::findExecutable(QStringLiteral("sgt-solo"), {QStringLiteral("/usr/games")}) : OnPath;
}

/// Runs Program with Args and Input on its standard input; its standard output, or Error set.
QByteArray Run(const QString& Program, const QStringList& Args, const QByteArray& Input, QString& Error) {
    QProcess Process;
    Process.start(Program, Args);
    Process.write(Input);
    Process.closeWriteChannel();
    // Waits at most 60 seconds. A timeout, a crash or a nonzero exit sets Error to the program and
    // its standard error, then returns an empty array.
    if (!Process.waitForFinished(60000) || Process.exitStatus() != QProcess::NormalExit || Process.exitCode() != 0) {
        Error = Program + QStringLiteral(" failed: ") + QString::fromLocal8Bit(Process.readAllStandardError());
        return {};
    }
    return Process.readAllStandardOutput();
}

}  // namespace

std::string SoloGameId(const std::string& Grid) {
    std::string Id = "3x3:";
    int Run = 0;
    for (const char C : Grid) {
        if (C < '1' || C > '9') {
            ++Run;
            continue;
        }
        // Every character outside 1..9 counts as empty. A run is written in letters of at most 26
        // each, so 28 empty cells become "z" then "b".
        for (; Run > 0; Run -= std::min(Run, 26)) Id += static_cast<char>('a' - 1 + std::min(Run, 26));
        // After the prefix the last character is ':', so only a given that directly follows
        // another given is preceded by "_", as "12" gives "3x3:1_2".
        if (Id.back() >= '1' && Id.back() <= '9') Id += '_';
        Id += C;
    }
    for (; Run > 0; Run -= std::min(Run, 26)) Id += static_cast<char>('a' - 1 + std::min(Run, 26));
    return Id;
}

bool SoloPrintoutAvailable() {
    return !Solo().isEmpty() && !QStandardPaths::findExecutable(QStringLiteral("gs")).isEmpty();
}

bool WriteSoloPrintout(const std::string& Grid, int Dpi, const QString& PngFile, QString& Error) {
    const QByteArray PostScript =
        Run(Solo(), {QStringLiteral("--print"), QStringLiteral("1x1")}, QByteArray::fromStdString(SoloGameId(Grid) + "\n"), Error);
    // Error is set here unless the printer exited cleanly yet printed nothing; then the result is
    // false with Error empty.
    if (PostScript.isEmpty()) return false;
    Run(QStringLiteral("gs"),
        {QStringLiteral("-q"), QStringLiteral("-dSAFER"), QStringLiteral("-dBATCH"), QStringLiteral("-dNOPAUSE"),
         QStringLiteral("-sDEVICE=pnggray"), QStringLiteral("-r%1").arg(Dpi), QStringLiteral("-o"), PngFile, QStringLiteral("-")},
        PostScript, Error);
    // Ghostscript's standard output is ignored. Success means Error is still empty and the file
    // exists, so Error must be empty on entry for a true result.
    return Error.isEmpty() && QFile::exists(PngFile);
}

}  // namespace gridlark::scangrid::testing
