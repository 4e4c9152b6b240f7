// The preferences between runs: a real settings file in a temporary folder and the real Secret
// Service that the test command starts.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "PreferencesStore.h"
#include "SamplePrefs.h"

namespace gridlark {
namespace {

/// A machine without any secret store.
class TNoSecretStore final : public TSecretStore {
public:
    std::optional<QByteArray> ProtectSecret(const QString&) override { return std::nullopt; }
    std::optional<QString> UnprotectSecret(const QByteArray&) override { return std::nullopt; }
};

class PreferencesStore : public testing::Test {
protected:
    QTemporaryDir Dir;
    QString FileName = Dir.filePath(QStringLiteral("GridLark.conf"));

    std::unique_ptr<QSettings> Open() { return std::make_unique<QSettings>(FileName, QSettings::IniFormat); }
    QByteArray FileText() {
        QFile File(FileName);
        return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
    }
    void WriteFile(const QByteArray& Text) {
        QFile File(FileName);
        ASSERT_TRUE(File.open(QIODevice::WriteOnly));
        File.write(Text);
    }
    /// The real secret store; null when none runs (a failure under the test command, which
    /// starts one).
    TSecretStore* RealSecrets() {
        static TSystemSecretStore Store(QStringLiteral("GridLark-test"), QStringLiteral("ProxyPassword"));
        if (Store.ProtectSecret(QStringLiteral("probe"))) return &Store;
        if (qEnvironmentVariableIsSet("GRIDLARK_REQUIRE_SECRET_SERVICE"))
            ADD_FAILURE() << "no Secret Service: run the tests through run-tests.sh";
        return nullptr;
    }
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
        EXPECT_EQ(Prefs, TGamePrefs{});
        EXPECT_FALSE(Window.Difficulty.has_value());
        EXPECT_FALSE(Window.AutoCheck.has_value());
        EXPECT_TRUE(Window.LastUserName.isEmpty());
        TGamePrefs Default;
        Default.ProxyPassword = QStringLiteral("secret");
        Store.Save(Default, 1, QString(), false);
    }
    auto Settings = Open();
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
    EXPECT_TRUE(FileText().contains("GridBorder=-16777201"));
    EXPECT_FALSE(FileText().contains("secret"));
}

TEST_F(PreferencesStore, MissingAndWronglyTypedValuesKeepTheirDefaults) {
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
    EXPECT_EQ(Window.AutoCheck, std::optional<bool>(true));
    EXPECT_EQ(Window.LastUserName, QStringLiteral("Ann"));
}

TEST_F(PreferencesStore, RoundTripKeepsThePasswordOutOfTheFile) {
    TSecretStore* Store = RealSecrets();
    if (!Store) GTEST_SKIP() << "no Secret Service";
    TSecretStore& Secrets = *Store;
    {
        const TGamePrefs Saved = test::EveryFieldChanged();
        {
            auto Settings = Open();
            TPreferencesStore(*Settings, Secrets).Save(Saved, 4, QStringLiteral("花子"), true);
        }
        EXPECT_FALSE(FileText().contains("Pa55-w0rd!"));
        auto Settings = Open();
        TGamePrefs Loaded;
        TWindowSettings Window;
        TPreferencesStore(*Settings, Secrets).Load(Loaded, Window);
        EXPECT_EQ(Loaded, Saved);
        EXPECT_EQ(Window.Difficulty, std::optional<qint64>(4));
        EXPECT_EQ(Window.AutoCheck, std::optional<bool>(true));
        EXPECT_EQ(Window.LastUserName, QStringLiteral("花子"));
    }
}

#ifndef Q_OS_WIN
TEST_F(PreferencesStore, AnEmptyPasswordNeedsNoKeyring) {
    // Windows protects even an empty password into a blob of its own; here no keyring is asked.
    TSystemSecretStore Store(QStringLiteral("GridLark-test"), QStringLiteral("ProxyPassword"));
    EXPECT_EQ(Store.ProtectSecret(QString()), std::optional<QByteArray>(QByteArray()));
    EXPECT_EQ(Store.UnprotectSecret(QByteArray()), std::optional<QString>(QString()));
    EXPECT_EQ(Store.UnprotectSecret("something else"), std::nullopt);
}
#endif

TEST_F(PreferencesStore, AClearTextPasswordIsReadAndProtectedAtTheNextSave) {
    TSecretStore* Store = RealSecrets();
    if (!Store) GTEST_SKIP() << "no Secret Service";
    TSecretStore& Secrets = *Store;
    {
        WriteFile("[General]\nProxyPassword=plain-old\n");
        {
            auto Settings = Open();
            TPreferencesStore Store(*Settings, Secrets);
            TGamePrefs Prefs;
            TWindowSettings Window;
            Store.Load(Prefs, Window);
            EXPECT_EQ(Prefs.ProxyPassword, QStringLiteral("plain-old"));
            Store.Save(Prefs, 0, QString(), false);
        }
        EXPECT_FALSE(FileText().contains("plain-old"));
        auto Settings = Open();
        EXPECT_EQ(Settings->value(QStringLiteral("ProxyPassword")).typeId(), QMetaType::QByteArray);
        TGamePrefs Prefs;
        TWindowSettings Window;
        TPreferencesStore(*Settings, Secrets).Load(Prefs, Window);
        EXPECT_EQ(Prefs.ProxyPassword, QStringLiteral("plain-old"));
    }
}

}  // namespace
}  // namespace gridlark
