// The preferences record: its defaults and Assign.
#include <gtest/gtest.h>

#include "SamplePrefs.h"
#include "storage/ColourThemes.h"
#include "storage/GamePrefsUnit.h"

namespace gridlark {
namespace {

TEST(GamePrefs, StartsWithTheDefaults) {
    const TGamePrefs Prefs;
    // Pairs of actual and expected value, named so that a failure shows which colour differs.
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
    // The source differs from a default record, so equality after Assign shows real copying and
    // not two defaults.
    ASSERT_NE(Copy, Source);
    Copy.Assign(Source);
    EXPECT_EQ(Copy, Source);
    // Changing the source afterwards leaves the copy's value as it was; the copy does not follow
    // the source.
    Source.ProxyPassword = QStringLiteral("changed");
    EXPECT_EQ(Copy.ProxyPassword, QStringLiteral("Pa55-w0rd!"));
}

// MatchingColourTheme gives the index of the set whose eight colours a record holds, or -1 when
// none matches.
TEST(ColourThemes, TheFirstIsTheDefaultsAndEachFillsTheEightColoursOnly) {
    const auto Themes = ColourThemes();
    ASSERT_EQ(Themes.size(), 3u);
    EXPECT_EQ(MatchingColourTheme(TGamePrefs{}), 0) << "the default colours are the first set";
    for (std::size_t T = 0; T < Themes.size(); ++T) {
        SCOPED_TRACE(Themes[T].Name);
        // Starting from a record with every field changed shows that applying a set touches only
        // its colours.
        TGamePrefs Prefs = test::EveryFieldChanged();
        const TGamePrefs Before = Prefs;
        ApplyColourTheme(Themes[T], Prefs);
        EXPECT_EQ(MatchingColourTheme(Prefs), static_cast<int>(T));
        EXPECT_EQ(Prefs.HintNumbers, Themes[T].HintNumbers);
        EXPECT_EQ(Prefs.GridBorder, Themes[T].GridBorder);
        EXPECT_EQ(Prefs.SameDigitColor, Before.SameDigitColor) << "nothing but the eight colours";
        EXPECT_EQ(Prefs.ProxyAddress, Before.ProxyAddress);
        // Flipping the lowest bit of one colour is enough to match no set.
        Prefs.UserNumbers ^= 1;  // one colour of the player's own
        EXPECT_EQ(MatchingColourTheme(Prefs), -1);
    }
}

TEST(ColourThemes, DigitsStandOutFromTheBackgroundOfTheDarkAndHighContrastSets) {
    EXPECT_NEAR(ContrastRatio(0x00FFFFFF, 0x00000000), 21.0, 1e-9);
    EXPECT_NEAR(ContrastRatio(0x00767676, 0x00FFFFFF), 4.54, 0.01);  // the usual grey at the 4.5 line
    const struct {
        int Theme;
        double Least;  // WCAG: 7:1 for the enhanced level, 4.5:1 for the minimum
    } Cases[] = {{1, 4.5}, {2, 7.0}};
    for (const auto& Case : Cases) {
        const TColourTheme& Theme = ColourThemes()[static_cast<std::size_t>(Case.Theme)];
        SCOPED_TRACE(Theme.Name);
        for (const TColor Digit : {Theme.FixedNumbers, Theme.UserNumbers, Theme.IncorrectNumbers, Theme.HintNumbers})
            EXPECT_GE(ContrastRatio(Digit, Theme.GridBackground), Case.Least) << std::hex << Digit;
        EXPECT_GE(ContrastRatio(Theme.MainGridLines, Theme.GridBackground), Case.Least);
    }
}

TEST(ColourThemes, TheCursorFrameStandsOutFromTheBoardOfEverySet) {
    for (const TColourTheme& Theme : ColourThemes()) {
        SCOPED_TRACE(Theme.Name);
        // Each set's frame must reach 3:1 against its board.
        EXPECT_GE(ContrastRatio(CursorFrameColour(Theme.GridBackground), Theme.GridBackground), 3.0);
    }
    // Black, as the game has it, wherever black stands out; a system colour keeps black.
    EXPECT_EQ(CursorFrameColour(TGamePrefs{}.GridBackground), 0x00000000);
    EXPECT_EQ(CursorFrameColour(ButtonFaceColor), 0x00000000);
    // The switch from black to white falls between these two greys, one on each side of 3:1.
    EXPECT_EQ(CursorFrameColour(0x005A5A5A), 0x00000000);  // 3.04:1 against black
    EXPECT_EQ(CursorFrameColour(0x00595959), 0x00FFFFFF);  // 2.998:1
}

}  // namespace
}  // namespace gridlark
