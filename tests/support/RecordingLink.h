// TRecordingLink: a network link that writes down what the game sends to the other players.
#pragma once

#include <QByteArray>
#include <QStringList>

#include "netplay/PlayerLinkUnit.h"

namespace gridlark::test {

/// Logs "<entry> <body>" per message sent and "terminate" when the link is stopped.
class TRecordingLink final : public TPlayerLink {
public:
    explicit TRecordingLink(QStringList& Log) : Log(Log) {}
    void SendToPlayer(const QString& Entry, const QByteArray& Body) override {
        Log << Entry + QLatin1Char(' ') + QString::fromLatin1(Body);
    }
    void Terminate() override { Log << QStringLiteral("terminate"); }

private:
    QStringList& Log;
};

}  // namespace gridlark::test
