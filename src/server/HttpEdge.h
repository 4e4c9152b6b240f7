// THttpEdge: the server's HTTP edge. It routes a request, checks the limits and the syntax of
// every field, hands the decisions to TPublishService and the daily picture to TDailyPuzzle, and
// turns every failure into a status with a one-line reason. It never throws.
//
// Routes under Prefix (default "/gridlark/"):
//   GET  querygames.pl?count=N&difficulty=NAME  the <gridlark> document of a level's games
//   POST publishgame.pl                          records a play, answers "rank\r\ntotal\r\n"
//   GET  daily.png                               today's puzzle as a picture
//   GET  (the prefix itself)                     a small page about today's puzzle
// HEAD is answered like GET. Anything else: 404 for an unknown path, 405 for a wrong method,
// 400 for a request that breaks a rule, 429 for a publish over the client's rate, 500 "Internal
// error" when the database, the daily puzzle or anything else fails (what failed goes to standard
// error, the server's log, never to the client; the daily routes name the puzzle there).
#pragma once

#include <QString>

#include "RateLimiter.h"
#include "ServerExchange.h"
#include "resources/PlayerName.h"

namespace gridlark {

class TPublishService;
class TDailyPuzzle;
struct TDailyGrid;

class THttpEdge {
public:
    static constexpr int MaxTargetBytes = 2048;
    static constexpr int MaxBodyBytes = 4096;
    static constexpr int MaxNameChars = MaxPlayerNameChars;
    static constexpr int MaxPlayerTime = 10'000'000;
    static constexpr int MaxCount = 50;
    static constexpr int DefaultCount = 10;

    /// Service and Daily must outlive the edge. Prefix starts and ends with "/".
    /// PublishesPerSecond: how many publishes one client address (TServerRequest::Peer) may send
    /// a second; 0 for no limit.
    THttpEdge(TPublishService& Service, TDailyPuzzle& Daily, const QString& Prefix, int PublishesPerSecond = 0);

    /// Answers Request. Safe to call from several threads at once; never throws.
    TServerResponse Handle(const TServerRequest& Request) const;

    /// The answer for a failure with Status and a one-line Reason (text/plain, UTF-8).
    static TServerResponse Failure(int Status, const QString& Reason);

private:
    TServerResponse Route(const TServerRequest& Request) const;
    TServerResponse QueryGames(const QByteArray& Query) const;
    TServerResponse PublishGame(const TServerRequest& Request) const;
    /// Answer on today's puzzle; when the puzzle cannot be made, 500 with that reason in the log.
    TServerResponse DailyAnswer(TServerResponse (*Answer)(const TDailyGrid&)) const;

    TPublishService& Service;
    TDailyPuzzle& Daily;
    QByteArray Prefix;
    mutable TRateLimiter Publishes;
};

}  // namespace gridlark
