// The places of the printed grids on a page, in the printer's device units.
//
// W and H are the printable width and height the printer reports. Every division truncates
// toward zero. The game in progress is one grid centred on the page whose side is half the
// shorter page side; a batch page is a three-by-three raster of grids of side 9s with gaps of
// 2s, running from W div 2 - 16s to W div 2 + 15s across and from H div 2 - 16s to
// H div 2 + 15s down, filled row by row from the top-left. Where that would put the first row's
// labels into the page header (a landscape page), the raster shrinks and moves below it.
#pragma once

#include <algorithm>

namespace gridlark {

/// One grid on a page: its top-left corner (X0, Y0) and its cell size S.
struct TGridPlace {
    int X0 = 0;
    int Y0 = 0;
    int S = 0;
    bool operator==(const TGridPlace&) const = default;
};

/// Raster positions of a batch page: three columns by three rows.
inline constexpr int MaxGridsPerPage = 9;

/// The grid of the game in progress: S = min(W, H) div 18, X0 = W div 2 - Trunc(4.5 S),
/// Y0 = H div 2 - Trunc(4.5 S).
inline TGridPlace CurrentGamePlace(int W, int H) {
    const int S = std::min(W, H) / 18;
    const int Half = S * 9 / 2;  // Trunc(S * 4.5), exact in integers
    return {W / 2 - Half, H / 2 - Half, S};
}

/// The room given to one line of 8-point text (the header, a puzzle's label) at Dpi device units
/// per inch: 12 points, rounded up.
inline int TextLineHeight(int Dpi) { return (12 * Dpi + 71) / 72; }

/// A batch page's raster: its cell size S and the top of its first row of grids.
struct TBatchRaster {
    int S = 0;
    int Top = 0;
    bool operator==(const TBatchRaster&) const = default;
};

/// The raster of a batch page at Dpi: S = min(W, H) div 33 and Top = H div 2 - 16 S, so that the
/// block of grids is centred on the page, unless the header line at (S, S), half a cell and the
/// first row's labels do not fit above it (on a landscape page). Then the raster shrinks to the
/// largest S that fits the header, the labels and the block between a margin of S at the top and
/// at the bottom, and starts right below the labels: Top = S + S div 2 + two text lines.
inline TBatchRaster BatchRaster(int W, int H, int Dpi) {
    const int Line = TextLineHeight(Dpi);
    const int S = std::min(W, H) / 33;
    const auto BelowHeader = [Line](int Cell) { return Cell + Cell / 2 + 2 * Line; };
    if (H / 2 - 16 * S >= BelowHeader(S)) return {S, H / 2 - 16 * S};
    // S + S/2 + 2 Line + 31 S + S <= H, with S/2 counted as a half: S = (H - 2 Line) * 2 / 67.
    const int Fitting = std::max(1, std::min(S, (H - 2 * Line) * 2 / 67));
    return {Fitting, BelowHeader(Fitting)};
}

/// Raster position K (0..8) of a batch page of width W: column K mod 3, row K div 3,
/// X0 = W div 2 + (11 column - 16) S, Y0 = Top + 11 row S.
inline TGridPlace BatchPlace(int W, const TBatchRaster& Raster, int K) {
    const int Col = K % 3;
    const int Row = K / 3;
    return {W / 2 + (11 * Col - 16) * Raster.S, Raster.Top + 11 * Row * Raster.S, Raster.S};
}

}  // namespace gridlark
