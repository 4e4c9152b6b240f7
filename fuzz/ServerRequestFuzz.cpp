// Fuzz target: the publishing server's request handling, from the request line to the store.
//
// The input is a request: the method, a line feed, the target, a line feed, the Content-Type,
// a line feed, and the body (missing parts are empty). It goes through the HTTP edge as the
// socket layer hands it over, to a service over a SQLite store in a temporary folder. The edge
// never throws; it answers 200, or 400, 404 or 405 with a one-line reason (500 would mean the
// store or the engine failed on a request, which no input may cause here); a publish that is
// accepted answers "rank\r\ntotal\r\n".
#include <QGuiApplication>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <memory>

#include "FuzzCheck.h"
#include "server/DailyPuzzle.h"
#include "server/HttpEdge.h"
#include "server/PublishService.h"
#include "server/SqliteGameStore.h"

using namespace gridlark;
using fuzz::Require;

namespace {

/// The server under test, made once per run of the fuzzer.
struct TServer {
    QTemporaryDir Folder;
    TSqliteGameStore Store{Folder.filePath(QStringLiteral("published.sqlite"))};
    TPublishService Service{Store};
    TDailyPuzzle Daily{[] { return QDate(2026, 6, 7); }};
    THttpEdge Edge{Service, Daily, QStringLiteral("/gridlark/")};
};

TServer* Server = nullptr;

/// The next part of Input up to a line feed (or the end), moving From past it.
QByteArray NextLine(const QByteArray& Input, qsizetype& From) {
    const qsizetype End = Input.indexOf('\n', From);
    const QByteArray Line = Input.mid(From, End < 0 ? -1 : End - From);
    From = End < 0 ? Input.size() : End + 1;
    return Line;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* Argc, char*** Argv) {
    // The daily picture draws text, which needs a (headless) application.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication App(*Argc, *Argv);
    static TServer Made;
    Server = &Made;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    const QByteArray Input(reinterpret_cast<const char*>(Data), static_cast<qsizetype>(Size));
    qsizetype From = 0;
    TServerRequest Request;
    Request.Method = NextLine(Input, From);
    Request.Target = NextLine(Input, From);
    Request.ContentType = NextLine(Input, From);
    Request.Body = Input.mid(From);

    const TServerResponse Response = Server->Edge.Handle(Request);
    Require(Response.Status == 200 || Response.Status == 400 || Response.Status == 404 || Response.Status == 405,
            "the edge answered a status other than 200, 400, 404 or 405");
    Require(!Response.ContentType.isEmpty(), "an answer without a content type");
    if (Response.Status != 200) {
        Require(Response.Body.endsWith('\n') && Response.Body.count('\n') == 1, "a failure's reason is not one line");
        return 0;
    }
    if (Request.Method == "POST") {
        static const QRegularExpression Rank(QStringLiteral("^[0-9]+\r\n[0-9]+\r\n$"));
        Require(Rank.match(QString::fromLatin1(Response.Body)).hasMatch(), "an accepted publish did not answer rank and total");
    }
    return 0;
}
