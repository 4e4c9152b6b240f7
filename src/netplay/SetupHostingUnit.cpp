/*
 * Runs the host's setup dialog for a network game. HostGame generates the grid while a busy panel
 * shows, then runs the dialog modally. Choosing a game type starts hosting on the UDP listener,
 * and joining players are listed as they arrive. Once a second player is present, a one-second
 * timer counts down and accepts the dialog at zero; Start accepts at once. Finish always unhooks
 * the listener and then either sends the start or cancels hosting.
 */
#include "SetupHostingUnit.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

#include "UdpThreadUnit.h"
#include "resources/MessageFormat.h"
#include "resources/Messages.h"
#include "ui/DialogPlacement.h"

namespace gridlark {

namespace {

// Seconds of countdown after a game type is chosen; the count only goes down while more than one
// player is present.
constexpr int StartDelay = 60;

}  // namespace

TfrmSetupHosting::TfrmSetupHosting(QWidget* Parent)
    : QDialog(Parent), cboGameType(new QComboBox(this)), lvPlayers(new QTreeWidget(this)),
      lblCountdown(new QLabel(tr("Waiting for additional players to arrive..."), this)),
      panGenerating(new QLabel(tr("Generating game grid..."), this)),
      btnStart(new QPushButton(tr("Start"), this)), btnCancel(new QPushButton(tr("Cancel"), this)),
      Timer1(new QTimer(this)) {
    setWindowTitle(tr("Host a game"));
    cboGameType->addItems({tr("Select your game type..."), tr("Sudoku battle"),
                           tr("Sudoku head to head")});
    lvPlayers->setRootIsDecorated(false);
    lvPlayers->setAccessibleName(tr("参加者"));
    lvPlayers->setHeaderLabels({tr("Name"), tr("Address"), tr("Port")});
    QFont CountdownFont = lblCountdown->font();
    CountdownFont.setPixelSize(16);
    lblCountdown->setFont(CountdownFont);
    QFont LargeFont = panGenerating->font();
    LargeFont.setPixelSize(24);
    panGenerating->setFont(LargeFont);
    panGenerating->setAlignment(Qt::AlignCenter);
    panGenerating->setFrameStyle(QFrame::Box | QFrame::Plain);
    panGenerating->hide();
    btnStart->setDefault(true);

    auto* Layout = new QGridLayout(this);
    Layout->addWidget(cboGameType, 0, 0, 1, 3);
    Layout->addWidget(lvPlayers, 1, 0, 1, 3);
    Layout->addWidget(panGenerating, 1, 0, 1, 3);
    Layout->addWidget(lblCountdown, 2, 0, 1, 3);
    Layout->setColumnStretch(0, 1);
    Layout->addWidget(btnStart, 3, 1);
    Layout->addWidget(btnCancel, 3, 2);
    resize(360, 260);

    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &TfrmSetupHosting::Timer1Timer);
    connect(cboGameType, &QComboBox::currentIndexChanged, this, &TfrmSetupHosting::cboGameTypeChange);
    connect(btnStart, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

bool TfrmSetupHosting::HostGame(TUdpThread& NewThread, int& GameType, const QString& Name, const TGridMaker& MakeGrid) {
    HostName = Name;
    Timer1->stop();
    Thread = &NewThread;
    // Joins reach lvPlayers only while this dialog holds the thread; Finish and the error path
    // clear the callback again.
    Thread->OnPlayerJoined = [this](const QString& Player, const QString& Address, std::uint16_t Port) {
        PlayerJoined(Player, Address, Port);
    };
    lvPlayers->clear();
    lblCountdown->setText(MsgText(Msg::NoGameType));

    CentreOverMain(*this);
    show();
    // The whole dialog is disabled during generation; the child states set next take effect once
    // it is enabled again, leaving only the game type to choose.
    setEnabled(false);
    cboGameType->setEnabled(true);
    cboGameType->setCurrentIndex(0);
    btnStart->setEnabled(false);

    panGenerating->show();
    panGenerating->raise();
    // Paints the busy panel now, because MakeGrid runs on this thread and no paint events are
    // handled until it returns.
    repaint();
    try {
        MakeGrid(Puzzle, Solution);
    } catch (...) {
        panGenerating->hide();
        hide();
        setEnabled(true);
        Thread->OnPlayerJoined = nullptr;
        Thread = nullptr;
        throw;
    }
    panGenerating->hide();
    hide();
    QApplication::processEvents();
    setEnabled(true);
    const bool Ok = exec() == QDialog::Accepted;
    Finish(GameType, Ok);
    return Ok;
}

// Accepted sends the grids to every joined player and reports the hosted type; otherwise joined
// players are told of the cancel, the record is dropped and the type is 0.
void TfrmSetupHosting::Finish(int& GameType, bool Ok) {
    if (Ok) {
        Thread->SendGameStart(Puzzle, Solution);
        GameType = Thread->HostedGameType();
    } else {
        Thread->SendGameCancelled();
        Thread->StopHosting();
        GameType = 0;
    }
    Thread->OnPlayerJoined = nullptr;
    Thread = nullptr;
    Timer1->stop();
}

void TfrmSetupHosting::cboGameTypeChange() {
    const int Item = cboGameType->currentIndex();
    // Index 0 is the prompt item. After a real choice the combo box locks, so hosting starts once
    // with the index as game type (1 battle, 2 head to head).
    if (Item <= 0 || !Thread) return;
    lblCountdown->setText(MsgText(Msg::WaitingForPlayers));
    cboGameType->setEnabled(false);
    Thread->StartHosting(static_cast<std::uint8_t>(Item), HostName);
    Countdown = StartDelay;
    Timer1->start();
}

void TfrmSetupHosting::Timer1Timer() {
    // No tick counts while the host is alone; more than one entry means someone has joined.
    if (!Thread || Thread->PlayerCount() <= 1) return;
    if (!btnStart->isEnabled()) btnStart->setEnabled(true);
    --Countdown;
    lblCountdown->setText(FormatMsg(Msg::StartCountdown, {QString::number(Countdown)}));
    if (Countdown <= 0) accept();
}

void TfrmSetupHosting::PlayerJoined(const QString& Name, const QString& Address, std::uint16_t Port) {
    lvPlayers->addTopLevelItem(new QTreeWidgetItem({Name, Address, QString::number(Port)}));
}

}  // namespace gridlark
