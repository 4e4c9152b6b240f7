/*
 * Builds the addresses of the online scripts by appending a script name and query to the
 * publishing preference, then making an http URL of it with HttpUrl.
 */
#include "OnlineUrls.h"

namespace gridlark {

QUrl HttpUrl(const QString& HostAndPath) {
    QString Text = QStringLiteral("http://") + HostAndPath;
    Text.replace(QLatin1Char(' '), QStringLiteral("%20"));
    return QUrl(Text, QUrl::TolerantMode);
}

QString LevelQueryText(TDifficulty Level) {
    QString Name = QString::fromUtf8(DifficultyName(Level));
    // Only ASCII capitals are lowered; any other character keeps its case before encoding.
    for (QChar& C : Name)
        if (C >= QLatin1Char('A') && C <= QLatin1Char('Z')) C = C.toLower();
    return QString::fromLatin1(QUrl::toPercentEncoding(Name));
}

QUrl QueryGamesUrl(const QString& PublishUrl, TDifficulty Level) {
    return HttpUrl(PublishUrl + QStringLiteral("querygames.pl?count=10&difficulty=") + LevelQueryText(Level));
}

QUrl PublishGameUrl(const QString& PublishUrl) { return HttpUrl(PublishUrl + QStringLiteral("publishgame.pl")); }

}  // namespace gridlark
