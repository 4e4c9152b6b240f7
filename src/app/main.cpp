// The gridlark program: the game window over the real message boxes, a clock-seeded random
// source, the user's settings with the system's secret store, and the desktop's file type.
#include <QApplication>
#include <QIcon>

#include "MainUnit.h"
#include "ui/QtDialogs.h"
#include "RandomSource.h"
#include "Resources.h"
#include "storage/FileAssociation.h"
#include "storage/PreferencesStore.h"
#include "storage/SecretStore.h"

int main(int argc, char** argv) {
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

    gridlark::TfrmMain Main(Dialogs, Random);
    Dialogs.SetParent(&Main);
    // QApplication has taken its own options out of argv; what is left matches arguments().
    QList<QByteArray> NativeParameters;
#ifndef Q_OS_WIN
    for (int Index = 1; Index < argc; ++Index) NativeParameters << QByteArray(argv[Index]);
#endif
    Main.SetServices({&Preferences, [] { gridlark::RegisterFileType(gridlark::DefaultAssociationTarget()); },
                      QApplication::arguments().mid(1), NativeParameters});
    Main.show();
    return QApplication::exec();
}
