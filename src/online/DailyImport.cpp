/*
 * Fetches the daily puzzle's grid file: Fetch downloads the picture through the shared HTTP client
 * into the import's temporary work folder, runs the external converter on it and checks that a
 * grid file of acceptable size appeared. Each step reports a failure through Fail, which throws,
 * so a step that returns has succeeded and Fetch goes on to the next. The free functions name the
 * converter and its default folder beside the program's executable.
 */
#include "DailyImport.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTimer>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

#include "HttpClient.h"
#include "OnlineUrls.h"
#include "engine/Grid.h"
#include "resources/MessageFormat.h"
#include "resources/Messages.h"
#include "storage/GamePrefsUnit.h"
#include "ui/BusyCursor.h"

namespace gridlark {

namespace {


}  // namespace

QString ConverterFileName() {
#ifdef Q_OS_WIN
    return QStringLiteral("Scangrid.exe");
#else
    return QStringLiteral("Scangrid");
#endif
}

QString DefaultConverterFolder() { return QCoreApplication::applicationDirPath() + QStringLiteral("/DailySudoku/"); }

bool DailyConverterExists(const QString& Folder) { return QFileInfo(Folder + ConverterFileName()).isFile(); }

TDailyImport::TDailyImport(THttpClient& Client, const TGamePrefs& Prefs, QString ConverterFolder)
    : Client(Client), Prefs(Prefs), ConverterFolder(std::move(ConverterFolder)) {}

QString TDailyImport::Fetch() {
    const TBusyCursor Busy;
    // A work folder that could not be made fails before anything is downloaded, naming the temp
    // path and the reason.
    if (!Work.isValid()) Fail(Msg::SaveFailed, {QDir::tempPath(), Work.errorString()});
    const QString PictureFile = Work.filePath(QStringLiteral("today.png"));
    const QString OutputFile = Work.filePath(QStringLiteral("today.glg"));
    Download(PictureFile);
    RunConverter(PictureFile, OutputFile);
    const QFileInfo Output(OutputFile);
    if (!Output.isFile()) Fail(Msg::ConverterNoOutput);
    // The window never receives a file over MaxOutputBytes: a 70,000-byte output is more than
    // 65,536 and fails here.
    if (Output.size() > MaxOutputBytes)
        Fail(WithReason(MsgText(Msg::DailyLoadFailed), FormatMsg(Msg::GridFileTooLarge, {QString::number(MaxOutputBytes)})));
    return OutputFile;
}

void TDailyImport::Download(const QString& PictureFile) {
    QByteArray Picture;
    try {
        Picture = Client.Get(HttpUrl(Prefs.DailySudokuUrl));
    } catch (const EGridLarkError& Error) {
        Fail(WithReason(MsgText(Msg::DailyDownloadFailed), QString::fromUtf8(Error.what())));
    }
    // The content is not inspected: reading it is the converter's business.
    QFile File(PictureFile);
    // A short write or a failed flush fails here, so the converter never runs on a partial
    // picture.
    if (!File.open(QIODevice::WriteOnly) || File.write(Picture) != Picture.size() || !File.flush())
        Fail(Msg::SaveFailed, {PictureFile, File.errorString()});
}

void TDailyImport::RunConverter(const QString& PictureFile, const QString& OutputFile) {
    QProcess Converter;
    Converter.setProgram(ConverterFolder + ConverterFileName());
    Converter.setArguments({PictureFile, OutputFile});
    Converter.setWorkingDirectory(ConverterFolder);
    // Standard input reads end of file at once and both outputs are discarded, so the converter
    // cannot wait for input and nothing it prints is collected.
    Converter.setStandardInputFile(QProcess::nullDevice());
    Converter.setStandardOutputFile(QProcess::nullDevice());
    Converter.setStandardErrorFile(QProcess::nullDevice());
#ifdef Q_OS_WIN
    // On Windows the converter starts without a console window and hidden.
    Converter.setCreateProcessArgumentsModifier([](QProcess::CreateProcessArguments* Arguments) {
        Arguments->flags |= CREATE_NO_WINDOW;
        Arguments->startupInfo->dwFlags |= STARTF_USESHOWWINDOW;
        Arguments->startupInfo->wShowWindow = SW_HIDE;
    });
#endif
    Converter.start();
    // Fails when the program cannot be started, for example when its file is missing.
    if (!Converter.waitForStarted())
        Fail(WithReason(MsgText(Msg::ConverterNotStarted), Converter.errorString()));

    // The windows keep painting while the converter works, but take no input; a converter that
    // has not finished at the limit is killed and counts as one that wrote nothing.
    QEventLoop Loop;
    QTimer Limit;
    Limit.setSingleShot(true);
    QObject::connect(&Limit, &QTimer::timeout, &Loop, &QEventLoop::quit);
    QObject::connect(&Converter, &QProcess::finished, &Loop, &QEventLoop::quit);
    Limit.start(ConverterTimeoutMs);
    // A converter that has already ended would never emit finished to this loop, which would then
    // sit until the limit; the state check skips the loop for it.
    if (Converter.state() != QProcess::NotRunning) Loop.exec(QEventLoop::ExcludeUserInputEvents);
    // Still running after the loop means the limit's timer quit it.
    if (Converter.state() != QProcess::NotRunning) {
        Converter.kill();
        // Waits up to 5 seconds for the killed process to end before the failure is thrown.
        Converter.waitForFinished(5000);
        Fail(Msg::ConverterNoOutput);
    }
}

}  // namespace gridlark
