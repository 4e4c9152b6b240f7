// The gridlark program: the game window over the real message boxes, a clock-seeded random
// source, the user's settings with the system's secret store, and the desktop's file type; or,
// with --print-pdf, a batch of puzzles printed into a PDF file without any window.
#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QTextStream>

#include <cstring>

#include "PrintPdfCommand.h"
#include "engine/RandomSource.h"
#include "game/MainUnit.h"
#include "resources/MessageFormat.h"
#include "resources/Messages.h"
#include "resources/Resources.h"
#include "storage/FileAssociation.h"
#include "storage/FileReplace.h"
#include "storage/GameStatistics.h"
#include "storage/PreferencesStore.h"
#include "storage/SecretStore.h"
#include "ui/QtDialogs.h"

namespace {

/// The batch PDF: no window, so no display is needed unless the caller chose a platform.
int PrintPdf(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    gridlark::EndOnSignalsOutsideWrites();
    QGuiApplication App(argc, argv);
    QTextStream Err(stderr);
    return gridlark::RunPrintPdf(QGuiApplication::arguments().mid(1), Err);
}

/// Where no session bus runs (a bare X session, a remote display), the D-Bus library would start
/// one for the first client (dbus-launch --autolaunch) and the window would wait for it. The game
/// starts none: the screen reader and the keyring live on a bus the desktop runs, not on one the
/// game would make. A session bus the desktop runs is found as always.
void StartNoSessionBus() {
#ifdef Q_OS_UNIX
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) return;
    const QByteArray Runtime = qgetenv("XDG_RUNTIME_DIR");
    if (!Runtime.isEmpty() && QFileInfo::exists(QString::fromLocal8Bit(Runtime + "/bus"))) return;
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
#endif
}

/// --help: the usage on standard output, without a display.
int PrintUsage() {
    QTextStream Out(stdout);
    Out << gridlark::MsgText(Msg::ProgramUsage) << "\n\n" << gridlark::MsgText(Msg::PrintPdfUsage) << '\n';
    return 0;
}

/// --version: the version on standard output, without a display.
int PrintVersion() {
    QTextStream(stdout) << "gridlark " << GRIDLARK_VERSION << '\n';
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) return PrintUsage();
    if (argc > 1 && std::strcmp(argv[1], "--version") == 0) return PrintVersion();
    if (argc > 1 && std::strcmp(argv[1], "--print-pdf") == 0) return PrintPdf(argc, argv);
    StartNoSessionBus();
    QApplication App(argc, argv);
    QApplication::setApplicationName(QStringLiteral("GridLark"));
    QApplication::setOrganizationName(QStringLiteral("GridLark"));
    // No application display name: the platform would append it to every dialog's caption. The
    // main window's caption is the program's title.
    gridlark::LoadResources();
    QApplication::setWindowIcon(QIcon(gridlark::IconResourcePath()));

    gridlark::TSeededRandom Random = gridlark::TSeededRandom::FromClock();
    gridlark::TQtDialogs Dialogs;
    const auto Settings = gridlark::TPreferencesStore::OpenUserSettings();
    gridlark::TSystemSecretStore Secrets;
    gridlark::TPreferencesStore Preferences(*Settings, Secrets);
    // Before any window exists: every text is made in the chosen language.
    gridlark::InstallInterfaceLanguage(Preferences.Language());
    gridlark::InstallQtOwnTexts(Preferences.Language());
    // Opened at the first game recorded or the first look at the statistics, not here.
    gridlark::TGameStatistics Statistics(gridlark::DefaultStatisticsFile());

    gridlark::TfrmMain Main(Dialogs, Random);
    Dialogs.SetParent(&Main);
    // QApplication has taken its own options out of argv; what is left matches arguments().
    QList<QByteArray> NativeParameters;
#ifndef Q_OS_WIN
    for (int Index = 1; Index < argc; ++Index) NativeParameters << QByteArray(argv[Index]);
#endif
    Main.SetServices({&Preferences, [] { gridlark::RegisterFileType(gridlark::DefaultAssociationTarget()); },
                      QApplication::arguments().mid(1), NativeParameters, QString(), &Statistics});
    Main.show();
    return QApplication::exec();
}
