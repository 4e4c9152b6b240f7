// A preferences record in which every field differs from its default.
#pragma once

#include "storage/GamePrefsUnit.h"

namespace gridlark::test {

/// Every field changed, no two colours alike, a password to keep out of files.
inline TGamePrefs EveryFieldChanged() {
    TGamePrefs Prefs;
    Prefs.GridBorder = 0x00112233;
    Prefs.GridBackground = 0x00E0F0F0;
    Prefs.MainGridLines = 0x000000A0;
    Prefs.InnerGridLines = 0x0000A000;
    Prefs.FixedNumbers = 0x00A00000;
    Prefs.UserNumbers = 0x00A000A0;
    Prefs.IncorrectNumbers = 0x0000A0A0;
    Prefs.HintNumbers = 0x00ABCDEF;
    Prefs.AutoStart = true;
    Prefs.GuiSystem = 1;
    Prefs.DailySudokuUrl = QStringLiteral("example.org/today.png");
    Prefs.PublishUrl = QStringLiteral("example.org/cgi-bin/");
    Prefs.ProxyEnabled = true;
    Prefs.ProxyAddress = QStringLiteral("proxy.local");
    Prefs.ProxyPort = 3128;
    Prefs.ProxyUserName = QStringLiteral("user");
    Prefs.ProxyPassword = QStringLiteral("Pa55-w0rd!");
    Prefs.HighlightSameDigit = true;
    Prefs.SameDigitColor = 0x00102030;
    Prefs.ShowDigitsLeft = true;
    Prefs.AutoClearMarks = true;
    Prefs.StrikeWrongDigits = true;
    return Prefs;
}

}  // namespace gridlark::test
