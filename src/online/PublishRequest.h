// Publishing a solved grid: the form sent to the publishing script and the parsing of its
// two-line answer, each usable without a window (tests, fuzzing).
#pragma once

#include <QByteArray>
#include <QString>

namespace gridlark {

class THttpClient;

/// What is published.
struct TPublication {
    QString StartGrid;   ///< the givens as a grid string, "_" for an empty cell
    QString SolvedGrid;  ///< the player's finished board as a grid string
    int PlayerTime = 0;  ///< whole seconds
    int Level = 0;       ///< the level ticked in the Level menu, 0..4
    QString PlayerName;  ///< who played it; the server's record holder when the time is the best
};

/// The server's verdict.
struct TPublishAnswer {
    int Rank = 0;   ///< 1 = best
    int Total = 0;  ///< plays recorded for the grid
    bool FirstPlayer = false;  ///< the first two lines were exactly "1" and "1"
    bool operator==(const TPublishAnswer&) const = default;
};

/// The application/x-www-form-urlencoded body: "startgrid=", "solvedgrid=", "playertime=",
/// "difficulty=" and "playername=" pairs in this order, joined by "&", every value
/// percent-encoded as UTF-8.
QByteArray PublishFormBody(const TPublication& Publication);

/// Reads the answer: line 1 the rank, line 2 the total, both decimal integers; further lines
/// are ignored. Lines end at "\r\n", "\n" or "\r". Throws EGridLarkError when there are fewer
/// than two lines or one of them is not an integer.
TPublishAnswer ParsePublishAnswer(const QByteArray& Answer);

/// The information message of an answer: the first-player text for FirstPlayer, else the
/// ranking text with the rank and the total.
QString PublishAnswerMessage(const TPublishAnswer& Answer);

/// Publishes through Client (and its proxy) to the scripts at PublishUrl. Throws
/// EGridLarkError with the reason when the request fails or the answer cannot be read.
TPublishAnswer PublishGame(THttpClient& Client, const QString& PublishUrl, const TPublication& Publication);

}  // namespace gridlark
