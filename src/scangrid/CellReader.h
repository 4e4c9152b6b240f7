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
/// The classifier sees a digit by its shape: the directions of its ink's edges, in a coarse
/// and a fine grid over the ink stretched to a square, and the log of its width over its height.
inline constexpr int GlyphShapeCount = 3 * 3 * 4 * 9 + 5 * 5 * 4 * 9 + 1;

/// What a cell holds.
struct TCellInk {
    enum TKind { Empty, Glyph, Unclear };
    TKind Kind = Empty;
    /// For Glyph: 1 x GlyphFeatureCount, CV_32F in 0..1 (1 = ink).
    cv::Mat Features;
    /// For Glyph: 1 x GlyphShapeCount, CV_32F (GlyphShape).
    cv::Mat Shape;
};

/// Reads a CellSide x CellSide grey cell (dark ink on a lighter background; the grid lines may
/// show along its edges). Ink is found by a local threshold; marks along the edges are taken
/// for grid lines. Empty: no ink beyond specks. Glyph: one digit-sized mark near the centre,
/// with its pieces. Unclear: ink that is neither, such as a mark too small for a digit, or a
/// second mark beside the digit.
TCellInk ReadCellInk(const cv::Mat& CellGrey);

/// The features of a digit from its inkness (CV_32F, 0 paper to 1 ink) cropped to its bounding box:
/// its picture, small and softened, to tell whether two glyphs of one picture are one shape.
cv::Mat GlyphFeatures(const cv::Mat& Inkness);

/// The shape of a digit from its inkness cropped to its bounding box, as the classifier compares
/// digits: histograms of gradient directions (HOG) of the ink stretched to a square, in 3 x 3
/// blocks of a 32 px square and 5 x 5 blocks of a 24 px one, at half weight, and the log of the
/// ink's width over its height. Stretched, a narrow and a wide font draw their digits alike, and
/// directions of edges change little with stroke weight, blur and grey levels.
cv::Mat GlyphShape(const cv::Mat& Inkness);

}  // namespace gridlark::scangrid
