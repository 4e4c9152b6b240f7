// THostingInfo: the host's record of the game it hosts.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

namespace gridlark {

class TRandomSource;

class THostingInfo {
public:
    /// A game of GameType (1 Battle, 2 HeadToHead) hosted on local Port; its Id drawn from Random
    /// in 0..2147483646. No players yet.
    THostingInfo(std::uint8_t GameType, std::uint16_t Port, TRandomSource& Random);

    /// Appends the entry of the player (FormatPlayerEntry). Nothing is checked.
    void AddPlayer(const QString& Address, std::uint16_t Port, const QString& Name);
    /// Every entry followed by CR LF, in list order.
    QString PlayersText() const;

    std::int32_t Id = 0;
    std::uint8_t GameType = 0;
    std::uint16_t Port = 0;
    QStringList Players;  ///< the entries, the host's first
};

}  // namespace gridlark
