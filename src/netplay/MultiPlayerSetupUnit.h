// TfrmMultiplayerSetup: the multiplayer set-up window (finding games on the network, joining
// and hosting one) and the network-game state: the seat that the game takes part through. In a
// single-player game there is no link, no other player's board and no progress window, so every
// game-facing operation sends nothing, shows nothing and returns false.
#pragma once

#include <QDateTime>
#include <QDialog>
#include <QHostAddress>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "NetDatagram.h"
#include "PlayerEntry.h"
#include "PlayerLinkUnit.h"
#include "SetupHostingUnit.h"
#include "UdpThreadUnit.h"
#include "engine/GameTypes.h"
#include "engine/Grid.h"
#include "session/NetworkSeat.h"
#include "session/OtherPlayerBoards.h"

class QHostInfo;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;

namespace gridlark {

class TDialogs;
class TfrmEnterName;
class TfrmOtherPlayerProgress;
class TfrmPlayerScores;
class TRandomSource;

/// The address of a name looked up, the first IPv4 one when there are several; a null address
/// when the name stands for nothing.
QHostAddress FirstAddress(const QHostInfo& Info);

/// Looks a host name up and hands its address (null when it stands for nothing) to Done, later,
/// from the event loop of the thread that asked.
using THostLookup = std::function<void(const QString& Name, std::function<void(const QHostAddress&)> Done)>;

/// A network game as the set-up hands it to the main window.
struct TNetworkGame {
    TGameType Type = Battle;
    TGrid Puzzle;
    TGrid Solution;
};

class TfrmMultiplayerSetup final : public QDialog, public TNetworkSeat {
    Q_OBJECT

public:
    /// lvGames columns: the three shown, then the sub-items kept out of sight. The type and the
    /// game's id ride along as data of colType and colHost.
    enum TGameColumn { colHost, colPlayers, colType, colTime, colAddress, colPort };

    /// Dialogs: every box of the set-up and the question of OtherPlayerFinished. Scores: the
    /// scores window. Random: the ids of hosted games. Scores and Random must outlive this
    /// window. Parent: the main window, which the dialogs centre on.
    TfrmMultiplayerSetup(TDialogs& Dialogs, TfrmPlayerScores& Scores, TRandomSource& Random, QWidget* Parent = nullptr);
    ~TfrmMultiplayerSetup() override;

    // ---- The set-up (MultiPlayerJoin.cpp) ------------------------------------------------------
    /// Ends any network game, creates the listener (the error of a missing port is thrown),
    /// starts the locate timer and shows the dialog modally. Ok: the network game is under way
    /// (link, players, own index, progress windows, and the scores window in a battle) and its
    /// type and grids are returned; MakeGrid made them when this player hosts. Cancel: no listener
    /// is left and nullopt is returned.
    std::optional<TNetworkGame> RunSetup(const TGridMaker& MakeGrid);
    /// Join the selected game: refused for a game of 7 players; asks the name, sends the join
    /// and waits on the event loop, at most JoinWait, for the host's start or cancel.
    void btnJoinClick();
    /// Host a game: asks the name, then TfrmSetupHosting::HostGame.
    void BtnHostClick();
    /// The listener while the dialog is up or a game runs; none otherwise.
    TUdpThread* Listener() const { return PendingListener ? PendingListener.get() : RunningListener; }

    // ---- Browsing (MultiPlayerBrowse.cpp) ------------------------------------------------------
    /// btnAdd is enabled when the trimmed text is not empty and not yet listed.
    void txtIpAddrChange();
    /// Lists the trimmed text and selects it; empties and focuses the edit box. A text that is
    /// no numeric address is looked up with Resolve first, while the edit box and btnAdd wait
    /// and the rest of the dialog goes on; one that stands for nothing is refused with an error
    /// box and stays in the edit box.
    void btnAddClick();
    /// Removes the selected address; focuses the edit box.
    void btnDelClick();
    /// The edit box shows the selected address and btnDel follows the selection.
    void lvAddressesSelectItem();
    void lvAddressesChange();
    /// btnJoin is enabled exactly while a game is selected.
    void lvGamesSelectItem();
    /// Every second: a locate request to every listed address in list order, then every game
    /// that has not answered for more than 5 seconds leaves lvGames. The timer runs on, also
    /// after an error.
    void Timer1Timer();
    /// A host's answer: its lvGames row is added or refreshed.
    void GameLocated(const QString& Address, std::uint16_t Port, std::uint32_t Id, const TLocateAnswer& Answer);

    /// The dialogs this window opens.
    TfrmEnterName& EnterName() const { return *frmEnterName; }
    TfrmSetupHosting& SetupHosting() const { return *frmSetupHosting; }

    /// Ends any network game: terminates and drops the link, closes the scores window when it is
    /// visible, then CloseProgressWindows. A second call finds nothing to stop.
    void StopMultiplayerGame() override;

    /// Reports a digit placed (Value 0..8) or erased (-1) at (Col, Row) to every player but this
    /// one, in list order. Nothing without a link.
    void SendPiecePlaced(int Col, int Row, int Value) override;

    /// The local player's battle score +1 / -1 (never below 0); then ShowScores.
    void ScoreUp() override;
    void ScoreDown() override;
    /// The score of the player at Index +1 / -1 (never below 0); then ShowScores. An index
    /// outside the list changes no score.
    void AddScore(int Index);
    void SubtractScore(int Index);

    /// Looks for the first other player, in index order, whose board equals its solution. None:
    /// false. Found: asks whether to go on (information icon, Yes and No), empties that board so
    /// the finish is reported once, and returns true only when the player answered No.
    bool OtherPlayerFinished() override;
    /// The players of the last game with their scores, highest first (RankStandings); they stay
    /// after the game is stopped.
    std::vector<TStanding> Standings() const override;

    /// Closes and frees every progress window in index order, then empties the list and the
    /// other players' boards.
    void CloseProgressWindows();

    /// Takes over the listener of a network game; Thread() is none until then.
    void SetThread(std::unique_ptr<TPlayerLink> Link) {
        RunningListener = nullptr;
        ThreadLink = std::move(Link);
    }
    TPlayerLink* Thread() const { return ThreadLink.get(); }

    /// Gives the other player at Index (0 or more) a board of a game of Type, starting at Start,
    /// and a progress window titled Name that shows it, in place of any the slot held; the
    /// window is not shown yet.
    void AddOtherPlayer(int Index, const QString& Name, TGameType Type, const TGrid& Start, const TGrid& Solution);
    /// Sets the whole board of the player at Index and shows it.
    void SetOtherPlayerGrid(int Index, const TGrid& Grid);
    /// The other players' boards.
    const TOtherPlayerBoards& OtherPlayers() const { return Boards; }
    /// The window in slot Index, or none.
    TfrmOtherPlayerProgress* ProgressWindow(int Index) const;
    int ProgressSlotCount() const { return static_cast<int>(ProgressWindows.size()); }

    /// The players of the running game, the host first.
    std::vector<TPlayerEntry> Players;
    /// This player's index in Players.
    std::uint32_t OwnIndex = 0;

    QString PlayerName;                  ///< the last name entered
    bool GameStarted = false;            ///< the host we wait for started the game
    bool GameCancelled = false;          ///< the host we wait for cancelled it
    TGameType ChosenGameType = Battle;   ///< the type of the game hosted or joined
    TUdpConfig Network;                  ///< where the listener binds and locate requests go
    int JoinWait = 120000;               ///< milliseconds a join waits for the start
    std::function<QDateTime()> Now = [] { return QDateTime::currentDateTime(); };  ///< the clock of lvGames
    THostLookup Resolve;  ///< host names of lvAddresses; the system's resolver, without blocking the window

    QLabel* Label1 = nullptr;
    QTreeWidget* lvAddresses = nullptr;  ///< one column "Address"; each row's data: the address it sends to
    QLineEdit* txtIpAddr = nullptr;
    QPushButton* btnAdd = nullptr;
    QPushButton* btnDel = nullptr;
    /// Columns Host, Players, Type, then hidden: time of the last answer (packed file date and
    /// time, decimal), address, port (hex). Type's data: the TGameType; column 0's: the game id.
    QTreeWidget* lvGames = nullptr;
    QPushButton* BtnHost = nullptr;
    QPushButton* btnJoin = nullptr;
    QPushButton* btnCancel = nullptr;
    QLabel* panWaitingGameStart = nullptr;
    QTimer* Timer1 = nullptr;

Q_SIGNALS:
    /// The wait for the host's start has something to look at.
    void JoinAnswered();

private:
    void ChangeScore(int Index, int Delta);
    void BuildControls();
    /// Lists Text, which sends to Address, and selects it; empties and focuses the edit box.
    void AddAddress(const QString& Text, const QHostAddress& Address);
    void ConnectControls();
    /// Runs a handler; an error is shown in an error box and ends it.
    void Guarded(const std::function<void()>& Run);
    void ConnectListener(TUdpThread& Thread);
    /// The host's start of the game we joined.
    void TakeStart(const THostStart& Start);
    /// Another player's move, judged against that player's grid: its progress window and, in a
    /// battle, its score.
    void TakePiece(const TPiecePlaced& Piece);
    /// Sets up the game state from the pending start: link, players, progress windows, scores.
    TNetworkGame BeginGame();
    /// Waits on the event loop until GameStarted, GameCancelled, the dialog closes or JoinWait
    /// passes.
    void WaitForStart();
    void ExpireGames();
    QTreeWidgetItem* FindGame(const QString& Address, std::uint16_t Port) const;

    TDialogs& Dialogs;
    TfrmPlayerScores& Scores;
    TRandomSource& Random;
    TfrmEnterName* frmEnterName = nullptr;
    TfrmSetupHosting* frmSetupHosting = nullptr;
    std::unique_ptr<TPlayerLink> ThreadLink;
    TOtherPlayerBoards Boards;  ///< the other players' boards, one slot per player index
    std::vector<TfrmOtherPlayerProgress*> ProgressWindows;
    std::unique_ptr<TUdpThread> PendingListener;  ///< while the dialog is up
    TUdpThread* RunningListener = nullptr;        ///< ThreadLink's listener while a game runs
    TGridMaker MakeGrid;
    std::optional<THostStart> PendingStart;       ///< the start the game begins with
    bool LookingUp = false;                       ///< a host name of txtIpAddr is being looked up
};

}  // namespace gridlark
