// The datagrams of network play and their codec: a pure pair of functions with no socket, so
// the decoder can be fed any bytes at all.
//
//   offset 0   4 hex digits   the sender's bound UDP port
//   offset 4   8 hex digits   the game id
//   offset 12  variable       the message body (UTF-8 text)
//   end        1 byte         zero
//
// Hexadecimal digits are upper case. A whole datagram is at most MaxDatagramSize bytes.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QMetaType>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <variant>

#include "engine/GameTypes.h"
#include "engine/Grid.h"

namespace gridlark {

/// The largest datagram the decoder accepts; the largest one the program sends (a start for
/// seven players of 64-byte names) stays below it.
inline constexpr int MaxDatagramSize = 1024;
/// At most this many players in a game, the host included.
inline constexpr int MaxPlayers = 7;
/// The longest player name, in bytes of UTF-8.
inline constexpr int MaxNameBytes = 64;

/// "SudokuLocateRequest": who hosts a game here?
struct TLocateRequest {
    bool operator==(const TLocateRequest&) const = default;
};
/// "SudokuLocateAnswer" + player count (2 hex digits, 1..7) + game type (1 digit, 1 or 2) + the
/// host's name: a host's answer to a locate request.
struct TLocateAnswer {
    int PlayerCount = 1;
    TGameType GameType = Battle;
    QString HostName;
    bool operator==(const TLocateAnswer&) const = default;
};
/// "SudokuJoinRequest" + the joining player's name.
struct TJoinRequest {
    QString Name;
    bool operator==(const TJoinRequest&) const = default;
};
/// "SudokuGameStart" + NN + puzzle + "|" + solution + "|" + player list (each entry followed by
/// CR LF, the host's first). NN is the receiver's index, 1..count-1.
struct THostStart {
    int Index = 1;
    TGrid Puzzle;
    TGrid Solution;
    QStringList Players;
    bool operator==(const THostStart&) const = default;
};
/// "SudokuGameCancelled".
struct TGameCancelled {
    bool operator==(const TGameCancelled&) const = default;
};
/// "SudokuGamePiecePlaced" + II + C + R + VV: player II placed digit VV + 1 at (C, R), or erased
/// it (Value -1, sent as FFFFFFFF).
struct TPiecePlaced {
    int Index = 0;
    int Col = 0;
    int Row = 0;
    int Value = 0;
    bool operator==(const TPiecePlaced&) const = default;
};

using TNetMessage = std::variant<TLocateRequest, TLocateAnswer, TJoinRequest, THostStart, TGameCancelled, TPiecePlaced>;

/// One datagram: the header's port and game id and the message it carries.
struct TDatagram {
    std::uint16_t Port = 0;
    std::uint32_t GameId = 0;
    TNetMessage Message;
    bool operator==(const TDatagram&) const = default;
};

/// The body of Message, without header and closing zero.
QByteArray EncodeBody(const TNetMessage& Message);

/// Header + Body + zero byte. Body is sent as it is.
QByteArray FrameDatagram(std::uint16_t Port, std::uint32_t GameId, const QByteArray& Body);

/// The whole datagram of Datagram.
QByteArray EncodeDatagram(const TDatagram& Datagram);

/// Reads a datagram. nullopt unless every rule holds: at most MaxDatagramSize bytes; 12
/// upper-case hex digits of header; one of the six bodies with nothing missing or left over; the
/// closing zero byte and no other; valid UTF-8. Within the bodies: indexes 0..6 (a start's NN
/// 1..count-1), columns and rows 0..8, values 0..8 or FFFFFFFF, player counts 1..7, game types 1
/// or 2, names of 1..64 bytes without control characters, grids of 81 "_" or "1".."9" and
/// solutions of 81 "1".."9" that solve them (no clash, every given kept), 2..7 player entries
/// "PPPPaddress=name" with a numeric address, no two with the same address and port.
/// Not checked here: whether the game id, the sender or the indexes fit a game in progress.
std::optional<TDatagram> DecodeDatagram(QByteArrayView Bytes);

/// The parts of a player entry "PPPPaddress=name": the player's UDP port as four upper-case hex
/// digits, the address, "=", the name. The entry is the same text in a start datagram, in the
/// host's record and in the game's player list.
struct TEntryParts {
    std::uint16_t Port = 0;
    QString Address;
    QString Name;
    bool operator==(const TEntryParts&) const = default;
};

/// The entry of Parts. Nothing is checked; SplitPlayerEntry gives the parts back when the
/// address is numeric and the name valid.
QString FormatPlayerEntry(const TEntryParts& Parts);

/// Entry split into its parts; nullopt unless it is "PPPPaddress=name" with four upper-case hex
/// digits, a numeric IPv4 or IPv6 address (up to the first "=") and a valid name.
std::optional<TEntryParts> SplitPlayerEntry(const QString& Entry);

/// True for a name that may travel: 1..MaxNameBytes bytes of UTF-8, no control character.
bool IsValidPlayerName(const QString& Name);

}  // namespace gridlark

Q_DECLARE_METATYPE(gridlark::TDatagram)
