/*
 * Builds the pieces the server tests share: engine puzzles from fixed seeds as QString grids,
 * publish form bodies, HTTP limits with a chosen deadline, a redirect of descriptor 2 into a
 * temporary file, and a whole server stack. TServerUnderTest builds store, service, daily puzzle,
 * edge and HTTP server in that order, each holding a reference to the one before. Handle skips the
 * socket and calls the edge directly. TStandardErrorCapture saves descriptor 2 when built and puts
 * it back on Text or on destruction, whichever comes first.
 */
#include "ServerFixtures.h"

#include <QFile>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

#include "engine/PuzzleMaker.h"

namespace gridlark::test {

TPuzzle MakePuzzle(TDifficulty Level, std::uint64_t Seed) {
    // The seed mixes in Level, so the same Seed at two different levels asks the maker for two
    // different seeds.
    const TPuzzleText Puzzle = MakeSeededPuzzle(Level, Seed * 10 + Level);
    return {QString::fromStdString(Puzzle.Start), QString::fromStdString(Puzzle.Solution)};
}

QByteArray PublishBody(const TPuzzle& Puzzle, int Time, const QByteArray& Name, int Hint) {
    // Only the name is percent-encoded. The grids and numbers go in as they are, and the
    // difficulty field carries Hint, not the puzzle's level.
    return "startgrid=" + Puzzle.Start.toLatin1() + "&solvedgrid=" + Puzzle.Solution.toLatin1() +
           "&playertime=" + QByteArray::number(Time) + "&difficulty=" + QByteArray::number(Hint) +
           "&playername=" + Name.toPercentEncoding();
}

THttpLimits TestLimits(int RequestSeconds) {
    THttpLimits Limits;
    Limits.RequestSeconds = RequestSeconds;
    return Limits;
}

TStandardErrorCapture::TStandardErrorCapture() {
    // Flushing before the dup sends text still buffered to the real stderr rather than into the
    // capture.
    std::fflush(stderr);
    Saved = ::dup(2);
    // The file is truncated on each capture and readable by its owner only. After dup2, closing
    // Capture leaves descriptor 2 as the file's one handle.
    const int Capture =
        ::open(File.filePath(QStringLiteral("stderr")).toLocal8Bit().constData(), O_CREAT | O_WRONLY | O_TRUNC, 0600);
    ::dup2(Capture, 2);
    ::close(Capture);
}

QByteArray TStandardErrorCapture::Text() {
    Restore();
    QFile Captured(File.filePath(QStringLiteral("stderr")));
    return Captured.open(QIODevice::ReadOnly) ? Captured.readAll() : QByteArray();
}

void TStandardErrorCapture::Restore() {
    // Saved of -1 marks a capture already ended, so the destructor after Text does nothing.
    if (Saved < 0) return;
    std::fflush(stderr);
    ::dup2(Saved, 2);
    ::close(Saved);
    Saved = -1;
}

TServerUnderTest::TServerUnderTest(QDate Today, const THttpLimits& Limits, int PublishesPerSecond) {
    Store = std::make_unique<TSqliteGameStore>(Folder.filePath(QStringLiteral("published.sqlite")));
    Service = std::make_unique<TPublishService>(*Store);
    Daily = std::make_unique<TDailyPuzzle>([Today] { return Today; });
    Edge = std::make_unique<THttpEdge>(*Service, *Daily, QStringLiteral("/gridlark/"), PublishesPerSecond);
    Server = std::make_unique<THttpServer>(*Edge, 16, Limits);
    // Port 0 lets the system pick a free port. Bind returns the one picked, which Client then
    // uses.
    Port = Server->Bind(QStringLiteral("127.0.0.1"), 0);
    Server->Start();
}

// Stopping first ends serving while the edge, service and store it calls are still alive; those
// members are destroyed only after this body.
TServerUnderTest::~TServerUnderTest() { Server->Stop(); }

std::unique_ptr<httplib::Client> TServerUnderTest::Client() const {
    auto C = std::make_unique<httplib::Client>("127.0.0.1", Port);
    C->set_connection_timeout(5, 0);
    C->set_read_timeout(10, 0);
    return C;
}

TServerResponse TServerUnderTest::Handle(const QByteArray& Method, const QByteArray& Target, const QByteArray& Body,
                                         const QByteArray& ContentType) const {
    return Edge->Handle({Method, Target, ContentType, Body, "127.0.0.1"});
}

}  // namespace gridlark::test
