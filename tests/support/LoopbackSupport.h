// Helpers for network-play tests: a free port range on the loopback address, raw peers that
// send any bytes they like, waits that end by themselves, and (through ModalDialogs.h) answers
// to modal dialogs. Everything here talks to 127.0.0.1 only.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>
#include <QUdpSocket>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "ModalDialogs.h"
#include "netplay/NetDatagram.h"
#include "netplay/UdpThreadUnit.h"

namespace gridlark::test {

/// Eleven consecutive ports of 127.0.0.1 that are free right now, below the system's ephemeral
/// ports and starting at a place that differs between test processes.
inline TUdpConfig FreeLoopbackRange() {
    constexpr int Low = 20000;
    constexpr int Span = 11000;
    int Base = Low + static_cast<int>(QCoreApplication::applicationPid() % 1000) * 11;
    for (int Try = 0; Try < 200; ++Try, Base = Low + (Base - Low + 11 * 37) % Span) {
        std::vector<std::unique_ptr<QUdpSocket>> Probes;
        for (int Port = Base; Port < Base + 11; ++Port) {
            auto Probe = std::make_unique<QUdpSocket>();
            if (!Probe->bind(QHostAddress::LocalHost, static_cast<quint16>(Port), QAbstractSocket::DontShareAddress)) break;
            Probes.push_back(std::move(Probe));
        }
        if (Probes.size() == 11)
            return {QHostAddress(QHostAddress::LocalHost), static_cast<std::uint16_t>(Base),
                    static_cast<std::uint16_t>(Base + 10)};
    }
    ADD_FAILURE() << "no eleven free loopback ports";
    return {QHostAddress(QHostAddress::LocalHost), 1, 0};
}

/// How long a loopback test waits (QTest::qWaitFor) for something the network brings: far more
/// than it takes, so that only a fault runs into it, even in the sanitizer build.
constexpr int NetWaitMs = 10000;

/// The player entry of a player at 127.0.0.1 on Port.
inline QString LoopbackEntry(std::uint16_t Port, const QString& Name) {
    return FormatPlayerEntry({Port, QStringLiteral("127.0.0.1"), Name});
}

/// A UDP socket on 127.0.0.1 that plays a peer by hand.
class TRawPeer {
public:
    /// Port 0: any free port.
    explicit TRawPeer(std::uint16_t Port = 0) { Bound = Socket.bind(QHostAddress::LocalHost, Port, QAbstractSocket::DontShareAddress); }

    bool Bound = false;

    std::uint16_t Port() const { return Socket.localPort(); }

    void SendBytes(const QByteArray& Bytes, std::uint16_t To) { Socket.writeDatagram(Bytes, QHostAddress::LocalHost, To); }
    /// Message framed with Id and our own port in the header.
    void Send(std::uint32_t Id, const TNetMessage& Message, std::uint16_t To) {
        SendBytes(FrameDatagram(Port(), Id, EncodeBody(Message)), To);
    }

    /// The datagrams received so far that decode, in order; undecodable ones are counted apart.
    const std::vector<TDatagram>& Received() {
        while (Socket.hasPendingDatagrams()) {
            QByteArray Bytes(static_cast<qsizetype>(std::max<qint64>(Socket.pendingDatagramSize(), 0)), '\0');
            Socket.readDatagram(Bytes.data(), Bytes.size());
            if (std::optional<TDatagram> Datagram = DecodeDatagram(Bytes)) Decoded.push_back(*Datagram);
            else ++Undecodable;
        }
        return Decoded;
    }
    /// Waits until Count datagrams have come.
    bool WaitForCount(std::size_t Count, int TimeoutMs = NetWaitMs) {
        return QTest::qWaitFor([this, Count] { return Received().size() >= Count; }, TimeoutMs);
    }

    int Undecodable = 0;

private:
    QUdpSocket Socket;
    std::vector<TDatagram> Decoded;
};

/// Rejects every dialog still open once a test has run far too long, so that a failing script
/// inside a modal dialog ends the test instead of hanging it.
class TModalWatchdog {
public:
    explicit TModalWatchdog(int TimeoutMs = 60000) {
        Timer.setInterval(TimeoutMs);
        QObject::connect(&Timer, &QTimer::timeout, [this] {
            if (!Fired) ADD_FAILURE() << "a dialog was still open after the test's time";
            Fired = true;
            for (QWidget* Window : QApplication::topLevelWidgets())
                if (auto* Dialog = qobject_cast<QDialog*>(Window); Dialog && Dialog->isVisible()) Dialog->reject();
            Timer.setInterval(200);
        });
        Timer.start();
    }

private:
    QTimer Timer;
    bool Fired = false;
};

}  // namespace gridlark::test
