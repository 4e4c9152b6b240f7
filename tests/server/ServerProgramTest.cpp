// gridlark-server as a user starts it: one command, a loopback port, a database file, a clean
// stop on SIGTERM; and a clear refusal of a bad command line or of a port that is taken.
#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "ServerFixtures.h"

namespace gridlark::test {
namespace {

// The path of the server binary comes from the GRIDLARK_SERVER_PROGRAM definition given to the
// compiler.
const QString Program = QStringLiteral(GRIDLARK_SERVER_PROGRAM);

/// Starts the server on 127.0.0.1 with a database in Folder; returns the port it serves on, 0
/// when it does not say within ten seconds.
int StartServer(QProcess& Server, const QTemporaryDir& Folder) {
    // Separate channels keep stderr out of the stdout text the pattern scans, and keep it for the
    // failure message.
    Server.setProcessChannelMode(QProcess::SeparateChannels);
    // Port 0 in --listen leaves the choice of port to the server, so the real port is known only
    // from its "serving" line.
    Server.start(Program, {QStringLiteral("--listen"), QStringLiteral("127.0.0.1:0"), QStringLiteral("--db"),
                           Folder.filePath(QStringLiteral("games.sqlite"))});
    if (!Server.waitForStarted(10000)) return 0;
    QByteArray Out;
    const QRegularExpression Serving(QStringLiteral("serving http://127\\.0\\.0\\.1:(\\d+)/gridlark/ with SQLite file"));
    QRegularExpressionMatch Match;
    // Polls at most 100 times for 100 ms each, about ten seconds. Each round matches the whole
    // text read so far, so a line split across two reads still matches.
    for (int Wait = 0; Wait < 100 && !(Match = Serving.match(QString::fromUtf8(Out))).hasMatch(); ++Wait) {
        Server.waitForReadyRead(100);
        Out += Server.readAllStandardOutput();
    }
    // On a timeout both streams go into the failure message. Callers see the returned 0 and stop
    // with ASSERT_NE.
    EXPECT_TRUE(Match.hasMatch()) << Out.toStdString() << Server.readAllStandardError().toStdString();
    return Match.hasMatch() ? Match.captured(1).toInt() : 0;
}

TEST(ServerProgram, ServesUntilTerminated) {
    QTemporaryDir Folder;
    QProcess Server;
    const int Port = StartServer(Server, Folder);
    ASSERT_NE(Port, 0);

    httplib::Client Client("127.0.0.1", Port);
    Client.set_read_timeout(10, 0);
    const TPuzzle Puzzle = MakePuzzle(Hard);
    const auto Published = Client.Post("/gridlark/publishgame.pl", PublishBody(Puzzle, 77, "Ann").toStdString(),
                                       "application/x-www-form-urlencoded");
    ASSERT_TRUE(Published);
    // The publish reply must be exactly these two CRLF-ended lines.
    EXPECT_EQ(Published->body, "1\r\n1\r\n");
    const auto Listed = Client.Get("/gridlark/querygames.pl?difficulty=3");
    ASSERT_TRUE(Listed);
    // The listing only has to contain the start grid just published, so other rows or their order
    // don't matter.
    EXPECT_NE(Listed->body.find(Puzzle.Start.toStdString()), std::string::npos);

    // terminate sends SIGTERM on Unix. A normal exit with code 0 shows the signal led to a clean
    // stop, not a crash.
    Server.terminate();
    ASSERT_TRUE(Server.waitForFinished(10000));
    EXPECT_EQ(Server.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(Server.exitCode(), 0);
    // What was answered is in the file the next run opens.
    EXPECT_EQ(TSqliteGameStore(Folder.filePath(QStringLiteral("games.sqlite"))).PlayCount(), 1);
}

TEST(ServerProgram, RefusesAPortThatIsTaken) {
    QTemporaryDir Folder;
    QProcess First;
    const int Port = StartServer(First, Folder);
    ASSERT_NE(Port, 0);
    QTemporaryDir OtherFolder;
    QProcess Second;
    Second.start(Program, {QStringLiteral("--listen"), QStringLiteral("127.0.0.1:%1").arg(Port), QStringLiteral("--db"),
                           OtherFolder.filePath(QStringLiteral("games.sqlite"))});
    // A server still running after 20 s is killed, so a failure leaves no stray process behind.
    const bool Ended = Second.waitForFinished(20000);
    if (!Ended) Second.kill();
    ASSERT_TRUE(Ended) << "a second server shares the port";
    EXPECT_EQ(Second.exitCode(), 1);
    const QString Err = QString::fromUtf8(Second.readAllStandardError());
    // The message is matched without regard to case.
    EXPECT_TRUE(Err.contains(QStringLiteral("address already in use"), Qt::CaseInsensitive)) << Err.toStdString();
    // The first server serves on, alone.
    httplib::Client Client("127.0.0.1", Port);
    Client.set_read_timeout(10, 0);
    const auto Listed = Client.Get("/gridlark/querygames.pl?difficulty=3");
    ASSERT_TRUE(Listed);
    EXPECT_EQ(Listed->status, 200);
    First.terminate();
    EXPECT_TRUE(First.waitForFinished(10000));
}

TEST(ServerProgram, RefusesABadCommandLine) {
    // The rows are an unparsable listen address, a SQLite file under a missing folder, and a
    // PostgreSQL URL whose socket folder does not exist.
    const QStringList Rows[] = {
        {QStringLiteral("--listen"), QStringLiteral("nowhere")},
        {QStringLiteral("--db"), QStringLiteral("/nonexistent-folder/x/games.sqlite")},
        {QStringLiteral("--db"), QStringLiteral("postgresql://nobody@/nodb?host=/nonexistent-folder")},
    };
    for (const QStringList& Row : Rows) {
        QProcess Server;
        Server.start(Program, Row);
        ASSERT_TRUE(Server.waitForFinished(20000)) << Row.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(Server.exitCode(), 1);
        const QString Err = QString::fromUtf8(Server.readAllStandardError());
        // Every refusal must carry the program's "gridlark-server: " prefix.
        EXPECT_TRUE(Err.contains(QStringLiteral("gridlark-server: "))) << Err.toStdString();
    }
}

TEST(ServerProgram, PrintsItsHelpAndVersionAloneWithoutAUserSession) {
    // As under su - or a service: no runtime folder of the user's own.
    QProcessEnvironment Environment = QProcessEnvironment::systemEnvironment();
    // Removing XDG_RUNTIME_DIR imitates a process with no user session.
    Environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    for (const QString& Option : {QStringLiteral("--help"), QStringLiteral("--version")}) {
        QProcess Server;
        Server.setProcessEnvironment(Environment);
        Server.start(Program, {Option});
        ASSERT_TRUE(Server.waitForFinished(20000)) << Option.toStdString();
        EXPECT_EQ(Server.exitCode(), 0) << Option.toStdString();
        // Standard error must be empty, so any warning printed about the missing runtime folder
        // fails here.
        EXPECT_EQ(Server.readAllStandardError(), QByteArray()) << Option.toStdString();
        // Both options must name the program on stdout.
        EXPECT_TRUE(Server.readAllStandardOutput().contains("gridlark-server")) << Option.toStdString();
    }
}

}  // namespace
}  // namespace gridlark::test
