/*
 * Copies a whole preferences record in one assignment and supplies the default daily-puzzle and
 * publishing addresses.
 */
#include "GamePrefsUnit.h"

namespace gridlark {

void TGamePrefs::Assign(const TGamePrefs& Source) { *this = Source; }

QString TGamePrefs::DefaultDailySudokuUrl() { return QStringLiteral("localhost:8642/gridlark/daily.png"); }

QString TGamePrefs::DefaultPublishUrl() { return QStringLiteral("localhost:8642/gridlark/"); }

}  // namespace gridlark
