// The preferences record: its defaults and Assign.
#include <gtest/gtest.h>

#include "GamePrefsUnit.h"
#include "SamplePrefs.h"

namespace gridlark {
namespace {

TEST(GamePrefs, StartsWithTheDefaults) {
    const TGamePrefs Prefs;
    const std::pair<const char*, std::pair<TColor, TColor>> Colors[] = {
        {"GridBorder", {Prefs.GridBorder, -16777201}},  // the system's button face, 0xFF00000F
        {"GridBackground", {Prefs.GridBackground, 0x00FFFF80}},
        {"MainGridLines", {Prefs.MainGridLines, 0}},
        {"InnerGridLines", {Prefs.InnerGridLines, 0x00C0C0C0}},
        {"FixedNumbers", {Prefs.FixedNumbers, 0}},
        {"UserNumbers", {Prefs.UserNumbers, 0x00808080}},
        {"IncorrectNumbers", {Prefs.IncorrectNumbers, 0x000000FF}},
        {"HintNumbers", {Prefs.HintNumbers, 0x00008000}},
    };
    for (const auto& [Name, Values] : Colors) EXPECT_EQ(Values.first, Values.second) << Name;
    EXPECT_FALSE(Prefs.AutoStart);
    EXPECT_EQ(Prefs.GuiSystem, 0);
    // Both point at gridlark-server started on the player's own machine with its defaults.
    EXPECT_EQ(Prefs.DailySudokuUrl, QStringLiteral("localhost:8642/gridlark/daily.png"));
    EXPECT_EQ(Prefs.PublishUrl, QStringLiteral("localhost:8642/gridlark/"));
    EXPECT_FALSE(Prefs.ProxyEnabled);
    EXPECT_TRUE(Prefs.ProxyAddress.isEmpty() && Prefs.ProxyUserName.isEmpty() && Prefs.ProxyPassword.isEmpty());
    EXPECT_EQ(Prefs.ProxyPort, 8080);
}

TEST(GamePrefs, AssignCopiesEveryFieldAndTheCopyStandsAlone) {
    TGamePrefs Source = test::EveryFieldChanged();
    TGamePrefs Copy;
    ASSERT_NE(Copy, Source);
    Copy.Assign(Source);
    EXPECT_EQ(Copy, Source);
    Source.ProxyPassword = QStringLiteral("changed");
    EXPECT_EQ(Copy.ProxyPassword, QStringLiteral("Pa55-w0rd!"));
}

}  // namespace
}  // namespace gridlark
