// The network settings dialog: what Ok hands back, what it refuses, and where a new proxy
// password goes, with a real settings file in a temporary folder and the Secret Service that the
// test command starts.
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "SamplePrefs.h"
#include "ScriptedDialogs.h"
#include "online/NetworkPrefsUnit.h"
#include "storage/PreferencesStore.h"
#include "storage/SecretStore.h"

namespace gridlark {
namespace {

using test::TScriptedDialogs;

// Shorthand for the Japanese literals, which are UTF-8 in the source.
QString U(const char* Text) { return QString::fromUtf8(Text); }

/// A machine without any secret store.
class TNoSecretStore final : public TSecretStore {
public:
    // All three methods report failure. That is what the dialog and the preferences store see on a
    // machine with no keyring.
    std::optional<QByteArray> ProtectSecret(const QString&) override { return std::nullopt; }
    std::optional<QString> UnprotectSecret(const QByteArray&) override { return std::nullopt; }
    bool ForgetSecret(const QByteArray&) override { return false; }
};

// The scripted dialogs and the dialog last for one test. The temporary folder is removed with the
// fixture, taking the settings file with it.
class TNetworkPrefsDialogTest : public ::testing::Test {
protected:
    /// Runs Execute on Prefs; while the dialog is up Act runs on it, then, while it is still up,
    /// Ok is clicked, and Cancel when Ok left it open. Returns what Execute returned.
    bool Run(TGamePrefs& Prefs, const std::function<void(TfrmNetworkPrefs&)>& Act, TPreferencesStore* Store = nullptr) {
        // Execute blocks until the dialog closes, so Act must be queued beforehand. The zero-delay
        // timer fires only once Execute's modal loop is running, so Act works on the dialog while
        // it is shown.
        QTimer::singleShot(0, &Dialog, [this, Act] {
            EXPECT_EQ(QApplication::activeModalWidget(), &Dialog) << "the dialog is not up";
            if (Act) Act(Dialog);
            // Act may already have closed the dialog with Ok or Cancel. Clicking only while it is
            // visible avoids clicking a closed dialog.
            if (Dialog.isVisible()) Dialog.btnOk->click();
            // When Ok was refused the dialog is still up. Cancel then closes it, so Execute
            // returns false instead of blocking the test.
            if (Dialog.isVisible()) Dialog.btnCancel->click();
        });
        return Dialog.Execute(Prefs, Store);
    }

    /// Saves Prefs through a store over the settings file as closing does, after Act has run
    /// the dialog with that store; the settings file's text.
    QByteArray RunAndSave(TSecretStore& Secrets, TGamePrefs& Prefs, const std::function<void(TfrmNetworkPrefs&)>& Act) {
        {
            // The inner block destroys Settings, and with it the store, before the file is read
            // back below, so the saved values are on disk.
            QSettings Settings(FileName, QSettings::IniFormat);
            TPreferencesStore Store(Settings, Secrets);
            TWindowSettings Window;
            // Loading first fills Prefs from the file, as at start-up, so the dialog shows any
            // password already kept there.
            Store.Load(Prefs, Window);
            EXPECT_TRUE(Run(Prefs, Act, &Store));
            // The arguments after Prefs are window values this test does not look at.
            Store.Save(Prefs, 0, QString(), false);
        }
        QFile File(FileName);
        // A missing or unreadable file reads as empty, so the "not in the file" checks hold when
        // nothing was written.
        return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
    }

    TScriptedDialogs Dialogs;
    TfrmNetworkPrefs Dialog{Dialogs};
    QTemporaryDir Dir;
    // Declared after Dir, so the folder exists when its path is taken; members are initialised in
    // declaration order.
    QString FileName = Dir.filePath(QStringLiteral("GridLark.conf"));
};

TEST_F(TNetworkPrefsDialogTest, OkWithoutChangesHandsBackTheSameRecordAndCancelKeepsIt) {
    TNoSecretStore NoSecrets;
    QSettings Settings(FileName, QSettings::IniFormat);
    TPreferencesStore Store(Settings, NoSecrets);
    // Both the defaults and a record with every field changed must come back unchanged from an
    // untouched Ok.
    for (const TGamePrefs& Before : {TGamePrefs{}, test::EveryFieldChanged()}) {
        TGamePrefs Prefs = Before;
        EXPECT_TRUE(Run(Prefs, nullptr, &Store));
        EXPECT_EQ(Prefs, Before);

        // A URL, the proxy switch and the password are all changed before Cancel. A Cancel that
        // let any of them through would show in the comparison after it.
        EXPECT_FALSE(Run(Prefs, [](TfrmNetworkPrefs& Dialog) {
            Dialog.edtPublishUrl->setText(QStringLiteral("elsewhere.example/"));
            Dialog.cbProxyEnabled->toggle();
            Dialog.edtProxyPassword->setText(QStringLiteral("other"));
            Dialog.btnCancel->click();
        }, &Store));
        EXPECT_EQ(Prefs, Before);
    }
    EXPECT_TRUE(Dialogs.Messages.empty());
    EXPECT_TRUE(Dialogs.Questions.empty()) << "an unchanged password needs no question";
    EXPECT_EQ(Dialog.windowTitle(), U("ネットワーク設定"));
}

TEST_F(TNetworkPrefsDialogTest, OkHandsBackWhatWasTyped) {
    TGamePrefs Prefs;
    ASSERT_TRUE(Run(Prefs, [](TfrmNetworkPrefs& Dialog) {
        // Blanks are typed before and after the text. The expected record has them removed from
        // the address, and the port row does the same for the port.
        Dialog.edtPublishUrl->setText(QStringLiteral(" games.example.net:8642/grid lark/ "));
        Dialog.edtDailySudokuUrl->setText(QStringLiteral("pictures.example.net/today.png"));
        Dialog.cbProxyEnabled->setChecked(true);
        // An IPv6 literal is typed in brackets, and the stored address has the brackets removed.
        Dialog.edtProxyAddress->setText(QStringLiteral("[::1]"));
        Dialog.edtProxyPort->setText(QStringLiteral(" 3128 "));
        Dialog.edtProxyUserName->setText(QStringLiteral("花子"));
        Dialog.edtProxyPassword->setText(QStringLiteral("s3cret word"));
        // When GRIDLARK_SHOT_DIR is set, a picture of the filled-in dialog is saved there. Nothing
        // is checked about it.
        if (qEnvironmentVariableIsSet("GRIDLARK_SHOT_DIR"))
            Dialog.grab().save(qEnvironmentVariable("GRIDLARK_SHOT_DIR") + QStringLiteral("/network-settings.png"));
    }));
    TGamePrefs Expected;
    Expected.PublishUrl = QStringLiteral("games.example.net:8642/grid lark/");
    Expected.DailySudokuUrl = QStringLiteral("pictures.example.net/today.png");
    Expected.ProxyEnabled = true;
    Expected.ProxyAddress = QStringLiteral("::1");
    Expected.ProxyPort = 3128;
    Expected.ProxyUserName = U("花子");
    Expected.ProxyPassword = QStringLiteral("s3cret word");
    EXPECT_EQ(Prefs, Expected);
    EXPECT_TRUE(Dialogs.Messages.empty());
}

TEST_F(TNetworkPrefsDialogTest, OkRefusesWhatCannotWorkAndSaysWhy) {
    struct TRow {
        const char* Name;
        // A pointer to member picks which line edit a row types into. One loop can then fill that
        // field and check that focus went back to it.
        QLineEdit* TfrmNetworkPrefs::*Field;
        const char* Typed;
        const char* Message;
        // Only the row about a missing proxy address turns the proxy on. The "switched off" row
        // shows that an address which is no host is refused even while the proxy is off.
        bool ProxyOn = false;
    };
    const TRow Rows[] = {
        {"publishing empty", &TfrmNetworkPrefs::edtPublishUrl, " ", "公開ゲーム・発行のアドレスを入力して下さい。"},
        {"publishing with scheme", &TfrmNetworkPrefs::edtPublishUrl, "http://games.example.net/",
         "公開ゲーム・発行のアドレスは「http://」を付けずに、ホスト名とパスだけを入力して下さい。"},
        {"publishing bad port", &TfrmNetworkPrefs::edtPublishUrl, "games.example.net:99999/",
         "公開ゲーム・発行のアドレス「games.example.net:99999/」はアドレスとして読めません。"},
        {"publishing no host", &TfrmNetworkPrefs::edtPublishUrl, "/gridlark/",
         "公開ゲーム・発行のアドレス「/gridlark/」はアドレスとして読めません。"},
        {"publishing not a folder", &TfrmNetworkPrefs::edtPublishUrl, "games.example.net/cgi-bin",
         "公開ゲーム・発行のアドレスはスクリプトのフォルダーです。「/」で終えて下さい(例: games.example.net:8642/gridlark/)。"},
        {"publishing with a query", &TfrmNetworkPrefs::edtPublishUrl, "games.example.net/?x=/",
         "公開ゲーム・発行のアドレスはスクリプトのフォルダーです。「/」で終えて下さい(例: games.example.net:8642/gridlark/)。"},
        {"daily empty", &TfrmNetworkPrefs::edtDailySudokuUrl, "", "デイリー問題の画像のアドレスを入力して下さい。"},
        {"daily blank in host", &TfrmNetworkPrefs::edtDailySudokuUrl, "bad host/today.png",
         "デイリー問題の画像のアドレス「bad host/today.png」はアドレスとして読めません。"},
        {"proxy on without address", &TfrmNetworkPrefs::edtProxyAddress, "",
         "プロキシを使うには、プロキシのアドレスを入力して下さい。", true},
        {"proxy with port", &TfrmNetworkPrefs::edtProxyAddress, "proxy.local:3128",
         "プロキシのアドレス「proxy.local:3128」はホスト名でもIPアドレスでもありません。ポート番号は「ポート」に入力して下さい。"},
        {"proxy with scheme, switched off", &TfrmNetworkPrefs::edtProxyAddress, "http://proxy.local",
         "プロキシのアドレス「http://proxy.local」はホスト名でもIPアドレスでもありません。ポート番号は「ポート」に入力して下さい。"},
        {"port 0", &TfrmNetworkPrefs::edtProxyPort, "0", "プロキシのポートには1から65535までの数を入力して下さい。"},
        {"port 65536", &TfrmNetworkPrefs::edtProxyPort, "65536", "プロキシのポートには1から65535までの数を入力して下さい。"},
        {"port not a number", &TfrmNetworkPrefs::edtProxyPort, "80a", "プロキシのポートには1から65535までの数を入力して下さい。"},
        {"user name with colon", &TfrmNetworkPrefs::edtProxyUserName, "ann:x", "プロキシのユーザー名に「:」は使えません。"},
    };
    for (const TRow& Row : Rows) {
        Dialogs.Clear();
        TGamePrefs Prefs;
        bool StayedOpen = false;
        bool FieldFocused = false;
        EXPECT_FALSE(Run(Prefs, [&](TfrmNetworkPrefs& Dialog) {
            // A valid proxy host is set first, so in rows about other fields the proxy address is
            // not what Ok refuses. The row's own text is typed afterwards, so in proxy rows it
            // replaces this value.
            Dialog.cbProxyEnabled->setChecked(Row.ProxyOn);
            Dialog.edtProxyAddress->setText(QStringLiteral("proxy.local"));
            (Dialog.*Row.Field)->setText(U(Row.Typed));
            Dialog.btnOk->click();
            // Both values are read before Cancel. A refused Ok must leave the dialog open with the
            // faulty field focused.
            StayedOpen = Dialog.isVisible();
            FieldFocused = Dialog.focusWidget() == Dialog.*Row.Field;
            Dialog.btnCancel->click();
        })) << Row.Name;
        EXPECT_TRUE(StayedOpen) << Row.Name;
        EXPECT_TRUE(FieldFocused) << Row.Name;
        // Each row has one faulty field, and exactly one warning is expected for it.
        ASSERT_EQ(Dialogs.Messages.size(), 1u) << Row.Name;
        EXPECT_EQ(Dialogs.Messages[0].Icon, TMsgIcon::Warning) << Row.Name;
        EXPECT_EQ(Dialogs.Messages[0].Text, U(Row.Message)) << Row.Name;
        // Prefs stays at its defaults because Execute returned false.
        EXPECT_EQ(Prefs, TGamePrefs{}) << Row.Name;
    }
}

TEST_F(TNetworkPrefsDialogTest, WithoutAKeyringANewPasswordIsKeptInTheFileOnlyAfterYes) {
    struct TRow {
        const char* Name;
        TAnswer Answer;
        bool InFile;
    };
    // Yes keeps the password in the file; No and a closed question both leave it out.
    const TRow Rows[] = {{"yes", TAnswer::Yes, true}, {"no", TAnswer::No, false}, {"closed", TAnswer::Closed, false}};
    TNoSecretStore NoSecrets;
    for (const TRow& Row : Rows) {
        // Each row starts without a settings file, so a password saved by an earlier row cannot be
        // mistaken for this row's.
        QFile::remove(FileName);
        Dialogs.Clear();
        // The scripted dialogs give this one answer to the question the dialog asks on Ok.
        Dialogs.Answers = {Row.Answer};
        TGamePrefs Prefs;
        const QByteArray Text = RunAndSave(NoSecrets, Prefs, [](TfrmNetworkPrefs& Dialog) {
            Dialog.edtProxyPassword->setText(QStringLiteral("typed-in"));
        });
        ASSERT_EQ(Dialogs.Questions.size(), 1u) << Row.Name;
        EXPECT_EQ(Dialogs.Questions[0].Icon, TMsgIcon::Warning);
        EXPECT_EQ(Dialogs.Questions[0].Text,
                  U("パスワードを守るキーリングが見つかりません。\r\nパスワードは設定ファイルに暗号化せずに保存されます。"
                    "よろしいですか?\r\n「いいえ」の場合、パスワードは今回だけ使われ、保存されません。"));
        // Whatever the answer, the typed password is in Prefs for the current run.
        EXPECT_EQ(Prefs.ProxyPassword, QStringLiteral("typed-in")) << Row.Name << ": in use for this run";
        EXPECT_EQ(Text.contains("ProxyPassword=typed-in"), Row.InFile) << Row.Name << ":\n" << Text.constData();
        // Looking for the key name alone shows that after No or a closed question no ProxyPassword
        // entry is written at all, not even an empty one.
        EXPECT_EQ(Text.contains("ProxyPassword"), Row.InFile) << Row.Name;
    }

    // Clearing a password kept in the clear needs no keyring, asks nothing and takes it out of
    // the file.
    {
        // Writes a plain-text password into the file, as an earlier Yes leaves it. The block
        // closes the file before RunAndSave loads it.
        QSettings Settings(FileName, QSettings::IniFormat);
        Settings.setValue(QStringLiteral("ProxyPassword"), QStringLiteral("typed-in"));
    }
    Dialogs.Clear();
    TGamePrefs Prefs;
    const QByteArray Text = RunAndSave(NoSecrets, Prefs, [](TfrmNetworkPrefs& Dialog) {
        // Loading put the password from the file into the dialog's field.
        EXPECT_EQ(Dialog.edtProxyPassword->text(), QStringLiteral("typed-in"));
        Dialog.edtProxyPassword->clear();
    });
    EXPECT_TRUE(Dialogs.Questions.empty());
    EXPECT_TRUE(Prefs.ProxyPassword.isEmpty());
    EXPECT_FALSE(Text.contains("typed-in"));
}

TEST_F(TNetworkPrefsDialogTest, WithAKeyringANewPasswordGoesThereWithoutAQuestion) {
    // The keyring entry of this test alone: tests in parallel processes share the Secret Service.
    TSystemSecretStore Secrets(QStringLiteral("GridLark-test"), QStringLiteral("ProxyPassword-NetworkPrefsDialog"));
    // When even a probe secret cannot be protected, no Secret Service is answering. The test is
    // then skipped, but it fails first if the environment says a Secret Service is required.
    if (!Secrets.ProtectSecret(QStringLiteral("probe"))) {
        if (qEnvironmentVariableIsSet("GRIDLARK_REQUIRE_SECRET_SERVICE"))
            ADD_FAILURE() << "no Secret Service: run the tests through run-tests.sh";
        GTEST_SKIP() << "no Secret Service";
    }
    TGamePrefs Prefs;
    const QByteArray Text = RunAndSave(Secrets, Prefs, [](TfrmNetworkPrefs& Dialog) {
        Dialog.edtProxyPassword->setText(QStringLiteral("kept-safe"));
    });
    EXPECT_TRUE(Dialogs.Questions.empty());
    // The password text never appears in the file. What is stored under ProxyPassword is turned
    // back into the password only through the keyring.
    EXPECT_FALSE(Text.contains("kept-safe"));
    QSettings Settings(FileName, QSettings::IniFormat);
    EXPECT_EQ(Secrets.UnprotectSecret(Settings.value(QStringLiteral("ProxyPassword")).toByteArray()),
              std::optional<QString>(QStringLiteral("kept-safe")));
    // Removing the entry afterwards keeps this test's password out of the shared Secret Service.
    Secrets.ForgetSecret(Settings.value(QStringLiteral("ProxyPassword")).toByteArray());
}

}  // namespace
}  // namespace gridlark
