// TBoardPainter: draws the board in the preferences' colours onto any QPainter. The main
// window's picture and the preferences' sample board use it with their own geometry; print-outs
// have their own look (print/GridDrawing.h).
#pragma once

#include <QColor>
#include <QFont>
#include <QString>

#include <bitset>

#include "engine/GameTypes.h"
#include "engine/GridState.h"
#include "storage/GamePrefsUnit.h"

class QPainter;

namespace gridlark {

/// Where the board lies: a picture of Width by Height device pixels whose cells measure
/// CellWidth by CellHeight (normally Width div 9, Height div 9); Dpi turns font points into
/// pixels (the screen's 96 for the window's picture). BoxLineShift: how many pixels above and
/// left of the cell edge a box line is centred (1 on the game board, 0 on the preferences sample).
struct TBoardGeometry {
    int Width = 450;
    int Height = 450;
    int CellWidth = 50;
    int CellHeight = 50;
    int Dpi = 96;
    int BoxLineShift = 1;

    /// The geometry of a Width by Height picture at Dpi.
    static TBoardGeometry ForPicture(int Width, int Height, int Dpi) {
        return {Width, Height, Width / 9, Height / 9, Dpi};
    }
};

/// The colour of a TColor; a system colour (high byte 0xFF) comes from the application palette.
QColor ColorToQColor(TColor Color);

/// The explicit TColor (0x00BBGGRR) of Color; the alpha channel is dropped.
TColor QColorToColor(const QColor& Color);

/// What the board may show besides the grid, each part off when left empty: every cell holding
/// Digit (0..8) and every pencil mark of it on DigitColor, and Cells (by index Row * 9 + Col:
/// a unit or a cell a hint points at) on CellsColor. Digits and marks keep their own colours.
struct TBoardEmphasis {
    int Digit = -1;
    QColor DigitColor;
    std::bitset<81> Cells;
    QColor CellsColor;
};

class TBoardPainter {
public:
    /// Font sizes of the board, in points.
    static constexpr int DigitPoints = 16;
    static constexpr int PencilMarkPoints = 8;

    /// Painter must stay active while this painter is used; its origin is the board's top-left.
    TBoardPainter(QPainter& Painter, const TBoardGeometry& Geometry, const TGamePrefs& Prefs)
        : Painter(Painter), Geometry(Geometry), Prefs(Prefs) {}

    /// Paints the whole board: background, the twenty lines, then per cell (rows outer, columns
    /// inner) its interior, its digit and its pencil marks. Check paints every digit that
    /// differs from Solution in IncorrectNumbers. While Designing every digit is a given.
    void PaintBoard(const TGridState& Grids, TGameState State, bool Check);

    /// The emphasis PaintBoard, ClearCell, DrawDigit and DrawPencilMark show from now on; none
    /// at first.
    void SetEmphasis(const TBoardEmphasis& NewEmphasis) { Emphasis = NewEmphasis; }

    /// The background fill and the lines: box lines (every third, width 3, centred BoxLineShift
    /// pixels above or left of the cell edge) and thin lines (width 1, one pixel short at both
    /// ends), drawn for i = 0..9, horizontal before vertical, so thin lines cross box lines.
    void PaintBackgroundAndLines();

    /// Clears the interior of a cell, two pixels inside its edges.
    void ClearCell(int Col, int Row);

    /// Digit (0..8, shown as Digit + 1) centred in the cell, opaque on the background.
    void DrawDigit(int Col, int Row, int Digit, const QColor& Color);
    /// Digit in IncorrectNumbers, as a check shows a wrong digit; with StrikeWrongDigits also
    /// struck through, so that colour is not its only sign.
    void DrawWrongDigit(int Col, int Row, int Digit);

    /// Text in Arial at Points, its box centred in the cell (halves rounded down) and first
    /// filled with the background.
    void DrawCentredText(int Col, int Row, const QString& Text, int Points, const QColor& Color);

    /// The pencil mark of digit N + 1 in its place of the cell's 3 by 3 layout, black, opaque.
    /// Throws EGridLarkError("Invalid n value") when N is outside 0..8.
    void DrawPencilMark(int Col, int Row, int N);

    /// The font of the board at Points, Arial, normal weight, sized in pixels at the geometry's Dpi.
    QFont BoardFont(int Points) const;

    /// Points as pixels at Dpi, rounded like the platform: (Points * Dpi + 36) div 72.
    static int PointsToPixels(int Points, int Dpi) { return (Points * Dpi + 36) / 72; }

private:
    /// A line from (X1, Y1) to (X2, Y2), end point excluded, Width pixels wide and centred on it.
    /// Only horizontal and vertical lines occur.
    void DrawLine(int X1, int Y1, int X2, int Y2, int Width, const QColor& Color);

    /// Text with its box's top-left at (X, Y); the box is first filled with Fill.
    void TextOut(int X, int Y, const QString& Text, const QFont& Font, const QColor& Color, const QColor& Fill);

    /// The background of a cell holding Digit (-1: none): GridBackground unless the emphasis
    /// covers the cell.
    QColor CellBackground(int Col, int Row, int Digit) const;
    /// The interior of a cell, two pixels inside its edges, filled with Fill.
    void FillCell(int Col, int Row, const QColor& Fill);
    /// DrawCentredText on a cell whose background is Fill.
    void DrawCentredTextOn(int Col, int Row, const QString& Text, int Points, const QColor& Color, const QColor& Fill);
    /// DrawPencilMark on a cell whose background is Fill.
    void DrawPencilMarkOn(int Col, int Row, int N, const QColor& Fill);

    /// The colour of the digit at (Col, Row) under the painting rules, a wrong one while checking
    /// aside (DrawWrongDigit).
    QColor DigitColor(const TGridState& Grids, TGameState State, int Col, int Row) const;

    QPainter& Painter;
    TBoardGeometry Geometry;
    const TGamePrefs& Prefs;
    TBoardEmphasis Emphasis;
};

}  // namespace gridlark
