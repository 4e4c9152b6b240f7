#include "GamePrefsUnit.h"

namespace gridlark {

void TGamePrefs::Assign(const TGamePrefs& Source) { *this = Source; }

QString TGamePrefs::DefaultDailySudokuUrl() { return QStringLiteral("daily.gridlark.example/sudoku/img/today.png"); }

QString TGamePrefs::DefaultPublishUrl() { return QStringLiteral("publish.gridlark.example/cgi-bin/"); }

}  // namespace gridlark
