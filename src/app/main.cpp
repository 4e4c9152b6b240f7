// The gridlark program: the game window over the real message boxes, a clock-seeded random
// source, the user's settings with the system's secret store, and the desktop's file type.
#include <QApplication>
#include <QIcon>

#include "MainUnit.h"
#include "MessageFormat.h"
#include "ui/QtDialogs.h"
#include "RandomSource.h"
#include "Resources.h"
#include "resources/Messages.h"
#include "storage/FileAssociation.h"
#include "storage/PreferencesStore.h"
#include "storage/SecretStore.h"

int main(int argc, char** argv) {
    QApplication App(argc, argv);
    QApplication::setApplicationName(QStringLiteral("GridLark"));
    QApplication::setOrganizationName(QStringLiteral("GridLark"));
    QApplication::setApplicationDisplayName(gridlark::MsgText(Msg::AppTitle));
    gridlark::LoadResources();
    QApplication::setWindowIcon(QIcon(gridlark::IconResourcePath()));

    gridlark::TSeededRandom Random = gridlark::TSeededRandom::FromClock();
    gridlark::TQtDialogs Dialogs;
    const auto Settings = gridlark::TPreferencesStore::OpenUserSettings();
    gridlark::TSystemSecretStore Secrets;
    gridlark::TPreferencesStore Preferences(*Settings, Secrets);

    gridlark::TfrmMain Main(Dialogs, Random);
    Dialogs.SetParent(&Main);
    Main.SetServices({&Preferences, [] { gridlark::RegisterFileType(gridlark::DefaultAssociationTarget()); },
                      QApplication::arguments().mid(1)});
    Main.show();
    return QApplication::exec();
}
