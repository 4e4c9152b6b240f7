// TUdpThread: the local-network listener and sender of a network game. Its UDP socket lives on
// a thread of its own; what arrives there is decoded on that thread and handed to this object
// on the user-interface thread through a queued signal, where it is checked against the game in
// hand and acted on. Peers are untrusted: anything that does not fit is dropped without effect.
#pragma once

#include <QHostAddress>
#include <QObject>
#include <QThread>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "HostingInfoUnit.h"
#include "NetDatagram.h"
#include "PlayerLinkUnit.h"

namespace gridlark {

class TRandomSource;
class TUdpWorker;

/// Where the listener binds and where locate requests go. The program uses every address and
/// the ports 12000 to 12010; tests bind the loopback address and a range of their own.
struct TUdpConfig {
    QHostAddress BindAddress = QHostAddress(QHostAddress::AnyIPv4);
    std::uint16_t FirstPort = 12000;
    std::uint16_t LastPort = 12010;
};

class TUdpThread final : public QObject, public TPlayerLink {
    Q_OBJECT

public:
    /// Starts the thread and binds the first free port of Config's range. Throws EGridLarkError
    /// with a message naming the range when every port is taken. Random draws the ids of hosted
    /// games and must outlive the listener.
    explicit TUdpThread(TRandomSource& Random, const TUdpConfig& Config = {}, QObject* Parent = nullptr);
    /// Stops the thread (Terminate) and waits for it.
    ~TUdpThread() override;

    /// Sends header (our port, GameId) + Body + zero to Address (the part before any "=") and
    /// Port. False when Address is no numeric address; sending itself never reports.
    bool SendTo(const QString& Address, std::uint16_t Port, const QByteArray& Body);
    /// Sends Body to the port and address of a player entry; nothing when SplitPlayerEntry
    /// refuses the entry.
    void SendToPlayer(const QString& Entry, const QByteArray& Body) override;
    /// "SudokuLocateRequest" to every port of the range at Address; a failed send does not stop
    /// the others.
    void SendLocateRequest(const QString& Address);
    /// Takes Id as GameId and (HostAddress, HostPort) as the host whose start and cancel count,
    /// then sends "SudokuJoinRequest" + Name there.
    void SendJoinRequest(std::uint32_t Id, const QString& HostAddress, const QString& Name, std::uint16_t HostPort);
    /// Forgets the host of SendJoinRequest: its start and cancel no longer count.
    void ForgetJoin();
    /// A new hosting record of GameType (1 or 2) with this host as its first player, entry
    /// address "127.0.0.1"; GameId becomes its id.
    void StartHosting(std::uint8_t GameType, const QString& Name);
    /// Drops the hosting record.
    void StopHosting();
    /// With a hosting record only: marks the game started and sends every joined player k its
    /// "SudokuGameStart" with NN = k, the grids and the player list.
    void SendGameStart(const TGrid& Puzzle, const TGrid& Solution);
    /// With a hosting record only: "SudokuGameCancelled" to every joined player.
    void SendGameCancelled();
    /// The hosted game's type; throws EGridLarkError("ホスト情報がありません") without a record.
    std::uint8_t HostedGameType() const;
    /// Entries of the hosting record, 0 without one.
    int PlayerCount() const;
    /// Asks the thread to stop once what was sent before has gone out. Later sends are dropped.
    void Terminate() override;

    std::uint16_t LocalPort() const { return Port; }
    std::uint32_t GameId() const { return CurrentGameId.load(); }
    bool GameStarted() const { return Started; }
    const THostingInfo* Hosting() const { return HostingRecord.get(); }

    /// Called while hosting, before the start, for every new player (name, address, port).
    std::function<void(const QString&, const QString&, std::uint16_t)> OnPlayerJoined;

Q_SIGNALS:
    /// A host at (Address, Port) answered a locate request for game Id.
    void GameLocated(const QString& Address, std::uint16_t Port, std::uint32_t Id, const gridlark::TLocateAnswer& Answer);
    /// The host we joined started the game; Players as this player sends to them.
    void GameStartReceived(const gridlark::THostStart& Start);
    /// The host we joined cancelled before the start.
    void GameCancelledReceived();
    /// Another player of the running game placed or erased a digit.
    void PiecePlacedReceived(const gridlark::TPiecePlaced& Piece);

private:
    /// Everything that passed the worker's checks, on the user-interface thread.
    void Handle(const gridlark::TDatagram& Datagram, const QHostAddress& From);
    void AnswerLocate(const QHostAddress& From, std::uint16_t FromPort);
    void TakeJoin(const TDatagram& Datagram, const TJoinRequest& Join, const QHostAddress& From);
    void TakeStart(const THostStart& Start, const QHostAddress& From, std::uint16_t FromPort);
    void TakePiece(const TPiecePlaced& Piece, const QHostAddress& From, std::uint16_t FromPort);
    /// The joined host is (From, FromPort).
    bool FromJoinedHost(const QHostAddress& From, std::uint16_t FromPort) const;
    void SetGameId(std::uint32_t Id) { CurrentGameId.store(Id); }
    void StopThread();

    struct THost {
        QHostAddress Address;
        std::uint16_t Port = 0;
    };

    TRandomSource& Random;
    TUdpConfig Config;
    QThread Thread;
    TUdpWorker* Worker = nullptr;
    bool Terminated = false;
    std::uint16_t Port = 0;
    std::atomic<std::uint32_t> CurrentGameId{0};
    bool Started = false;
    std::unique_ptr<THostingInfo> HostingRecord;
    std::optional<THost> JoinedHost;
    QStringList Roster;  ///< the running game's players, as this player reaches them
    int OwnIndex = 0;
};

}  // namespace gridlark
