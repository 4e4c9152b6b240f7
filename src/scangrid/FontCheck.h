// Checking a reading by what holds for every printed puzzle: all its digits are set in one font.
// A font the classifier never saw may have its 1 read as 4, in every cell or in one; when the
// puzzle shows no 4, the misread puzzle still has one solution and no check of the puzzle can
// see it. So a reading is kept only when every other reading that the glyphs nearly allow
// leaves the puzzle broken.
#pragma once

#include <opencv2/core.hpp>

#include <string>
#include <vector>

#include "DigitClassifier.h"

namespace gridlark::scangrid {

/// A digit cell of a reading: its index (row * 9 + column), its features (GlyphFeatures) and
/// the classifier's verdict on them.
struct TGlyphCell {
    int Cell = 0;
    cv::Mat Features;
    TDigitGuess Guess;
};

/// The glyphs read as one digit are judged together: their cost for a digit is the sum of their
/// squared distances to its nearest training glyph (TDigitGuess::DigitDistance). All of them
/// may be another digit, as one font draws every 1 alike, unless that digit costs this many
/// times as much or leaves the puzzle broken.
inline constexpr float DigitMargin = 2.0f;
/// Two digits read each as the other (every 1 as 7 and every 7 as 1) always leave a puzzle of
/// one solution: unless that reading costs this many times as much, the picture is refused.
inline constexpr float SwapMargin = 1.5f;
/// One cell may hold another digit unless that digit costs this many times as much or leaves the
/// puzzle broken.
inline constexpr float CellMargin = 2.0f;

/// Checks the digits of Text (81 cells as ReadCells gives them) against Glyphs, its digit cells.
/// Nothing is checked while Text holds an unreadable cell ("?"). Throws EGridLarkError naming
/// the cells in doubt when another reading within the margins above leaves the puzzle one
/// solution without a clash: a digit's glyphs all read as another digit, two digits read each as
/// the other, or one cell read as another digit.
void CheckOneFont(const std::string& Text, const std::vector<TGlyphCell>& Glyphs);

}  // namespace gridlark::scangrid
