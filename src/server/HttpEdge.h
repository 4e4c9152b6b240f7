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
// 400 for a request that breaks a rule, 500 when the database fails.
#pragma once

#include <QString>

#include "ServerExchange.h"

namespace gridlark {

class TPublishService;
class TDailyPuzzle;

class THttpEdge {
public:
    static constexpr int MaxTargetBytes = 2048;
    static constexpr int MaxBodyBytes = 4096;
    static constexpr int MaxNameChars = 64;
    static constexpr int MaxPlayerTime = 10'000'000;
    static constexpr int MaxCount = 50;
    static constexpr int DefaultCount = 10;

    /// Service and Daily must outlive the edge. Prefix starts and ends with "/".
    THttpEdge(TPublishService& Service, TDailyPuzzle& Daily, const QString& Prefix);

    /// Answers Request. Safe to call from several threads at once; never throws.
    TServerResponse Handle(const TServerRequest& Request) const;

    /// The answer for a failure with Status and a one-line Reason (text/plain, UTF-8).
    static TServerResponse Failure(int Status, const QString& Reason);

private:
    TServerResponse Route(const TServerRequest& Request) const;
    TServerResponse QueryGames(const QByteArray& Query) const;
    TServerResponse PublishGame(const TServerRequest& Request) const;
    TServerResponse DailyPicture() const;
    TServerResponse DailyPage() const;

    TPublishService& Service;
    TDailyPuzzle& Daily;
    QByteArray Prefix;
};

}  // namespace gridlark
