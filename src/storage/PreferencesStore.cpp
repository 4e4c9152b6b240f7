/*
 * Maps TGamePrefs and TWindowSettings to named values in a QSettings store and back, and hands the
 * proxy password to TSecretStore. Load reads each value through ReadNumber or ReadText, which turn
 * away a value of the wrong type, so such a value leaves its field untouched; a protected password
 * is held back until ReadPassword. Save writes the same names from the same tables and ends with
 * SavePassword. SavePassword depends on the state that Load and ReadPassword left behind and on
 * the consent that AllowPasswordInClear recorded. Load should therefore run before Save; otherwise
 * the flags say that nothing was stored.
 */
#include "PreferencesStore.h"

namespace gridlark {

namespace {

/// A stored 32-bit number, or nullopt when the value is missing or not a number. Settings
/// files keep numbers as text; the registry keeps them as numbers.
std::optional<qint64> ReadNumber(const QSettings& Settings, const QString& Name) {
    const QVariant Value = Settings.value(Name);
    bool Ok = false;
    qint64 Number = 0;
    switch (Value.typeId()) {
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong: Number = Value.toLongLong(&Ok); break;
        // Text is accepted only as plain decimal; a hexadecimal string such as "0x10" fails and
        // gives nullopt.
        case QMetaType::QString: Number = Value.toString().trimmed().toLongLong(&Ok, 10); break;
        default: break;
    }
    // The range covers both the signed and the unsigned 32-bit form, so a colour stored as
    // -16777201 and one stored as 4278190095 both pass and give the same quint32 in Load.
    if (!Ok || Number < INT32_MIN || Number > UINT32_MAX) return std::nullopt;
    return Number;
}

/// A stored string, or nullopt when the value is missing or binary.
std::optional<QString> ReadText(const QSettings& Settings, const QString& Name) {
    const QVariant Value = Settings.value(Name);
    // Numbers and byte arrays are turned away, so a name holding another kind of value reads as
    // missing.
    if (Value.typeId() != QMetaType::QString) return std::nullopt;
    return Value.toString();
}

struct TColorSetting {
    const char* Name;
    TColor TGamePrefs::*Field;
};

// Load and Save both walk this table, so a colour added here is read and written under the same
// name.
constexpr TColorSetting Colors[] = {
    {"GridBorder", &TGamePrefs::GridBorder},         {"GridBackground", &TGamePrefs::GridBackground},
    {"MainGridLines", &TGamePrefs::MainGridLines},   {"InnerGridLines", &TGamePrefs::InnerGridLines},
    {"FixedNumbers", &TGamePrefs::FixedNumbers},     {"UserNumbers", &TGamePrefs::UserNumbers},
    {"IncorrectNumbers", &TGamePrefs::IncorrectNumbers}, {"HintNumbers", &TGamePrefs::HintNumbers},
};

struct TTextSetting {
    const char* Name;
    QString TGamePrefs::*Field;
};

QString Name(const char* Text) { return QString::fromLatin1(Text); }

/// The player's helps, kept in a group of their own and only while they differ from their
/// defaults, so that a player who never turns one on has the twenty values alone.
const QString HelpsGroup = QStringLiteral("Helps/");

/// The interface language, apart from the twenty values and kept only when not the default.
const QString LanguageKeyName = QStringLiteral("Interface/Language");

struct TSwitchSetting {
    const char* Name;
    bool TGamePrefs::*Field;
};
constexpr TSwitchSetting Switches[] = {
    {"HighlightSameDigit", &TGamePrefs::HighlightSameDigit},
    {"ShowDigitsLeft", &TGamePrefs::ShowDigitsLeft},
    {"AutoClearMarks", &TGamePrefs::AutoClearMarks},
    {"StrikeWrongDigits", &TGamePrefs::StrikeWrongDigits},
};

void SaveHelp(QSettings& Settings, const char* Key, const QVariant& Value, bool IsDefault) {
    // Nothing is stored for a default, so Load then leaves that field as the caller's TGamePrefs
    // had it.
    if (IsDefault) Settings.remove(HelpsGroup + Name(Key));
    else Settings.setValue(HelpsGroup + Name(Key), Value);
}

}  // namespace

TInterfaceLanguage TPreferencesStore::Language() const {
    const auto Text = ReadText(Settings, LanguageKeyName);
    // A missing key and a text that LanguageFromKey does not know both give Japanese.
    return Text ? LanguageFromKey(*Text).value_or(TInterfaceLanguage::Japanese) : TInterfaceLanguage::Japanese;
}

void TPreferencesStore::SetLanguage(TInterfaceLanguage Choice) {
    // Japanese is stored as the absence of the key; sync writes the change at once instead of
    // waiting for Save.
    if (Choice == TInterfaceLanguage::Japanese) Settings.remove(LanguageKeyName);
    else Settings.setValue(LanguageKeyName, LanguageKey(Choice));
    Settings.sync();
}

std::unique_ptr<QSettings> TPreferencesStore::OpenUserSettings() {
#ifdef Q_OS_WIN
    return std::make_unique<QSettings>(QStringLiteral("HKEY_CURRENT_USER\\Software\\GridLark"), QSettings::NativeFormat);
#else
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("GridLark"));
#endif
}

void TPreferencesStore::Load(TGamePrefs& Prefs, TWindowSettings& Window) {
    Window.LastUserName.clear();
    // LastUserName was cleared before this return, so even a first run starts without a name,
    // while Difficulty and AutoCheck keep what the caller put in Window.
    if (Settings.allKeys().isEmpty()) return;  // first run: every default stays

    // Assigned outright, so a missing or non-numeric value resets Difficulty to nullopt.
    Window.Difficulty = ReadNumber(Settings, Name("Difficulty"));
    if (const auto Text = ReadText(Settings, Name("LastUserName"))) Window.LastUserName = *Text;
    if (const auto Number = ReadNumber(Settings, Name("AutoCheck"))) Window.AutoCheck = *Number != 0;
    for (const TColorSetting& Color : Colors)
        if (const auto Number = ReadNumber(Settings, Name(Color.Name)))
            Prefs.*Color.Field = static_cast<TColor>(static_cast<quint32>(*Number));
    if (const auto Number = ReadNumber(Settings, Name("AutoStart"))) Prefs.AutoStart = *Number != 0;
    // Only the low eight bits are kept: a stored 257 gives 1.
    if (const auto Number = ReadNumber(Settings, Name("GuiSystem"))) Prefs.GuiSystem = static_cast<std::uint8_t>(*Number & 0xFF);
    if (const auto Text = ReadText(Settings, Name("DailySudokuUrl"))) Prefs.DailySudokuUrl = *Text;
    if (const auto Text = ReadText(Settings, Name("PublishUrl"))) Prefs.PublishUrl = *Text;
    if (const auto Number = ReadNumber(Settings, Name("ProxyEnabled"))) Prefs.ProxyEnabled = *Number != 0;
    if (const auto Text = ReadText(Settings, Name("ProxyAddress"))) Prefs.ProxyAddress = *Text;
    if (const auto Number = ReadNumber(Settings, Name("ProxyPort"))) Prefs.ProxyPort = static_cast<std::int32_t>(*Number);
    if (const auto Text = ReadText(Settings, Name("ProxyUserName"))) Prefs.ProxyUserName = *Text;
    for (const TSwitchSetting& Switch : Switches)
        if (const auto Number = ReadNumber(Settings, HelpsGroup + Name(Switch.Name))) Prefs.*Switch.Field = *Number != 0;
    if (const auto Number = ReadNumber(Settings, HelpsGroup + Name("SameDigitColor")))
        Prefs.SameDigitColor = static_cast<TColor>(static_cast<quint32>(*Number));

    const QVariant Password = Settings.value(Name("ProxyPassword"));
    // Bytes are in the secret store's protected form and are only kept here, not yet unprotected;
    // a string is a password in the clear and is used at once.
    if (Password.typeId() == QMetaType::QByteArray) {
        LoadedProtected = Password.toByteArray();
        PasswordPending = true;
    } else if (Password.typeId() == QMetaType::QString) {
        Prefs.ProxyPassword = Password.toString();
    }
    // While protected bytes wait, this holds whatever password Prefs already had, not the stored
    // one.
    LoadedPassword = Prefs.ProxyPassword;
}

void TPreferencesStore::ReadPassword(TGamePrefs& Prefs) {
    if (!PasswordPending) return;
    // Cleared before the store is asked, so a failed unprotect is never retried; PasswordUnread
    // then records the failure for SavePassword.
    PasswordPending = false;
    const auto Secret = Secrets.UnprotectSecret(LoadedProtected);
    PasswordUnread = !Secret;
    if (Secret) Prefs.ProxyPassword = *Secret;
    // Taken again so that SavePassword compares against the password the player could actually
    // see.
    LoadedPassword = Prefs.ProxyPassword;
}

void TPreferencesStore::SavePassword(const QString& Password) {
    const QString Key = Name("ProxyPassword");
    const bool Unchanged = Password == LoadedPassword;
    // A password that could not be read, or was never wanted this run, stays as found.
    if ((PasswordUnread || PasswordPending) && Unchanged) return;
    // Clearing a password that was stored protected also tells the secret store to drop it.
    if (Password.isEmpty() && !LoadedProtected.isEmpty()) Secrets.ForgetSecret(LoadedProtected);
    // The secret store is tried first on every save, so a password kept in the clear is replaced
    // by protected bytes once a store takes it. Failing that, the clear text is written only when
    // it equals the password the player consented to; a changed password is removed, and an
    // unchanged one stays as stored.
    if (const auto Protected = Secrets.ProtectSecret(Password))
        Settings.setValue(Key, *Protected);
    else if (!ClearPassword.isEmpty() && Password == ClearPassword)
        Settings.setValue(Key, Password);
    else if (!Unchanged)
        Settings.remove(Key);  // without a secret store a new password is kept in the clear only by consent
}

bool TPreferencesStore::ProtectPassword(const QString& Password) {
    // Only tests whether the store accepts the password; the protected bytes are dropped, and Save
    // asks the store again.
    return Password.isEmpty() || Secrets.ProtectSecret(Password).has_value();
}

void TPreferencesStore::Save(const TGamePrefs& Prefs, int Difficulty, const QString& LastUserName, bool AutoCheck) {
    Settings.setValue(Name("Difficulty"), Difficulty);
    Settings.setValue(Name("LastUserName"), LastUserName);
    Settings.setValue(Name("AutoCheck"), AutoCheck ? 1 : 0);
    for (const TColorSetting& Color : Colors) Settings.setValue(Name(Color.Name), Prefs.*Color.Field);
    Settings.setValue(Name("AutoStart"), Prefs.AutoStart ? 1 : 0);
    Settings.setValue(Name("GuiSystem"), static_cast<int>(Prefs.GuiSystem));
    Settings.setValue(Name("DailySudokuUrl"), Prefs.DailySudokuUrl);
    Settings.setValue(Name("PublishUrl"), Prefs.PublishUrl);
    Settings.setValue(Name("ProxyEnabled"), Prefs.ProxyEnabled ? 1 : 0);
    Settings.setValue(Name("ProxyAddress"), Prefs.ProxyAddress);
    Settings.setValue(Name("ProxyPort"), Prefs.ProxyPort);
    Settings.setValue(Name("ProxyUserName"), Prefs.ProxyUserName);
    // A default-constructed TGamePrefs gives the reference values that decide which helps are
    // stored.
    const TGamePrefs Defaults;
    for (const TSwitchSetting& Switch : Switches)
        SaveHelp(Settings, Switch.Name, Prefs.*Switch.Field ? 1 : 0, Prefs.*Switch.Field == Defaults.*Switch.Field);
    SaveHelp(Settings, "SameDigitColor", Prefs.SameDigitColor, Prefs.SameDigitColor == Defaults.SameDigitColor);
    // Runs after every other value is written, and may write, keep or remove "ProxyPassword".
    SavePassword(Prefs.ProxyPassword);
    Settings.sync();  // a failure (no rights, a full disk) is not reported
}

}  // namespace gridlark
