// TPlayerEntry: one player of a network game.
#pragma once

#include <QString>

#include <cstdint>
#include <vector>

#include "NetDatagram.h"
#include "session/NetworkSeat.h"

namespace gridlark {

/// A line of a player list, a player entry (FormatPlayerEntry), with the player's battle score
/// beside it.
struct TPlayerEntry {
    QString Text;
    std::int32_t Score = 0;

    /// The player's name (SplitPlayerEntry); the whole text when it is no entry.
    QString Name() const {
        const std::optional<TEntryParts> Parts = SplitPlayerEntry(Text);
        return Parts ? Parts->Name : Text;
    }
};

/// The name and score of every player, in list order.
inline std::vector<TStanding> StandingsOf(const std::vector<TPlayerEntry>& Players) {
    std::vector<TStanding> Standings;
    for (const TPlayerEntry& Player : Players) Standings.push_back({Player.Name(), Player.Score});
    return Standings;
}

}  // namespace gridlark
