// The painted board: background, the twenty lines, the digit colours, pencil-mark places and the
// opaque text boxes, read back from the board picture's pixels.
#include <QFontMetrics>
#include <QPainter>

#include "MainFixture.h"
#include "ui/BoardPainter.h"

namespace gridlark::test {
namespace {

// Fixture for tests that read the main window's board picture back. The helpers assume 50-pixel
// cells, so cell (Col, Row) covers pixels Col * 50 to Col * 50 + 49 across and Row * 50 to Row *
// 50 + 49 down.
class TPaint : public TMainFixture {
protected:
    // Reads the picture as the last PaintBoard left it, so each test must paint before it reads.
    QColor Pixel(int X, int Y) { return Main().Picture().pixelColor(X, Y); }
    // TColor keeps red in the low byte, so 0x00302010 becomes red 0x10, green 0x20, blue 0x30, as
    // the empty-board test confirms.
    QColor Color(TColor Value) { return ColorToQColor(Value); }

    /// Pixels of the cell's interior (two pixels inside its edges) that differ from the background.
    std::vector<QPoint> Ink(int Col, int Row) {
        std::vector<QPoint> Points;
        // The background is read from the prefs now in force, so the helper still works after a
        // test changes them.
        const QColor Background = Color(Main().Prefs.GridBackground);
        for (int Y = Row * 50 + 2; Y < Row * 50 + 48; ++Y)
            for (int X = Col * 50 + 2; X < Col * 50 + 48; ++X)
                if (Pixel(X, Y) != Background) Points.emplace_back(X, Y);
        return Points;
    }
    // An exact match needs at least one ink pixel painted fully in Wanted. Pixels that only blend
    // Wanted with the background do not count.
    bool CellShows(int Col, int Row, const QColor& Wanted) {
        for (const QPoint& P : Ink(Col, Row))
            if (Pixel(P.x(), P.y()) == Wanted) return true;
        return false;
    }
    /// Small marks are smoothed: their darkest pixel is near black rather than black.
    bool ShowsBlackInk(int Col, int Row) {
        for (const QPoint& P : Ink(Col, Row)) {
            const QColor C = Pixel(P.x(), P.y());
            if (C.red() < 80 && C.green() < 80 && C.blue() < 80) return true;
        }
        return false;
    }
    // Each ink pixel is joined in as a 1 by 1 rectangle. A cell with no ink gives a null QRect,
    // which isEmpty reports as empty.
    QRect InkBounds(int Col, int Row) {
        QRect Bounds;
        for (const QPoint& P : Ink(Col, Row)) Bounds |= QRect(P, QSize(1, 1));
        return Bounds;
    }
};

// The fixture starts no game, so the painted board holds only background and lines.
TEST_F(TPaint, AnEmptyBoardIsBackgroundAndTwentyLines) {
    // Color points at the prefs field that the pixel must match. This lets one table be checked
    // against both colour sets.
    struct TPixel {
        const char* Name;
        int X, Y;
        TColor TGamePrefs::*Color;
    };
    const TPixel Pixels[] = {
        {"cell interior", 25, 25, &TGamePrefs::GridBackground},
        {"top box line, its one visible row", 25, 0, &TGamePrefs::MainGridLines},
        {"below the top line", 25, 1, &TGamePrefs::GridBackground},
        {"box line 3, first row", 25, 148, &TGamePrefs::MainGridLines},
        {"box line 3, last row", 25, 150, &TGamePrefs::MainGridLines},
        {"above box line 3", 25, 147, &TGamePrefs::GridBackground},
        {"below box line 3", 25, 151, &TGamePrefs::GridBackground},
        {"vertical box line 6", 299, 25, &TGamePrefs::MainGridLines},
        {"right edge, two pixels", 448, 25, &TGamePrefs::MainGridLines},
        {"right edge, last pixel", 449, 25, &TGamePrefs::MainGridLines},
        {"left of the right edge", 447, 25, &TGamePrefs::GridBackground},
        {"bottom edge", 25, 449, &TGamePrefs::MainGridLines},
        {"thin line 1", 25, 50, &TGamePrefs::InnerGridLines},
        {"beside thin line 1", 25, 49, &TGamePrefs::GridBackground},
        {"vertical thin line 8", 400, 25, &TGamePrefs::InnerGridLines},
        {"thin line starts one pixel in", 1, 100, &TGamePrefs::InnerGridLines},
        {"left box line under a thin line's start", 0, 100, &TGamePrefs::MainGridLines},
        {"thin line 4 crosses box line 3", 149, 200, &TGamePrefs::InnerGridLines},
        {"vertical thin line 5 crosses box line 3", 250, 149, &TGamePrefs::InnerGridLines},
        {"box line 6 crosses thin line 2, drawn after it", 299, 100, &TGamePrefs::MainGridLines},
    };
    // The three custom colours differ from one another and from the defaults. A pixel painted from
    // the wrong field therefore fails in at least one pass.
    TGamePrefs Custom;
    Custom.GridBackground = 0x00302010;  // blue 0x30, green 0x20, red 0x10
    Custom.MainGridLines = 0x000000C0;
    Custom.InnerGridLines = 0x00C00000;
    // Two passes, so a colour that does not follow the prefs cannot pass both.
    for (const TGamePrefs& Prefs : {TGamePrefs(), Custom}) {
        Main().Prefs = Prefs;
        // The argument is the check flag, as the digit test's Row.Check shows; false paints
        // without marking wrong digits.
        Main().PaintBoard(false);
        for (const TPixel& P : Pixels)
            EXPECT_EQ(Pixel(P.X, P.Y), Color(Prefs.*P.Color)) << P.Name << " at " << P.X << "," << P.Y;
    }
    EXPECT_EQ(Color(Custom.GridBackground), QColor(0x10, 0x20, 0x30));
}

TEST_F(TPaint, DigitsTakeTheColourOfTheirKind) {
    struct TRow {
        const char* Name;
        int Col;
        bool Designing;
        bool Check;
        TColor TGamePrefs::*Expected;
    };
    // (0, 0) a given, (1, 0) a wrong given under Check, (2, 0) the player's right digit, (3, 0)
    // the player's wrong digit.
    const TRow Rows[] = {
        {"given", 0, false, false, &TGamePrefs::FixedNumbers},
        {"right given, checked", 0, false, true, &TGamePrefs::FixedNumbers},
        {"wrong given, checked", 1, false, true, &TGamePrefs::IncorrectNumbers},
        {"player's digit", 2, false, false, &TGamePrefs::UserNumbers},
        {"player's right digit, checked", 2, false, true, &TGamePrefs::UserNumbers},
        {"player's wrong digit", 3, false, false, &TGamePrefs::UserNumbers},
        {"player's wrong digit, checked", 3, false, true, &TGamePrefs::IncorrectNumbers},
        {"designing: every digit fixed", 3, true, false, &TGamePrefs::FixedNumbers},
    };
    // These are the three digit colours. Each row needs its own colour present in the cell and the
    // other two absent.
    const TColor TGamePrefs::*Kinds[] = {&TGamePrefs::FixedNumbers, &TGamePrefs::UserNumbers,
                                         &TGamePrefs::IncorrectNumbers};
    for (const TRow& Row : Rows) {
        // A fresh game for each row, so one row's placed digits and mode change do not carry into
        // the next.
        StartGame();
        // Digits are zero-based: 0 is a 1, as PlaceDigit(4, 4, 7) placing an 8 shows. The given
        // therefore no longer matches its solution.
        Main().Game().EditGrids().Solution(1, 0) = 0;  // the given 3 at (1, 0) is now "wrong"
        // SolvedDigit gives the right digit, so this cell is only ever in the player's colour.
        Main().PlaceDigit(2, 0, SolvedDigit(2, 0));
        Main().PlaceDigit(3, 0, 0);
        // Designing is entered after the digits are placed, so the player's digits become fixed
        // ones.
        if (Row.Designing) Main().EnterDesigning();
        Main().PaintBoard(Row.Check);
        EXPECT_TRUE(CellShows(Row.Col, 0, Color(Main().Prefs.*Row.Expected))) << Row.Name;
        for (const auto Kind : Kinds) {
            if (Kind == Row.Expected) continue;
            EXPECT_FALSE(CellShows(Row.Col, 0, Color(Main().Prefs.*Kind))) << Row.Name;
        }
    }
    // Empty cells show nothing, checked or not.
    EXPECT_TRUE(Ink(1, 1).empty());
}

TEST_F(TPaint, PencilMarksSitInTheirPlacesAndTheFiveRightOfCentre) {
    // Eighty-one underscores give a puzzle with no givens, so no digit ink shares a cell with a
    // mark.
    StartGame(std::string(81, '_').c_str());
    TBoardGeometry Geometry = Main().BoardGeometry();
    // The 1 by 1 probe exists only to give TBoardPainter a painter. Its BoardFont(8) then yields
    // the metrics the board's own marks use.
    QImage Probe(1, 1, QImage::Format_RGB32);
    QPainter Painter(&Probe);
    const QFontMetrics Metrics(TBoardPainter(Painter, Geometry, Main().Prefs).BoardFont(8));
    const int Th = Metrics.height();
    // Mark N goes alone into column N of row 4, so each cell's ink bounds hold one mark. Marks
    // from earlier passes stay in their own cells.
    for (int N = 0; N < 9; ++N) {
        const int Col = N, Row = 4;  // one mark per cell
        Main().Game().EditGrids().PencilMarks(Col, Row, N) = 1;
        const int Tw = Metrics.horizontalAdvance(QString::number(N + 1));
        const int X0 = Col * 50, Y0 = Row * 50;
        // Marks sit in a 3 by 3 layout by N % 3. Column 0 is 2 pixels from the left edge, column 2
        // is 3 pixels from the right, and column 1 is centred. The 5 (N == 4) is the exception and
        // centres 10 pixels right of the cell centre.
        const int X = N % 3 == 0 ? X0 + 2 : N % 3 == 2 ? X0 + 50 - Tw - 3 : N == 4 ? X0 + 35 - Tw / 2 : X0 + 25 - Tw / 2;
        // Rows by N / 3: the top row is 2 pixels down, the bottom row ends 2 pixels above the
        // edge, and the middle row is centred.
        const int Y = N / 3 == 0 ? Y0 + 2 : N / 3 == 2 ? Y0 + 50 - Th - 2 : Y0 + 25 - Th / 2;
        Main().PaintBoard(false);
        const QRect Ink = InkBounds(Col, Row);
        ASSERT_FALSE(Ink.isEmpty()) << "mark " << N + 1;
        // All ink must fall inside the text box the layout gives. A mark drawn in the wrong place
        // puts ink outside it.
        EXPECT_TRUE(QRect(X, Y, Tw, Th).contains(Ink)) << "mark " << N + 1 << " ink " << Ink.x() << "," << Ink.y();
        EXPECT_TRUE(ShowsBlackInk(Col, Row)) << "mark " << N + 1;
    }
    // With 50-pixel cells the 5 starts ten pixels right of the centre line, less half its width.
    const int Tw5 = Metrics.horizontalAdvance(QStringLiteral("5"));
    EXPECT_GE(InkBounds(4, 4).left(), 4 * 50 + 35 - Tw5 / 2);
    EXPECT_GT(InkBounds(4, 4).left(), 4 * 50 + 25);  // not centred like the 2 and the 8
    // With a 5-pixel-wide 5, the rule gives 200 + 35 - 2 = 233, so ink must start at 233 or later.
    if (Tw5 == 5) {
        EXPECT_GE(InkBounds(4, 4).left(), 4 * 50 + 33);
    }
}

TEST_F(TPaint, TextIsDrawnOpaqueOnTheBackground) {
    // On a picture of another colour, every pixel of a text box ends up background or ink: the
    // box is filled before the text is drawn. The painter works at any geometry.
    const TGamePrefs Prefs;
    // Magenta is used by no default, so a pixel left unpainted is easy to tell apart.
    const QColor Other(255, 0, 255);
    QImage Picture(270, 270, QImage::Format_RGB32);
    const TBoardGeometry Geometry = TBoardGeometry::ForPicture(270, 270, 96);
    // The box arithmetic below assumes 30-pixel cells, so the test stops here if the geometry
    // differs.
    ASSERT_EQ(Geometry.CellWidth, 30);
    Picture.fill(Other);
    QPainter Painter(&Picture);
    TBoardPainter Board(Painter, Geometry, Prefs);
    const QFontMetrics Small(Board.BoardFont(8));
    const QFontMetrics Large(Board.BoardFont(16));
    // Mark index 4, the 5, goes in cell (4, 2): 10 pixels right of the 30-pixel cell's centre at
    // 15, less half its width, and centred on the row.
    const QRect MarkBox(QPoint(30 * 4 + 15 + 10 - Small.horizontalAdvance(QStringLiteral("5")) / 2,
                               30 * 2 + 15 - Small.height() / 2),
                        QSize(Small.horizontalAdvance(QStringLiteral("5")), Small.height()));
    // Digit index 6 is drawn as "7", so the box uses the large font's 7 centred in cell (1, 0).
    const QRect DigitBox(QPoint(30 + 15 - Large.horizontalAdvance(QStringLiteral("7")) / 2, 15 - Large.height() / 2),
                         QSize(Large.horizontalAdvance(QStringLiteral("7")), Large.height()));
    Board.DrawPencilMark(4, 2, 4);
    Board.DrawDigit(1, 0, 6, Qt::blue);
    // Painting is ended before the image is read.
    Painter.end();
    // QRect's right() and bottom() are inclusive: bottom() is top() + height() - 1. The loops
    // therefore cover exactly the box.
    for (const QRect& Box : {MarkBox, DigitBox}) {
        int Ink = 0;
        for (int Y = Box.top(); Y <= Box.bottom(); ++Y)
            for (int X = Box.left(); X <= Box.right(); ++X) {
                // Every box pixel must be repainted, either as background fill or as ink.
                EXPECT_NE(Picture.pixelColor(X, Y), Other) << X << "," << Y;
                Ink += Picture.pixelColor(X, Y) != ColorToQColor(Prefs.GridBackground);
            }
        // At least one pixel differs from the background, so text was really drawn.
        EXPECT_GT(Ink, 0);
        // The pixels just past opposite corners are still magenta, so the fill stops at the box.
        EXPECT_EQ(Picture.pixelColor(Box.left() - 1, Box.top()), Other);  // nothing outside the box
        EXPECT_EQ(Picture.pixelColor(Box.right() + 1, Box.bottom()), Other);
    }
}

TEST_F(TPaint, ACellShowsItsDigitAndItsMarks) {
    StartGame(std::string(81, '_').c_str());
    // Index 7 is drawn as 8, in the player's colour.
    Main().PlaceDigit(4, 4, 7);  // a player's 8, grey
    for (int N = 0; N < 9; ++N) Main().Game().EditGrids().PencilMarks(4, 4, N) = 1;
    Main().PaintBoard(false);
    // Both checks run on the same cell: the digit is in the user colour and the marks in
    // near-black.
    EXPECT_TRUE(CellShows(4, 4, Color(Main().Prefs.UserNumbers)));
    EXPECT_TRUE(ShowsBlackInk(4, 4));
}

TEST_F(TPaint, AMarkOutsideOneToNineIsRefused) {
    // These are the values just outside 0 to 8.
    for (const int N : {-1, 9}) {
        try {
            // The call goes to the main window directly, with no game started.
            Main().DrawPencilMark(0, 0, N);
            // This is reached only if no exception was thrown.
            ADD_FAILURE() << "accepted " << N;
        } catch (const EGridLarkError& Error) {
            EXPECT_STREQ(Error.what(), "Invalid n value");
        }
    }
}

}  // namespace
}  // namespace gridlark::test
