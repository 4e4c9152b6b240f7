// The preferences between runs: a real settings file in a temporary folder and the real Secret
// Service that the test command starts.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <optional>

#include "SamplePrefs.h"
#include "storage/PreferencesStore.h"

namespace gridlark {
namespace {

/// A machine without any secret store.
class TNoSecretStore final : public TSecretStore {
public:
    // Every call fails, so any password handed to this store can be neither protected, read back
    // nor forgotten.
    std::optional<QByteArray> ProtectSecret(const QString&) override { return std::nullopt; }
    std::optional<QString> UnprotectSecret(const QByteArray&) override { return std::nullopt; }
    bool ForgetSecret(const QByteArray&) override { return false; }
};

// Each test gets its own temporary folder, so the settings file starts out absent, and each Open
// stands for a fresh run of the program over it.
class PreferencesStore : public testing::Test {
protected:
    QTemporaryDir Dir;
    // This relies on Dir being declared first, since members are initialised in declaration order.
    QString FileName = Dir.filePath(QStringLiteral("GridLark.conf"));

    // Each call returns a new QSettings. The tests scope them in blocks so that the earlier one is
    // destroyed, and its changes written out, before FileText or the next Open reads the file.
    std::unique_ptr<QSettings> Open() { return std::make_unique<QSettings>(FileName, QSettings::IniFormat); }
    QByteArray FileText() {
        QFile File(FileName);
        // A missing file reads as empty, so contains() checks on it just come out false.
        return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
    }
    void WriteFile(const QByteArray& Text) {
        QFile File(FileName);
        // A failed ASSERT here returns from this helper only, not from the calling test.
        ASSERT_TRUE(File.open(QIODevice::WriteOnly));
        File.write(Text);
    }
    /// Saves Prefs with Secrets into the settings file and returns what it stored as the password.
    QVariant SaveWith(TSecretStore& Secrets, const TGamePrefs& Prefs) {
        auto Settings = Open();
        // The last three arguments come back as Window.Difficulty, Window.LastUserName and
        // Window.AutoCheck, as the round-trip test shows.
        TPreferencesStore(*Settings, Secrets).Save(Prefs, 0, QString(), false);
        // The temporary store is already destroyed at this point, while Settings still holds what
        // it wrote.
        return Settings->value(QStringLiteral("ProxyPassword"));
    }
    /// The password a fresh run reads from the settings file with Secrets.
    QString LoadWith(TSecretStore& Secrets) {
        auto Settings = Open();
        TGamePrefs Prefs;
        TWindowSettings Window;
        TPreferencesStore Store(*Settings, Secrets);
        Store.Load(Prefs, Window);
        // Load leaves the password empty, and ReadPassword is the separate step that asks the
        // secret store for it.
        Store.ReadPassword(Prefs);
        return Prefs.ProxyPassword;
    }
    /// The keyring entry of this test alone: the tests run in parallel processes that share
    /// one Secret Service, and must not read or clear each other's passwords.
    static QString SecretKey() {
        return QStringLiteral("ProxyPassword-") +
               QString::fromUtf8(testing::UnitTest::GetInstance()->current_test_info()->name());
    }
    /// The real secret store; null when none runs (a failure under the test command, which
    /// starts one).
    TSecretStore* RealSecrets() {
        // The store is built on the first call and reused for the rest of the test.
        if (!Secrets) Secrets.emplace(QStringLiteral("GridLark-test"), SecretKey());
        // A value back from the probe shows that a service answered and took a secret.
        if (Secrets->ProtectSecret(QStringLiteral("probe"))) return &*Secrets;
        // Outside the test command the variable is unset, so the callers skip instead of failing.
        if (qEnvironmentVariableIsSet("GRIDLARK_REQUIRE_SECRET_SERVICE"))
            ADD_FAILURE() << "no Secret Service: run the tests through run-tests.sh";
        return nullptr;
    }

private:
    std::optional<TSystemSecretStore> Secrets;
};

TEST_F(PreferencesStore, FirstRunKeepsTheDefaultsAndSavesAllTwentyValues) {
    TNoSecretStore NoSecrets;
    {
        auto Settings = Open();
        TPreferencesStore Store(*Settings, NoSecrets);
        TGamePrefs Prefs;
        TWindowSettings Window;
        Window.LastUserName = QStringLiteral("stale");
        Store.Load(Prefs, Window);
        // On an absent file, Load leaves every preference at its default, clears the stale
        // LastUserName and leaves the optional window values empty.
        EXPECT_EQ(Prefs, TGamePrefs{});
        EXPECT_FALSE(Window.Difficulty.has_value());
        EXPECT_FALSE(Window.AutoCheck.has_value());
        EXPECT_TRUE(Window.LastUserName.isEmpty());
        TGamePrefs Default;
        Default.ProxyPassword = QStringLiteral("secret");
        Store.Save(Default, 1, QString(), false);
    }
    auto Settings = Open();
    // Nineteen keys are expected. The twentieth value, ProxyPassword, is absent, and no Helps key
    // is written while every help is off.
    const QStringList Expected = {
        QStringLiteral("AutoCheck"),      QStringLiteral("AutoStart"),      QStringLiteral("DailySudokuUrl"),
        QStringLiteral("Difficulty"),     QStringLiteral("FixedNumbers"),   QStringLiteral("GridBackground"),
        QStringLiteral("GridBorder"),     QStringLiteral("GuiSystem"),      QStringLiteral("HintNumbers"),
        QStringLiteral("IncorrectNumbers"), QStringLiteral("InnerGridLines"), QStringLiteral("LastUserName"),
        QStringLiteral("MainGridLines"),  QStringLiteral("ProxyAddress"),   QStringLiteral("ProxyEnabled"),
        QStringLiteral("ProxyPort"),      QStringLiteral("ProxyUserName"),  QStringLiteral("PublishUrl"),
        QStringLiteral("UserNumbers")};
    QStringList Keys = Settings->allKeys();
    Keys.sort();
    EXPECT_EQ(Keys, Expected) << "without a secret store the password alone is left out";
    // The default grid border is written as a plain signed integer.
    EXPECT_TRUE(FileText().contains("GridBorder=-16777201"));
    EXPECT_FALSE(FileText().contains("secret"));
}

/// A secret store that counts what it is asked and knows one password.
class TCountingSecretStore final : public TSecretStore {
public:
    // Reads counts UnprotectSecret calls. Protecting is plain UTF-8, so the stored bytes are the
    // password itself.
    int Reads = 0;
    std::optional<QByteArray> ProtectSecret(const QString& Secret) override { return Secret.toUtf8(); }
    std::optional<QString> UnprotectSecret(const QByteArray& Protected) override {
        ++Reads;
        return QString::fromUtf8(Protected);
    }
    bool ForgetSecret(const QByteArray&) override { return true; }
};

TEST_F(PreferencesStore, ThePasswordIsAskedOfTheSecretStoreOnlyWhenWantedAndOnce) {
    // The password is stored as a QSettings byte array, which this counting store unprotects to
    // "kept-here".
    WriteFile("[General]\nProxyEnabled=1\nProxyPassword=@ByteArray(kept-here)\n");
    TCountingSecretStore Secrets;
    {
        auto Settings = Open();
        TPreferencesStore Store(*Settings, Secrets);
        TGamePrefs Prefs;
        TWindowSettings Window;
        Store.Load(Prefs, Window);
        EXPECT_EQ(Secrets.Reads, 0) << "a start asks the secret store nothing";
        EXPECT_TRUE(Prefs.ProxyPassword.isEmpty());
        // The save must leave the stored value alone rather than replace it with the empty
        // password in Prefs.
        Store.Save(Prefs, 0, QString(), false);  // a run that never wanted it
    }
    EXPECT_EQ(Open()->value(QStringLiteral("ProxyPassword")), QVariant(QByteArray("kept-here"))) << "kept as found";
    auto Settings = Open();
    TPreferencesStore Store(*Settings, Secrets);
    TGamePrefs Prefs;
    TWindowSettings Window;
    Store.Load(Prefs, Window);
    Store.ReadPassword(Prefs);
    // The second call must not ask again, so Reads stays at 1.
    Store.ReadPassword(Prefs);
    EXPECT_EQ(Prefs.ProxyPassword, QStringLiteral("kept-here"));
    EXPECT_EQ(Secrets.Reads, 1);
}

TEST_F(PreferencesStore, HelpsAreKeptInTheirOwnGroupOnlyWhileTurnedOn) {
    TNoSecretStore NoSecrets;
    TGamePrefs Helps;
    Helps.HighlightSameDigit = Helps.ShowDigitsLeft = Helps.AutoClearMarks = Helps.StrikeWrongDigits = true;
    // A non-default colour, so the round trip checks it too.
    Helps.SameDigitColor = 0x00123456;
    {
        auto Settings = Open();
        TPreferencesStore(*Settings, NoSecrets).Save(Helps, 1, QString(), false);
    }
    {
        auto Settings = Open();
        TGamePrefs Loaded;
        TWindowSettings Window;
        TPreferencesStore(*Settings, NoSecrets).Load(Loaded, Window);
        EXPECT_EQ(Loaded, Helps);
        EXPECT_TRUE(Settings->allKeys().contains(QStringLiteral("Helps/SameDigitColor")));
        // Saving the defaults through another store over the same QSettings removes the whole
        // Helps group.
        TPreferencesStore(*Settings, NoSecrets).Save(TGamePrefs{}, 1, QString(), false);
    }
    auto Settings = Open();
    EXPECT_EQ(Settings->allKeys().filter(QStringLiteral("Helps")), QStringList()) << "back at the defaults, gone";
    // These are the same nineteen keys as a first-run save.
    EXPECT_EQ(Settings->allKeys().size(), 19);
}

TEST_F(PreferencesStore, TheInterfaceLanguageIsKeptAtOnceAndOnlyWhenNotJapanese) {
    TNoSecretStore NoSecrets;
    {
        auto Settings = Open();
        TPreferencesStore Store(*Settings, NoSecrets);
        // With no Interface/Language key, the language reads as Japanese.
        EXPECT_EQ(Store.Language(), TInterfaceLanguage::Japanese);
        // No Save follows, yet the key is in the file after the block, so SetLanguage writes to
        // the settings itself.
        Store.SetLanguage(TInterfaceLanguage::English);
    }
    EXPECT_TRUE(FileText().contains("[Interface]\nLanguage=en")) << FileText().toStdString();
    {
        auto Settings = Open();
        TPreferencesStore Store(*Settings, NoSecrets);
        EXPECT_EQ(Store.Language(), TInterfaceLanguage::English);
        // System is stored as well and reads back before the block ends.
        Store.SetLanguage(TInterfaceLanguage::System);
        EXPECT_EQ(Store.Language(), TInterfaceLanguage::System);
        // Going back to Japanese removes the key, as the next check shows.
        Store.SetLanguage(TInterfaceLanguage::Japanese);
    }
    EXPECT_FALSE(FileText().contains("Language")) << "the default leaves no trace";
    // An unknown code reads as Japanese, not as System or English.
    WriteFile("[Interface]\nLanguage=klingon\n");
    auto Settings = Open();
    EXPECT_EQ(TPreferencesStore(*Settings, NoSecrets).Language(), TInterfaceLanguage::Japanese);
}

TEST_F(PreferencesStore, MissingAndWronglyTypedValuesKeepTheirDefaults) {
    // Only GridBackground, GuiSystem, AutoCheck and LastUserName are usable here. The other values
    // are either not numbers or, in the case of the URL, a byte array where a string is expected.
    WriteFile("[General]\nGridBackground=255\nGridBorder=plum\nDifficulty=three\nProxyPort=80x\n"
              "DailySudokuUrl=@ByteArray(abc)\nGuiSystem=257\nAutoCheck=2\nLastUserName=Ann\n");
    TNoSecretStore NoSecrets;
    auto Settings = Open();
    TPreferencesStore Store(*Settings, NoSecrets);
    TGamePrefs Prefs;
    TWindowSettings Window;
    Store.Load(Prefs, Window);
    TGamePrefs Expected;
    Expected.GridBackground = 255;
    Expected.GuiSystem = 1;  // the lowest byte
    EXPECT_EQ(Prefs, Expected);
    EXPECT_FALSE(Window.Difficulty.has_value());
    // AutoCheck=2 is taken as true.
    EXPECT_EQ(Window.AutoCheck, std::optional<bool>(true));
    EXPECT_EQ(Window.LastUserName, QStringLiteral("Ann"));
}

TEST_F(PreferencesStore, WithoutASecretStoreAPasswordIsKeptInTheClearOnlyByConsent) {
    struct TRow {
        const char* Name;
        const char* Agreed;    ///< the password AllowPasswordInClear was given; null: none
        const char* Password;  ///< the one saved
        bool InFile;
    };
    const TRow Rows[] = {
        {"no consent", nullptr, "typed-in", false},
        {"consent", "typed-in", "typed-in", true},
        {"consent to another password", "earlier", "typed-in", false},
    };
    TNoSecretStore NoSecrets;
    for (const TRow& Row : Rows) {
        // Removing the file makes each row start as a first run.
        QFile::remove(FileName);
        {
            auto Settings = Open();
            TPreferencesStore Store(*Settings, NoSecrets);
            TGamePrefs Prefs;
            TWindowSettings Window;
            Store.Load(Prefs, Window);
            // With no secret store, ProtectPassword reports false, so consent is the only way the
            // password gets into the file.
            EXPECT_FALSE(Store.ProtectPassword(QString::fromUtf8(Row.Password))) << Row.Name;
            // Consent covers only the exact password agreed to. The third row agrees to "earlier"
            // but saves "typed-in", which is then left out.
            if (Row.Agreed) Store.AllowPasswordInClear(QString::fromUtf8(Row.Agreed));
            Prefs.ProxyPassword = QString::fromUtf8(Row.Password);
            Store.Save(Prefs, 0, QString(), false);
        }
        EXPECT_EQ(FileText().contains("ProxyPassword=typed-in"), Row.InFile) << Row.Name;
        // With no secret store, a fresh run still reads a password kept in clear text.
        EXPECT_EQ(LoadWith(NoSecrets), Row.InFile ? QStringLiteral("typed-in") : QString()) << Row.Name;
    }

    // A secret store that takes the password gets it even when the clear text was agreed to.
    TSecretStore* Store = RealSecrets();
    if (!Store) GTEST_SKIP() << "no Secret Service";
    QFile::remove(FileName);
    auto Settings = Open();
    TPreferencesStore Run(*Settings, *Store);
    // Once the real store has protected the password, the consent given next goes unused, and the
    // file holds only a reference.
    EXPECT_TRUE(Run.ProtectPassword(QStringLiteral("typed-in")));
    Run.AllowPasswordInClear(QStringLiteral("typed-in"));
    TGamePrefs Prefs;
    Prefs.ProxyPassword = QStringLiteral("typed-in");
    Run.Save(Prefs, 0, QString(), false);
    EXPECT_FALSE(FileText().contains("typed-in"));
    EXPECT_EQ(LoadWith(*Store), QStringLiteral("typed-in"));
}

TEST_F(PreferencesStore, RoundTripKeepsThePasswordOutOfTheFile) {
    TSecretStore* Store = RealSecrets();
    if (!Store) GTEST_SKIP() << "no Secret Service";
    TSecretStore& Secrets = *Store;
    {
        // Saved comes from the shared sample helper, and the check below requires that its
        // password text never reach the file.
        const TGamePrefs Saved = test::EveryFieldChanged();
        {
            auto Settings = Open();
            TPreferencesStore(*Settings, Secrets).Save(Saved, 4, QStringLiteral("花子"), true);
        }
        EXPECT_FALSE(FileText().contains("Pa55-w0rd!"));
        auto Settings = Open();
        TGamePrefs Loaded;
        TWindowSettings Window;
        // This Store shadows the pointer of the same name above.
        TPreferencesStore Store(*Settings, Secrets);
        Store.Load(Loaded, Window);
        Store.ReadPassword(Loaded);
        EXPECT_EQ(Loaded, Saved);
        EXPECT_EQ(Window.Difficulty, std::optional<qint64>(4));
        EXPECT_EQ(Window.AutoCheck, std::optional<bool>(true));
        EXPECT_EQ(Window.LastUserName, QStringLiteral("花子"));
    }
}

#ifndef Q_OS_WIN
TEST_F(PreferencesStore, AnEmptyPasswordNeedsNoKeyring) {
    // Windows protects even an empty password into a blob of its own; here no keyring is asked.
    TSystemSecretStore Store(QStringLiteral("GridLark-test"), SecretKey());
    // An empty secret maps to an empty byte array and back, while any other bytes that this store
    // cannot resolve give nullopt.
    EXPECT_EQ(Store.ProtectSecret(QString()), std::optional<QByteArray>(QByteArray()));
    EXPECT_EQ(Store.UnprotectSecret(QByteArray()), std::optional<QString>(QString()));
    EXPECT_EQ(Store.UnprotectSecret("something else"), std::nullopt);
}
#endif

#ifndef Q_OS_WIN
TEST_F(PreferencesStore, APasswordThatCouldNotBeReadIsKeptForTheNextRun) {
    TSecretStore* Store = RealSecrets();
    if (!Store) GTEST_SKIP() << "no Secret Service";
    TGamePrefs Prefs;
    Prefs.ProxyPassword = QStringLiteral("kept-through");
    const QVariant Stored = SaveWith(*Store, Prefs);
    // The file holds a byte array, the reference, rather than the password as a string.
    ASSERT_EQ(Stored.typeId(), QMetaType::QByteArray);

    // One run of the program where no secret store can be reached: its session bus is gone.
    QProcess Child;
    // The test binary is started again with the file and key in its environment, and with a
    // session bus address that points at a socket path that is never created.
    QProcessEnvironment Environment = QProcessEnvironment::systemEnvironment();
    Environment.insert(QStringLiteral("GRIDLARK_PREFS_CHILD"), FileName);
    Environment.insert(QStringLiteral("GRIDLARK_PREFS_CHILD_KEY"), SecretKey());
    Environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=") + Dir.filePath(QStringLiteral("no-bus")));
    Child.setProcessEnvironment(Environment);
    Child.start(QCoreApplication::applicationFilePath(), {});
    // This waits up to 60 seconds. Any exit code other than the expected 3 fails with the child's
    // standard error attached.
    ASSERT_TRUE(Child.waitForFinished(60000));
    EXPECT_EQ(Child.exitCode(), 3) << "the child read the password: " << Child.readAllStandardError().constData();

    // The child's failed read must not lead it to overwrite or clear the reference.
    EXPECT_EQ(Open()->value(QStringLiteral("ProxyPassword")), Stored) << "left as found";
    EXPECT_EQ(LoadWith(*Store), QStringLiteral("kept-through"));
}

TEST_F(PreferencesStore, AnUnreadablePasswordIsReplacedOnlyByANewOne) {
    // A reference that this store does not know is unreadable for it.
    WriteFile("[General]\nProxyPassword=@ByteArray(secret-service:elsewhere/ProxyPassword)\n");
    TSystemSecretStore Secrets(QStringLiteral("GridLark-test"), SecretKey());
    const QVariant Found = Open()->value(QStringLiteral("ProxyPassword"));
    {
        auto Settings = Open();
        TPreferencesStore Store(*Settings, Secrets);
        TGamePrefs Prefs;
        TWindowSettings Window;
        Store.Load(Prefs, Window);
        EXPECT_TRUE(Prefs.ProxyPassword.isEmpty());
        // Saving with the password still unread leaves the found value untouched.
        Store.Save(Prefs, 0, QString(), false);
    }
    EXPECT_EQ(Open()->value(QStringLiteral("ProxyPassword")), Found);

    TSecretStore* Store = RealSecrets();
    if (!Store) GTEST_SKIP() << "no Secret Service";
    auto Settings = Open();
    // This run uses the real store and sets a password of its own, which is the one case where the
    // unreadable value is replaced.
    TPreferencesStore Second(*Settings, *Store);
    TGamePrefs Prefs;
    TWindowSettings Window;
    Second.Load(Prefs, Window);
    Prefs.ProxyPassword = QStringLiteral("new-one");
    Second.Save(Prefs, 0, QString(), false);
    // Settings is still open here and already sees what Second wrote.
    EXPECT_NE(Settings->value(QStringLiteral("ProxyPassword")), Found);
    EXPECT_EQ(LoadWith(*Store), QStringLiteral("new-one"));
}

TEST_F(PreferencesStore, ClearingThePasswordRemovesItFromTheSecretStore) {
    TSecretStore* Store = RealSecrets();
    if (!Store) GTEST_SKIP() << "no Secret Service";
    TGamePrefs Prefs;
    Prefs.ProxyPassword = QStringLiteral("to-be-cleared");
    // The reference kept in the file, which the next assertion checks is still readable before the
    // clear.
    const QByteArray Reference = SaveWith(*Store, Prefs).toByteArray();
    ASSERT_EQ(Store->UnprotectSecret(Reference), std::optional<QString>(QStringLiteral("to-be-cleared")));
    {
        auto Settings = Open();
        TPreferencesStore Run(*Settings, *Store);
        TWindowSettings Window;
        // Loading into the same Prefs keeps the password that is set there. Clearing and saving it
        // must make the store forget the secret behind the reference.
        Run.Load(Prefs, Window);
        Prefs.ProxyPassword.clear();
        Run.Save(Prefs, 0, QString(), false);
    }
    EXPECT_EQ(Store->UnprotectSecret(Reference), std::nullopt) << "the secret is still in the keyring";
    EXPECT_EQ(LoadWith(*Store), QString());
}
#endif

TEST_F(PreferencesStore, AClearTextPasswordIsReadAndProtectedAtTheNextSave) {
    TSecretStore* Store = RealSecrets();
    if (!Store) GTEST_SKIP() << "no Secret Service";
    TSecretStore& Secrets = *Store;
    {
        // A plain string rather than a byte array, so it is read as clear text.
        WriteFile("[General]\nProxyPassword=plain-old\n");
        {
            auto Settings = Open();
            TPreferencesStore Store(*Settings, Secrets);
            TGamePrefs Prefs;
            TWindowSettings Window;
            Store.Load(Prefs, Window);
            EXPECT_EQ(Prefs.ProxyPassword, QStringLiteral("plain-old"));
            // The password is already in Prefs from Load, so this save protects it without a
            // ReadPassword call.
            Store.Save(Prefs, 0, QString(), false);
        }
        EXPECT_FALSE(FileText().contains("plain-old"));
        auto Settings = Open();
        // A byte array here shows that a reference has replaced the clear text.
        EXPECT_EQ(Settings->value(QStringLiteral("ProxyPassword")).typeId(), QMetaType::QByteArray);
        TGamePrefs Prefs;
        TWindowSettings Window;
        TPreferencesStore Store(*Settings, Secrets);
        Store.Load(Prefs, Window);
        Store.ReadPassword(Prefs);
        EXPECT_EQ(Prefs.ProxyPassword, QStringLiteral("plain-old"));
    }
}

}  // namespace
}  // namespace gridlark
