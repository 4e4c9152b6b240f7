/*
 * Holds the hosted game's Id, type and port, and its players' entries. Each entry is formatted
 * once by FormatPlayerEntry when the player is added, and PlayersText joins the entries into CR
 * LF-terminated lines.
 */
#include "HostingInfoUnit.h"

#include "NetDatagram.h"
#include "engine/RandomSource.h"

namespace gridlark {

THostingInfo::THostingInfo(std::uint8_t GameType, std::uint16_t Port, TRandomSource& Random)
    : Id(Random.Random(2147483647)), GameType(GameType), Port(Port) {}

void THostingInfo::AddPlayer(const QString& Address, std::uint16_t Port, const QString& Name) {
    Players << FormatPlayerEntry({Port, Address, Name});
}

QString THostingInfo::PlayersText() const {
    QString Text;
    for (const QString& Entry : Players) Text += Entry + QStringLiteral("\r\n");
    return Text;
}

}  // namespace gridlark
