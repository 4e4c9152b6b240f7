// The addresses of the online features, built from the host-and-path preferences.
#pragma once

#include <QString>
#include <QUrl>

#include "engine/Grid.h"

namespace gridlark {

/// "http://" followed by HostAndPath with every blank turned into "%20". Nothing else is escaped
/// by hand; characters a URL cannot carry (non-ASCII text, a lone "%") are percent-encoded as
/// UTF-8 by QUrl's tolerant parsing. A value that carries its own scheme gets a second one.
QUrl HttpUrl(const QString& HostAndPath);

/// The level text of a query: the display name of Level (楽勝 .. 超難しい) with A..Z in lower case
/// and percent-encoded as UTF-8, a blank as "%20".
QString LevelQueryText(TDifficulty Level);

/// The published-games query of Level (0..4): PublishUrl + "querygames.pl?count=10&difficulty="
/// + the level text.
QUrl QueryGamesUrl(const QString& PublishUrl, TDifficulty Level);

/// The publishing script: PublishUrl + "publishgame.pl".
QUrl PublishGameUrl(const QString& PublishUrl);

}  // namespace gridlark
