// The HTTP client through a real proxy: tinyproxy, started here on 127.0.0.1 with Basic
// authentication, forwarding to a local server.
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>
#include <tuple>

#include "LocalHttpServer.h"
#include "engine/Grid.h"
#include "online/HttpClient.h"
#include "online/OnlineUrls.h"
#include "storage/GamePrefsUnit.h"

namespace gridlark {
namespace {

using test::TLocalHttpServer;

// These must match the BasicAuth line written into tinyproxy's configuration. The tests use them
// as the right credentials and change one of them to make wrong ones.
constexpr const char* ProxyUser = "gridlark";
constexpr const char* ProxyPassword = "pr0xy-s3cret";

/// tinyproxy on a free port of 127.0.0.1 for as long as it lives, accepting only ProxyUser.
class TTinyproxy {
public:
    // Every failing step returns early with Ready still false. SetUp then reports that along with
    // Trouble.
    TTinyproxy() {
        const QString Program = QStandardPaths::findExecutable(QStringLiteral("tinyproxy"), {QStringLiteral("/usr/bin"),
                                                                                           QStringLiteral("/usr/sbin")});
        // With folders given, findExecutable looks for tinyproxy only in those two folders.
        if (Program.isEmpty() || !Folder.isValid()) return;
        {
            QTcpServer Probe;
            // The probe takes a free port from the system and frees it at the end of the block, so
            // tinyproxy can bind it.
            if (!Probe.listen(QHostAddress::LocalHost, 0)) return;
            Port = Probe.serverPort();
        }
        QFile Config(Folder.filePath(QStringLiteral("tinyproxy.conf")));
        if (!Config.open(QIODevice::WriteOnly)) return;
        Config.write(QStringLiteral("Port %1\nListen 127.0.0.1\nTimeout 10\nMaxClients 8\nAllow 127.0.0.1\n"
                                    "BasicAuth %2 %3\nLogLevel Info\nLogFile \"%4\"\n")
                         .arg(Port)
                         .arg(QLatin1String(ProxyUser), QLatin1String(ProxyPassword),
                              Folder.filePath(QStringLiteral("tinyproxy.log")))
                         .toUtf8());
        Config.close();
        // -d keeps tinyproxy in the foreground, so this QProcess owns it and the destructor can
        // stop it.
        Process.start(Program, {QStringLiteral("-d"), QStringLiteral("-c"), Config.fileName()});
        if (!Process.waitForStarted(5000)) return;
        // Up when it accepts connections; it gives up after five seconds.
        for (int Try = 0; Try < 50 && Process.state() == QProcess::Running; ++Try) {
            QTcpSocket Socket;
            Socket.connectToHost(QHostAddress::LocalHost, Port);
            if (Socket.waitForConnected(100)) {
                Ready = true;
                return;
            }
            QThread::msleep(100);
        }
    }
    ~TTinyproxy() {
        // Nothing to stop when tinyproxy never started or has already exited.
        if (Process.state() == QProcess::NotRunning) return;
        Process.terminate();
        // terminate asks the process to end. kill follows only if it has not finished within five
        // seconds, and the last wait collects it.
        if (!Process.waitForFinished(5000)) Process.kill();
        Process.waitForFinished(5000);
    }

    /// Why it is not ready, for the failure message.
    QString Trouble() {
        // Standard error and the exit code together, which explains a start-up failure once the
        // process has ended.
        return QString::fromUtf8(Process.readAllStandardError()) + QStringLiteral(" exit ") +
               QString::number(Process.exitCode());
    }

    bool Ready = false;
    quint16 Port = 0;

private:
    QTemporaryDir Folder;
    QProcess Process;
};

class TProxyTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A new proxy for each test, so every test starts with its own port, configuration and
        // log.
        Proxy = std::make_unique<TTinyproxy>();
        // An ASSERT in SetUp keeps the test body from running when the proxy is not ready.
        ASSERT_TRUE(Proxy->Ready) << "tinyproxy did not start: " << Proxy->Trouble().toStdString();
        Server.AnswerAlways(TLocalHttpServer::Ok("through the proxy"));
        // A long timeout, since each request passes through a separate process that is also
        // writing its log.
        Client.SetTimeoutForTests(10'000);
    }

    // Points the client at this test's tinyproxy, with the given user name and password.
    TGamePrefs ProxyPrefs(const char* User, const char* Password) const {
        TGamePrefs Prefs;
        Prefs.ProxyEnabled = true;
        Prefs.ProxyAddress = QStringLiteral("127.0.0.1");
        Prefs.ProxyPort = Proxy->Port;
        Prefs.ProxyUserName = QString::fromUtf8(User);
        Prefs.ProxyPassword = QString::fromUtf8(Password);
        return Prefs;
    }

    std::unique_ptr<TTinyproxy> Proxy;
    TLocalHttpServer Server;
    THttpClient Client;
};

TEST_F(TProxyTest, RightCredentialsReachTheServerThroughTheProxy) {
    Client.ApplyProxy(ProxyPrefs(ProxyUser, ProxyPassword));
    EXPECT_EQ(Client.Get(HttpUrl(Server.HostAndPath(QStringLiteral("a b")))), QByteArray("through the proxy"));
    ASSERT_EQ(Server.Requests.size(), 1);
    // The blank in the path reaches the server through the proxy as %20.
    EXPECT_EQ(Server.Requests[0].Target, "/a%20b");
    EXPECT_TRUE(Server.Requests[0].Headers.value("via").contains("tinyproxy"));
    // The proxy takes the credentials for itself: the server never sees a Proxy-Authorization
    // header.
    EXPECT_FALSE(Server.Requests[0].Headers.contains("proxy-authorization"));
    EXPECT_EQ(Server.Requests[0].Headers.value("user-agent"), "Mozilla/3.0 (compatible; Indy Library)");

    // Switched off, the same client goes straight to the server.
    Client.ApplyProxy(TGamePrefs{});
    EXPECT_EQ(Client.Get(HttpUrl(Server.HostAndPath())), QByteArray("through the proxy"));
    ASSERT_EQ(Server.Requests.size(), 2);
    // No Via header shows that the second request went straight to the server.
    EXPECT_FALSE(Server.Requests[1].Headers.contains("via"));
}

TEST_F(TProxyTest, WrongOrMissingCredentialsAreRefusedByTheProxy) {
    // tinyproxy answers 407 to a request without credentials and its own 401 to wrong ones;
    // either way the player learns that the proxy refused, not the server.
    const QString Hint = QString::fromUtf8("); check the proxy's user name and password under オプション → ネットワーク設定");
    const QString Refused = QStringLiteral("The proxy refused the request (HTTP 401 Unauthorized") + Hint;
    const QString NoCredentials = QStringLiteral("The proxy refused the request (HTTP 407 Proxy Authentication Required") + Hint;
    const std::tuple<const char*, const char*, QString> Rows[] = {
        {ProxyUser, "wrong", Refused}, {"nobody", ProxyPassword, Refused}, {"", "", NoCredentials}};
    // The three rows are a wrong password, an unknown user, and no credentials at all.
    for (const auto& [User, Password, Expected] : Rows) {
        Client.ApplyProxy(ProxyPrefs(User, Password));
        QString Reason;
        try {
            Client.Get(HttpUrl(Server.HostAndPath()));
        } catch (const EGridLarkError& Error) {
            Reason = QString::fromUtf8(Error.what());
        }
        EXPECT_EQ(Reason, Expected) << User;
    }
    // None of the refused requests got past the proxy to the server.
    EXPECT_TRUE(Server.Requests.isEmpty());
}

TEST_F(TProxyTest, TheServersOwnRefusalPassedOnByTheProxyNamesTheServer) {
    // The server itself answers 401, and tinyproxy passes that answer on.
    Server.AnswerAlways(TLocalHttpServer::Reply(401, "Unauthorized", "members only"));
    Client.ApplyProxy(ProxyPrefs(ProxyUser, ProxyPassword));
    QString Reason;
    try {
        Client.Get(HttpUrl(Server.HostAndPath()));
    } catch (const EGridLarkError& Error) {
        Reason = QString::fromUtf8(Error.what());
    }
    EXPECT_EQ(Reason, QStringLiteral("The server answered HTTP 401 Unauthorized"));
    // The one request at the server shows that the 401 came from there.
    EXPECT_EQ(Server.Requests.size(), 1);
}

}  // namespace
}  // namespace gridlark
