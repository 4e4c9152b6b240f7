// TUdpWorker: the listener's socket side. It lives on the listener's own thread, owns the UDP
// socket there, sends what it is handed and passes on only datagrams that decode and whose
// header port is the port they came from.
#pragma once

#include <QHostAddress>
#include <QObject>

#include <atomic>
#include <cstdint>

#include "NetDatagram.h"

class QUdpSocket;

namespace gridlark {

class TUdpWorker final : public QObject {
    Q_OBJECT

public:
    /// GameId: the id of the game in hand, read on the worker's thread; it must outlive the
    /// worker.
    explicit TUdpWorker(const std::atomic<std::uint32_t>& GameId) : GameId(GameId) {}

    /// On the worker's thread: binds the first free port of First..Last on Address, alone (no
    /// other socket may share it). 0 when every port is taken.
    std::uint16_t Bind(const QHostAddress& Address, std::uint16_t First, std::uint16_t Last);
    /// On the worker's thread: sends Bytes to (To, Port); a failure is ignored.
    void Send(const QHostAddress& To, std::uint16_t Port, const QByteArray& Bytes);
    /// On the worker's thread: closes the socket and ends the thread's event loop.
    void Stop();

Q_SIGNALS:
    /// A datagram that decoded, whose header port is its source port, and that is a locate
    /// request or answer or carries the game id in hand.
    void Received(const gridlark::TDatagram& Datagram, const QHostAddress& From);

private:
    /// Reads at most a batch of datagrams, so that a flood leaves room for the thread's other
    /// events; the socket signals again for the rest.
    void ReadPending();
    void Accept(QByteArrayView Bytes, const QHostAddress& From, std::uint16_t FromPort);

    const std::atomic<std::uint32_t>& GameId;
    QUdpSocket* Socket = nullptr;
};

}  // namespace gridlark
