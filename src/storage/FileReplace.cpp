#include "FileReplace.h"

#include <QFileInfo>
#include <QSaveFile>

#include <csignal>

#include "resources/MessageFormat.h"
#include "resources/Messages.h"

namespace gridlark {

namespace {

#ifndef Q_OS_WIN
// Set while ReplaceFileContents writes; a signal that arrives meanwhile waits in Pending.
volatile std::sig_atomic_t Writing = 0;
volatile std::sig_atomic_t Pending = 0;

void EndNow(int Signal) {
    std::signal(Signal, SIG_DFL);
    std::raise(Signal);
}

void OnEndingSignal(int Signal) {
    if (Writing) Pending = Signal;
    else EndNow(Signal);
}

/// Marks a write for OnEndingSignal for as long as it lives, and then delivers what waited.
class TWriteInProgress {
public:
    TWriteInProgress() { Writing = 1; }
    ~TWriteInProgress() {
        Writing = 0;
        if (Pending) EndNow(Pending);
    }
    TWriteInProgress(const TWriteInProgress&) = delete;
    TWriteInProgress& operator=(const TWriteInProgress&) = delete;
};
#else
struct TWriteInProgress {};
#endif

/// The refusal of a target that is there and is no regular file.
QString KindProblem(const QString& FileName) {
    const QFileInfo Info(FileName);  // exists(), isFile() and isDir() look through links
    if (!Info.exists()) return QString();  // a new file, or the target a dangling link names
    if (Info.isDir()) return FormatMsg(Msg::TargetIsFolder, {FileName});
    if (!Info.isFile()) return FormatMsg(Msg::TargetNotRegular, {FileName});
    return QString();
}

}  // namespace

QString WritableFileProblem(const QString& FileName) {
    if (const QString Problem = KindProblem(FileName); !Problem.isEmpty()) return Problem;
    QSaveFile Probe(FileName);  // dropped without commit(): its temporary file goes with it
    if (!Probe.open(QIODevice::WriteOnly)) return Probe.errorString();
    return QString();
}

QString ReplaceFileContents(const QString& FileName, const QByteArray& Bytes) {
    if (const QString Problem = KindProblem(FileName); !Problem.isEmpty()) return Problem;
    const TWriteInProgress Guard;  // outlives File, which removes its temporary file on failure
    QSaveFile File(FileName);  // writes a link's target and keeps an existing file's permissions
    if (!File.open(QIODevice::WriteOnly)) return File.errorString();
    // A full disk first shows as a short write without an error; writing the rest brings out the
    // system's reason.
    for (qint64 Done = 0; Done < Bytes.size();) {
        const qint64 Now = File.write(Bytes.constData() + Done, Bytes.size() - Done);
        if (Now <= 0) return File.errorString();  // the temporary file goes with File
        Done += Now;
    }
    // commit() alone misses a flush that failed halfway, so flush and check the size first.
    if (!File.flush() || File.size() != Bytes.size() || !File.commit()) return File.errorString();
    return QString();
}

void EndOnSignalsOutsideWrites() {
#ifndef Q_OS_WIN
    for (const int Signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(Signal, OnEndingSignal);
#endif
}

}  // namespace gridlark
