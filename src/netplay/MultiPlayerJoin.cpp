// TfrmMultiplayerSetup: opening the set-up, joining or hosting a game, and the game that follows.
#include <QEventLoop>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QTreeWidget>

#include "MultiPlayerSetupUnit.h"
#include "NameEntryUnit.h"
#include "OtherPlayerProgressUnit.h"
#include "PlayerScoresUnit.h"
#include "SideWindowPlacement.h"
#include "resources/MessageFormat.h"
#include "resources/Messages.h"
#include "ui/DialogPlacement.h"
#include "ui/Dialogs.h"

namespace gridlark {

namespace {

/// Moves Windows (the progress windows, then the scores) beside the main window Main, on the
/// screen that holds it. Before their first showing the windows' frames are not known and are
/// taken to be as thick as the main window's.
void PlaceSideWindows(const QWidget* Main, const QList<QWidget*>& Windows) {
    const QScreen* Screen = Main ? Main->screen() : QGuiApplication::primaryScreen();
    if (!Screen) return;
    const QRect Frame = Main ? Main->frameGeometry() : QRect(Screen->availableGeometry().topLeft(), QSize());
    const QSize Decoration = Main ? Main->frameGeometry().size() - Main->size() : QSize();
    QList<QSize> Sizes;
    for (const QWidget* Window : Windows) Sizes << Window->size() + Decoration;
    const QList<QPoint> Places = PlaceBeside(Frame, Screen->availableGeometry(), Sizes);
    for (qsizetype K = 0; K < Windows.size(); ++K) Windows[K]->move(Places[K]);
}

}  // namespace

std::optional<TNetworkGame> TfrmMultiplayerSetup::RunSetup(const TGridMaker& NewMakeGrid) {
    StopMultiplayerGame();
    PendingListener = std::make_unique<TUdpThread>(Random, Network);
    ConnectListener(*PendingListener);
    MakeGrid = NewMakeGrid;
    PendingStart.reset();
    GameStarted = false;
    GameCancelled = false;
    lvGames->clear();
    btnJoin->setEnabled(false);
    panWaitingGameStart->hide();
    CentreOverMain(*this);
    Timer1->start();
    const bool Ok = exec() == QDialog::Accepted;
    Timer1->stop();
    MakeGrid = nullptr;
    if (!Ok || !PendingStart) {
        PendingListener.reset();  // the listener stops with it
        return std::nullopt;
    }
    return BeginGame();
}

void TfrmMultiplayerSetup::ConnectListener(TUdpThread& Thread) {
    connect(&Thread, &TUdpThread::GameLocated, this, &TfrmMultiplayerSetup::GameLocated);
    connect(&Thread, &TUdpThread::GameStartReceived, this, &TfrmMultiplayerSetup::TakeStart);
    connect(&Thread, &TUdpThread::GameCancelledReceived, this, [this] {
        GameCancelled = true;
        Q_EMIT JoinAnswered();
    });
    connect(&Thread, &TUdpThread::PiecePlacedReceived, this, &TfrmMultiplayerSetup::TakePiece);
}

void TfrmMultiplayerSetup::btnJoinClick() {
    const QList<QTreeWidgetItem*> Selected = lvGames->selectedItems();
    if (Selected.isEmpty() || !PendingListener) return;
    const QTreeWidgetItem* Game = Selected.constFirst();
    if (Game->text(colPlayers) == QString::number(MaxPlayers)) {
        Dialogs.Message(TMsgIcon::Error, MsgText(Msg::GameFull));
        return;
    }
    // The row may expire while we wait: keep what the join needs.
    const std::uint32_t Id = Game->data(colHost, Qt::UserRole).toUInt();
    const auto Type = static_cast<TGameType>(Game->data(colType, Qt::UserRole).toInt());
    const QString Address = Game->text(colAddress);
    const auto HostPort = static_cast<std::uint16_t>(Game->text(colPort).toUInt(nullptr, 16));
    if (!EnterName().AskName(PlayerName)) return;

    panWaitingGameStart->show();
    panWaitingGameStart->raise();
    repaint();
    GameStarted = false;
    GameCancelled = false;
    PendingListener->SendJoinRequest(Id, Address, PlayerName, HostPort);
    WaitForStart();
    panWaitingGameStart->hide();
    if (!isVisible()) {  // the dialog was closed while waiting
        if (PendingListener) PendingListener->ForgetJoin();
        return;
    }
    if (GameCancelled) {
        Dialogs.Message(TMsgIcon::Error, MsgText(Msg::GameCancelledByHost));
    } else if (!GameStarted) {
        PendingListener->ForgetJoin();
        Dialogs.Message(TMsgIcon::Error, MsgText(Msg::GameStartTimedOut));
    } else {
        ChosenGameType = Type;
        accept();
    }
}

void TfrmMultiplayerSetup::WaitForStart() {
    // The controls stay still while waiting; Cancel and closing the dialog end the wait.
    const QList<QWidget*> Held = {lvAddresses, txtIpAddr, btnAdd, btnDel, lvGames, BtnHost, btnJoin};
    QList<bool> WasEnabled;
    for (QWidget* Control : Held) {
        WasEnabled << Control->isEnabled();
        Control->setEnabled(false);
    }
    QEventLoop Loop;
    QTimer Expiry;
    Expiry.setSingleShot(true);
    connect(&Expiry, &QTimer::timeout, &Loop, &QEventLoop::quit);
    connect(this, &TfrmMultiplayerSetup::JoinAnswered, &Loop, &QEventLoop::quit);
    connect(this, &QDialog::finished, &Loop, &QEventLoop::quit);
    Expiry.start(JoinWait);
    if (!GameStarted && !GameCancelled) Loop.exec();
    for (qsizetype K = 0; K < Held.size(); ++K) Held[K]->setEnabled(WasEnabled[K]);
    lvGamesSelectItem();  // the game may have left the list meanwhile
}

void TfrmMultiplayerSetup::TakeStart(const THostStart& Start) {
    PendingStart = Start;
    GameStarted = true;
    Q_EMIT JoinAnswered();
}

void TfrmMultiplayerSetup::BtnHostClick() {
    if (!PendingListener || !EnterName().AskName(PlayerName)) return;
    Timer1->stop();  // a host does not look for games
    int Type = 0;
    bool Hosted = false;
    try {
        Hosted = SetupHosting().HostGame(*PendingListener, Type, PlayerName, MakeGrid);
    } catch (...) {
        Timer1->start();
        throw;
    }
    if (!Hosted) {
        Timer1->start();
        return;
    }
    const THostingInfo& Record = *PendingListener->Hosting();
    PendingStart = THostStart{0, SetupHosting().Puzzle, SetupHosting().Solution, Record.Players};
    ChosenGameType = static_cast<TGameType>(Type);
    accept();
}

TNetworkGame TfrmMultiplayerSetup::BeginGame() {
    const THostStart Start = *PendingStart;
    PendingStart.reset();
    RunningListener = PendingListener.get();
    ThreadLink = std::move(PendingListener);
    Players.clear();
    for (const QString& Entry : Start.Players) Players.push_back({Entry, 0});
    OwnIndex = static_cast<std::uint32_t>(Start.Index);
    QList<QWidget*> SideWindows;
    for (int Index = 0; Index < static_cast<int>(Players.size()); ++Index) {
        if (Index == Start.Index) continue;
        AddOtherPlayer(Index, Players[static_cast<std::size_t>(Index)].Name(), ChosenGameType, Start.Puzzle,
                       Start.Solution);
        SideWindows << ProgressWindow(Index);
    }
    if (ChosenGameType == Battle) {
        Scores.ShowScores(Players);
        SideWindows << &Scores;  // after the progress windows
    }
    PlaceSideWindows(parentWidget() ? parentWidget()->window() : nullptr, SideWindows);
    for (QWidget* Window : SideWindows) Window->show();
    return TNetworkGame{ChosenGameType, Start.Puzzle, Start.Solution};
}

void TfrmMultiplayerSetup::TakePiece(const TPiecePlaced& Piece) {
    // The player's board judges the piece as that player's own game did; a piece that game would
    // have refused neither shows nor scores.
    if (!ThreadLink) return;
    const TPieceVerdict Verdict = Boards.Place(Piece.Index, Piece.Col, Piece.Row, Piece.Value);
    if (!Verdict.Accepted) return;
    if (TfrmOtherPlayerProgress* Window = ProgressWindow(Piece.Index)) Window->Redraw();
    if (Verdict.ScoreChange > 0) AddScore(Piece.Index);
    else if (Verdict.ScoreChange < 0) SubtractScore(Piece.Index);
}

}  // namespace gridlark
