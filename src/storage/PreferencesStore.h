// LoadPreferences / SavePreferences: the player's settings between runs.
#pragma once

#include <QSettings>
#include <QString>

#include <memory>
#include <optional>

#include "GamePrefsUnit.h"
#include "PasswordKeeper.h"
#include "SecretStore.h"
#include "resources/InterfaceLanguage.h"

namespace gridlark {

/// The three settings the main window keeps outside TGamePrefs: the level ticked in the level
/// menu, the auto-check tick and the name stored for a new record.
struct TWindowSettings {
    /// The stored "Difficulty" number as found (the window's SelectDifficulty maps it to a
    /// level); nullopt when none was stored.
    std::optional<qint64> Difficulty;
    QString LastUserName;
    std::optional<bool> AutoCheck;
};

/// The twenty values, in the order they are written: "Difficulty", "LastUserName",
/// "AutoCheck", the eight colours, "AutoStart", "GuiSystem", "DailySudokuUrl", "PublishUrl",
/// "ProxyEnabled", "ProxyAddress", "ProxyPort", "ProxyUserName", "ProxyPassword". The password
/// is kept as the bytes the secret store hands back, in the clear only when the player agreed to
/// it (AllowPasswordInClear); a plain string found there is read as the password and replaced
/// at the next save that reaches a secret store. A stored
/// password that could not be read (no secret store reachable) is left exactly as found unless a
/// new password replaces it, so a later run that reaches the store has it again; clearing a
/// stored password removes it from the secret store too. The player's helps (same-digit
/// highlighting and its colour, digits left, marks cleared by a digit) are kept under "Helps/"
/// only while they differ from their defaults.
class TPreferencesStore final : public TPasswordKeeper {
public:
    TPreferencesStore(QSettings& Settings, TSecretStore& Secrets) : Settings(Settings), Secrets(Secrets) {}

    /// The user's native settings: the registry key HKEY_CURRENT_USER\Software\GridLark on
    /// Windows, the user's GridLark settings file elsewhere.
    static std::unique_ptr<QSettings> OpenUserSettings();

    /// Reads what is stored. A missing value, or one of another type, leaves the setting as it
    /// was; LastUserName always starts empty. A proxy password kept in the secret store is not
    /// read here (the secret store may take a while to answer, or start a session bus): it
    /// waits for ReadPassword.
    void Load(TGamePrefs& Prefs, TWindowSettings& Window);
    /// Puts the proxy password into Prefs.ProxyPassword, asking the secret store the first time
    /// it is wanted (a proxy request, the network settings); nothing after that.
    void ReadPassword(TGamePrefs& Prefs);

    /// Writes all twenty values. Failures are swallowed: the program closes normally.
    void Save(const TGamePrefs& Prefs, int Difficulty, const QString& LastUserName, bool AutoCheck);

    /// The password for Save: in the secret store, or in the clear by consent.
    bool ProtectPassword(const QString& Password) override;
    void AllowPasswordInClear(const QString& Password) override { ClearPassword = Password; }

    /// The interface language chosen, kept as "Interface/Language" ("en", "system") apart
    /// from the twenty values; Japanese when none is kept or the text is unknown.
    TInterfaceLanguage Language() const;
    /// Keeps Choice at once, for the next start; Japanese, the default, removes the key.
    void SetLanguage(TInterfaceLanguage Choice);

private:
    void SavePassword(const QString& Password);

    QSettings& Settings;
    TSecretStore& Secrets;
    QString LoadedPassword;        ///< the password Load read; empty when none or unreadable
    QByteArray LoadedProtected;    ///< the protected bytes Load found, empty when none
    bool PasswordUnread = false;   ///< a stored password could not be read
    bool PasswordPending = false;  ///< a protected password waits for ReadPassword
    QString ClearPassword;         ///< the password the player let be kept in the clear, if any
};

}  // namespace gridlark
