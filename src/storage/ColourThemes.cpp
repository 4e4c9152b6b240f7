/*
 * Holds the built-in colour themes and maps their eight colours onto the preferences' colour
 * fields through two parallel tables of member pointers, used both to apply a theme and to find
 * which theme the current colours match. Contrast uses sRGB relative luminance and the usual
 * contrast ratio, which decides the cursor frame's colour.
 */
#include "ColourThemes.h"

#include <QtGlobal>

#include <algorithm>
#include <array>
#include <cmath>

namespace gridlark {

namespace {

/// The eight colour fields, in the order of TColourTheme's.
constexpr std::array<TColor TGamePrefs::*, 8> PrefsColours = {
    &TGamePrefs::GridBorder,     &TGamePrefs::GridBackground, &TGamePrefs::MainGridLines,
    &TGamePrefs::InnerGridLines, &TGamePrefs::FixedNumbers,   &TGamePrefs::UserNumbers,
    &TGamePrefs::IncorrectNumbers, &TGamePrefs::HintNumbers,
};
// Must list the fields in the same order as PrefsColours, since the two tables are paired by
// index.
constexpr std::array<TColor TColourTheme::*, 8> ThemeColours = {
    &TColourTheme::GridBorder,     &TColourTheme::GridBackground, &TColourTheme::MainGridLines,
    &TColourTheme::InnerGridLines, &TColourTheme::FixedNumbers,   &TColourTheme::UserNumbers,
    &TColourTheme::IncorrectNumbers, &TColourTheme::HintNumbers,
};

// Colours are 0x00BBGGRR.
constexpr TColourTheme Themes[] = {
    {QT_TRANSLATE_NOOP("ColourThemes", "標準"), ButtonFaceColor, 0x00FFFF80, 0x00000000, 0x00C0C0C0, 0x00000000, 0x00808080, 0x000000FF, 0x00008000},
    {QT_TRANSLATE_NOOP("ColourThemes", "ダーク"), 0x00202020, 0x0028221E, 0x00C8C8C8, 0x005C5550, 0x00F0F0F0, 0x00F8B48A, 0x006B6BFF, 0x0092D97C},
    {QT_TRANSLATE_NOOP("ColourThemes", "ハイコントラスト"), 0x00000000, 0x00FFFFFF, 0x00000000, 0x00606060, 0x00000000, 0x00A00000, 0x000000A0,
     0x00006000},
};

// Converts an 8-bit sRGB channel to linear light: 0 gives 0 and 255 gives 1.
double Linear(int Channel) {
    const double C = Channel / 255.0;
    return C <= 0.04045 ? C / 12.92 : std::pow((C + 0.055) / 1.055, 2.4);
}

// Red is the low byte of the 0x00BBGGRR layout and blue the third; white gives 1, black 0.
double Luminance(TColor Colour) {
    return 0.2126 * Linear(Colour & 0xFF) + 0.7152 * Linear((Colour >> 8) & 0xFF) +
           0.0722 * Linear((Colour >> 16) & 0xFF);
}

}  // namespace

std::span<const TColourTheme> ColourThemes() { return Themes; }

void ApplyColourTheme(const TColourTheme& Theme, TGamePrefs& Prefs) {
    for (std::size_t I = 0; I < PrefsColours.size(); ++I) Prefs.*PrefsColours[I] = Theme.*ThemeColours[I];
}

int MatchingColourTheme(const TGamePrefs& Prefs) {
    for (std::size_t T = 0; T < std::size(Themes); ++T) {
        bool Same = true;
        for (std::size_t I = 0; I < PrefsColours.size(); ++I) Same = Same && Prefs.*PrefsColours[I] == Themes[T].*ThemeColours[I];
        if (Same) return static_cast<int>(T);
    }
    return -1;
}

double ContrastRatio(TColor First, TColor Second) {
    const double A = Luminance(First), B = Luminance(Second);
    // The argument order does not matter; black against white gives (1 + 0.05) / (0 + 0.05) = 21.
    return (std::max(A, B) + 0.05) / (std::min(A, B) + 0.05);
}

TColor CursorFrameColour(TColor Background) {
    constexpr TColor Black = 0x00000000, White = 0x00FFFFFF;
    constexpr double NonTextContrast = 3.0;  // what a control's outline needs against what is next to it
    // A colour with a nonzero top byte is not measured and always gets black; otherwise white is
    // used when black reaches less than 3:1 against the background.
    const bool Explicit = (static_cast<std::uint32_t>(Background) >> 24) == 0;
    return Explicit && ContrastRatio(Black, Background) < NonTextContrast ? White : Black;
}

}  // namespace gridlark
