/*
 * Makes the form body of a publication, posts it with THttpClient and reads the rank and total
 * from the reply; PublishGame chains these, and PublishAnswerMessage turns the result into the
 * player's text.
 */
#include "PublishRequest.h"

#include <QRegularExpression>
#include <QUrl>

#include "HttpClient.h"
#include "OnlineUrls.h"
#include "PublishedGame.h"
#include "engine/Grid.h"
#include "resources/MessageFormat.h"
#include "resources/Messages.h"
#include "storage/GamePrefsUnit.h"

namespace gridlark {

namespace {

QByteArray Pair(const char* Name, const QString& Value) {
    // Only the value is encoded; the names are fixed ASCII and go out as they are.
    return QByteArray(Name) + '=' + QUrl::toPercentEncoding(Value);
}

}  // namespace

QByteArray PublishFormBody(const TPublication& Publication) {
    return Pair("startgrid", Publication.StartGrid) + '&' + Pair("solvedgrid", Publication.SolvedGrid) + '&' +
           Pair("playertime", QString::number(Publication.PlayerTime)) + '&' +
           Pair("difficulty", QString::number(Publication.Level)) + '&' +
           Pair("playername", Publication.PlayerName);
}

TPublishAnswer ParsePublishAnswer(const QByteArray& Answer) {
    // "\r\n" is tried first, so a CRLF counts as one break, not as a break followed by an empty
    // line.
    static const QRegularExpression LineBreak(QStringLiteral("\r\n|\n|\r"));
    QStringList Lines = QString::fromUtf8(Answer).split(LineBreak);
    if (!Lines.isEmpty() && Lines.constLast().isEmpty()) Lines.removeLast();  // the last line's break
    // For example "3\n10\n" splits into "3", "10" and "", and dropping the trailing empty gives
    // two lines; an empty reply leaves none and throws with the count 0.
    if (Lines.size() < 2)
        throw EGridLarkError(FormatMsg(Msg::PublishAnswerShort, {QString::number(Lines.size())}).toStdString());
    TPublishAnswer Parsed;
    Parsed.Rank = TextToInt(Lines[0]);
    Parsed.Total = TextToInt(Lines[1]);
    // Compared as text, so "01" or "+1" gives Rank 1 without marking the first player.
    Parsed.FirstPlayer = Lines[0] == QLatin1String("1") && Lines[1] == QLatin1String("1");
    return Parsed;
}

QString PublishAnswerMessage(const TPublishAnswer& Answer) {
    if (Answer.FirstPlayer) return MsgText(Msg::PublishedFirstPlayer);
    return FormatMsg(Msg::PublishedRank, {QString::number(Answer.Rank), QString::number(Answer.Total)});
}

TPublishAnswer PublishGame(THttpClient& Client, const QString& PublishUrl, const TPublication& Publication) {
    return ParsePublishAnswer(Client.PostForm(PublishGameUrl(PublishUrl), PublishFormBody(Publication)));
}

}  // namespace gridlark
