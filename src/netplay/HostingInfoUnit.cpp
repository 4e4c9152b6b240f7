#include "HostingInfoUnit.h"

#include "RandomSource.h"

namespace gridlark {

THostingInfo::THostingInfo(std::uint8_t GameType, std::uint16_t Port, TRandomSource& Random)
    : Id(Random.Random(2147483647)), GameType(GameType), Port(Port) {}

void THostingInfo::AddPlayer(const QString& Address, std::uint16_t Port, const QString& Name) {
    Players << QStringLiteral("%1").arg(Port, 4, 16, QLatin1Char('0')).toUpper() + Address + QLatin1Char('=') + Name;
}

QString THostingInfo::PlayersText() const {
    QString Text;
    for (const QString& Entry : Players) Text += Entry + QStringLiteral("\r\n");
    return Text;
}

}  // namespace gridlark
