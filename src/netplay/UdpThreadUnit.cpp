/*
 * Carries a network game's UDP traffic. A worker object on its own thread binds a port and moves
 * the datagrams, while this object, on the user-interface thread, frames outgoing bodies and
 * checks each decoded message against the current state. That state is either a hosting record
 * (StartHosting until SendGameStart or StopHosting) or a joined host (SendJoinRequest until a
 * start or cancel). After a start, the roster decides whose pieces count. Sends are queued to the
 * worker in call order, ahead of Terminate's stop.
 */
#include "UdpThreadUnit.h"

#include <type_traits>

#include "UdpWorker.h"
#include "engine/Grid.h"
#include "engine/RandomSource.h"
#include "resources/MessageFormat.h"
#include "resources/Messages.h"

namespace gridlark {

namespace {

/// The address of an address text: the text before any "=", as in an address-list line.
QHostAddress AddressOf(const QString& Text) { return QHostAddress(Text.section(QLatin1Char('='), 0, 0).trimmed()); }

// TolerantConversion lets an IPv4 address match its IPv4-mapped IPv6 form, so a sender seen in
// either form still matches a stored entry.
bool SameAddress(const QHostAddress& A, const QHostAddress& B) { return A.isEqual(B, QHostAddress::TolerantConversion); }

/// Entry as this player reaches it: the host writes its own entry, and the players on its
/// machine, with a loopback address, which from here means the host's address.
QString Localised(const QString& Entry, const QHostAddress& Host) {
    const std::optional<TEntryParts> Parts = SplitPlayerEntry(Entry);
    if (!Parts || !QHostAddress(Parts->Address).isLoopback()) return Entry;
    return FormatPlayerEntry({Parts->Port, Host.toString(), Parts->Name});
}

}  // namespace

TUdpThread::TUdpThread(TRandomSource& Random, const TUdpConfig& Config, QObject* Parent)
    : QObject(Parent), Random(Random), Config(Config) {
    // The worker is given CurrentGameId, which is atomic because SetGameId writes it on this
    // thread while the worker runs on its own.
    Worker = new TUdpWorker(CurrentGameId);
    Worker->moveToThread(&Thread);
    connect(&Thread, &QThread::finished, Worker, &QObject::deleteLater);
    connect(Worker, &TUdpWorker::Received, this, &TUdpThread::Handle, Qt::QueuedConnection);
    Thread.setObjectName(QStringLiteral("UdpThread"));
    Thread.start();
    // Blocks until Bind has run on the worker thread, so Port is set before the check below; 0
    // means no port of the range was free.
    QMetaObject::invokeMethod(
        Worker, [this] { Port = Worker->Bind(this->Config.BindAddress, this->Config.FirstPort, this->Config.LastPort); },
        Qt::BlockingQueuedConnection);
    if (Port == 0) {
        // The thread is stopped and waited for before Fail throws, because a constructor that
        // throws runs no destructor.
        StopThread();
        Fail(Msg::NoFreePort, {QString::number(Config.FirstPort), QString::number(Config.LastPort)});
    }
}

TUdpThread::~TUdpThread() { StopThread(); }

void TUdpThread::StopThread() {
    Terminate();
    Thread.wait();
}

void TUdpThread::Terminate() {
    if (Terminated) return;
    Terminated = true;
    // Queued behind every send, so what was sent before still goes out.
    QMetaObject::invokeMethod(Worker, [Target = Worker] { Target->Stop(); }, Qt::QueuedConnection);
}

bool TUdpThread::SendTo(const QString& Address, std::uint16_t ToPort, const QByteArray& Body) {
    const QHostAddress To = AddressOf(Address);
    // A host name, not a numeric address, gives a null QHostAddress, and nothing is sent; after
    // Terminate every send is refused because the worker's stop is already queued.
    if (To.isNull() || Terminated) return false;
    const QByteArray Bytes = FrameDatagram(Port, GameId(), Body);
    QMetaObject::invokeMethod(
        Worker, [Target = Worker, To, ToPort, Bytes] { Target->Send(To, ToPort, Bytes); }, Qt::QueuedConnection);
    return true;
}

void TUdpThread::SendToPlayer(const QString& Entry, const QByteArray& Body) {
    if (const std::optional<TEntryParts> Player = SplitPlayerEntry(Entry)) SendTo(Player->Address, Player->Port, Body);
}

void TUdpThread::SendLocateRequest(const QString& Address) {
    const QByteArray Body = EncodeBody(TLocateRequest{});
    // The counter is 32-bit so that a range ending at 65535 still ends the loop.
    for (std::uint32_t ToPort = Config.FirstPort; ToPort <= Config.LastPort; ++ToPort)
        SendTo(Address, static_cast<std::uint16_t>(ToPort), Body);  // a failure leaves the next port to try
}

void TUdpThread::SendJoinRequest(std::uint32_t Id, const QString& HostAddress, const QString& Name,
                                 std::uint16_t HostPort) {
    SetGameId(Id);
    JoinedHost = THost{AddressOf(HostAddress), HostPort};
    SendTo(HostAddress, HostPort, EncodeBody(TJoinRequest{Name}));
}

void TUdpThread::ForgetJoin() { JoinedHost.reset(); }

void TUdpThread::StartHosting(std::uint8_t GameType, const QString& Name) {
    // The record draws its id from Random and takes our port for the host's entry. The id becomes
    // GameId, so joins for it pass the worker's check; hosting also clears any earlier join.
    HostingRecord = std::make_unique<THostingInfo>(GameType, Port, Random);
    HostingRecord->AddPlayer(QStringLiteral("127.0.0.1"), Port, Name);
    SetGameId(static_cast<std::uint32_t>(HostingRecord->Id));
    JoinedHost.reset();
}

void TUdpThread::StopHosting() { HostingRecord.reset(); }

void TUdpThread::SendGameStart(const TGrid& Puzzle, const TGrid& Solution) {
    if (!HostingRecord) return;
    Started = true;
    // The host takes index 0 of the roster, and each piece's index is looked up in this same list
    // that the joined players receive.
    Roster = HostingRecord->Players;
    OwnIndex = 0;
    for (int K = 1; K < Roster.size(); ++K)
        SendToPlayer(Roster[K], EncodeBody(THostStart{K, Puzzle, Solution, Roster}));
}

void TUdpThread::SendGameCancelled() {
    if (!HostingRecord) return;
    const QByteArray Body = EncodeBody(TGameCancelled{});
    for (int K = 1; K < HostingRecord->Players.size(); ++K) SendToPlayer(HostingRecord->Players[K], Body);
}

std::uint8_t TUdpThread::HostedGameType() const {
    if (!HostingRecord) throw EGridLarkError(Msg::NoHostingInfo);
    return HostingRecord->GameType;
}

int TUdpThread::PlayerCount() const { return HostingRecord ? static_cast<int>(HostingRecord->Players.size()) : 0; }

bool TUdpThread::FromJoinedHost(const QHostAddress& From, std::uint16_t FromPort) const {
    return JoinedHost && JoinedHost->Port == FromPort && SameAddress(JoinedHost->Address, From);
}

void TUdpThread::Handle(const TDatagram& Datagram, const QHostAddress& From) {
    // The worker has checked the form, the header port against the source port and, except
    // for locating, the game id; what is left is whether the message fits the game in hand.
    if (Terminated) return;
    std::visit(
        [&](const auto& Message) {
            using T = std::decay_t<decltype(Message)>;
            if constexpr (std::is_same_v<T, TLocateRequest>) {
                AnswerLocate(From, Datagram.Port);
            } else if constexpr (std::is_same_v<T, TLocateAnswer>) {
                if (!Started && !HostingRecord) Q_EMIT GameLocated(From.toString(), Datagram.Port, Datagram.GameId, Message);
            } else if constexpr (std::is_same_v<T, TJoinRequest>) {
                TakeJoin(Datagram, Message, From);
            } else if constexpr (std::is_same_v<T, THostStart>) {
                TakeStart(Message, From, Datagram.Port);
            } else if constexpr (std::is_same_v<T, TGameCancelled>) {
                // A cancel counts only before the start and only from the joined host; the join is
                // then forgotten, so a later start from that host is ignored.
                if (Started || !FromJoinedHost(From, Datagram.Port)) return;
                JoinedHost.reset();
                Q_EMIT GameCancelledReceived();
            } else {
                TakePiece(Message, From, Datagram.Port);
            }
        },
        Datagram.Message);
}

void TUdpThread::AnswerLocate(const QHostAddress& From, std::uint16_t FromPort) {
    if (!HostingRecord || Started) return;
    // The host's name comes from the record's first entry, its own; an entry that does not split
    // gives a default TEntryParts name.
    const QString HostName = SplitPlayerEntry(HostingRecord->Players.constFirst()).value_or(TEntryParts{}).Name;
    const TLocateAnswer Answer{PlayerCount(), static_cast<TGameType>(HostingRecord->GameType), HostName};
    SendTo(From.toString(), FromPort, EncodeBody(Answer));
}

void TUdpThread::TakeJoin(const TDatagram& Datagram, const TJoinRequest& Join, const QHostAddress& From) {
    // Joins count only while hosting, before the start and for this record's game id; a record
    // holding MaxPlayers entries takes no more.
    if (!HostingRecord || Started || Datagram.GameId != static_cast<std::uint32_t>(HostingRecord->Id)) return;
    if (HostingRecord->Players.size() >= MaxPlayers) return;
    // A repeated join from the same address and port is dropped, so a resent request adds no
    // second entry.
    for (const QString& Entry : std::as_const(HostingRecord->Players)) {
        const std::optional<TEntryParts> Parts = SplitPlayerEntry(Entry);
        if (Parts && Parts->Port == Datagram.Port && SameAddress(QHostAddress(Parts->Address), From)) return;
    }
    // The host's own entry says 127.0.0.1; a player on the host's machine comes from there too,
    // but never from the host's own port, which the check above refuses.
    const QString Address = From.toString();
    HostingRecord->AddPlayer(Address, Datagram.Port, Join.Name);
    if (OnPlayerJoined) OnPlayerJoined(Join.Name, Address, Datagram.Port);
}

void TUdpThread::TakeStart(const THostStart& Start, const QHostAddress& From, std::uint16_t FromPort) {
    // A start counts only for a player that is neither hosting nor in a game, and only from the
    // joined host's address and port.
    if (Started || HostingRecord || !FromJoinedHost(From, FromPort)) return;
    // Our own entry must be the one the host made of our join: our port.
    const std::optional<TEntryParts> Own = SplitPlayerEntry(Start.Players[Start.Index]);
    if (!Own || Own->Port != Port) return;
    THostStart Game = Start;
    // Loopback entries are rewritten to the host's address so that SendToPlayer reaches players on
    // the host's machine.
    for (QString& Entry : Game.Players) Entry = Localised(Entry, From);
    Started = true;
    Roster = Game.Players;
    OwnIndex = Game.Index;
    Q_EMIT GameStartReceived(Game);
}

void TUdpThread::TakePiece(const TPiecePlaced& Piece, const QHostAddress& From, std::uint16_t FromPort) {
    // A piece counts only during a game, never under our own index, and only from the address and
    // port that the roster lists for its index.
    if (!Started || Piece.Index == OwnIndex || Piece.Index >= Roster.size()) return;
    const std::optional<TEntryParts> Sender = SplitPlayerEntry(Roster[Piece.Index]);
    if (!Sender || Sender->Port != FromPort || !SameAddress(QHostAddress(Sender->Address), From)) return;
    Q_EMIT PiecePlacedReceived(Piece);
}

}  // namespace gridlark
