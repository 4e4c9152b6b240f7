// Shared pieces of the server tests: puzzles made by the engine with fixed seeds, and a whole
// server (SQLite store in a temporary folder, service, edge, HTTP on a loopback port).
#pragma once

#include <httplib.h>

#include <QTemporaryDir>
#include <memory>

#include "server/DailyPuzzle.h"
#include "server/HttpEdge.h"
#include "server/HttpServer.h"
#include "server/PublishService.h"
#include "server/SqliteGameStore.h"

namespace gridlark::test {

/// A puzzle and its solution, as grid strings.
struct TPuzzle {
    QString Start;     ///< "_" for an empty cell
    QString Solution;  ///< 81 digits
};

/// A puzzle the engine rates at Level, made from Seed; the same arguments give the same puzzle.
TPuzzle MakePuzzle(TDifficulty Level, std::uint64_t Seed = 1);

/// The form body of a publish.
QByteArray PublishBody(const TPuzzle& Puzzle, int Time, const QByteArray& Name, int Hint = 0);

/// The limits of a server under test: a request deadline of RequestSeconds, the rest as default.
THttpLimits TestLimits(int RequestSeconds = 2);

/// What the process writes to standard error (the server's log; where libpq writes the database
/// server's notices) while it lives.
class TStandardErrorCapture {
public:
    TStandardErrorCapture();
    ~TStandardErrorCapture() { Restore(); }
    /// Ends the capture; returns what was written.
    QByteArray Text();

private:
    void Restore();
    QTemporaryDir File;
    int Saved = -1;
};

/// A running server on 127.0.0.1 with its own SQLite file; the daily puzzle of Today.
class TServerUnderTest {
public:
    explicit TServerUnderTest(QDate Today = QDate(2026, 6, 3), const THttpLimits& Limits = TestLimits(),
                              int PublishesPerSecond = 0);
    ~TServerUnderTest();

    /// A client of this server, with short timeouts.
    std::unique_ptr<httplib::Client> Client() const;
    /// Runs Request through the edge directly, without a socket, as if from 127.0.0.1.
    TServerResponse Handle(const QByteArray& Method, const QByteArray& Target, const QByteArray& Body = {},
                           const QByteArray& ContentType = "application/x-www-form-urlencoded") const;

    QTemporaryDir Folder;
    std::unique_ptr<TSqliteGameStore> Store;
    std::unique_ptr<TPublishService> Service;
    std::unique_ptr<TDailyPuzzle> Daily;
    std::unique_ptr<THttpEdge> Edge;
    std::unique_ptr<THttpServer> Server;
    int Port = 0;
};

}  // namespace gridlark::test
