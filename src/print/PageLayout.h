// The places of the printed grids on a page, in the printer's device units.
//
// W and H are the printable width and height the printer reports. Every division truncates
// toward zero. The game in progress is one grid centred on the page whose side is half the
// shorter page side; a batch page is a three-by-three raster of grids of side 9s with gaps of
// 2s, running from W div 2 - 16s to W div 2 + 15s across and from H div 2 - 16s to
// H div 2 + 15s down, filled row by row from the top-left.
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

/// The cell size of a batch page: min(W, H) div 33.
inline int BatchCellSize(int W, int H) { return std::min(W, H) / 33; }

/// Raster position K (0..8) of a batch page with cell size S: column K mod 3, row K div 3,
/// X0 = W div 2 + (11 column - 16) S, Y0 = H div 2 + (11 row - 16) S.
inline TGridPlace BatchPlace(int W, int H, int S, int K) {
    const int Col = K % 3;
    const int Row = K / 3;
    return {W / 2 + (11 * Col - 16) * S, H / 2 + (11 * Row - 16) * S, S};
}

}  // namespace gridlark
