/*
 * Encodes and decodes the network-play datagrams as text: a hex header of port and game id, a body
 * that starts with a message tag, and a closing zero byte. EncodeBody builds each body from a
 * message variant and FrameDatagram wraps it. DecodeDatagram checks the frame, then ReadBody picks
 * a reader by tag. Each reader parses fixed-width hex fields with ReadHex and checks names, grids
 * and player lists with their own readers. Any broken rule gives nullopt, never a partial message,
 * and player entries are formatted and split here under the same name rule.
 */
#include "NetDatagram.h"

#include <QHostAddress>
#include <QStringDecoder>

#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/GridCheck.h"

namespace gridlark {

namespace {

constexpr QByteArrayView LocateRequestTag("SudokuLocateRequest");
constexpr QByteArrayView LocateAnswerTag("SudokuLocateAnswer");
constexpr QByteArrayView JoinRequestTag("SudokuJoinRequest");
constexpr QByteArrayView GameStartTag("SudokuGameStart");
constexpr QByteArrayView GameCancelledTag("SudokuGameCancelled");
constexpr QByteArrayView PiecePlacedTag("SudokuGamePiecePlaced");
constexpr QByteArrayView ErasedValue("FFFFFFFF");
constexpr QByteArrayView LineEnd("\r\n");
// Four port digits followed by eight game-id digits.
constexpr int HeaderSize = 12;
constexpr int GridSize = 81;

// Upper-case hex, padded with zeros on the left to Width: Hex(10, 4) is "000A". A value that needs
// more digits than Width keeps all of them.
QByteArray Hex(std::uint32_t Value, int Width) {
    return QByteArray::number(Value, 16).toUpper().rightJustified(Width, '0');
}

/// The value of Width upper-case hex digits at the start of Text; nullopt for anything else.
std::optional<std::uint32_t> ReadHex(QByteArrayView Text, int Width) {
    if (Text.size() < Width) return std::nullopt;
    std::uint32_t Value = 0;
    // Lower-case digits and any other character are refused. Eight digits at most fill a uint32,
    // so "FFFFFFFF" gives 4294967295 without overflow.
    for (int K = 0; K < Width; ++K) {
        const char C = Text[K];
        int Digit = -1;
        if (C >= '0' && C <= '9') Digit = C - '0';
        else if (C >= 'A' && C <= 'F') Digit = C - 'A' + 10;
        if (Digit < 0) return std::nullopt;
        Value = Value * 16 + static_cast<std::uint32_t>(Digit);
    }
    return Value;
}

/// Text as UTF-8; nullopt when it is not valid UTF-8.
std::optional<QString> ReadUtf8(QByteArrayView Text) {
    // A leading byte-order mark is kept as a character, so that decoding loses nothing.
    QStringDecoder Decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    // With the stateless flag, a sequence cut off at the end of Text counts as an error instead of
    // being held for a later call.
    QString Result = Decoder.decode(Text);
    // Any invalid or cut-off sequence sets the error flag, and the whole text is refused.
    if (Decoder.hasError()) return std::nullopt;
    return Result;
}

std::optional<QString> ReadName(QByteArrayView Text) {
    std::optional<QString> Name = ReadUtf8(Text);
    // Valid UTF-8 is not enough; the decoded name must also pass IsValidPlayerName.
    if (!Name || !IsValidPlayerName(*Name)) return std::nullopt;
    return Name;
}

/// A grid string of "_" or "1".."9" (Blanks "_") or of "1".."9" only (Blanks "").
std::optional<TGrid> ReadGrid(QByteArrayView Text, std::string_view Blanks) {
    return ReadGridString(std::string_view(Text.data(), static_cast<std::size_t>(Text.size())), Blanks);
}

/// 2..7 entries, each followed by CR LF, each well formed, no address and port twice.
std::optional<QStringList> ReadPlayers(QByteArrayView Text) {
    const std::optional<QString> Decoded = ReadUtf8(Text);
    // The last entry must end in CR LF too, and chopping that before the split keeps a trailing
    // empty entry from appearing. "A\r\nB\r\n" gives "A" and "B", while "A\r\n\r\n" gives "A" and
    // "", which fails SplitPlayerEntry.
    if (!Decoded || !Decoded->endsWith(QLatin1StringView(LineEnd))) return std::nullopt;
    QStringList Entries = Decoded->chopped(LineEnd.size()).split(QLatin1StringView(LineEnd));
    if (Entries.size() < 2 || Entries.size() > MaxPlayers) return std::nullopt;
    std::vector<std::pair<std::uint16_t, QHostAddress>> Seen;
    for (const QString& Entry : std::as_const(Entries)) {
        const std::optional<TEntryParts> Parts = SplitPlayerEntry(Entry);
        if (!Parts) return std::nullopt;
        const QHostAddress Address(Parts->Address);
        // The tolerant comparison treats an IPv4 address and its IPv4-mapped IPv6 form as equal,
        // so they cannot appear as two players on one port.
        for (const auto& [Port, Other] : Seen)
            if (Port == Parts->Port && Other.isEqual(Address, QHostAddress::TolerantConversion)) return std::nullopt;
        Seen.emplace_back(Parts->Port, Address);
    }
    return Entries;
}

std::optional<TNetMessage> ReadLocateAnswer(QByteArrayView Rest) {
    const std::optional<std::uint32_t> Count = ReadHex(Rest, 2);
    // The slice start is clamped so that a body shorter than two bytes is not sliced past its end;
    // ReadHex then refuses it.
    const std::optional<std::uint32_t> Type = ReadHex(Rest.sliced(std::min<qsizetype>(2, Rest.size())), 1);
    if (!Count || !Type || *Count < 1 || *Count > MaxPlayers || (*Type != Battle && *Type != HeadToHead))
        return std::nullopt;
    // Both reads above need three bytes, so Rest holds at least three here and everything after
    // them is the name.
    const std::optional<QString> Name = ReadName(Rest.sliced(3));
    if (!Name) return std::nullopt;
    return TLocateAnswer{static_cast<int>(*Count), static_cast<TGameType>(*Type), *Name};
}

std::optional<TNetMessage> ReadGameStart(QByteArrayView Rest) {
    // Two index digits, the 81-cell puzzle, '|', the 81-cell solution and '|' put the separators
    // at offsets 83 and 165 and start the player list at offset 166.
    constexpr qsizetype PlayersAt = 2 + GridSize + 1 + GridSize + 1;
    // A size of 166 or less means an empty player list, which is refused before any separator is
    // read.
    if (Rest.size() <= PlayersAt || Rest[2 + GridSize] != '|' || Rest[2 + GridSize + 1 + GridSize] != '|')
        return std::nullopt;
    const std::optional<std::uint32_t> Index = ReadHex(Rest, 2);
    const std::optional<TGrid> Puzzle = ReadGrid(Rest.sliced(2, GridSize), "_");
    const std::optional<TGrid> Solution = ReadGrid(Rest.sliced(2 + GridSize + 1, GridSize), "");
    const std::optional<QStringList> Players = ReadPlayers(Rest.sliced(PlayersAt));
    // The solution must also solve this puzzle, not merely be a full grid.
    if (!Index || !Puzzle || !Solution || !Players || !IsSolutionOf(*Solution, *Puzzle)) return std::nullopt;
    // The receiver can never be index 0, which is the host's entry, and must fall inside the list:
    // with three entries only 1 and 2 pass.
    if (*Index < 1 || *Index >= static_cast<std::uint32_t>(Players->size())) return std::nullopt;
    return THostStart{static_cast<int>(*Index), *Puzzle, *Solution, *Players};
}

std::optional<TNetMessage> ReadPiecePlaced(QByteArrayView Rest) {
    // Only two lengths pass: 6 for index, column, row and two value digits, or 12 when the
    // eight-byte erase marker follows.
    if (Rest.size() != 6 && Rest.size() != 4 + ErasedValue.size()) return std::nullopt;
    const std::optional<std::uint32_t> Index = ReadHex(Rest, 2);
    const std::optional<std::uint32_t> Col = ReadHex(Rest.sliced(2), 1);
    const std::optional<std::uint32_t> Row = ReadHex(Rest.sliced(3), 1);
    // Column and row are single hex digits, so A..F pass ReadHex and are refused here.
    if (!Index || !Col || !Row || *Index >= MaxPlayers || *Col > 8 || *Row > 8) return std::nullopt;
    int Value = -1;
    if (Rest.size() == 6) {
        const std::optional<std::uint32_t> Digit = ReadHex(Rest.sliced(4), 2);
        // The value is 0..8 in two hex digits; "09" and above are refused.
        if (!Digit || *Digit > 8) return std::nullopt;
        Value = static_cast<int>(*Digit);
    } else if (Rest.sliced(4) != ErasedValue) {
        return std::nullopt;
    }
    return TPiecePlaced{static_cast<int>(*Index), static_cast<int>(*Col), static_cast<int>(*Row), Value};
}

/// The message of Body; the tags are tried longest first where one could begin another.
std::optional<TNetMessage> ReadBody(QByteArrayView Body) {
    // The two tags without a payload must match the whole body, so any trailing bytes leave the
    // body unknown.
    if (Body == LocateRequestTag) return TLocateRequest{};
    if (Body == GameCancelledTag) return TGameCancelled{};
    if (Body.startsWith(LocateAnswerTag)) return ReadLocateAnswer(Body.sliced(LocateAnswerTag.size()));
    if (Body.startsWith(JoinRequestTag)) {
        const std::optional<QString> Name = ReadName(Body.sliced(JoinRequestTag.size()));
        if (!Name) return std::nullopt;
        return TJoinRequest{*Name};
    }
    if (Body.startsWith(PiecePlacedTag)) return ReadPiecePlaced(Body.sliced(PiecePlacedTag.size()));
    if (Body.startsWith(GameStartTag)) return ReadGameStart(Body.sliced(GameStartTag.size()));
    return std::nullopt;
}

}  // namespace

bool IsValidPlayerName(const QString& Name) {
    // Counted in UTF-8 bytes, not characters: 64 one-byte letters pass, but 33 two-byte characters
    // (66 bytes) do not.
    const qsizetype Bytes = Name.toUtf8().size();
    if (Bytes < 1 || Bytes > MaxNameBytes) return false;
    // Any character in the Other_Control category, such as CR or LF, is refused, which also keeps
    // a name from breaking the CR LF separated player list.
    for (const QChar C : Name)
        if (C.category() == QChar::Other_Control) return false;
    return true;
}

QString FormatPlayerEntry(const TEntryParts& Parts) {
    return QString::fromLatin1(Hex(Parts.Port, 4)) + Parts.Address + QLatin1Char('=') + Parts.Name;
}

std::optional<TEntryParts> SplitPlayerEntry(const QString& Entry) {
    // The first '=' ends the address, so a name may itself hold '='.
    const qsizetype Equals = Entry.indexOf(QLatin1Char('='));
    // Fewer than five characters before '=' leave no room for four port digits and an address.
    if (Equals < 5) return std::nullopt;
    // A character outside Latin-1 becomes '?' here and fails ReadHex.
    const QByteArray PortText = Entry.left(4).toLatin1();
    const std::optional<std::uint32_t> Port = ReadHex(PortText, 4);
    const QString Address = Entry.mid(4, Equals - 4);
    const QString Name = Entry.mid(Equals + 1);
    // A null QHostAddress means the text is no numeric address, so a host name is refused.
    if (!Port || QHostAddress(Address).isNull() || !IsValidPlayerName(Name)) return std::nullopt;
    return TEntryParts{static_cast<std::uint16_t>(*Port), Address, Name};
}

QByteArray EncodeBody(const TNetMessage& Message) {
    // Each alternative of the variant is encoded by its own compile-time branch; the final else,
    // reached by elimination, is TPiecePlaced.
    return std::visit(
        [](const auto& M) -> QByteArray {
            using T = std::decay_t<decltype(M)>;
            if constexpr (std::is_same_v<T, TLocateRequest>) {
                return LocateRequestTag.toByteArray();
            } else if constexpr (std::is_same_v<T, TLocateAnswer>) {
                return LocateAnswerTag.toByteArray() + Hex(static_cast<std::uint32_t>(M.PlayerCount), 2) +
                       Hex(M.GameType, 1) + M.HostName.toUtf8();
            } else if constexpr (std::is_same_v<T, TJoinRequest>) {
                return JoinRequestTag.toByteArray() + M.Name.toUtf8();
            } else if constexpr (std::is_same_v<T, THostStart>) {
                QByteArray Body = GameStartTag.toByteArray() + Hex(static_cast<std::uint32_t>(M.Index), 2);
                Body += QByteArray::fromStdString(GridToString(M.Puzzle)) + '|';
                Body += QByteArray::fromStdString(SolutionToString(M.Solution)) + '|';
                // Every entry, the last one included, ends in CR LF, which ReadPlayers requires.
                for (const QString& Entry : M.Players) Body += Entry.toUtf8() + LineEnd.toByteArray();
                return Body;
            } else if constexpr (std::is_same_v<T, TGameCancelled>) {
                return GameCancelledTag.toByteArray();
            } else {
                QByteArray Body = PiecePlacedTag.toByteArray() + Hex(static_cast<std::uint32_t>(M.Index), 2) +
                                  Hex(static_cast<std::uint32_t>(M.Col), 1) + Hex(static_cast<std::uint32_t>(M.Row), 1);
                // An erase (a Value below 0) is sent as the eight-byte marker, making 12 bytes
                // after the tag; a digit takes two hex digits, making 6.
                return Body + (M.Value < 0 ? ErasedValue.toByteArray() : Hex(static_cast<std::uint32_t>(M.Value), 2));
            }
        },
        Message);
}

QByteArray FrameDatagram(std::uint16_t Port, std::uint32_t GameId, const QByteArray& Body) {
    // Port 8080 and id 1 give the header "1F9000000001", and the zero byte closes the frame.
    return Hex(Port, 4) + Hex(GameId, 8) + Body + '\0';
}

QByteArray EncodeDatagram(const TDatagram& Datagram) {
    return FrameDatagram(Datagram.Port, Datagram.GameId, EncodeBody(Datagram.Message));
}

std::optional<TDatagram> DecodeDatagram(QByteArrayView Bytes) {
    // A frame must have more than the 12 header bytes. A 13-byte frame has an empty body, which
    // ReadBody refuses.
    if (Bytes.size() <= HeaderSize || Bytes.size() > MaxDatagramSize || Bytes.back() != '\0') return std::nullopt;
    // The body lies between the header and the final zero byte.
    const QByteArrayView Body = Bytes.sliced(HeaderSize, Bytes.size() - HeaderSize - 1);
    // A zero byte inside the body is refused, so the closing byte is the only one.
    if (Body.contains('\0')) return std::nullopt;
    const std::optional<std::uint32_t> Port = ReadHex(Bytes, 4);
    const std::optional<std::uint32_t> GameId = ReadHex(Bytes.sliced(4), 8);
    if (!Port || !GameId) return std::nullopt;
    std::optional<TDatagram> Datagram(std::in_place);
    std::optional<TNetMessage> Message = ReadBody(Body);
    if (!Message) return std::nullopt;
    Datagram->Port = static_cast<std::uint16_t>(*Port);
    Datagram->GameId = *GameId;
    Datagram->Message = std::move(*Message);
    return Datagram;
}

}  // namespace gridlark
