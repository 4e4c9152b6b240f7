// The storage tests need an event loop for the secret store's jobs. Started with
// GRIDLARK_PREFS_CHILD naming a settings file (and GRIDLARK_PREFS_CHILD_KEY the keyring entry),
// the program is instead one run of the game's preferences (load at start, save at exit) in an
// environment the parent test chose.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSettings>

#include "storage/PreferencesStore.h"
#include "storage/SecretStore.h"

namespace {

/// Exit status 0 when the stored password was read, 3 when it was not.
int RunPreferencesChild(const QString& FileName) {
    QSettings Settings(FileName, QSettings::IniFormat);
    gridlark::TSystemSecretStore Secrets(QStringLiteral("GridLark-test"),
                                         qEnvironmentVariable("GRIDLARK_PREFS_CHILD_KEY"));
    gridlark::TPreferencesStore Store(Settings, Secrets);
    gridlark::TGamePrefs Prefs;
    gridlark::TWindowSettings Window;
    Store.Load(Prefs, Window);
    Store.ReadPassword(Prefs);
    Store.Save(Prefs, 1, Window.LastUserName, false);
    return Prefs.ProxyPassword.isEmpty() ? 3 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication App(argc, argv);
    if (qEnvironmentVariableIsSet("GRIDLARK_PREFS_CHILD"))
        return RunPreferencesChild(qEnvironmentVariable("GRIDLARK_PREFS_CHILD"));
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
