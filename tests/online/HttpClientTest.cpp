// The HTTP client against a real server on 127.0.0.1: the request it sends, the cookies it
// keeps, and every way a request fails.
#include <QCursor>
#include <QGuiApplication>
#include <QTcpServer>

#include <gtest/gtest.h>

#include "LocalHttpServer.h"
#include "ScriptedDialogs.h"
#include "engine/Grid.h"
#include "online/HttpClient.h"
#include "online/OnlineUrls.h"
#include "storage/GamePrefsUnit.h"

namespace gridlark {
namespace {

using test::TLocalHttpServer;
using TResponse = TLocalHttpServer::TResponse;

/// The reason a request gives, or "" when it succeeds.
QString FailureOf(const std::function<void()>& Request) {
    // Any EGridLarkError the request throws becomes its what() text, read as UTF-8. Other
    // exception types are not caught here and reach the test framework.
    try {
        Request();
    } catch (const EGridLarkError& Error) {
        return QString::fromUtf8(Error.what());
    }
    // An empty string for success lets a table row compare "no failure" and a reason with the same
    // EXPECT_EQ.
    return QString();
}

TEST(OnlineUrls, BlanksBecomePercentTwentyAndLevelsGoOutAsUtf8) {
    EXPECT_EQ(HttpUrl(QStringLiteral("example.org/my puzzles/a b.png")).toString(QUrl::FullyEncoded),
              QStringLiteral("http://example.org/my%20puzzles/a%20b.png"));
    // A value with its own scheme gets a second one, as the preference is taken as host and path.
    EXPECT_TRUE(HttpUrl(QStringLiteral("http://example.org/")).toString().startsWith(QStringLiteral("http://http")));
    // Each level is paired with the percent-encoded UTF-8 bytes that LevelQueryText must yield.
    // The same bytes must appear unchanged after "difficulty=" in the query URL.
    const std::pair<TDifficulty, const char*> Levels[] = {
        {VeryEasy, "%E6%A5%BD%E5%8B%9D"},
        {Easy, "%E7%B0%A1%E5%8D%98"},
        {Medium, "%E6%99%AE%E9%80%9A"},
        {Hard, "%E9%9B%A3%E3%81%97%E3%81%84"},
        {VeryHard, "%E8%B6%85%E9%9B%A3%E3%81%97%E3%81%84"},
    };
    for (const auto& [Level, Encoded] : Levels) {
        EXPECT_EQ(LevelQueryText(Level), QLatin1String(Encoded)) << int(Level);
        // The host preference keeps its port and the blank in its path. The blank goes out as %20,
        // and querygames.pl with count=10 is appended after the trailing slash.
        EXPECT_EQ(QueryGamesUrl(QStringLiteral("host:8642/grid lark/"), Level).toEncoded(),
                  QByteArray("http://host:8642/grid%20lark/querygames.pl?count=10&difficulty=") + Encoded)
            << int(Level);
    }
    EXPECT_EQ(PublishGameUrl(QStringLiteral("host/cgi/")).toEncoded(), QByteArray("http://host/cgi/publishgame.pl"));
}

// Each test gets a fresh server and client, so cookies and recorded requests from one test never
// reach another.
class THttpClientTest : public ::testing::Test {
protected:
    TLocalHttpServer Server;
    THttpClient Client;
    // Builds a full URL to the local server through the same HttpUrl the game uses for its
    // preferences.
    QUrl Url(const QString& Path) const { return HttpUrl(Server.HostAndPath(Path)); }
};

TEST_F(THttpClientTest, GetSendsTheFixedHeadersAndKeepsCookiesForTheRun) {
    // Only the request whose target ends in "first" sets a cookie. The second request's cookie
    // header can therefore only come from what the client kept.
    Server.SetHandler([](const TLocalHttpServer::TRequest& Request) {
        TResponse Response;
        Response.Body = "answer to " + Request.Target;
        if (Request.Target.endsWith("first")) Response.Headers.append(qMakePair(QByteArray("Set-Cookie"), QByteArray("session=abc123; Path=/")));
        return Response;
    });
    EXPECT_EQ(Client.Get(Url(QStringLiteral("dir/first"))), QByteArray("answer to /dir/first"));
    EXPECT_EQ(Client.Get(Url(QStringLiteral("dir/second"))), QByteArray("answer to /dir/second"));
    ASSERT_EQ(Server.Requests.size(), 2);
    const auto& First = Server.Requests[0];
    EXPECT_EQ(First.Method, "GET");
    EXPECT_EQ(First.Headers.value("accept"), "text/html, */*");
    EXPECT_EQ(First.Headers.value("user-agent"), "Mozilla/3.0 (compatible; Indy Library)");
    // The first request carries no cookie because this client has not received one yet.
    EXPECT_FALSE(First.Headers.contains("cookie"));
    EXPECT_EQ(Server.Requests[1].Headers.value("cookie"), "session=abc123");
    // Once the call returns, the busy cursor must be gone, leaving no override cursor at all.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(THttpClientTest, PostFormSendsAFormBody) {
    Server.AnswerAlways(TLocalHttpServer::Ok("3\r\n17\r\n"));
    EXPECT_EQ(Client.PostForm(Url(QStringLiteral("publishgame.pl")), "a=1&b=2"), QByteArray("3\r\n17\r\n"));
    ASSERT_EQ(Server.Requests.size(), 1);
    EXPECT_EQ(Server.Requests[0].Method, "POST");
    EXPECT_EQ(Server.Requests[0].Target, "/publishgame.pl");
    EXPECT_EQ(Server.Requests[0].Headers.value("content-type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(Server.Requests[0].Body, "a=1&b=2");
}

TEST_F(THttpClientTest, ShowsTheBusyCursorWhileItWaits) {
    Qt::CursorShape During = Qt::ArrowCursor;
    bool CursorSet = false;
    // The handler runs while the client waits for the answer. Looking at the override cursor here
    // sees what the player sees during the request.
    Server.SetHandler([&](const TLocalHttpServer::TRequest&) {
        const QCursor* Cursor = QGuiApplication::overrideCursor();
        CursorSet = Cursor != nullptr;
        if (Cursor) During = Cursor->shape();
        // An empty default response is enough, since only the cursor matters here.
        return TResponse{};
    });
    Client.Get(Url(QStringLiteral("x")));
    EXPECT_TRUE(CursorSet);
    EXPECT_EQ(During, Qt::WaitCursor);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(THttpClientTest, AnswersUpToOneMebibyteAreTaken) {
    // Exactly MaxAnswerBytes is accepted. The failure table sends one byte more, which shows the
    // limit includes its own value.
    const QByteArray Largest(THttpClient::MaxAnswerBytes, 'x');
    Server.AnswerAlways(TLocalHttpServer::Ok(Largest));
    EXPECT_EQ(Client.Get(Url(QStringLiteral("big"))), Largest);
}

TEST_F(THttpClientTest, FailuresCarryTheirReason) {
    // A 300 ms timeout keeps the stalled and late rows short. The expected reason reports it as
    // 0.3 seconds.
    Client.SetTimeoutForTests(300);
    struct TRow {
        const char* Name;
        TResponse Response;
        const char* Reason;
    };
    const TResponse TooLarge = TLocalHttpServer::Ok(QByteArray(THttpClient::MaxAnswerBytes + 1, 'x'));
    TResponse Stalled;
    Stalled.Stall = true;
    // The body has blanks around its first line and a second line after it. With a text/plain
    // type, only the trimmed first line is appended to the reason. The plain "bad request" row,
    // which has no such type, gets no body text.
    TResponse Explained = TLocalHttpServer::Reply(400, "Bad Request", "  solvedgrid is wrong  \nsecond line\n");
    Explained.Headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("text/plain; charset=utf-8")));
    TResponse Late = TLocalHttpServer::Ok("late");
    // 1500 ms is well past the 300 ms timeout, so an answer that comes late fails the same way as
    // one that never comes.
    Late.DelayMs = 1500;
    const TRow Rows[] = {
        {"not found", TLocalHttpServer::Reply(404, "Not Found", "no such page"), "The server answered HTTP 404 Not Found"},
        {"server error", TLocalHttpServer::Reply(500, "Internal Server Error", ""),
         "The server answered HTTP 500 Internal Server Error"},
        {"bad request", TLocalHttpServer::Reply(400, "Bad Request", "bad grid"), "The server answered HTTP 400 Bad Request"},
        {"explained in plain text", Explained, "The server answered HTTP 400 Bad Request: solvedgrid is wrong"},
        // Without a proxy in between, a 401 is the server's; a 407 can only be a proxy's.
        {"unauthorized", TLocalHttpServer::Reply(401, "Unauthorized", ""), "The server answered HTTP 401 Unauthorized"},
        {"proxy refusal", TLocalHttpServer::Reply(407, "", ""),
         "The proxy refused the request (HTTP 407); check the proxy's user name and password under "
         "オプション → ネットワーク設定"},
        {"too large", TooLarge, "The answer is larger than 1048576 bytes"},
        {"stalled", Stalled, "No answer within 0.3 seconds"},
        {"late", Late, "No answer within 0.3 seconds"},
    };
    for (const TRow& Row : Rows) {
        Server.AnswerAlways(Row.Response);
        // The cursor check after each failure shows the busy cursor is also taken down when the
        // request throws.
        EXPECT_EQ(FailureOf([&] { Client.Get(Url(QStringLiteral("x"))); }), QString::fromUtf8(Row.Reason)) << Row.Name;
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << Row.Name;
    }
}

TEST_F(THttpClientTest, ARefusedConnectionFailsWithTheSystemsReason) {
    quint16 ClosedPort = 0;
    {
        // Listening on port 0 lets the system pick a free port. The probe closes at the end of the
        // block, so nothing listens there when the client connects and the connection is refused.
        QTcpServer Probe;
        ASSERT_TRUE(Probe.listen(QHostAddress::LocalHost, 0));
        ClosedPort = Probe.serverPort();
    }
    const QString Reason =
        FailureOf([&] { Client.Get(HttpUrl(QStringLiteral("127.0.0.1:%1/x").arg(ClosedPort))); });
    // Only "refused" is checked, in any case, because the rest of the wording comes from the
    // system.
    EXPECT_TRUE(Reason.contains(QLatin1String("refused"), Qt::CaseInsensitive)) << Reason.toStdString();
}

}  // namespace
}  // namespace gridlark
