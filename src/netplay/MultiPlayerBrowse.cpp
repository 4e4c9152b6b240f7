// TfrmMultiplayerSetup: the controls, the address list and the list of games found.
#include <QGridLayout>
#include <QHeaderView>
#include <QHostInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

#include "MultiPlayerSetupUnit.h"
#include "resources/MessageFormat.h"
#include "resources/Messages.h"
#include "ui/Dialogs.h"

namespace gridlark {

namespace {

/// The text of a game's colPort: its host's port in upper-case hex, unpadded (no player entry).
QString PortColumnText(std::uint16_t Port) { return QString::number(Port, 16).toUpper(); }

/// More games than this are not listed: a peer cannot grow the list without end.
constexpr int MaxListedGames = 64;
// ExpireGames drops a listed game once its last answer is older than this many seconds. Timer1
// sends new requests each second, so a live host has about five chances to answer before its game
// is dropped.
constexpr qint64 ExpirySeconds = 5;

/// A time as a packed file date and time: 2-second resolution, the year counted from 1980.
std::uint32_t PackFileTime(const QDateTime& Time) {
    const QDate Date = Time.date();
    const QTime Clock = Time.time();
    // The fields are packed from the top bits down: years since 1980 at bit 25, month at bit 21,
    // day at bit 16, hour at bit 11, minute at bit 5, and halved seconds in the low 5 bits. So 45
    // seconds is stored as 22 and reads back as 44. Years before 1980 are clamped to 0.
    return static_cast<std::uint32_t>(std::max(Date.year() - 1980, 0)) << 25 | static_cast<std::uint32_t>(Date.month()) << 21 |
           static_cast<std::uint32_t>(Date.day()) << 16 | static_cast<std::uint32_t>(Clock.hour()) << 11 |
           static_cast<std::uint32_t>(Clock.minute()) << 5 | static_cast<std::uint32_t>(Clock.second() / 2);
}

QDateTime UnpackFileTime(std::uint32_t Packed) {
    // This reverses PackFileTime, with each mask matching its field's width. Only the year needs
    // no mask, because it holds the top bits. The halved seconds lose at most one second, which is
    // small beside ExpirySeconds.
    const QDate Date(static_cast<int>(Packed >> 25) + 1980, static_cast<int>(Packed >> 21 & 15), static_cast<int>(Packed >> 16 & 31));
    const QTime Clock(static_cast<int>(Packed >> 11 & 31), static_cast<int>(Packed >> 5 & 63), static_cast<int>(Packed & 31) * 2);
    return QDateTime(Date, Clock);
}

QString TypeText(TGameType Type) {
    // Any type other than HeadToHead is shown as a battle.
    return Type == HeadToHead ? TfrmMultiplayerSetup::tr("Sudoku head to head") : TfrmMultiplayerSetup::tr("Sudoku battle");
}

// Makes the flat, read-only list with whole-row selection that serves both the address list and
// the games list.
QTreeWidget* ReportList(const QStringList& Columns, QWidget* Parent) {
    auto* List = new QTreeWidget(Parent);
    List->setRootIsDecorated(false);
    List->setHeaderLabels(Columns);
    List->setSelectionBehavior(QAbstractItemView::SelectRows);
    List->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Grid lines; a style for the items replaces the selection's colours, so they are given too.
    List->setStyleSheet(QStringLiteral("QTreeView::item { border: 1px solid #d0d0d0; } "
                                       "QTreeView::item:selected { background: palette(highlight); "
                                       "color: palette(highlighted-text); }"));
    return List;
}

}  // namespace

// Prefers the first IPv4 address the lookup returned and falls back to the first address of any
// kind. A failed lookup or an empty answer gives a null address, which callers can test with
// isNull.
QHostAddress FirstAddress(const QHostInfo& Info) {
    if (Info.error() != QHostInfo::NoError) return {};
    const QList<QHostAddress> Addresses = Info.addresses();
    for (const QHostAddress& Address : Addresses)
        if (Address.protocol() == QAbstractSocket::IPv4Protocol) return Address;
    return Addresses.isEmpty() ? QHostAddress() : Addresses.constFirst();
}

void TfrmMultiplayerSetup::BuildControls() {
    Label1 = new QLabel(tr("Add the addresses of the host player below or 'host' to host a new game"), this);
    Label1->setWordWrap(true);
    lvAddresses = ReportList({tr("Address")}, this);
    lvAddresses->setAccessibleName(tr("ホストのアドレス"));
    txtIpAddr = new QLineEdit(QStringLiteral("127.0.0.1"), this);
    txtIpAddr->setAccessibleName(tr("追加するアドレス"));
    btnAdd = new QPushButton(tr("追加"), this);
    btnDel = new QPushButton(tr("消去"), this);
    btnDel->setEnabled(false);
    lvGames = ReportList({tr("Host"), tr("Players"), tr("Type"), tr("Time"),
                          tr("Address"), tr("Port")},
                         this);
    lvGames->setAccessibleName(tr("参加できるゲーム"));
    lvGames->header()->resizeSection(colPlayers, 48);
    // Time, address and port sit in hidden columns. They hold per-game data that FindGame,
    // ExpireGames and btnJoinClick read back.
    for (const int Column : {colTime, colAddress, colPort}) lvGames->setColumnHidden(Column, true);
    BtnHost = new QPushButton(tr("ホスト"), this);
    btnJoin = new QPushButton(tr("参加"), this);
    btnJoin->setEnabled(false);
    btnCancel = new QPushButton(tr("キャンセル"), this);
    panWaitingGameStart = new QLabel(tr("WAITING FOR GAME TO BEGIN"), this);
    QFont Large = panWaitingGameStart->font();
    Large.setPixelSize(24);
    Large.setBold(true);
    panWaitingGameStart->setFont(Large);
    panWaitingGameStart->setAlignment(Qt::AlignCenter);
    panWaitingGameStart->setFrameStyle(QFrame::Box | QFrame::Plain);
    panWaitingGameStart->setAutoFillBackground(true);
    panWaitingGameStart->hide();
    Timer1 = new QTimer(this);
    // The timer fires once a second. Timer1Timer stops and restarts it on every tick.
    Timer1->setInterval(1000);

    auto* Layout = new QGridLayout(this);
    Layout->addWidget(Label1, 0, 0, 1, 4);
    Layout->addWidget(lvAddresses, 1, 0, 3, 3);
    Layout->addWidget(txtIpAddr, 1, 3);
    Layout->addWidget(btnAdd, 2, 3);
    Layout->addWidget(btnDel, 3, 3, Qt::AlignTop);
    Layout->addWidget(lvGames, 4, 0, 1, 4);
    // The waiting panel shares the games list's grid cell and starts hidden. When it is shown and
    // raised, it covers the list.
    Layout->addWidget(panWaitingGameStart, 4, 0, 1, 4);
    Layout->addWidget(BtnHost, 5, 1);
    Layout->addWidget(btnJoin, 5, 2);
    Layout->addWidget(btnCancel, 5, 3);
    Layout->setColumnStretch(0, 1);
    resize(420, 340);
    // Sets Add's enabled state for the initial address text.
    txtIpAddrChange();
}

void TfrmMultiplayerSetup::ConnectControls() {
    connect(txtIpAddr, &QLineEdit::textChanged, this, &TfrmMultiplayerSetup::txtIpAddrChange);
    connect(btnAdd, &QPushButton::clicked, this, &TfrmMultiplayerSetup::btnAddClick);
    connect(btnDel, &QPushButton::clicked, this, &TfrmMultiplayerSetup::btnDelClick);
    connect(lvAddresses, &QTreeWidget::itemSelectionChanged, this, &TfrmMultiplayerSetup::lvAddressesSelectItem);
    connect(lvGames, &QTreeWidget::itemSelectionChanged, this, &TfrmMultiplayerSetup::lvGamesSelectItem);
    connect(Timer1, &QTimer::timeout, this, &TfrmMultiplayerSetup::Timer1Timer);
    // Host and Join run through Guarded, like the work of each timer tick in Timer1Timer.
    connect(BtnHost, &QPushButton::clicked, this, [this] { Guarded([this] { BtnHostClick(); }); });
    connect(btnJoin, &QPushButton::clicked, this, [this] { Guarded([this] { btnJoinClick(); }); });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmMultiplayerSetup::txtIpAddrChange() {
    const QString Text = txtIpAddr->text().trimmed();
    // Add is enabled only when no lookup is pending, the trimmed text is not empty and no listed
    // address matches it exactly. btnAddClick repeats these checks before it acts.
    btnAdd->setEnabled(!LookingUp && !Text.isEmpty() && lvAddresses->findItems(Text, Qt::MatchExactly).isEmpty());
}

void TfrmMultiplayerSetup::btnAddClick() {
    const QString Text = txtIpAddr->text().trimmed();
    if (LookingUp || Text.isEmpty() || !lvAddresses->findItems(Text, Qt::MatchExactly).isEmpty()) return;
    // Only the part before any '=' is parsed as a numeric address, while the list shows the whole
    // text. QHostAddress gives null for anything that is not a numeric address, and then the whole
    // text goes to the name lookup.
    const QHostAddress Number(Text.section(QLatin1Char('='), 0, 0).trimmed());
    if (!Number.isNull()) {
        AddAddress(Text, Number);
        return;
    }
    // A host name is looked up once, here, so that one that stands for nothing is refused while
    // the player can still correct it; the list keeps the name and sends to its address. The
    // edit box waits for the answer; the games already listed stay live meanwhile.
    LookingUp = true;
    // Read-only mode and the LookingUp flag keep the text and Add unchanged until the answer
    // comes. txtIpAddrChange disables Add at once.
    txtIpAddr->setReadOnly(true);
    txtIpAddrChange();
    Resolve(Text, [this, Text](const QHostAddress& Address) {
        // These are restored before the visibility check, so the controls are usable if the dialog
        // is opened again.
        LookingUp = false;
        txtIpAddr->setReadOnly(false);
        txtIpAddrChange();
        if (!isVisible()) return;  // the dialog was left meanwhile
        if (Address.isNull()) {
            Dialogs.Message(TMsgIcon::Error, FormatMsg(Msg::HostNotFound, {Text}));
            // Focus returns to the box, which still holds the name so that it can be corrected.
            txtIpAddr->setFocus();
            return;
        }
        AddAddress(Text, Address);
    });
}

void TfrmMultiplayerSetup::AddAddress(const QString& Text, const QHostAddress& Address) {
    auto* Item = new QTreeWidgetItem(lvAddresses, {Text});
    // The shown text may be a host name. The resolved address is stored in UserRole, and
    // Timer1Timer sends its locate requests to that address.
    Item->setData(0, Qt::UserRole, Address.toString());
    // Making the item current selects it, and lvAddressesChange then copies its text into the box.
    // That is why the box is cleared only after this line.
    lvAddresses->setCurrentItem(Item);
    txtIpAddr->clear();
    txtIpAddr->setFocus();
}

void TfrmMultiplayerSetup::btnDelClick() {
    // If nothing is current, deleting a null pointer does nothing.
    delete lvAddresses->currentItem();
    txtIpAddr->setFocus();
}

void TfrmMultiplayerSetup::lvAddressesSelectItem() { lvAddressesChange(); }

void TfrmMultiplayerSetup::lvAddressesChange() {
    const QList<QTreeWidgetItem*> Selected = lvAddresses->selectedItems();
    btnDel->setEnabled(!Selected.isEmpty());
    // Selecting an address copies it into the edit box. The text is then already listed, so
    // txtIpAddrChange disables Add. Clearing the selection empties the box.
    if (Selected.isEmpty()) txtIpAddr->clear();
    else txtIpAddr->setText(Selected.constFirst()->text(0));
}

void TfrmMultiplayerSetup::lvGamesSelectItem() { btnJoin->setEnabled(!lvGames->selectedItems().isEmpty()); }

void TfrmMultiplayerSetup::Timer1Timer() {
    // Stopping the timer here and restarting it after the pass puts the next tick a full second
    // after this pass ends.
    Timer1->stop();
    Guarded([this] {
        TUdpThread* Thread = Listener();
        // With no listener, no requests go out, but games are still expired.
        for (int Row = 0; Thread && Row < lvAddresses->topLevelItemCount(); ++Row)
            Thread->SendLocateRequest(lvAddresses->topLevelItem(Row)->data(0, Qt::UserRole).toString());
        ExpireGames();
    });
    Timer1->start();
}

void TfrmMultiplayerSetup::ExpireGames() {
    // For example, a row stamped 10 seconds ago is older than Now() minus 5 and goes, while one
    // stamped 3 seconds ago stays.
    const QDateTime Limit = Now().addSecs(-ExpirySeconds);
    // Walks from the last row up, so deleting a row does not shift the rows still to be visited.
    for (int Row = lvGames->topLevelItemCount() - 1; Row >= 0; --Row) {
        QTreeWidgetItem* Game = lvGames->topLevelItem(Row);
        // colTime holds the PackFileTime number in decimal, written by GameLocated.
        if (UnpackFileTime(Game->text(colTime).toUInt()) >= Limit) continue;
        // The list would select the next game in place of a selected one that goes; the player
        // chose this one, so nothing is selected after it.
        if (Game == lvGames->currentItem() || Game->isSelected()) lvGames->selectionModel()->clear();
        delete Game;
    }
    // Join is enabled or disabled again to match the selection left after the removals.
    lvGamesSelectItem();
}

QTreeWidgetItem* TfrmMultiplayerSetup::FindGame(const QString& Address, std::uint16_t Port) const {
    // Ports are compared as the same upper-case hex text that GameLocated stores, so port 8080
    // matches "1F90".
    const QString PortText = PortColumnText(Port);
    for (int Row = 0; Row < lvGames->topLevelItemCount(); ++Row) {
        QTreeWidgetItem* Game = lvGames->topLevelItem(Row);
        // A game is identified by its host's address and port alone. The host name and Id play no
        // part in the match.
        if (Game->text(colAddress) == Address && Game->text(colPort) == PortText) return Game;
    }
    return nullptr;
}

void TfrmMultiplayerSetup::GameLocated(const QString& Address, std::uint16_t Port, std::uint32_t Id,
                                       const TLocateAnswer& Answer) {
    QTreeWidgetItem* Game = FindGame(Address, Port);
    if (!Game) {
        // An answer from a known host refreshes its row. A new host is listed only while there are
        // fewer than MaxListedGames rows; otherwise its answer is dropped.
        if (lvGames->topLevelItemCount() >= MaxListedGames) return;
        Game = new QTreeWidgetItem(lvGames);
        Game->setText(colAddress, Address);
        Game->setText(colPort, PortColumnText(Port));
    }
    Game->setText(colHost, Answer.HostName);
    // The Id and the game type are kept as data beside their display text, so that btnJoinClick
    // can read the raw values back.
    Game->setData(colHost, Qt::UserRole, Id);
    Game->setText(colPlayers, QString::number(Answer.PlayerCount));
    Game->setText(colType, TypeText(Answer.GameType));
    Game->setData(colType, Qt::UserRole, static_cast<int>(Answer.GameType));
    // Each answer restamps the row, and this is what keeps the row from expiring in ExpireGames.
    Game->setText(colTime, QString::number(PackFileTime(Now())));
}

}  // namespace gridlark
