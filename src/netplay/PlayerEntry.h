// TPlayerEntry: one player of a network game.
#pragma once

#include <QString>

#include <cstdint>

namespace gridlark {

/// A line of a player list, "PPPPaddress=name": the player's UDP port as 4 upper-case hexadecimal
/// digits, the address, "=", the name; with the player's battle score beside it.
struct TPlayerEntry {
    QString Text;
    std::int32_t Score = 0;

    /// The part after the first "="; the whole text when there is none.
    QString Name() const {
        const qsizetype Equals = Text.indexOf(QLatin1Char('='));
        return Equals < 0 ? Text : Text.mid(Equals + 1);
    }
};

}  // namespace gridlark
