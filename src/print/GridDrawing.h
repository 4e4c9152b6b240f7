// The printed grid: ten black and silver lines each way and the digits of a grid, centred in
// their cells, drawn onto any QPainter in its own units. Both print-outs draw their grids with
// it, and the server's daily picture too.
#pragma once

#include <QColor>

#include "PageLayout.h"
#include "engine/Grid.h"

class QPainter;
class QRect;

namespace gridlark {

/// The pens and digit colours of a printed grid.
namespace PrintColors {
inline const QColor Box = Qt::black;                  ///< every third line
inline const QColor Thin = QColor(0xC0, 0xC0, 0xC0);  ///< the other lines (silver)
inline const QColor Given = Qt::black;
inline const QColor Entered = QColor(0x80, 0x80, 0x80);  ///< a digit that is not a given (gray)
}  // namespace PrintColors

/// The pen widths of a printed grid on a device of Dpi units per inch: at least 2 and 1 units,
/// and at least 1.5 and 0.5 points, so that the boxes stand out on a printer's page as they do
/// on a screen.
struct TGridPens {
    int Box = 2;
    int Thin = 1;
};
TGridPens GridPens(int Dpi);

/// Draws the grid at Place: for i = 0..9 the horizontal, then the vertical line i (black and
/// GridPens().Box wide when i mod 3 = 0, silver and GridPens().Thin wide otherwise, at the
/// painter's device resolution), then, rows outer and columns inner, each digit of
/// Digits in the painter's current font, its text box centred in the cell with halves truncated.
/// Givens: null prints every digit black; otherwise a digit is black where Givens holds a digit
/// and gray where it does not. Pencil marks are never drawn. Leaves the painter's pen changed.
void DrawPrintedGrid(QPainter& Painter, const TGrid& Digits, const TGrid* Givens, const TGridPlace& Place);

/// The givens of a puzzle as a printed grid inside Rect: the largest whole cell size that fits
/// (min(width, height) div 9), the grid centred in Rect, the digits in the painter's font family
/// at about 60 % of a cell, all black. The painter's state is left as it was. Nothing is drawn
/// when Rect is smaller than 9 by 9 units.
void DrawGridInRect(QPainter& Painter, const TGrid& Givens, const QRect& Rect);

}  // namespace gridlark
