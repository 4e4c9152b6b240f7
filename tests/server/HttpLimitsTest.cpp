// What a client controls, bounded, on a real loopback socket: slow, idle, oversized and malformed
// requests are cut off within the server's limits while a normal query is still answered, and
// the memory of the process that holds the server stays bounded. Connections over the limits are
// refused at once, and a client that half-closes after its request still gets the answer.
//
// The time bounds here are generous: a normal answer takes milliseconds, the bounds seconds, so
// only a server that stalls (waits for a timeout, a worker, the whole body) exceeds them.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "ServerFixtures.h"

namespace gridlark::test {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;
using std::chrono::seconds;

/// The request deadline of the servers here.
constexpr int RequestSeconds = 3;
/// What a flooding client sends at most.
constexpr std::size_t FloodLimit = 64u << 20;

/// The resident memory of this process (which runs the server), in KiB.
long ResidentKiB() {
    std::ifstream Status("/proc/self/status");
    std::string Word;
    while (Status >> Word)
        if (Word == "VmRSS:") {
            long KiB = 0;
            Status >> KiB;
            return KiB;
        }
    return 0;
}

/// One raw client connection to 127.0.0.1:Port, read and written without blocking.
class TRawClient {
public:
    explicit TRawClient(int Port) {
        Socket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in Address{};
        Address.sin_family = AF_INET;
        Address.sin_port = htons(std::uint16_t(Port));
        Address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        Connected = ::connect(Socket, reinterpret_cast<sockaddr*>(&Address), sizeof Address) == 0;
        ::fcntl(Socket, F_SETFL, ::fcntl(Socket, F_GETFL) | O_NONBLOCK);
    }
    ~TRawClient() { ::close(Socket); }
    TRawClient(const TRawClient&) = delete;
    TRawClient& operator=(const TRawClient&) = delete;

    /// Sends what the socket takes now of Bytes; returns how much.
    std::size_t Send(const std::string& Bytes) {
        if (Closed) return 0;
        const ssize_t N = ::send(Socket, Bytes.data(), Bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        return N > 0 ? std::size_t(N) : 0;
    }
    /// Reads what has come; notes when the answer began and when the server closed (or reset).
    void Pump(Clock::time_point Now) {
        char Buffer[4096];
        while (!Closed) {
            const ssize_t N = ::recv(Socket, Buffer, sizeof Buffer, MSG_DONTWAIT);
            if (N > 0) {
                if (Answer.empty()) AnsweredAt = Now;
                if (Answer.size() < 512) Answer.append(Buffer, std::size_t(N));
            } else if (N == 0 || (errno != EAGAIN && errno != EWOULDBLOCK)) {
                Closed = true;
                ClosedAt = Now;
            } else {
                return;
            }
        }
    }
    void HalfClose() { ::shutdown(Socket, SHUT_WR); }

    int Socket = -1;
    bool Connected = false;
    bool Closed = false;
    std::string Answer;
    Clock::time_point AnsweredAt, ClosedAt;
};

/// A normal query through the server; its status (0: no answer) and how long it took.
std::pair<int, Clock::duration> NormalQuery(const TServerUnderTest& Server) {
    const auto Sent = Clock::now();
    const auto Answer = Server.Client()->Get("/gridlark/querygames.pl?difficulty=0");
    return {Answer ? Answer->status : 0, Clock::now() - Sent};
}

struct TAttack {
    const char* Name;
    int Connections;
    std::string Opening;  ///< sent by every connection at once
    std::string Trickle;  ///< then sent again every 200 ms
    std::string Flood;    ///< or sent again as fast as the server takes it (up to FloodLimit)
    const char* Answer;   ///< how the server's answer starts; nullptr: cut off at the deadline
};

void PrintTo(const TAttack& Row, std::ostream* Out) { *Out << Row.Name; }

std::vector<TAttack> Attacks() {
    const std::string Post = "POST /gridlark/publishgame.pl HTTP/1.1\r\nHost: x\r\n";
    const std::string Form = "Content-Type: application/x-www-form-urlencoded\r\n";
    const std::string Mebibyte(1 << 20, 'x');
    return {
        {"SlowHeaders", 64, "GET /gridlark/querygames.pl?difficulty=0 HTTP/1.1\r\n", "X-Slow: 1\r\n", "", nullptr},
        {"SlowBody", 64, Post + Form + "Content-Length: 4000\r\n\r\nstartgrid=", "1", "", nullptr},
        {"IdleConnections", 600, "", "", "", nullptr},
        {"HugeHeaders", 1, "GET /gridlark/ HTTP/1.1\r\n", "", "X-Big: " + Mebibyte + "\r\n", "HTTP/1.1 431 "},
        {"HugeDeclaredBody", 1, Post + Form + "Content-Length: 300000000\r\n\r\n", "", Mebibyte, "HTTP/1.1 400 "},
        {"HugeChunkedBody", 1, Post + Form + "Transfer-Encoding: chunked\r\n\r\n", "", "100000\r\n" + Mebibyte + "\r\n",
         "HTTP/1.1 411 "},
        {"CompressedBody", 1, Post + Form + "Content-Encoding: br\r\nContent-Length: 2400\r\n\r\n" + std::string(2400, '\x8b'),
         "", "", "HTTP/1.1 415 "},
        {"UnknownMethod", 1, "BREW /gridlark/ HTTP/1.1\r\nHost: x\r\n\r\n", "", "", "HTTP/1.1 405 "},
        {"Http09", 1, "GET /gridlark/\r\n", "", "", "HTTP/1.1 400 "},
        {"Http2Preface", 1, "PRI * HTTP/2.0\r\n\r\nSM\r\n\r\n", "", "", "HTTP/1.1 505 "},
    };
}

class Attack : public ::testing::TestWithParam<TAttack> {};

TEST_P(Attack, IsCutOffWhileANormalQueryIsAnswered) {
    const TAttack& Row = GetParam();
    THttpLimits Limits = TestLimits(RequestSeconds);
    Limits.MaxConnectionsPerAddress = 0;  // every client here comes from 127.0.0.1
    TServerUnderTest Server(QDate(2026, 6, 3), Limits);
    const long MemoryBefore = ResidentKiB();
    long MemoryPeak = MemoryBefore;

    std::vector<std::unique_ptr<TRawClient>> Clients;
    for (int I = 0; I < Row.Connections; ++I) {
        Clients.push_back(std::make_unique<TRawClient>(Server.Port));
        ASSERT_TRUE(Clients.back()->Connected) << I;
        Clients.back()->Send(Row.Opening);
    }
    const auto Start = Clock::now();
    auto Trickled = Start;
    std::vector<std::size_t> Flooded(Clients.size(), 0);
    std::optional<std::pair<int, Clock::duration>> Query;
    for (bool Open = true; Open && Clock::now() - Start < seconds(RequestSeconds + 6);) {
        const auto Now = Clock::now();
        Open = false;
        for (std::size_t I = 0; I < Clients.size(); ++I) {
            TRawClient& Client = *Clients[I];
            Client.Pump(Now);
            // A client that has its answer stops sending, as a real one would.
            if (!Row.Flood.empty() && Client.Answer.empty() && Flooded[I] < FloodLimit) Flooded[I] += Client.Send(Row.Flood);
            if (!Row.Trickle.empty() && Now - Trickled >= milliseconds(200)) Client.Send(Row.Trickle);
            Open = Open || !Client.Closed;
        }
        if (Now - Trickled >= milliseconds(200)) Trickled = Now;
        // Once the attack has begun: the connections are open and have sent what they had.
        if (!Query) Query = NormalQuery(Server);
        MemoryPeak = std::max(MemoryPeak, ResidentKiB());
        if (Row.Flood.empty()) std::this_thread::sleep_for(milliseconds(20));
    }

    ASSERT_TRUE(Query) << "the attack ended before the normal query";
    EXPECT_EQ(Query->first, 200) << "a normal query during the attack";
    EXPECT_LT(Query->second, seconds(2)) << "the normal query waited for the attack";
    for (const auto& Client : Clients) {
        ASSERT_TRUE(Client->Closed) << "the server keeps a connection open past its deadline";
        EXPECT_LT(Client->ClosedAt - Start, seconds(RequestSeconds + 3));
        if (Row.Answer) {
            EXPECT_EQ(Client->Answer.rfind(Row.Answer, 0), 0u) << Client->Answer.substr(0, 80);
            EXPECT_LT(Client->AnsweredAt - Start, seconds(2)) << "refused at once, not at a deadline";
        } else {
            EXPECT_EQ(Client->Answer, "");
        }
    }
    EXPECT_LT(MemoryPeak - MemoryBefore, 48 * 1024) << "KiB more while attacked";
    EXPECT_EQ(NormalQuery(Server).first, 200) << "after the attack";
    EXPECT_EQ(Server.Store->PlayCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Table, Attack, ::testing::ValuesIn(Attacks()),
                         [](const auto& Info) { return std::string(Info.param.Name); });

struct TCrowd {
    const char* Name;
    int MaxConnections;
    int MaxPerAddress;
    int Held;  ///< the connections that fill the limit
};

void PrintTo(const TCrowd& Row, std::ostream* Out) { *Out << Row.Name; }

class ConnectionLimit : public ::testing::TestWithParam<TCrowd> {};

/// Waits (bounded) until Server holds Count connections.
bool WaitForConnections(const TServerUnderTest& Server, int Count) {
    for (int Wait = 0; Wait < 500 && Server.Server->OpenConnections() != Count; ++Wait)
        std::this_thread::sleep_for(milliseconds(10));
    return Server.Server->OpenConnections() == Count;
}

TEST_P(ConnectionLimit, OneMoreIsRefusedAtOnceAndTheServerRecovers) {
    const TCrowd& Row = GetParam();
    THttpLimits Limits = TestLimits(60);  // no deadline can close a connection during the test
    Limits.MaxConnections = Row.MaxConnections;
    Limits.MaxConnectionsPerAddress = Row.MaxPerAddress;
    TServerUnderTest Server(QDate(2026, 6, 3), Limits);
    std::vector<std::unique_ptr<TRawClient>> Held;
    for (int I = 0; I < Row.Held; ++I) Held.push_back(std::make_unique<TRawClient>(Server.Port));
    ASSERT_TRUE(WaitForConnections(Server, Row.Held));

    TRawClient Extra(Server.Port);
    const auto Start = Clock::now();
    while (!Extra.Closed && Clock::now() - Start < seconds(10)) {
        Extra.Pump(Clock::now());
        std::this_thread::sleep_for(milliseconds(10));
    }
    ASSERT_TRUE(Extra.Closed);
    EXPECT_LT(Extra.ClosedAt - Start, seconds(2)) << "refused at once, not queued";
    EXPECT_EQ(Extra.Answer.rfind("HTTP/1.1 503 ", 0), 0u) << Extra.Answer;
    EXPECT_NE(Extra.Answer.find("Retry-After: 1"), std::string::npos);
    for (const auto& Client : Held) {
        Client->Pump(Clock::now());
        EXPECT_FALSE(Client->Closed) << "a connection inside the limits was dropped";
    }

    Held.clear();
    ASSERT_TRUE(WaitForConnections(Server, 0));
    EXPECT_EQ(NormalQuery(Server).first, 200);
}

INSTANTIATE_TEST_SUITE_P(Table, ConnectionLimit,
                         ::testing::Values(TCrowd{"InAll", 8, 0, 8}, TCrowd{"FromOneAddress", 64, 4, 4}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST(HalfClose, AClientThatStopsSendingStillGetsItsAnswer) {
    TServerUnderTest Server;
    const TPuzzle Puzzle = MakePuzzle(Easy, 3);
    const std::string Body = PublishBody(Puzzle, 30, "Ann").toStdString();
    const std::pair<std::string, std::string> Rows[] = {
        {"GET /gridlark/querygames.pl?difficulty=1 HTTP/1.1\r\nHost: x\r\n\r\n", "<gridlark"},
        {"POST /gridlark/publishgame.pl HTTP/1.1\r\nHost: x\r\nContent-Type: application/x-www-form-urlencoded\r\n"
         "Content-Length: " + std::to_string(Body.size()) + "\r\n\r\n" + Body,
         "\r\n\r\n1\r\n1\r\n"},
    };
    for (const auto& Row : Rows) {
        TRawClient Client(Server.Port);
        ASSERT_EQ(Client.Send(Row.first), Row.first.size());
        Client.HalfClose();
        const auto Start = Clock::now();
        while (!Client.Closed && Clock::now() - Start < seconds(10)) {
            Client.Pump(Clock::now());
            std::this_thread::sleep_for(milliseconds(5));
        }
        EXPECT_EQ(Client.Answer.rfind("HTTP/1.1 200 ", 0), 0u) << Client.Answer;
        EXPECT_NE(Client.Answer.find(Row.second), std::string::npos) << Client.Answer;
        EXPECT_TRUE(Client.Closed) << "the server closes once the client has nothing more to say";
    }
    EXPECT_EQ(Server.Store->PlayCount(), 1);
}

}  // namespace
}  // namespace gridlark::test
