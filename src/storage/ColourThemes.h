// Colour sets for the board: each fills the eight colour preferences at once, which the player
// can still change one by one afterwards. The first is the board's own default colours.
#pragma once

#include <span>

#include "GamePrefsUnit.h"

namespace gridlark {

struct TColourTheme {
    const char* Name;  ///< the caption in the preferences dialog (UTF-8), translated in the context "ColourThemes"
    TColor GridBorder;
    TColor GridBackground;
    TColor MainGridLines;
    TColor InnerGridLines;
    TColor FixedNumbers;
    TColor UserNumbers;
    TColor IncorrectNumbers;
    TColor HintNumbers;
};

/// The sets: 標準 (the defaults), ダーク, ハイコントラスト (every digit colour at least 7:1
/// against the background).
std::span<const TColourTheme> ColourThemes();

/// Theme's eight colours into Prefs; nothing else changes.
void ApplyColourTheme(const TColourTheme& Theme, TGamePrefs& Prefs);

/// The index of the set whose eight colours Prefs has, or -1 when colours of the player's own
/// are among them.
int MatchingColourTheme(const TGamePrefs& Prefs);

/// The contrast ratio of two explicit colours (1 to 21), by the relative luminance of sRGB.
double ContrastRatio(TColor First, TColor Second);

/// The colour of the keyboard's cursor frame over a board of Background: black, as the game
/// has it, unless black falls short of 3:1 against an explicit Background (a dark board); white
/// then.
TColor CursorFrameColour(TColor Background);

}  // namespace gridlark
