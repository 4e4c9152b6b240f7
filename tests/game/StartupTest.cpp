// Start-up and closing: stored preferences into the window and back, the file type, the
// command-line file and automatic start.
#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>

#include <cstdio>
#include <unistd.h>

#include "LoopbackSupport.h"
#include "MainFixture.h"
#include "game/LanguageUnit.h"
#include "online/HttpClient.h"
#include "online/NetworkPrefsUnit.h"
#include "resources/MessageFormat.h"
#include "resources/Messages.h"
#include "storage/PreferencesStore.h"

namespace gridlark::test {
namespace {

/// No secret store on this machine: the password is simply not kept.
class TNoSecretStore final : public TSecretStore {
public:
    // Every call fails, so the preferences store cannot protect the password and must ask whether
    // to keep it in plain text.
    std::optional<QByteArray> ProtectSecret(const QString&) override { return std::nullopt; }
    std::optional<QString> UnprotectSecret(const QByteArray&) override { return std::nullopt; }
    bool ForgetSecret(const QByteArray&) override { return false; }
};

// Dir is declared before SettingsFile, whose initializer uses it. Store is declared after
// Settings, so it is destroyed first while it still refers to *Settings.
class TStartup : public TMainFixture {
protected:
    QTemporaryDir Dir;
    QString SettingsFile = Dir.filePath(QStringLiteral("GridLark.conf"));
    TNoSecretStore Secrets;
    std::unique_ptr<QSettings> Settings;
    std::unique_ptr<TPreferencesStore> Store;
    // Counts calls of the registration callback handed to the window.
    int Registrations = 0;

    // Leaves the base SetUp out, so no window exists until Start is called.
    void SetUp() override {}  // each test starts its own window

    // WriteOnly truncates the file, so each call replaces the whole settings text before the next
    // Start reads it.
    void WriteSettings(const QByteArray& Text) {
        QFile File(SettingsFile);
        ASSERT_TRUE(File.open(QIODevice::WriteOnly));
        File.write(Text);
    }
    /// Shows a window over the settings file and Parameters, then lets its first activation run.
    /// Native: the parameters as the system's bytes, when the test gives them.
    void Start(const QStringList& Parameters = {}, const QList<QByteArray>& Native = {}) {
        // A fresh QSettings and store on each call make a restarted window read back what the
        // previous window wrote when it closed.
        Settings = std::make_unique<QSettings>(SettingsFile, QSettings::IniFormat);
        Store = std::make_unique<TPreferencesStore>(*Settings, Secrets);
        auto Window = std::make_unique<TfrmMain>(Dialogs, Random);
        // The services are the store, the registration counter, the parameters, their native bytes
        // and an empty string.
        Window->SetServices({Store.get(), [this] { ++Registrations; }, Parameters, Native, QString()});
        UseWindow(std::move(Window));
        QCoreApplication::processEvents();
    }
    // A grid with both StartGrid and SolvedGrid, which the loader takes as a game out of play.
    QString WriteGame() {
        const QString Path = Dir.filePath(QStringLiteral("game.glg"));
        QFile File(Path);
        EXPECT_TRUE(File.open(QIODevice::WriteOnly));
        File.write("[Grids]\r\nStartGrid=" + QByteArray(Puzzle) + "\r\nSolvedGrid=" +
                   QByteArray::fromStdString(ScrambleGridString(Puzzle, Solved)) + "\r\n");
        return Path;
    }
};

// Proxy settings alone must not create a dialog or an HTTP client at start-up. The first call to
// HttpClient() creates exactly one client, using the stored port.
TEST_F(TStartup, TheWindowShowsWithoutMakingADialogTheHttpClientOrTheNetworkSetUp) {
    WriteSettings("[General]\nProxyEnabled=1\nProxyAddress=127.0.0.1\nProxyPort=3128\n");
    Start();
    EXPECT_TRUE(Main().findChildren<QDialog*>().isEmpty());
    EXPECT_TRUE(Main().findChildren<THttpClient*>().isEmpty());
    // Made when first wanted, with what the preferences say.
    EXPECT_EQ(Main().HttpClient().Proxy().port(), 3128);
    EXPECT_EQ(Main().findChildren<THttpClient*>().size(), 1);
}

// With no settings file, the window registers once, starts in design mode on an empty board with
// default preferences and the Easy level, and writes 19 keys when it closes.
TEST_F(TStartup, FirstRunUsesTheDefaultsAndClosingStoresThem) {
    Start();
    EXPECT_EQ(Registrations, 1);
    EXPECT_EQ(Main().Game().State(), Designing);
    EXPECT_EQ(Main().Game().Grids().FilledCount(), 0);
    EXPECT_EQ(Main().Prefs, TGamePrefs{});
    EXPECT_EQ(Main().SelectedDifficulty(), Easy);
    EXPECT_FALSE(Main().actAutoCheck->isChecked());
    EXPECT_EQ(Main().windowTitle(), QString::fromUtf8("升目丸"));

    Main().SelectDifficulty(Hard);
    Main().actAutoCheck->setChecked(true);
    Main().LastUserName = QStringLiteral("Ann");
    Main().close();
    QSettings Stored(SettingsFile, QSettings::IniFormat);
    EXPECT_EQ(Stored.allKeys().size(), 19) << "every value but the password, which has no store here";
    EXPECT_EQ(Stored.value(QStringLiteral("Difficulty")).toInt(), Hard);
    EXPECT_EQ(Stored.value(QStringLiteral("AutoCheck")).toInt(), 1);
    EXPECT_EQ(Stored.value(QStringLiteral("LastUserName")).toString(), QStringLiteral("Ann"));
    EXPECT_EQ(Stored.value(QStringLiteral("GridBorder")).toInt(), -16777201);
}

TEST_F(TStartup, TheNetworkSettingsAreStoredAtClosingThePasswordInTheClearOnlyAfterYes) {
    // The same run is repeated for each answer to the plain-text password question, starting each
    // time from a deleted settings file.
    for (const TAnswer Answer : {TAnswer::Yes, TAnswer::No}) {
        QFile::remove(SettingsFile);
        Dialogs.Clear();
        Dialogs.Answers = {Answer};
        Start();
        // WhenModal fills in and confirms the dialog once it opens modally from the menu command
        // below.
        WhenModal<TfrmNetworkPrefs>([](TfrmNetworkPrefs& Dialog) {
            Dialog.cbProxyEnabled->setChecked(true);
            Dialog.edtProxyAddress->setText(QStringLiteral("127.0.0.1"));
            Dialog.edtProxyPort->setText(QStringLiteral("3128"));
            Dialog.edtProxyUserName->setText(QStringLiteral("ann"));
            Dialog.edtProxyPassword->setText(QStringLiteral("typed-in"));
            Dialog.btnOk->click();
        });
        Main().findChild<QAction*>(QStringLiteral("mnuNetworkSettings"))->trigger();
        EXPECT_EQ(Dialogs.Questions.size(), 1u) << "no secret store here";
        EXPECT_EQ(Main().Prefs.ProxyPassword, QStringLiteral("typed-in")) << "in use for this run";
        EXPECT_EQ(Main().HttpClient().Proxy().hostName(), QStringLiteral("127.0.0.1")) << "the requests go through it";
        EXPECT_EQ(Main().HttpClient().Proxy().port(), 3128);
        Main().close();

        // The restarted window reads the proxy from the file; the password is there only after
        // Yes.
        Start();
        EXPECT_TRUE(Main().Prefs.ProxyEnabled);
        EXPECT_EQ(Main().Prefs.ProxyAddress, QStringLiteral("127.0.0.1"));
        EXPECT_EQ(Main().Prefs.ProxyPort, 3128);
        EXPECT_EQ(Main().Prefs.ProxyUserName, QStringLiteral("ann"));
        EXPECT_EQ(Main().Prefs.ProxyPassword, Answer == TAnswer::Yes ? QStringLiteral("typed-in") : QString());
        EXPECT_EQ(Main().HttpClient().Proxy().type(), QNetworkProxy::HttpProxy) << "from the start of the run";
        EXPECT_EQ(Main().HttpClient().Proxy().user(), QStringLiteral("ann"));
    }
}

// The language choice is written to the settings file as soon as OK is pressed, while this run's
// texts stay the same. Cancel leaves the stored choice untouched even through closing.
TEST_F(TStartup, TheLanguageIsKeptAtOnceForTheNextStartAndCancelKeepsIt) {
    Start();
    QAction* Command = Main().findChild<QAction*>(QStringLiteral("mnuLanguage"));
    ASSERT_NE(Command, nullptr);
    ASSERT_TRUE(Command->isEnabled());
    WhenModal<TfrmLanguage>([](TfrmLanguage& Dialog) {
        EXPECT_TRUE(Dialog.rbJapanese->isChecked()) << "the default";
        EXPECT_FALSE(Dialog.lblNextStart->text().isEmpty());
        Dialog.rbEnglish->setChecked(true);
        Dialog.btnOk->click();
    });
    Command->trigger();
    EXPECT_EQ(QSettings(SettingsFile, QSettings::IniFormat).value(QStringLiteral("Interface/Language")),
              QStringLiteral("en"))
        << "kept before the window closes";
    EXPECT_EQ(Main().actPlay->text(), QStringLiteral("Play")) << "this run keeps its texts";

    WhenModal<TfrmLanguage>([](TfrmLanguage& Dialog) {
        EXPECT_TRUE(Dialog.rbEnglish->isChecked());
        Dialog.rbSystem->setChecked(true);
        Dialog.btnCancel->click();
    });
    Command->trigger();
    Main().close();
    EXPECT_EQ(QSettings(SettingsFile, QSettings::IniFormat).value(QStringLiteral("Interface/Language")),
              QStringLiteral("en"));

    // A window given no services has no store, so its Language command is disabled.
    auto Bare = std::make_unique<TfrmMain>(Dialogs, Random);
    EXPECT_FALSE(Bare->findChild<QAction*>(QStringLiteral("mnuLanguage"))->isEnabled())
        << "without a store the choice could not be kept";
}

TEST_F(TStartup, StoredSettingsReachTheWindow) {
    // Difficulty=129 is stored with a high bit set; the test expects it to select Easy.
    WriteSettings("[General]\nDifficulty=129\nAutoCheck=1\nLastUserName=Bea\nGridBackground=255\nGuiSystem=1\n");
    Start();
    // 129 keeps only its low seven bits: 129 & 127 = 1, which the test expects to be Easy.
    EXPECT_EQ(Main().SelectedDifficulty(), Easy) << "129 keeps its low seven bits";
    EXPECT_TRUE(Main().actAutoCheck->isChecked());
    EXPECT_EQ(Main().LastUserName, QStringLiteral("Bea"));
    EXPECT_EQ(Main().Prefs.GridBackground, 255);
    EXPECT_EQ(Main().Prefs.GuiSystem, 1);
    // The pixel at (25, 25) is expected to show the stored GridBackground value 255 as red.
    EXPECT_EQ(Main().Picture().pixelColor(25, 25), QColor(255, 0, 0)) << "the board shows the stored colour";
}

// Only the first parameter is used as a file. A missing file without AutoStart leaves the window
// in design mode, while AutoStart generates a new game whenever nothing is loaded.
TEST_F(TStartup, TheFirstParameterNamesAGameToLoad) {
    const QString Game = WriteGame();
    const struct {
        const char* Name;
        QStringList Parameters;
        bool AutoStart;
        bool Loaded;
        bool Generated;
    } Cases[] = {
        {"file", {Game}, false, true, false},
        {"file and auto-start", {Game, QStringLiteral("ignored")}, true, true, false},
        {"missing file", {Dir.filePath(QStringLiteral("nope.glg"))}, false, false, false},
        {"missing file and auto-start", {Dir.filePath(QStringLiteral("nope.glg"))}, true, false, true},
        {"auto-start alone", {}, true, false, true},
        {"nothing", {}, false, false, false},
    };
    for (const auto& Case : Cases) {
        Dialogs.Clear();
        // Difficulty is fixed at 0 so that only AutoStart differs between the cases.
        WriteSettings(Case.AutoStart ? "[General]\nAutoStart=1\nDifficulty=0\n" : "[General]\nDifficulty=0\n");
        Start(Case.Parameters);
        EXPECT_EQ(Main().Game().State(), Case.Loaded || Case.Generated ? Playing : Designing) << Case.Name;
        if (Case.Loaded) {
            EXPECT_EQ(GridToString(Main().Game().Grids().Start), Puzzle) << Case.Name;
            EXPECT_EQ(Dialogs.MessageTexts().size(), 1) << Case.Name << ": not quietly";
        }
        if (Case.Generated) {
            EXPECT_GT(Main().Game().Grids().EmptyCount(), 0) << Case.Name;
        }

        // Later activations do nothing.
        const TGrid Before = Main().Game().Grids().Current;
        // The start-up load or generation happens on the first activation only, so activating
        // again must leave the board as it is.
        Main().FormActivate();
        EXPECT_EQ(Main().Game().Grids().Current, Before) << Case.Name;
    }
}

#ifndef Q_OS_WIN
// Only the native bytes of the parameter can open the file. The ASSERT makes sure the decoded text
// really has lost the name on this system.
TEST_F(TStartup, AFileNameThatIsNoTextIsOpenedFromItsBytes) {
    // "ゲーム.glg" in Shift_JIS, as an old archive unpacks it; the system's encoding is UTF-8, so
    // the text of the parameter has lost the name.
    const QByteArray Native = QFile::encodeName(Dir.path()) + "/\x83\x51\x81\x5B\x83\x80.glg";
    const QString Decoded = QString::fromLocal8Bit(Native);
    ASSERT_NE(QFile::encodeName(Decoded), Native);
    const QString Game = WriteGame();
    // Renames the written game to the byte name, so only that byte name can reach it.
    ASSERT_EQ(::rename(QFile::encodeName(Game).constData(), Native.constData()), 0);

    Start({Decoded}, {Native});
    EXPECT_EQ(Main().Game().State(), Playing);
    EXPECT_EQ(GridToString(Main().Game().Grids().Start), Puzzle);
    EXPECT_EQ(Dialogs.Messages.size(), 1u) << "the loader's message, not quietly";

    // Gone: the player is told instead of meeting an empty board without a word.
    ASSERT_EQ(::unlink(Native.constData()), 0);
    Dialogs.Clear();
    WriteSettings("[General]\nAutoStart=1\n");
    // With the file gone and AutoStart on, the window is expected to stay in design mode and show
    // one error quoting the decoded name.
    Start({Decoded}, {Native});
    EXPECT_EQ(Main().Game().State(), Designing);
    ASSERT_EQ(Dialogs.Messages.size(), 1u);
    EXPECT_EQ(Dialogs.Messages[0].Icon, TMsgIcon::Error);
    EXPECT_TRUE(Dialogs.Messages[0].Text.startsWith(QStringLiteral("Cannot open file \"") + Decoded))
        << Dialogs.Messages[0].Text.toStdString();
}
#endif

// A broken command-line file gives exactly one message and leaves the window in design mode;
// activating again does not repeat the message.
TEST_F(TStartup, AFileThatFailsToLoadIsReportedOnce) {
    const QString Bad = Dir.filePath(QStringLiteral("bad.glg"));
    QFile File(Bad);
    ASSERT_TRUE(File.open(QIODevice::WriteOnly));
    File.write("[Game]\r\nInPlay=1\r\n");
    File.close();
    Start({Bad});
    EXPECT_EQ(Dialogs.MessageTexts(), QStringList{QStringLiteral("This is not a valid grid string")});
    EXPECT_EQ(Main().Game().State(), Designing);
    Main().FormActivate();
    EXPECT_EQ(Dialogs.Messages.size(), 1u);
}

}  // namespace
}  // namespace gridlark::test
