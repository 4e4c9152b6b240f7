/*
 * Edits the server addresses and the proxy settings of the preferences in a modal dialog. Execute
 * copies the preferences into Working, shows that copy and writes it back only on acceptance, so
 * Cancel leaves the caller's preferences untouched. btnOkClick runs CheckInput, which returns the
 * first fault and the field to focus, then offers a changed password to the keeper and writes the
 * fields into Working before accepting. The file-local helpers check a server address, normalise a
 * proxy host and parse a port.
 */
#include "NetworkPrefsUnit.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include "OnlineUrls.h"
#include "resources/MessageFormat.h"
#include "resources/Messages.h"
#include "storage/PasswordKeeper.h"
#include "ui/DialogPlacement.h"
#include "ui/Dialogs.h"

namespace gridlark {

namespace {

constexpr int AddressWidth = 300;

/// The fault of a server address (host and path, no scheme) named Name; Folder: it must end in
/// "/", since the script names are appended to it. Empty when there is none.
QString AddressFault(const QString& Text, const char* Name, bool Folder) {
    if (Text.isEmpty()) return FormatMsg(Msg::NetworkAddressEmpty, {MsgText(Name)});
    if (Text.contains(QLatin1String("://"))) return FormatMsg(Msg::NetworkAddressScheme, {MsgText(Name)});
    const QUrl Url = HttpUrl(Text);
    if (!Url.isValid() || Url.host().isEmpty()) return FormatMsg(Msg::NetworkAddressInvalid, {MsgText(Name), Text});
    // "host/games/" passes, while "host/games" fails for the missing slash and "host/games?x=/"
    // for its query, since a script name appended to either would not land in the folder.
    if (Folder && (!Text.endsWith(QLatin1Char('/')) || Url.hasQuery() || Url.hasFragment()))
        return MsgText(Msg::NetworkPublishFolder);
    return QString();
}

/// Text as a host name or IP address (an IPv6 address with or without brackets), without
/// brackets; empty when it is neither (a port, a path, a scheme or a blank in it).
QString ProxyHost(const QString& Text) {
    QUrl Url;
    // In strict mode an unacceptable host leaves the URL invalid, which is the test used here.
    Url.setHost(Text, QUrl::StrictMode);
    return Url.isValid() ? Url.host(QUrl::FullyDecoded) : QString();
}

/// The port typed, or 0 when it is no number from 1 to 65535.
int PortNumber(const QString& Text) {
    bool Ok = false;
    // Trimmed so " 8080 " counts; "80a", "0" and "70000" all give 0.
    const int Port = Text.trimmed().toInt(&Ok, 10);
    return Ok && Port >= 1 && Port <= 65535 ? Port : 0;
}

}  // namespace

TfrmNetworkPrefs::TfrmNetworkPrefs(TDialogs& Dialogs, QWidget* Parent) : QDialog(Parent), Dialogs(Dialogs) {
    setWindowTitle(MsgText(Msg::NetworkTitle));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint, true);
    QFont Font(QStringLiteral("Arial"));
    Font.setPixelSize(11);
    setFont(Font);
    BuildControls();
    // The dialog is fixed at the size its finished layout asks for, so BuildControls must run
    // first.
    setFixedSize(sizeHint());
}

void TfrmNetworkPrefs::BuildControls() {
    // setBuddy lets the & mnemonic in each caption move focus to its edit.
    const auto Field = [this](QLineEdit*& Edit, QLabel*& Label, const QString& Caption) {
        Edit = new QLineEdit(this);
        Label = new QLabel(Caption, this);
        Label->setBuddy(Edit);
    };

    auto* grpServers = new QGroupBox(tr("サーバー"), this);
    Field(edtPublishUrl, lblPublishUrl, tr("公開ゲーム・発行(&P):"));
    Field(edtDailySudokuUrl, lblDailySudokuUrl, tr("デイリー問題の画像(&D):"));
    edtPublishUrl->setMinimumWidth(AddressWidth);
    lblUrlHint = new QLabel(tr("「http://」を付けずに、ホスト名とパスを入力します。"), this);
    auto* Servers = new QGridLayout(grpServers);
    Servers->addWidget(lblPublishUrl, 0, 0);
    Servers->addWidget(edtPublishUrl, 0, 1);
    Servers->addWidget(lblDailySudokuUrl, 1, 0);
    Servers->addWidget(edtDailySudokuUrl, 1, 1);
    Servers->addWidget(lblUrlHint, 2, 1);

    auto* grpProxy = new QGroupBox(tr("プロキシ"), this);
    cbProxyEnabled = new QCheckBox(tr("プロキシを使用する(&U)"), this);
    Field(edtProxyAddress, lblProxyAddress, tr("アドレス(&A):"));
    Field(edtProxyPort, lblProxyPort, tr("ポート(&O):"));
    Field(edtProxyUserName, lblProxyUserName, tr("ユーザー名(&N):"));
    Field(edtProxyPassword, lblProxyPassword, tr("パスワード(&W):"));
    // Five characters are enough for the largest port, 65535.
    edtProxyPort->setMaxLength(5);
    edtProxyPort->setFixedWidth(60);
    edtProxyPassword->setEchoMode(QLineEdit::Password);
    auto* Proxy = new QGridLayout(grpProxy);
    Proxy->addWidget(cbProxyEnabled, 0, 0, 1, 2);
    Proxy->addWidget(lblProxyAddress, 1, 0);
    Proxy->addWidget(edtProxyAddress, 1, 1);
    Proxy->addWidget(lblProxyPort, 2, 0);
    Proxy->addWidget(edtProxyPort, 2, 1, Qt::AlignLeft);
    Proxy->addWidget(lblProxyUserName, 3, 0);
    Proxy->addWidget(edtProxyUserName, 3, 1);
    Proxy->addWidget(lblProxyPassword, 4, 0);
    Proxy->addWidget(edtProxyPassword, 4, 1);

    btnOk = new QPushButton(tr("Ok"), this);
    btnOk->setDefault(true);
    btnCancel = new QPushButton(tr("Cancel"), this);
    connect(btnOk, &QPushButton::clicked, this, &TfrmNetworkPrefs::btnOkClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* Buttons = new QHBoxLayout;
    Buttons->addStretch();
    Buttons->addWidget(btnOk);
    Buttons->addWidget(btnCancel);

    auto* Layout = new QVBoxLayout(this);
    Layout->addWidget(grpServers);
    Layout->addWidget(grpProxy);
    Layout->addLayout(Buttons);
}

bool TfrmNetworkPrefs::Execute(TGamePrefs& Prefs, TPasswordKeeper* NewKeeper) {
    // Keeper may be null; btnOkClick then stores a changed password without asking anyone to
    // protect it.
    Keeper = NewKeeper;
    Working.Assign(Prefs);
    ShowWorkingCopy();
    edtPublishUrl->setFocus();
    CentreOverMain(*this);
    if (exec() != QDialog::Accepted) return false;
    // Working holds the values btnOkClick checked and stored, so only a dialog closed by a
    // successful Ok changes Prefs.
    Prefs.Assign(Working);
    return true;
}

void TfrmNetworkPrefs::ShowWorkingCopy() {
    edtPublishUrl->setText(Working.PublishUrl);
    edtDailySudokuUrl->setText(Working.DailySudokuUrl);
    cbProxyEnabled->setChecked(Working.ProxyEnabled);
    edtProxyAddress->setText(Working.ProxyAddress);
    // A stored port of 0 shows as "0", which CheckInput refuses until a valid port is typed.
    edtProxyPort->setText(QString::number(Working.ProxyPort));
    edtProxyUserName->setText(Working.ProxyUserName);
    edtProxyPassword->setText(Working.ProxyPassword);
}

QString TfrmNetworkPrefs::CheckInput(QLineEdit** Field) const {
    const auto At = [Field](QLineEdit* Edit, const QString& Fault) {
        // Field may be null when only the fault's text is wanted.
        if (Field) *Field = Edit;
        return Fault;
    };
    QString Fault = AddressFault(edtPublishUrl->text().trimmed(), Msg::NetworkPublishName, true);
    if (!Fault.isEmpty()) return At(edtPublishUrl, Fault);
    Fault = AddressFault(edtDailySudokuUrl->text().trimmed(), Msg::NetworkDailyName, false);
    if (!Fault.isEmpty()) return At(edtDailySudokuUrl, Fault);
    // The proxy's fields are kept while it is switched off, so they are checked then too; only
    // its address may be left empty.
    const QString Host = edtProxyAddress->text().trimmed();
    // An empty address is allowed only while the proxy is switched off.
    if (Host.isEmpty() && cbProxyEnabled->isChecked()) return At(edtProxyAddress, MsgText(Msg::NetworkProxyEmpty));
    if (!Host.isEmpty() && ProxyHost(Host).isEmpty())
        return At(edtProxyAddress, FormatMsg(Msg::NetworkProxyInvalid, {Host}));
    // The port is checked even with the proxy off, so a port of "0" blocks Ok either way.
    if (PortNumber(edtProxyPort->text()) == 0) return At(edtProxyPort, MsgText(Msg::NetworkPortInvalid));
    // Basic credentials join the user name and the password with a colon, so a colon in the name
    // would split them in the wrong place.
    if (edtProxyUserName->text().contains(QLatin1Char(':')))
        return At(edtProxyUserName, MsgText(Msg::NetworkUserColon));
    return QString();
}

void TfrmNetworkPrefs::btnOkClick() {
    QLineEdit* Field = nullptr;
    const QString Fault = CheckInput(&Field);
    if (!Fault.isEmpty()) {
        Dialogs.Message(TMsgIcon::Warning, Fault);
        // Field is set whenever Fault is non-empty, since every fault CheckInput returns goes
        // through At.
        Field->setFocus();
        Field->selectAll();
        return;
    }
    const QString Password = edtProxyPassword->text();
    // The question is asked only for a password that changed and that the keeper could not
    // protect; an unchanged password is not offered again.
    if (Keeper && Password != Working.ProxyPassword && !Keeper->ProtectPassword(Password)) {
        // Only an explicit Yes lets a password into the file in the clear; closing the box
        // does not.
        if (Dialogs.Ask(TMsgIcon::Warning, MsgText(Msg::NetworkPasswordInClear)) == TAnswer::Yes)
            Keeper->AllowPasswordInClear(Password);
    }
    const QString Host = edtProxyAddress->text().trimmed();
    Working.PublishUrl = edtPublishUrl->text().trimmed();
    Working.DailySudokuUrl = edtDailySudokuUrl->text().trimmed();
    Working.ProxyEnabled = cbProxyEnabled->isChecked();
    // A bracketed IPv6 address such as "[::1]" is stored as "::1"; any other host is kept as
    // typed.
    Working.ProxyAddress = Host.startsWith(QLatin1Char('[')) ? ProxyHost(Host) : Host;
    // CheckInput has passed, so this is a port from 1 to 65535 and never 0.
    Working.ProxyPort = PortNumber(edtProxyPort->text());
    Working.ProxyUserName = edtProxyUserName->text();
    Working.ProxyPassword = Password;
    accept();
}

}  // namespace gridlark
