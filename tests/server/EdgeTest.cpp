// The HTTP edge: every rule as a row of bad requests run without a socket, then hostile bytes
// on a real socket, after which the server must still answer.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QRegularExpression>
#include <functional>

#include "ServerFixtures.h"
#include "resources/Messages.h"

namespace gridlark::test {
namespace {

// Built on first use and shared by every table row and test below, so all of them refer to one
// puzzle.
const TPuzzle& Sample() {
    static const TPuzzle Puzzle = MakePuzzle(Easy, 7);
    return Puzzle;
}

/// Sample() with the cell at Index of the string set to Digit.
QByteArray With(const QString& Grid, int Index, char Digit) {
    // Works on any grid string, converted to Latin-1; Index must lie inside it.
    QByteArray Bytes = Grid.toLatin1();
    Bytes[Index] = Digit;
    return Bytes;
}

QByteArray Form(const QByteArray& Start, const QByteArray& Solved, const QByteArray& Time = "10",
                const QByteArray& Level = "1", const QByteArray& NameEncoded = "Ann") {
    // Fields are joined as given, with no encoding, so NameEncoded must already be
    // percent-encoded. The defaults are accepted values, so each bad row changes just one field.
    return "startgrid=" + Start + "&solvedgrid=" + Solved + "&playertime=" + Time + "&difficulty=" + Level +
           "&playername=" + NameEncoded;
}

QByteArray Start() { return Sample().Start.toLatin1(); }
QByteArray Solved() { return Sample().Solution.toLatin1(); }

/// The first empty cell of the sample and a digit of its row that clashes there.
QByteArray ClashingStart() {
    const QString S = Sample().Start;
    const int Empty = int(S.indexOf(QLatin1Char('_')));
    // Integer division gives the first cell of the row: empty cell 13 lies in the row starting at
    // 9.
    const int RowStart = Empty / 9 * 9;
    for (int I = RowStart; I < RowStart + 9; ++I)
        if (S[I] != QLatin1Char('_')) return With(S, Empty, S[I].toLatin1());
    return {};
}

/// The solution with two non-given cells of one row swapped: complete, but columns clash.
QByteArray InvalidSolved() {
    const QString S = Sample().Start;
    QByteArray B = Solved();
    for (int Row = 0; Row < 9; ++Row) {
        int First = -1;
        for (int Col = 0; Col < 9; ++Col) {
            if (S[Row * 9 + Col] != QLatin1Char('_')) continue;
            if (First < 0) { First = Row * 9 + Col; continue; }
            // Two cells of one row in a valid solution hold different digits, and each column
            // already has both digits elsewhere. After the swap the row stays complete, but both
            // columns repeat a digit, while the givens are untouched.
            std::swap(B[First], B[Row * 9 + Col]);
            return B;
        }
    }
    return B;
}

/// The solution with the digit of the first given changed.
QByteArray ChangedGiven() {
    const int Given = int(Sample().Start.indexOf(QRegularExpression(QStringLiteral("[1-9]"))));
    // Raises the given by one and wraps 9 to 1: 4 becomes '5', and 9 becomes '1' + 0.
    return With(Sample().Solution, Given, char('1' + Sample().Start[Given].digitValue() % 9));
}

/// A valid complete grid and the grid of its first row alone, which logic cannot finish.
QByteArray PatternSolved() {
    QByteArray B;
    for (int Row = 0; Row < 9; ++Row)
        for (int Col = 0; Col < 9; ++Col) B += char('1' + (Row * 3 + Row / 3 + Col) % 9);
    return B;
}
// Keeps only the first row's nine givens and blanks the other 72 cells.
QByteArray PatternStart() { return PatternSolved().left(9) + QByteArray(72, '_'); }

// One refused request: what is sent, plus the status and one-line reason expected back.
struct TBadRequest {
    const char* Name;
    QByteArray Method;
    QByteArray Target;
    QByteArray Body;
    int Status;
    const char* Reason;  ///< the expected reason; nullptr: any one line
    // Defaults to the form type, so only rows that test the body type set it.
    QByteArray ContentType = "application/x-www-form-urlencoded";
};

// Lets gtest print a row by its Name instead of dumping its bytes.
void PrintTo(const TBadRequest& Row, std::ostream* Out) { *Out << Row.Name; }

// Each row is a valid publish or query with one thing wrong. The limits sit one step past values
// EdgeAccepts takes: time 10000000, level 4, a 64-character name, count 50. "+5" is a blank
// followed by 5 once decoded, and a 4096-byte pad pushes the body past 4 KiB on its own.
std::vector<TBadRequest> BadRequests() {
    const QByteArray P = "/gridlark/publishgame.pl", Q = "/gridlark/querygames.pl";
    using namespace Msg::Server;
    // Rows with a null Reason only need a single line of any text, such as the refusals for
    // missing or repeated fields and for a wrong method.
    return {
        {"ShortStart", "POST", P, Form(Start().left(80), Solved()), 400, BadStartGrid},
        {"LetterInStart", "POST", P, Form(With(Sample().Start, 0, 'x'), Solved()), 400, BadStartGrid},
        {"DotInStart", "POST", P, Form(With(Sample().Start, 0, '.'), Solved()), 400, BadStartGrid},
        {"EmptyCellInSolved", "POST", P, Form(Start(), With(Sample().Solution, 3, '_')), 400, BadSolvedGrid},
        {"LongSolved", "POST", P, Form(Start(), Solved() + "1"), 400, BadSolvedGrid},
        {"ClashingGivens", "POST", P, Form(ClashingStart(), Solved()), 400, ClashingGivens},
        {"SolutionChangesAGiven", "POST", P, Form(Start(), ChangedGiven()), 400, SolutionDisagrees},
        {"SolutionNotValid", "POST", P, Form(Start(), InvalidSolved()), 400, InvalidSolution},
        {"NotSolvableByLogic", "POST", P, Form(PatternStart(), PatternSolved()), 400, NotSolvable},
        {"NegativeTime", "POST", P, Form(Start(), Solved(), "-1"), 400, BadPlayerTime},
        {"TimeTooLarge", "POST", P, Form(Start(), Solved(), "10000001"), 400, BadPlayerTime},
        {"TimeNotInteger", "POST", P, Form(Start(), Solved(), "1.5"), 400, BadPlayerTime},
        {"TimeWithBlank", "POST", P, Form(Start(), Solved(), "+5"), 400, BadPlayerTime},
        {"TimeEmpty", "POST", P, Form(Start(), Solved(), ""), 400, BadPlayerTime},
        {"LevelFive", "POST", P, Form(Start(), Solved(), "10", "5"), 400, BadDifficulty},
        {"LevelName", "POST", P, Form(Start(), Solved(), "10", "easy"), 400, BadDifficulty},
        {"Name65", "POST", P, Form(Start(), Solved(), "10", "1", QByteArray(65, 'n')), 400, BadPlayerName},
        {"NameNewline", "POST", P, Form(Start(), Solved(), "10", "1", "a%0Ab"), 400, BadPlayerName},
        {"NameDelete", "POST", P, Form(Start(), Solved(), "10", "1", "a%7F"), 400, BadPlayerName},
        {"NameC1", "POST", P, Form(Start(), Solved(), "10", "1", "a%C2%85"), 400, BadPlayerName},
        {"NameNotXmlText", "POST", P, Form(Start(), Solved(), "10", "1", "a%EF%BF%BE"), 400, BadPlayerName},
        {"NameBadUtf8", "POST", P, Form(Start(), Solved(), "10", "1", "a%FF"), 400, BadPlayerName},
        {"NameBlanks", "POST", P, Form(Start(), Solved(), "10", "1", "+%E3%80%80+"), 400, BadPlayerName},
        {"NameZeroWidth", "POST", P, Form(Start(), Solved(), "10", "1", "%E2%80%8B"), 400, BadPlayerName},
        {"NameBidiOverride", "POST", P, Form(Start(), Solved(), "10", "1", "Ann%E2%80%AEnimda"), 400, BadPlayerName},
        {"NameOverlongUtf8", "POST", P, Form(Start(), Solved(), "10", "1", "%C0%AF"), 400, BadPlayerName},
        {"MissingTime", "POST", P, "startgrid=" + Start() + "&solvedgrid=" + Solved() + "&difficulty=1", 400, nullptr},
        {"RepeatedStart", "POST", P, Form(Start(), Solved()) + "&startgrid=" + Start(), 400, nullptr},
        {"EmptyBody", "POST", P, "", 400, nullptr},
        {"Multipart", "POST", P, Form(Start(), Solved()), 400, NotAForm, "multipart/form-data; boundary=x"},
        {"BodyOver4KiB", "POST", P, Form(Start(), Solved()) + "&pad=" + QByteArray(4096, 'p'), 400, BodyTooLarge},
        {"UrlOver2KiB", "GET", Q + "?difficulty=0&pad=" + QByteArray(2048, 'p'), "", 400, UrlTooLong},
        {"CountZero", "GET", Q + "?count=0&difficulty=0", "", 400, BadCount},
        {"CountOver50", "GET", Q + "?count=51&difficulty=0", "", 400, BadCount},
        {"CountWord", "GET", Q + "?count=ten&difficulty=0", "", 400, BadCount},
        {"NoLevel", "GET", Q + "?count=10", "", 400, nullptr},
        {"LevelFiveQuery", "GET", Q + "?difficulty=5", "", 400, BadLevel},
        {"LevelEnglish", "GET", Q + "?difficulty=Very%20Easy", "", 400, BadLevel},
        {"LevelLatin1", "GET", Q + "?difficulty=%E6%99", "", 400, BadLevel},
        {"UnknownPath", "GET", "/gridlark/other.pl", "", 404, NotFound},
        {"OutsidePrefix", "GET", "/querygames.pl?difficulty=0", "", 404, NotFound},
        {"PrefixWithoutSlash", "GET", "/gridlark", "", 404, NotFound},
        {"DotDot", "GET", "/gridlark/../etc/passwd", "", 404, NotFound},
        {"GetPublish", "GET", P, "", 405, nullptr},
        {"PostQuery", "POST", Q + "?difficulty=0", "", 405, nullptr},
        {"DeleteDaily", "DELETE", "/gridlark/daily.png", "", 405, nullptr},
    };
}

class EdgeRules : public ::testing::TestWithParam<TBadRequest> {
protected:
    static TServerUnderTest* Server;
    static void SetUpTestSuite() { Server = new TServerUnderTest; }
    static void TearDownTestSuite() { delete Server; }
};
TServerUnderTest* EdgeRules::Server = nullptr;

TEST_P(EdgeRules, RefusesWithOneLineAndChangesNothing) {
    const TBadRequest& Row = GetParam();
    // Handle runs the edge directly, without a socket.
    const TServerResponse Response = Server->Handle(Row.Method, Row.Target, Row.Body, Row.ContentType);
    EXPECT_EQ(Response.Status, Row.Status) << Response.Body.toStdString();
    EXPECT_EQ(Response.ContentType, "text/plain; charset=utf-8");
    EXPECT_TRUE(Response.Body.endsWith('\n'));
    // Ending with a newline and holding exactly one means the body is a single line.
    EXPECT_EQ(Response.Body.count('\n'), 1) << "one line";
    if (Row.Reason) {
        // chopped(1) strips the final newline before comparing the reason.
        EXPECT_EQ(Response.Body.chopped(1), QByteArray(Row.Reason));
    }
    if (Row.Status == 405) {
        // Every 405 must carry an Allow header, and it must come first.
        ASSERT_FALSE(Response.Headers.empty());
        EXPECT_EQ(Response.Headers[0].first, "Allow");
    }
    EXPECT_EQ(Server->Store->PlayCount(), 0);
}

// Test names come from the row Names, so each Name must be unique and made only of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Table, EdgeRules, ::testing::ValuesIn(BadRequests()),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST(EdgeAccepts, BoundaryValuesAndAMissingName) {
    TServerUnderTest Server;
    const QByteArray P = "/gridlark/publishgame.pl";
    // 64 characters, the most a name may have, UTF-8 encoded and then percent-encoded.
    const QByteArray Name64 = QString(64, QChar(0x540D)).toUtf8().toPercentEncoding();
    const std::pair<QByteArray, QByteArray> Rows[] = {
        {"MaxTimeLongName", Form(Start(), Solved(), "10000000", "4", Name64)},
        {"ZeroTimeNoName", "startgrid=" + Start() + "&solvedgrid=" + Solved() + "&playertime=0&difficulty=0"},
        {"PlusIsBlank", Form(Start(), Solved(), "0", "0", "A+B")},
    };
    for (const auto& [Name, Body] : Rows) {
        const TServerResponse Response = Server.Handle("POST", P, Body);
        EXPECT_EQ(Response.Status, 200) << Name.toStdString() << ": " << Response.Body.toStdString();
    }
    // The three accepted rows above, and only they, have been stored at this point.
    EXPECT_EQ(Server.Store->PlayCount(), 3);
    // An empty Content-Type is still read as a form.
    EXPECT_EQ(Server.Handle("POST", P, Form(Start(), Solved(), "1"), "").Status, 200) << "no Content-Type";
    EXPECT_EQ(Server.Handle("HEAD", "/gridlark/querygames.pl?difficulty=0").Status, 200);
    // The record holder is kept trimmed.
    EXPECT_EQ(Server.Handle("POST", P, PublishBody(MakePuzzle(Medium, 5), 5, " \xC2\xA0" "Bo ")).Status, 200);
    // RecentGames(Medium, 1) returns the newest Medium game; its record holder must have lost the
    // blanks around it.
    EXPECT_EQ(Server.Store->RecentGames(Medium, 1).at(0).BestName, QStringLiteral("Bo"));
}

TEST(EdgeRate, PublishesOverAnAddresssRateAreRefusedWith429) {
    // The third argument sets the publish limit per address to 3; the test expects 3 to be the
    // per-second cap.
    TServerUnderTest Server(QDate(2026, 6, 3), TestLimits(), 3);
    auto Publish = [&Server](const QByteArray& Peer) {
        // Goes through Edge->Handle so that each request carries its own Peer address.
        return Server.Edge->Handle({"POST", "/gridlark/publishgame.pl", "application/x-www-form-urlencoded",
                                    Form(Start(), Solved(), "10"), Peer});
    };
    for (int I = 0; I < 3; ++I) EXPECT_EQ(Publish("192.0.2.1").Status, 200) << I;
    const TServerResponse Refused = Publish("192.0.2.1");
    EXPECT_EQ(Refused.Status, 429);
    EXPECT_EQ(Refused.Body, "Too many publishes from your address: at most 3 a second\n");
    ASSERT_FALSE(Refused.Headers.empty());
    EXPECT_EQ(Refused.Headers[0], std::make_pair(QByteArray("Retry-After"), QByteArray("1")));
    // A different peer string has its own count, so this publish passes even though the first
    // address is still at its limit.
    EXPECT_EQ(Publish("2001:db8::/64").Status, 200) << "another address has a rate of its own";
    EXPECT_EQ(Server.Handle("GET", "/gridlark/querygames.pl?difficulty=1").Status, 200) << "queries are not counted";
    // Four stored: three from the first address and one from the second.
    EXPECT_EQ(Server.Store->PlayCount(), 4);
}

/// A store whose database is gone, with a failure text that must stay inside the server. The
/// text is only thrown, never connected to: no socket is opened here.
class TFailingStore final : public TGameStore {
public:
    // Every query or publish fails with Secret as the storage error's text, which the test below
    // must never see in a reply.
    TPlayRank RecordPlay(const TPlayRecord&) override { throw EStorageError(Secret); }
    std::vector<TPublishedGame> RecentGames(TDifficulty, int) override { throw EStorageError(Secret); }
    qint64 PlayCount() override { return 0; }
    QString Describe() const override { return {}; }
    static constexpr const char* Secret = "connection to server at \"db.invalid\", port 5432 failed: password rejected";
};

TEST(EdgeFailure, TheClientLearnsOnlyThatTheServerFailed) {
    TFailingStore Store;
    TPublishService Service(Store);
    TDailyPuzzle Daily([] { return QDate(2026, 6, 3); });
    // The edge is built directly on the failing store, so nothing listens on a socket.
    const THttpEdge Edge(Service, Daily, QStringLiteral("/gridlark/"));
    const TServerRequest Requests[] = {
        {"GET", "/gridlark/querygames.pl?difficulty=0", "", "", "127.0.0.1"},
        {"POST", "/gridlark/publishgame.pl", "application/x-www-form-urlencoded", Form(Start(), Solved()), "127.0.0.1"},
    };
    for (const TServerRequest& Request : Requests) {
        const TServerResponse Response = Edge.Handle(Request);
        EXPECT_EQ(Response.Status, 500) << Request.Method.toStdString();
        // Both the query and the publish must answer 500 with only the fixed text, not the storage
        // error's message.
        EXPECT_EQ(Response.Body, "Internal error\n") << Request.Method.toStdString();
    }
}

/// A store that breaks with an error no storage driver reports, and a day without a puzzle: each
/// reason must reach the log under its own name, the client only "Internal error".
class TBrokenStore final : public TGameStore {
public:
    // Publishing fails with a plain error rather than a storage error, while queries still return
    // an empty list.
    TPlayRank RecordPlay(const TPlayRecord&) override { throw EGridLarkError("the play lost its grid"); }
    std::vector<TPublishedGame> RecentGames(TDifficulty, int) override { return {}; }
    qint64 PlayCount() override { return 0; }
    QString Describe() const override { return {}; }
};

TEST(EdgeFailure, EachFailureIsLoggedWhereItArose) {
    TBrokenStore Store;
    TPublishService Service(Store);
    // The clock itself throws, so both the daily picture and the daily page fail while they are
    // made.
    TDailyPuzzle Daily([]() -> QDate { throw EGridLarkError("no puzzle for the day"); });
    const THttpEdge Edge(Service, Daily, QStringLiteral("/gridlark/"));
    THttpServer Server(Edge, 2, TestLimits());
    // Port 0 lets the system choose a free port; Bind returns the one it got.
    const int Port = Server.Bind(QStringLiteral("127.0.0.1"), 0);
    Server.Start();
    httplib::Client Client("127.0.0.1", Port);
    Client.set_read_timeout(10, 0);
    // The daily failure is logged wrapped in a fixed sentence, while the publish error is logged
    // with just the program prefix.
    const QByteArray NoPuzzle = "gridlark-server: The daily puzzle could not be made: no puzzle for the day\n";
    const struct {
        const char* Name;
        std::function<httplib::Result()> Send;
        QByteArray Logged;
    } Rows[] = {
        {"publish",
         [&] { return Client.Post("/gridlark/publishgame.pl", Form(Start(), Solved()).toStdString(),
                                  "application/x-www-form-urlencoded"); },
         "gridlark-server: the play lost its grid\n"},
        {"daily picture", [&] { return Client.Get("/gridlark/daily.png"); }, NoPuzzle},
        {"daily page", [&] { return Client.Get("/gridlark/"); }, NoPuzzle},
    };
    for (const auto& Row : Rows) {
        SCOPED_TRACE(Row.Name);
        // The capture exists only during one row's request, so Logged holds only that request's
        // lines.
        TStandardErrorCapture Log;
        const httplib::Result Answer = Row.Send();
        // Read before the assertions so that a failed ASSERT cannot leave the text unread.
        const QByteArray Logged = Log.Text();
        ASSERT_TRUE(Answer);
        EXPECT_EQ(Answer->status, 500);
        EXPECT_EQ(Answer->body, "Internal error\n");
        EXPECT_EQ(Logged, Row.Logged);
    }
}

// ---- hostile bytes on a real socket ----

/// Opens a TCP connection to 127.0.0.1:Port with a receive limit of Seconds.
int Connect(int Port, int Seconds) {
    const int Socket = ::socket(AF_INET, SOCK_STREAM, 0);
    timeval Limit{Seconds, 0};
    ::setsockopt(Socket, SOL_SOCKET, SO_RCVTIMEO, &Limit, sizeof Limit);
    ::setsockopt(Socket, SOL_SOCKET, SO_SNDTIMEO, &Limit, sizeof Limit);
    sockaddr_in Address{};
    Address.sin_family = AF_INET;
    Address.sin_port = htons(std::uint16_t(Port));
    Address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // A failed connect is recorded, but the socket is returned anyway, and the exchange then reads
    // nothing.
    EXPECT_EQ(::connect(Socket, reinterpret_cast<sockaddr*>(&Address), sizeof Address), 0);
    return Socket;
}

/// Sends Bytes (as far as the server takes them) and reads until the server closes or the
/// receive limit passes; returns what came back and whether the server closed.
std::pair<std::string, bool> Exchange(int Port, const std::string& Bytes, int Seconds) {
    const int Socket = Connect(Port, Seconds);
    ::send(Socket, Bytes.data(), Bytes.size(), MSG_NOSIGNAL);
    std::string Answer;
    char Buffer[4096];
    bool Closed = false;
    for (;;) {
        const ssize_t N = ::recv(Socket, Buffer, sizeof Buffer, 0);
        // recv returns 0 only when the server closes in order. A negative result, such as the
        // receive limit running out, ends the loop with Closed false.
        if (N == 0) { Closed = true; break; }
        if (N < 0) break;
        Answer.append(Buffer, std::size_t(N));
    }
    ::close(Socket);
    return {Answer, Closed};
}

struct THostile {
    const char* Name;
    std::string Bytes;
};

void PrintTo(const THostile& Row, std::ostream* Out) { *Out << Row.Name; }

/// What a client may send that no request parser accepts or that never ends; one malformed
/// request stands for the many the HTTP library's parser refuses by itself.
std::vector<THostile> HostileInputs() {
    // Stalled rows never finish their request, so only the server's own timeouts can end them.
    // HugeContentLength overflows any integer type, and HugeChunk declares a chunk of about 2^64
    // bytes. Pipelined puts 50 blank lines before two requests.
    return {
        {"Garbage", std::string("\x16\x03\x01\x02\x00\x01\x00\x01\xfc\x03\x03", 11) + std::string(500, '\xff')},
        {"StalledRequestLine", "GET /gridlark/querygames.pl?diffi"},
        {"StalledHeaders", "GET /gridlark/ HTTP/1.1\r\nHost: x\r\n"},
        {"StalledBody", "POST /gridlark/publishgame.pl HTTP/1.1\r\nContent-Length: 100\r\n\r\nstartgrid="},
        {"HugeContentLength", "POST /gridlark/publishgame.pl HTTP/1.1\r\nContent-Length: 99999999999999999999999\r\n\r\n"},
        {"HugeChunk", "POST /gridlark/publishgame.pl HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\nFFFFFFFFFFFFFFFF\r\nab"},
        {"LongHeader", "GET /gridlark/ HTTP/1.1\r\nX: " + std::string(20000, 'x') + "\r\n\r\n"},
        {"LongUrl", "GET /gridlark/" + std::string(10000, 'a') + " HTTP/1.1\r\n\r\n"},
        {"ManyHeaders", "GET /gridlark/querygames.pl?difficulty=0 HTTP/1.1\r\n" + [] {
             std::string H;
             // 2000 distinct header lines, each short, so the count is what is large, not the
             // length.
             for (int I = 0; I < 2000; ++I) H += "X-" + std::to_string(I) + ": y\r\n";
             return H;
         }() + "\r\n"},
        {"BadVersion", "GET /gridlark/ HTTP/9.9\r\n\r\n"},
        {"Pipelined", std::string(50, '\n') + "GET /gridlark/querygames.pl?difficulty=0 HTTP/1.1\r\n\r\nGET / HTTP/1.1\r\n\r\n"},
        {"PercentJunk", "GET /gridlark/querygames.pl?difficulty=%%%ZZ%&count=%00 HTTP/1.1\r\n\r\n"},
    };
}

class HostileInput : public ::testing::TestWithParam<THostile> {
protected:
    static TServerUnderTest* Server;
    // One server for the whole suite, so each row also shows that the earlier rows left it able to
    // answer.
    static void SetUpTestSuite() { Server = new TServerUnderTest(QDate(2026, 6, 3), TestLimits(1)); }
    static void TearDownTestSuite() { delete Server; }
};
TServerUnderTest* HostileInput::Server = nullptr;

TEST_P(HostileInput, IsCutOffAndTheServerStillAnswers) {
    const auto [Answer, Closed] = Exchange(Server->Port, GetParam().Bytes, 8);
    // Closed is true only when the server itself ended the connection before the 8-second socket
    // limit ran out.
    EXPECT_TRUE(Closed) << "the server cuts the connection within its timeouts, before the 8 s of the socket";
    if (!Answer.empty()) {
        // Anything the server did send must start with an HTTP/1.1 status line; rfind at position
        // 0 tests for a prefix.
        EXPECT_EQ(Answer.rfind("HTTP/1.1 ", 0), 0u) << Answer.substr(0, 80);
    }
    // A fresh client must still get an answer to a normal query, and none of the hostile bytes may
    // have stored a play.
    const auto Alive = Server->Client()->Get("/gridlark/querygames.pl?difficulty=0");
    ASSERT_TRUE(Alive);
    EXPECT_EQ(Alive->status, 200);
    EXPECT_EQ(Server->Store->PlayCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Table, HostileInput, ::testing::ValuesIn(HostileInputs()),
                         [](const auto& Info) { return std::string(Info.param.Name); });

}  // namespace
}  // namespace gridlark::test
