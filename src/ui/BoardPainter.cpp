/*
 * Paints the game board with a QPainter. It turns the preferences' colour values into QColors,
 * taking a palette entry for system colours, fills the background and draws the grid lines. It
 * then fills each cell's interior and draws its digit and pencil marks over it. Every text goes on
 * an opaque box filled with the cell's background, which CellBackground picks from the current
 * emphasis, so one cell can be redrawn in place without repainting the rest. The single-cell
 * methods touch only the area two pixels inside a cell's edges, leaving the lines that
 * PaintBackgroundAndLines drew untouched.
 */
#include "ui/BoardPainter.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <QPen>

#include <algorithm>

#include "resources/Messages.h"

namespace gridlark {

namespace {

/// The palette colour standing for a system colour index.
QColor SystemColor(int Index) {
    // The palette is read on every call, so a changed application palette shows at the next paint.
    const QPalette Palette = QGuiApplication::palette();
    switch (Index) {
        case 5: return Palette.color(QPalette::Base);             // window
        case 6: return Palette.color(QPalette::Dark);             // window frame
        case 8: return Palette.color(QPalette::Text);             // window text
        case 13: return Palette.color(QPalette::Highlight);
        case 14: return Palette.color(QPalette::HighlightedText);
        case 16: return Palette.color(QPalette::Mid);             // button shadow
        case 18: return Palette.color(QPalette::ButtonText);
        case 20: return Palette.color(QPalette::Light);           // button highlight
        default: return Palette.color(QPalette::Button);          // 15, button face, and the rest
    }
}

}  // namespace

QColor ColorToQColor(TColor Color) {
    const auto Value = static_cast<std::uint32_t>(Color);
    // A high byte of 0xFF marks a system colour whose index is the low byte; otherwise the bytes
    // are red (lowest), green and blue, e.g. 0x00FF8000 gives red 0x00, green 0x80 and blue 0xFF.
    if ((Value >> 24) == 0xFF) return SystemColor(static_cast<int>(Value & 0xFF));
    return QColor(static_cast<int>(Value & 0xFF), static_cast<int>((Value >> 8) & 0xFF),
                  static_cast<int>((Value >> 16) & 0xFF));
}

TColor QColorToColor(const QColor& Color) {
    const QColor Rgb = Color.toRgb();
    // Red goes into the low byte, then green and blue, the inverse of ColorToQColor for explicit
    // colours; the high byte stays 0, so the result is never read back as a system colour.
    return static_cast<TColor>(static_cast<std::uint32_t>(Rgb.red()) | static_cast<std::uint32_t>(Rgb.green()) << 8 |
                               static_cast<std::uint32_t>(Rgb.blue()) << 16);
}

QFont TBoardPainter::BoardFont(int Points) const {
    QFont Font(QStringLiteral("Arial"));
    // A pixel size rather than a point size, so the text measures the same on any device at the
    // given Dpi: 16 points at 96 dpi gives (1536 + 36) / 72 = 21 pixels.
    Font.setPixelSize(PointsToPixels(Points, Geometry.Dpi));
    Font.setWeight(QFont::Normal);
    Font.setStyle(QFont::StyleNormal);
    return Font;
}

void TBoardPainter::DrawLine(int X1, int Y1, int X2, int Y2, int Width, const QColor& Color) {
    // Width 3 puts one pixel before the line and one after it; Width 1 puts none before, so a thin
    // line covers exactly the given row or column.
    const int Before = Width / 2;  // pixels of the pen on the near side of the line
    // Equal Y values mean a horizontal line and anything else is drawn as vertical; the rectangle
    // spans |X2 - X1| pixels, so the end point is left out.
    if (Y1 == Y2)
        Painter.fillRect(QRect(std::min(X1, X2), Y1 - Before, std::abs(X2 - X1), Width), Color);
    else
        Painter.fillRect(QRect(X1 - Before, std::min(Y1, Y2), Width, std::abs(Y2 - Y1)), Color);
}

void TBoardPainter::PaintBackgroundAndLines() {
    const int W = Geometry.Width;
    const int H = Geometry.Height;
    Painter.fillRect(QRect(0, 0, W, H), ColorToQColor(Prefs.GridBackground));
    const QColor Main = ColorToQColor(Prefs.MainGridLines);
    const QColor Inner = ColorToQColor(Prefs.InnerGridLines);
    const int Shift = Geometry.BoxLineShift;
    // I = 0, 3, 6 and 9 give the four box lines in each direction, and the other six positions
    // give thin lines.
    for (int I = 0; I <= 9; ++I) {
        const int Y = I * Geometry.CellHeight;
        const int X = I * Geometry.CellWidth;
        if (I % 3 == 0) {
            // With Shift 1 and 50-pixel cells, the box line at I = 0 covers rows -2..0, so only
            // its last row shows, and the one at I = 9 covers rows 448..450, of which row 450 lies
            // outside a 450-pixel picture.
            DrawLine(0, Y - Shift, W, Y - Shift, 3, Main);
            DrawLine(X - Shift, 0, X - Shift, H, 3, Main);
        } else {
            DrawLine(1, Y, W - 1, Y, 1, Inner);
            DrawLine(X, 1, X, H - 1, 1, Inner);
        }
    }
}

QColor TBoardPainter::CellBackground(int Col, int Row, int Digit) const {
    // The digit emphasis wins over the cell emphasis; the Digit >= 0 test keeps an empty cell (-1)
    // from matching an unset emphasis digit (-1).
    if (Digit >= 0 && Digit == Emphasis.Digit) return Emphasis.DigitColor;
    // Row * 9 + Col indexes the 81 bits, so Col and Row must both be 0..8.
    if (Emphasis.Cells[static_cast<std::size_t>(Row * 9 + Col)]) return Emphasis.CellsColor;
    return ColorToQColor(Prefs.GridBackground);
}

void TBoardPainter::FillCell(int Col, int Row, const QColor& Fill) {
    const int X0 = Col * Geometry.CellWidth;
    const int Y0 = Row * Geometry.CellHeight;
    // A QRect built from two points includes both corners: with 50-pixel cells the interior runs
    // from offset 2 to 47, 46 pixels, clear of the box lines that reach offset 48 on one side and
    // offset 0 on the other.
    Painter.fillRect(QRect(QPoint(X0 + 2, Y0 + 2), QPoint(X0 + Geometry.CellWidth - 3, Y0 + Geometry.CellHeight - 3)), Fill);
}

// Passing -1 as the digit means only the cell emphasis can colour the cleared cell.
void TBoardPainter::ClearCell(int Col, int Row) { FillCell(Col, Row, CellBackground(Col, Row, -1)); }

void TBoardPainter::TextOut(int X, int Y, const QString& Text, const QFont& Font, const QColor& Color, const QColor& Fill) {
    const QFontMetrics Metrics(Font);
    // The box is the text's advance wide and the font's line height tall, covering whatever lay
    // there before the glyphs go on.
    Painter.fillRect(QRect(X, Y, Metrics.horizontalAdvance(Text), Metrics.height()), Fill);
    Painter.setFont(Font);
    Painter.setPen(Color);
    // drawText expects the baseline, hence the ascent added to the box's top.
    Painter.drawText(X, Y + Metrics.ascent(), Text);
}

void TBoardPainter::DrawDigit(int Col, int Row, int Digit, const QColor& Color) {
    // The real digit goes to CellBackground, so the digit emphasis can colour this cell; the
    // number shown is Digit + 1.
    DrawCentredTextOn(Col, Row, QString::number(Digit + 1), DigitPoints, Color, CellBackground(Col, Row, Digit));
}

void TBoardPainter::DrawWrongDigit(int Col, int Row, int Digit) {
    const QColor Wrong = ColorToQColor(Prefs.IncorrectNumbers);
    DrawDigit(Col, Row, Digit, Wrong);
    if (!Prefs.StrikeWrongDigits) return;
    // A stroke from the lower left to the upper right of the cell, clear of its lines.
    const int X0 = Col * Geometry.CellWidth, Y0 = Row * Geometry.CellHeight;
    // With 50-pixel cells the inset is 10 pixels and the pen 3 pixels wide; small cells still get
    // at least 4 and 2.
    const int Inset = std::max(4, Geometry.CellWidth / 5);
    // save and restore keep the stroke's pen and antialiasing setting from carrying over into
    // later drawing.
    Painter.save();
    Painter.setRenderHint(QPainter::Antialiasing, false);
    Painter.setPen(QPen(Wrong, std::max(2, Geometry.CellWidth / 16)));
    Painter.drawLine(X0 + Inset, Y0 + Geometry.CellHeight - Inset, X0 + Geometry.CellWidth - Inset, Y0 + Inset);
    Painter.restore();
}

void TBoardPainter::DrawCentredText(int Col, int Row, const QString& Text, int Points, const QColor& Color) {
    DrawCentredTextOn(Col, Row, Text, Points, Color, CellBackground(Col, Row, -1));
}

void TBoardPainter::DrawCentredTextOn(int Col, int Row, const QString& Text, int Points, const QColor& Color,
                                      const QColor& Fill) {
    const QFont Font = BoardFont(Points);
    const QFontMetrics Metrics(Font);
    // With 50-pixel cells and a 20-pixel text advance in column 2: X = 100 + 25 - 10 = 115.
    const int X = Col * Geometry.CellWidth + Geometry.CellWidth / 2 - Metrics.horizontalAdvance(Text) / 2;
    const int Y = Row * Geometry.CellHeight + Geometry.CellHeight / 2 - Metrics.height() / 2;
    TextOut(X, Y, Text, Font, Color, Fill);
}

void TBoardPainter::DrawPencilMark(int Col, int Row, int N) { DrawPencilMarkOn(Col, Row, N, CellBackground(Col, Row, -1)); }

void TBoardPainter::DrawPencilMarkOn(int Col, int Row, int N, const QColor& Fill) {
    const QFont Font = BoardFont(PencilMarkPoints);
    const QFontMetrics Metrics(Font);
    const QString Text = QString::number(N + 1);
    const int Tw = Metrics.horizontalAdvance(Text);
    const int Th = Metrics.height();
    if (N < 0 || N > 8) throw EGridLarkError(Msg::InvalidPencilMark);
    const int X0 = Col * Geometry.CellWidth;
    const int Y0 = Row * Geometry.CellHeight;
    int X = 0;
    // N % 3 picks the column inside the cell (left, middle, right) and N / 3 picks the row, so
    // mark 0 (digit 1) sits top left and mark 8 bottom right.
    switch (N % 3) {
        case 0: X = X0 + 2; break;
        // The 5 sits ten pixels right of the centre line, measured with the cell's height.
        case 1: X = N == 4 ? X0 + Geometry.CellHeight / 2 + 10 - Tw / 2 : X0 + Geometry.CellWidth / 2 - Tw / 2; break;
        // Right-aligned, three pixels inside the cell's right edge.
        default: X = X0 + Geometry.CellWidth - Tw - 3; break;
    }
    int Y = 0;
    switch (N / 3) {
        case 0: Y = Y0 + 2; break;
        case 1: Y = Y0 + Geometry.CellHeight / 2 - Th / 2; break;
        default: Y = Y0 + Geometry.CellHeight - Th - 2; break;
    }
    // A mark of the emphasised digit gets the digit colour, while the cell's other marks stay on
    // Fill.
    TextOut(X, Y, Text, Font, Qt::black, N == Emphasis.Digit ? Emphasis.DigitColor : Fill);
}

QColor TBoardPainter::DigitColor(const TGridState& Grids, TGameState State, int Col, int Row) const {
    // An empty start cell means the player entered the digit; while Designing, every digit takes
    // the given colour.
    if (State != Designing && Grids.Start.IsEmpty(Col, Row)) return ColorToQColor(Prefs.UserNumbers);
    return ColorToQColor(Prefs.FixedNumbers);
}

void TBoardPainter::PaintBoard(const TGridState& Grids, TGameState State, bool Check) {
    PaintBackgroundAndLines();
    for (int Row = 0; Row < 9; ++Row)
        for (int Col = 0; Col < 9; ++Col) {
            // -1 stands for an empty cell here and in CellBackground.
            const int Digit = Grids.Current.IsEmpty(Col, Row) ? -1 : Grids.Current(Col, Row);
            // The fill is chosen once and reused for the pencil marks, so the marks' boxes match
            // the interior.
            const QColor Fill = CellBackground(Col, Row, Digit);
            FillCell(Col, Row, Fill);
            // With Check on, a digit that differs from the solution is drawn as wrong; otherwise
            // every digit takes DigitColor.
            if (Digit >= 0 && Check && Digit != Grids.Solution(Col, Row)) DrawWrongDigit(Col, Row, Digit);
            else if (Digit >= 0) DrawDigit(Col, Row, Digit, DigitColor(Grids, State, Col, Row));
            for (int N = 0; N < 9; ++N)
                if (Grids.PencilMarks(Col, Row, N)) DrawPencilMarkOn(Col, Row, N, Fill);
        }
}

}  // namespace gridlark
