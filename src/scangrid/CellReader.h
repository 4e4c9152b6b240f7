// One cell of the straightened grid: is it empty, does it hold one digit, or can it not be told?
// The same code prepares the digits the classifier is trained on, so that training and reading
// see the ink in the same way.
#pragma once

#include <opencv2/core.hpp>

namespace gridlark::scangrid {

/// The side of a cell in the straightened grid, in pixels.
inline constexpr int CellSide = 48;
/// A digit is described by its ink scaled into a GlyphSide square (aspect kept, centred).
inline constexpr int GlyphSide = 16;
inline constexpr int GlyphFeatureCount = GlyphSide * GlyphSide;

/// What a cell holds.
struct TCellInk {
    enum TKind { Empty, Glyph, Unclear };
    TKind Kind = Empty;
    /// For Glyph: 1 x GlyphFeatureCount, CV_32F in 0..1 (1 = ink).
    cv::Mat Features;
};

/// Reads a CellSide x CellSide grey cell (dark ink on a lighter background; the grid lines may
/// show along its edges). Ink is found by a local threshold; marks along the edges are taken
/// for grid lines. Empty: no ink beyond specks. Glyph: one digit-sized mark near the centre,
/// with its pieces. Unclear: ink that is neither, such as a mark too small for a digit, or a
/// second mark beside the digit.
TCellInk ReadCellInk(const cv::Mat& CellGrey);

/// The features of a digit from its inkness (CV_32F, 0 paper to 1 ink) cropped to its bounding box.
cv::Mat GlyphFeatures(const cv::Mat& Inkness);

}  // namespace gridlark::scangrid
