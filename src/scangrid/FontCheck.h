// Checking a reading by what holds for every printed puzzle: all its digits are set in one font.
// A font the classifier never saw may have its 1 read as 4, in every cell or in one; when the
// puzzle shows no 4, the misread puzzle still has one solution and no check of the puzzle can
// see it. So a reading is kept only when every other reading that the glyphs nearly allow
// leaves the puzzle broken.
#pragma once

#include <opencv2/core.hpp>

#include <array>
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

/// The glyphs of one digit in one picture are one shape, drawn alike but for noise: a glyph is
/// one shape with a group of glyphs when the median of its squared distances to them (features)
/// is this many times smaller than its distance to the nearest glyph of another digit.
inline constexpr float ClusterMargin = 4.0f;

/// The glyphs of a reading grouped by the digit each is read as, and how their shapes lie: all
/// digits of one picture come from one font, so a digit is one shape and two digits two shapes.
class TGlyphGroups {
public:
    /// Groups Glyphs by their digit in Text; glyphs without features take no part.
    TGlyphGroups(const std::string& Text, const std::vector<TGlyphCell>& Glyphs);

    /// True when the glyph of Cell (one of the glyphs) is one shape with at least two other
    /// glyphs read as its digit (ClusterMargin), apart from the glyphs of every other digit.
    bool OneShape(int Cell) const;

    /// True when at least two glyphs each are read as A and as B, and every one of them is one
    /// shape with its own digit's glyphs: reading all of A as B would give one digit two shapes.
    bool TwoShapes(int A, int B) const;

    /// The digit, read twice or more, whose glyphs the glyph Features (a glyph the classifier was
    /// not sure of, not one of the glyphs) is one shape with; 0 when there is none.
    int Joined(const cv::Mat& Features) const;

private:
    /// True when a glyph whose squared distances to the glyphs are Distances is one shape with
    /// those of Digit, leaving out the glyph Self (-1: none).
    bool OneShapeAt(const float* Distances, int Digit, int Self) const;

    cv::Mat Features;             ///< the glyphs' features, one row each
    std::vector<int> Digits;      ///< the digit of each row
    std::vector<int> Cells;       ///< the cell of each row
    std::array<int, 10> Count{};  ///< per digit, its glyphs
    cv::Mat Distances;            ///< squared distances between the rows
};

/// Reads together glyphs the classifier was not sure of, one by one, when they are one shape:
/// Doubts (glyphs whose cells are "?" in Text) that lie ClusterMargin times nearer each other
/// (the median of their squared distances) than to any glyph of Read (the digit cells of Text)
/// are one digit, the one their summed distances (TDigitGuess::DigitDistance) favour DigitMargin
/// times over any other, when no glyph is read as it yet. The digit per glyph of Doubts; 0 for
/// a glyph not read so.
std::vector<int> ReadDoubtsTogether(const std::string& Text, const std::vector<TGlyphCell>& Read,
                                    const std::vector<TGlyphCell>& Doubts);

/// Checks the digits of Text (81 cells as ReadCells gives them) against Glyphs, its digit cells.
/// Nothing is checked while Text holds an unreadable cell ("?"). Throws EGridLarkError naming
/// the cells in doubt when another reading within the margins above leaves the puzzle one
/// solution without a clash: a digit's glyphs all read as another digit (unless that digit is
/// read too and the two are two shapes), two digits read each as the other, or one cell read as
/// another digit (unless the cell's glyph is one shape with the other glyphs of its digit).
void CheckOneFont(const std::string& Text, const std::vector<TGlyphCell>& Glyphs);

}  // namespace gridlark::scangrid
