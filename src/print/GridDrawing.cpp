/*
 * Draws a 9-by-9 grid's lines and digits with a QPainter in the device's own units.
 * DrawPrintedGrid draws ten lines each way through DrawLines, then each non-empty cell's digit
 * centred in its cell. DrawGridInRect picks a cell size and pixel font to fit a rectangle and
 * wraps DrawPrintedGrid in save and restore. GridPens turns point widths into device units from
 * the device's vertical DPI.
 */
#include "GridDrawing.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <QRect>

#include <algorithm>

namespace gridlark {

namespace {

void DrawLines(QPainter& Painter, const TGridPlace& Place) {
    const TGridPens Pens = GridPens(Painter.device()->logicalDpiY());
    const QPen BoxPen(PrintColors::Box, Pens.Box);
    const QPen ThinPen(PrintColors::Thin, Pens.Thin);
    const int X0 = Place.X0;
    const int Y0 = Place.Y0;
    const int S = Place.S;
    for (int I = 0; I <= 9; ++I) {
        Painter.setPen(I % 3 == 0 ? BoxPen : ThinPen);
        Painter.drawLine(X0, Y0 + I * S, X0 + 9 * S, Y0 + I * S);
        Painter.drawLine(X0 + I * S, Y0, X0 + I * S, Y0 + 9 * S);
    }
}

}  // namespace

TGridPens GridPens(int Dpi) {
    // 1.5 and 0.5 points in device units, rounded up.
    return {std::max(2, (3 * Dpi + 143) / 144), std::max(1, (Dpi + 143) / 144)};
}

void DrawPrintedGrid(QPainter& Painter, const TGrid& Digits, const TGrid* Givens, const TGridPlace& Place) {
    DrawLines(Painter, Place);
    const QFontMetrics Metrics = Painter.fontMetrics();  // measured on the painter's device
    const int S = Place.S;
    for (int Row = 0; Row < 9; ++Row)
        for (int Col = 0; Col < 9; ++Col) {
            if (Digits.IsEmpty(Col, Row)) continue;
            // Stored values are one less than the printed digit.
            const QString Text = QString::number(Digits(Col, Row) + 1);
            const int X = Place.X0 + Col * S + S / 2 - Metrics.horizontalAdvance(Text) / 2;
            const int Y = Place.Y0 + Row * S + S / 2 - Metrics.height() / 2;
            // Without Givens every digit counts as a given and prints black.
            const bool Given = !Givens || !Givens->IsEmpty(Col, Row);
            Painter.setPen(Given ? PrintColors::Given : PrintColors::Entered);
            Painter.drawText(X, Y + Metrics.ascent(), Text);  // (X, Y) is the text box's top-left
        }
}

void DrawGridInRect(QPainter& Painter, const TGrid& Givens, const QRect& Rect) {
    const int S = std::min(Rect.width(), Rect.height()) / 9;
    // A rectangle under 9 units on its shorter side gives S = 0, so nothing is drawn.
    if (S < 1) return;
    Painter.save();
    QFont Font = Painter.font();
    Font.setPixelSize(std::max(1, S * 3 / 5));
    Painter.setFont(Font);
    // Centres the 9S block: a 100 by 120 rectangle gives S = 11, a 99-unit block offset by 0
    // across and 10 down.
    const TGridPlace Place{Rect.left() + (Rect.width() - 9 * S) / 2, Rect.top() + (Rect.height() - 9 * S) / 2, S};
    DrawPrintedGrid(Painter, Givens, nullptr, Place);
    Painter.restore();
}

}  // namespace gridlark
