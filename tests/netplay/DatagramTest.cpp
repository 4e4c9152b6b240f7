// The datagram codec on its own: the layout of every message, round trips, and a table of
// datagrams that must be refused, then a garbage run.
#include <gtest/gtest.h>

#include <string>

#include "SamplePuzzle.h"
#include "engine/RandomSource.h"
#include "netplay/NetDatagram.h"

namespace gridlark {

// gtest prints an entry's parts as port, address and name when a comparison of optional
// TEntryParts fails. It sits in TEntryParts's namespace so gtest finds it by argument-dependent
// lookup.
void PrintTo(const TEntryParts& Parts, std::ostream* Out) {
    *Out << Parts.Port << " " << Parts.Address.toStdString() << " " << Parts.Name.toStdString();
}

namespace {

using test::Puzzle;
using test::Solved;

// Parses the text form of a grid into a fresh TGrid with StringToGrid.
TGrid Grid(const char* Text) {
    TGrid Result;
    StringToGrid(Text, Result);
    return Result;
}

// A game start that gives the receiver index 2 of three players. Each entry is four hex digits of
// port, an address, '=' and a name. The third name is not ASCII, so its UTF-8 bytes take part in
// the layout check.
THostStart SampleStart() {
    return {2, Grid(Puzzle), Grid(Solved),
            {QStringLiteral("2EE0127.0.0.1=Hana"), QStringLiteral("2EE1127.0.0.1=Mia"),
             QString::fromUtf8("2EE2127.0.0.1=オレ")}};
}


TEST(Datagram, LaysOutHeaderBodyAndClosingZero) {
    // Each row pairs a datagram with its bytes: four hex digits of port, eight of game id, then
    // the body's tag and fields. A locate answer gives two digits of player count, one digit of
    // game type, then the name. A piece gives index (two digits), column, row and value, with the
    // erase value -1 written as FFFFFFFF. A start gives index, puzzle, solution and CRLF-ended
    // entries, separated by '|'.
    const std::pair<TDatagram, QByteArray> Rows[] = {
        {{0x2EE0, 0x2A, TLocateRequest{}}, "2EE00000002ASudokuLocateRequest"},
        {{0x2EE5, 0x7FFFFFFE, TLocateAnswer{3, HeadToHead, QStringLiteral("Hana")}},
         "2EE57FFFFFFESudokuLocateAnswer032Hana"},
        {{0x0001, 0xABCDEF01, TJoinRequest{QString::fromUtf8("ミア")}},
         QByteArray("0001ABCDEF01SudokuJoinRequest") + QString::fromUtf8("ミア").toUtf8()},
        {{0xFFFF, 0, TGameCancelled{}}, "FFFF00000000SudokuGameCancelled"},
        {{0x2EE1, 5, TPiecePlaced{1, 2, 3, 4}}, "2EE100000005SudokuGamePiecePlaced012304"},
        {{0x2EE1, 5, TPiecePlaced{6, 8, 0, -1}}, "2EE100000005SudokuGamePiecePlaced0680FFFFFFFF"},
        {{0x2EE0, 9, SampleStart()},
         QByteArray("2EE000000009SudokuGameStart02") + Puzzle + "|" + Solved + "|2EE0127.0.0.1=Hana\r\n" +
             "2EE1127.0.0.1=Mia\r\n" + QString::fromUtf8("2EE2127.0.0.1=オレ\r\n").toUtf8()},
    };
    for (const auto& [Datagram, Expected] : Rows) {
        const QByteArray Encoded = EncodeDatagram(Datagram);
        // Encoding appends exactly one closing zero byte.
        EXPECT_EQ(Encoded, Expected + '\0') << Expected.toStdString();
        // Decoding the encoded bytes must give back an equal datagram.
        EXPECT_EQ(DecodeDatagram(Encoded), Datagram) << Expected.toStdString();
    }
}

// One datagram the decoder must refuse. Name also becomes the test's name.
struct THostileRow {
    const char* Name;
    QByteArray Bytes;  ///< without the closing zero, which the test adds unless Raw
    bool Raw = false;
};

void PrintTo(const THostileRow& Row, std::ostream* Out) { *Out << Row.Name; }

class THostileDatagram : public ::testing::TestWithParam<THostileRow> {};

TEST_P(THostileDatagram, IsRefused) {
    const THostileRow& Row = GetParam();
    // The zero is added so that each row fails for its own fault and not for a missing terminator.
    // Raw rows are sent as they stand, since their fault is the terminator itself.
    const QByteArray Datagram = Row.Raw ? Row.Bytes : Row.Bytes + '\0';
    EXPECT_FALSE(DecodeDatagram(Datagram).has_value());
}

// A game start from port 2EE0 with game id 9, whose fields are left free so each row can break one
// of them.
QByteArray StartWith(const QByteArray& Index, const QByteArray& PuzzleText, const QByteArray& SolutionText,
                     const QByteArray& Players) {
    return "2EE000000009SudokuGameStart" + Index + PuzzleText + "|" + SolutionText + "|" + Players;
}

const QByteArray TwoPlayers = "2EE0127.0.0.1=Hana\r\n2EE1127.0.0.1=Mia\r\n";
// A piece header without its fields. Rows append "IICRVV": two digits of index, then column, row
// and two digits of value.
const QByteArray Piece = "2EE100000005SudokuGamePiecePlaced";

// The bounds come from the rows themselves. Column and row stop at 8, values at 08 or FFFFFFFF,
// and uppercase hex only. A name takes 1 to 64 UTF-8 bytes with no line break. A locate answer
// takes 1 to 7 players and a known type digit. A start must give an index from 1 to the last
// entry, two to seven distinct entries that are each well formed, and an 81-cell puzzle without
// zeros. Its solution must be full, agree with every given and keep the grid rules.
INSTANTIATE_TEST_SUITE_P(
    Rows, THostileDatagram,
    ::testing::Values(
        THostileRow{"Empty", "", true}, THostileRow{"HeaderOnly", "2EE100000005"},
        THostileRow{"NoClosingZero", Piece + "012304", true},
        THostileRow{"ZeroInsideTheBody", Piece + QByteArray("01\0" "2304", 7)},
        THostileRow{"TruncatedPiece", Piece + "0123"}, THostileRow{"TruncatedStart", StartWith("01", Puzzle, "5346", "")},
        THostileRow{"Oversized", "2EE100000005SudokuJoinRequest" + QByteArray(1000, 'A')},
        THostileRow{"LowerCaseHeader", "2ee100000005SudokuGameCancelled"},
        THostileRow{"NonHexHeader", "2EE10000000GSudokuGameCancelled"},
        THostileRow{"UnknownBody", "2EE100000005SudokuGameWon"},
        THostileRow{"CancelWithTail", "2EE100000005SudokuGameCancelledX"},
        THostileRow{"LocateWithTail", "2EE100000005SudokuLocateRequest "},
        THostileRow{"ColumnNine", Piece + "019004"}, THostileRow{"RowNine", Piece + "010904"},
        THostileRow{"ValueNine", Piece + "012309"}, THostileRow{"ValueFFFFFFFE", Piece + "0123FFFFFFFE"},
        THostileRow{"IndexSeven", Piece + "072304"}, THostileRow{"LowerCaseValue", Piece + "0123ffffffff"},
        THostileRow{"JoinWithoutName", "2EE100000005SudokuJoinRequest"},
        THostileRow{"NameOf65Bytes", "2EE100000005SudokuJoinRequest" + QByteArray(65, 'n')},
        THostileRow{"NameWithLineBreak", "2EE100000005SudokuJoinRequestMi\r\na"},
        THostileRow{"NameNotUtf8", "2EE100000005SudokuJoinRequestMi\xC3"},
        THostileRow{"AnswerOfNoPlayers", "2EE100000005SudokuLocateAnswer001Hana"},
        THostileRow{"AnswerOfEightPlayers", "2EE100000005SudokuLocateAnswer081Hana"},
        THostileRow{"AnswerOfTypeThree", "2EE100000005SudokuLocateAnswer013Hana"},
        THostileRow{"AnswerWithoutName", "2EE100000005SudokuLocateAnswer011"},
        THostileRow{"StartIndexZero", StartWith("00", Puzzle, Solved, TwoPlayers)},
        THostileRow{"StartIndexPastTheList", StartWith("02", Puzzle, Solved, TwoPlayers)},
        THostileRow{"StartOfOnePlayer", StartWith("01", Puzzle, Solved, "2EE0127.0.0.1=Hana\r\n")},
        THostileRow{"StartOfEightPlayers",
                    StartWith("01", Puzzle, Solved,
                              "2EE0127.0.0.1=A\r\n2EE1127.0.0.1=B\r\n2EE2127.0.0.1=C\r\n2EE3127.0.0.1=D\r\n"
                              "2EE4127.0.0.1=E\r\n2EE5127.0.0.1=F\r\n2EE6127.0.0.1=G\r\n2EE7127.0.0.1=H\r\n")},
        THostileRow{"StartListWithoutLastLineEnd", StartWith("01", Puzzle, Solved, TwoPlayers.chopped(2))},
        THostileRow{"StartTwiceTheSamePlayer",
                    StartWith("01", Puzzle, Solved, "2EE0127.0.0.1=Hana\r\n2EE0127.0.0.1=Mia\r\n")},
        THostileRow{"StartEntryWithoutPort", StartWith("01", Puzzle, Solved, "2EE0127.0.0.1=Hana\r\n127.0.0.1=Mia\r\n")},
        THostileRow{"StartEntryWithAHostName",
                    StartWith("01", Puzzle, Solved, "2EE0127.0.0.1=Hana\r\n2EE1example.org=Mia\r\n")},
        THostileRow{"StartEntryWithoutName", StartWith("01", Puzzle, Solved, "2EE0127.0.0.1=Hana\r\n2EE1127.0.0.1=\r\n")},
        THostileRow{"StartPuzzleOf80Cells", StartWith("01", QByteArray(Puzzle).chopped(1), Solved, TwoPlayers)},
        THostileRow{"StartSolutionWithABlank",
                    StartWith("01", Puzzle, QByteArray(Solved).replace(80, 1, "_"), TwoPlayers)},
        THostileRow{"StartSolutionDisagreeing",
                    StartWith("01", Puzzle, QByteArray(Solved).replace(0, 2, "35"), TwoPlayers)},
        // Agrees with every given, but row 1 holds two 5s: no grid of a game.
        THostileRow{"StartSolutionWithAClash",
                    StartWith("01", Puzzle, QByteArray(Solved).replace(2, 1, "5"), TwoPlayers)},
        THostileRow{"StartPuzzleWithAZero", StartWith("01", QByteArray(Puzzle).replace(2, 1, "0"), Solved, TwoPlayers)}),
    [](const ::testing::TestParamInfo<THostileRow>& Info) { return std::string(Info.param.Name); });

// Every accepted entry must format back to exactly its text, so splitting and formatting agree.
// The port is always the first four uppercase hex digits, which is how "FFFF::1" splits into FFFF
// and "::1". The split is at the first '=', so a name may hold further '=' signs.
TEST(PlayerEntry, SplitsWhatItFormatsAndNothingMalformed) {
    struct TRow {
        const char* Name;
        QString Entry;
        std::optional<TEntryParts> Parts;  // nullopt: refused
    };
    const QString Mia = QStringLiteral("Mia");
    // Text only: nothing is sent, and every address is a loopback one all the same.
    const TRow Rows[] = {
        {"IPv4", QStringLiteral("2EE1127.0.0.1=Mia"), TEntryParts{0x2EE1, QStringLiteral("127.0.0.1"), Mia}},
        {"PortPadded", QStringLiteral("00FF127.0.0.20=Mia"), TEntryParts{0xFF, QStringLiteral("127.0.0.20"), Mia}},
        {"PortZero", QStringLiteral("0000127.0.0.1=Mia"), TEntryParts{0, QStringLiteral("127.0.0.1"), Mia}},
        {"PortTop", QStringLiteral("FFFF::1=Mia"), TEntryParts{0xFFFF, QStringLiteral("::1"), Mia}},
        {"IPv6", QStringLiteral("2EE10:0:0:0:0:0:0:1=Mia"), TEntryParts{0x2EE1, QStringLiteral("0:0:0:0:0:0:0:1"), Mia}},
        {"EqualsInName", QStringLiteral("2EE1127.0.0.1=a=b"), TEntryParts{0x2EE1, QStringLiteral("127.0.0.1"), QStringLiteral("a=b")}},
        {"NameOfJapanese", QString::fromUtf8("2EE2127.0.0.1=オレ"),
         TEntryParts{0x2EE2, QStringLiteral("127.0.0.1"), QString::fromUtf8("オレ")}},
        {"Empty", QString(), std::nullopt},
        {"NoEquals", QStringLiteral("2EE1127.0.0.1"), std::nullopt},
        {"NoAddress", QStringLiteral("2EE1=Mia"), std::nullopt},
        {"NoPort", QStringLiteral("127.0.0.1=Mia"), std::nullopt},
        {"PortInLowerCase", QStringLiteral("2ee1127.0.0.1=Mia"), std::nullopt},
        {"PortWithSign", QStringLiteral("+2EE127.0.0.1=Mia"), std::nullopt},
        {"HostName", QStringLiteral("2EE1example.org=Mia"), std::nullopt},
        {"NoName", QStringLiteral("2EE1127.0.0.1="), std::nullopt},
        {"NameWithTab", QStringLiteral("2EE1127.0.0.1=M\tia"), std::nullopt},
        {"NameOf65Bytes", QStringLiteral("2EE1127.0.0.1=") + QString(65, QLatin1Char('n')), std::nullopt},
    };
    for (const TRow& Row : Rows) {
        SCOPED_TRACE(Row.Name);
        // A refused entry must give nullopt.
        const std::optional<TEntryParts> Parts = SplitPlayerEntry(Row.Entry);
        EXPECT_EQ(Parts, Row.Parts);
        if (Parts) {
            EXPECT_EQ(FormatPlayerEntry(*Parts), Row.Entry);
        }
    }
}

// A start with every player slot filled, each entry at its longest. Each name is 21 three-byte
// characters plus 'a': 21 * 3 + 1 = 64 bytes.
TEST(Datagram, TheLargestStartTheProgramSendsFitsTheLimit) {
    THostStart Start = SampleStart();
    Start.Players.clear();
    const QString Name = QString(21, QChar(0x30DF)) + QLatin1Char('a');  // 64 bytes of UTF-8
    // The listener speaks IPv4, so an entry's address has at most 15 characters; the loopback
    // address written out in full IPv6 form (39) leaves room to spare. Nothing is sent here.
    for (int K = 0; K < MaxPlayers; ++K)
        Start.Players << FormatPlayerEntry({static_cast<std::uint16_t>(0x2EE0 + K), QStringLiteral("0000:0000:0000:0000:0000:0000:0000:0001"), Name});
    const QByteArray Encoded = EncodeDatagram({0x2EE0, 0x7FFFFFFE, Start});
    // The encoding of this start must stay within MaxDatagramSize and still decode to the same
    // datagram.
    EXPECT_LE(Encoded.size(), MaxDatagramSize);
    EXPECT_EQ(DecodeDatagram(Encoded), TDatagram({0x2EE0, 0x7FFFFFFE, Start}));
}

// Decoding must accept only the one canonical encoding of a datagram. If any other byte string
// decoded, re-encoding it would give different bytes.
TEST(Datagram, GarbageNeverDecodesToAnythingButItsOwnEncoding) {
    // Random bytes, and valid datagrams with one byte changed, cut or extended: whatever
    // decodes must be exactly what its encoding gives back.
    const QByteArray Valid[] = {EncodeDatagram({0x2EE0, 9, SampleStart()}),
                                EncodeDatagram({0x2EE1, 5, TPiecePlaced{1, 2, 3, 4}}),
                                EncodeDatagram({0x2EE5, 7, TLocateAnswer{3, Battle, QStringLiteral("Hana")}}),
                                EncodeDatagram({0x0001, 1, TJoinRequest{QStringLiteral("Mia")}})};
    // A fixed seed, so a failing round repeats from run to run.
    TSeededRandom Random(20261216);
    int Decoded = 0;
    for (int Round = 0; Round < 20000; ++Round) {
        QByteArray Bytes;
        // Even rounds send random bytes of a random length. Odd rounds change one of the four
        // valid encodings at one random position.
        if (Round % 2 == 0) {
            Bytes.resize(Random.Random(1100));
            for (char& Byte : Bytes) Byte = static_cast<char>(Random.Random(256));
        } else {
            Bytes = Valid[Random.Random(4)];
            const int At = Random.Random(static_cast<int>(Bytes.size()));
            switch (Random.Random(3)) {
                case 0: Bytes[At] = static_cast<char>(Random.Random(256)); break;
                // Cutting at At drops the closing zero and everything after it.
                case 1: Bytes.truncate(At); break;
                default: Bytes.insert(At, static_cast<char>(Random.Random(256))); break;
            }
        }
        if (const std::optional<TDatagram> Datagram = DecodeDatagram(Bytes)) {
            ++Decoded;
            EXPECT_EQ(EncodeDatagram(*Datagram), Bytes) << "round " << Round;
        }
    }
    // Guards against a decoder that refuses everything, which would pass the round-trip check
    // above vacuously.
    EXPECT_GT(Decoded, 0);  // some one-byte changes stay valid (another digit), and must round-trip
}

}  // namespace
}  // namespace gridlark
