// TPlayerLink: the network-game listener as the game sees it. The local-network listener
// implements it; tests put a recorder in its place.
#pragma once

#include <QByteArray>
#include <QString>

namespace gridlark {

class TPlayerLink {
public:
    virtual ~TPlayerLink() = default;

    /// Sends Body (a message body; the link adds its header and the closing zero byte) to the
    /// port and address of a player entry ("PPPPaddress=name").
    virtual void SendToPlayer(const QString& Entry, const QByteArray& Body) = 0;

    /// Asks the listener to stop; called once, just before the link is let go.
    virtual void Terminate() = 0;
};

}  // namespace gridlark
