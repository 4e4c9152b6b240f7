/*
 * Binds one UDP socket to the first free port of a range, sends datagrams on it and turns incoming
 * ones into Received signals. Bind creates the socket and connects readyRead to ReadPending only
 * once a bind succeeds. ReadPending drains up to a batch and hands each datagram to Accept, which
 * decodes it and checks its header port and game id. Stop deletes the socket, after which Send and
 * ReadPending do nothing, and quits the thread's loop.
 */
#include "UdpWorker.h"

#include <QThread>
#include <QUdpSocket>

#include <algorithm>
#include <type_traits>

namespace gridlark {

namespace {

constexpr int BatchSize = 64;

}  // namespace

std::uint16_t TUdpWorker::Bind(const QHostAddress& Address, std::uint16_t First, std::uint16_t Last) {
    Socket = new QUdpSocket(this);
    // Port is 32-bit so that Last = 65535 still ends the loop, where a 16-bit counter would wrap
    // to 0; with First > Last the loop never runs and 0 is returned.
    for (std::uint32_t Port = First; Port <= Last; ++Port) {
        if (Socket->bind(Address, static_cast<std::uint16_t>(Port), QAbstractSocket::DontShareAddress)) {
            connect(Socket, &QUdpSocket::readyRead, this, &TUdpWorker::ReadPending);
            return Socket->localPort();
        }
    }
    delete Socket;
    Socket = nullptr;
    return 0;
}

void TUdpWorker::Send(const QHostAddress& To, std::uint16_t Port, const QByteArray& Bytes) {
    if (Socket) Socket->writeDatagram(Bytes, To, Port);
}

void TUdpWorker::Stop() {
    delete Socket;
    Socket = nullptr;
    thread()->quit();
}

void TUdpWorker::ReadPending() {
    for (int Count = 0; Socket && Count < BatchSize && Socket->hasPendingDatagrams(); ++Count) {
        const qint64 Size = Socket->pendingDatagramSize();
        // One byte more than allowed tells an oversized datagram from one of the largest size.
        QByteArray Bytes(static_cast<qsizetype>(std::clamp<qint64>(Size, 0, MaxDatagramSize + 1)), '\0');
        QHostAddress From;
        quint16 FromPort = 0;
        const qint64 Read = Socket->readDatagram(Bytes.data(), Bytes.size(), &From, &FromPort);
        // An oversized datagram has still been read, which takes it off the queue, and is then
        // dropped.
        if (Read < 0 || Size > MaxDatagramSize) continue;
        Bytes.truncate(static_cast<qsizetype>(Read));
        Accept(Bytes, From, FromPort);
    }
}

void TUdpWorker::Accept(QByteArrayView Bytes, const QHostAddress& From, std::uint16_t FromPort) {
    std::optional<TDatagram> Datagram = DecodeDatagram(Bytes);
    if (!Datagram || Datagram->Port != FromPort) return;
    const bool Locating = std::holds_alternative<TLocateRequest>(Datagram->Message) ||
                          std::holds_alternative<TLocateAnswer>(Datagram->Message);
    if (!Locating && Datagram->GameId != GameId.load()) return;
    Q_EMIT Received(*Datagram, From);
}

}  // namespace gridlark
