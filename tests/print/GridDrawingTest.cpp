// The page layouts' numbers and the printed grid drawn on its own into a picture.
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include "print/GridDrawing.h"
#include "print/PageLayout.h"

namespace gridlark::test {
namespace {

TEST(PageLayout, PlacesFollowTheShorterSideWithTruncatingDivisions) {
    struct TRow {
        int W, H, Dpi;
        TGridPlace Game;  ///< the game in progress
        TGridPlace First, Last;  ///< a batch's raster positions 0 and 8
    };
    const TRow Rows[] = {
        // 1000 div 18 = 55 and Trunc(55 * 4.5) = 247; 1000 div 33 = 30; 1415 div 2 = 707.
        {1000, 1415, 100, {253, 460, 55}, {20, 227, 30}, {680, 887, 30}},
        // Landscape: H div 2 - 16 s = 20 leaves no room for the header (at 30, a 17-unit line),
        // half a cell and the labels (another line), so s = (1000 - 34) * 2 div 67 = 28 and the
        // raster starts at 28 + 14 + 34 = 76, still centred across.
        {1415, 1000, 100, {460, 253, 55}, {259, 76, 28}, {875, 692, 28}},
        {37, 99, 1, {9, 40, 2}, {2, 33, 1}, {24, 55, 1}},
    };
    for (const TRow& Row : Rows) {
        const std::string Name = std::to_string(Row.W) + " by " + std::to_string(Row.H);
        EXPECT_EQ(CurrentGamePlace(Row.W, Row.H), Row.Game) << Name;
        const TBatchRaster Raster = BatchRaster(Row.W, Row.H, Row.Dpi);
        EXPECT_EQ(BatchPlace(Row.W, Raster, 0), Row.First) << Name;
        EXPECT_EQ(BatchPlace(Row.W, Raster, 8), Row.Last) << Name;
        EXPECT_LE(Row.Last.Y0 + 10 * Row.Last.S, Row.H) << Name << ": the block and a margin of s fit on the page";
    }
}

TEST(GridDrawing, PensKeepTheirScreenWidthsAndAreAtLeastOneAndAHalfAndHalfAPointOnPaper) {
    struct TRow {
        int Dpi, Box, Thin;
    };
    const TRow Rows[] = {{72, 2, 1}, {96, 2, 1}, {300, 7, 3}, {600, 13, 5}, {1200, 25, 9}};
    for (const TRow& Row : Rows) {
        const TGridPens Pens = GridPens(Row.Dpi);
        EXPECT_EQ(Pens.Box, Row.Box) << Row.Dpi << " dpi";
        EXPECT_EQ(Pens.Thin, Row.Thin) << Row.Dpi << " dpi";
        EXPECT_GE(Pens.Box * 72.0 / Row.Dpi, 1.5);
        EXPECT_GE(Pens.Thin * 72.0 / Row.Dpi, 0.5);
    }
}

TEST(GridDrawing, DrawGridInRectCentresTheGridAndInksOnlyTheGivens) {
    QImage Picture(300, 200, QImage::Format_RGB32);
    Picture.fill(Qt::white);
    TGrid Givens;
    Givens(0, 0) = 4;  // a 5 top-left
    Givens(8, 8) = 0;  // a 1 bottom-right
    QFont Font(QStringLiteral("DejaVu Sans"));
    Font.setPixelSize(5);
    {
        QPainter Painter(&Picture);
        Painter.setFont(Font);
        DrawGridInRect(Painter, Givens, QRect(10, 20, 280, 160));
        EXPECT_EQ(Painter.font(), Font) << "the painter's state is left as it was";
    }
    // 160 div 9 = 17: a square of side 153 at (10 + 127 div 2, 20 + 7 div 2) = (73, 23).
    const auto Dark = [&Picture](int X, int Y) { return qGray(Picture.pixel(X, Y)) < 64; };
    const auto InkIn = [&](int Col, int Row) {
        int Ink = 0;
        for (int Y = 23 + Row * 17 + 3; Y < 23 + (Row + 1) * 17 - 3; ++Y)
            for (int X = 73 + Col * 17 + 3; X < 73 + (Col + 1) * 17 - 3; ++X) Ink += Dark(X, Y) ? 1 : 0;
        return Ink;
    };
    int Left = -1, Right = -1;
    for (int X = 0; X < Picture.width(); ++X)
        if (Dark(X, 23 + 8)) {
            if (Left < 0) Left = X;
            Right = X;
        }
    EXPECT_NEAR(Left, 73, 1);
    EXPECT_NEAR(Right, 73 + 153, 1);
    EXPECT_EQ(QColor(Picture.pixel(73 + 17, 23 + 25)), QColor(0xC0, 0xC0, 0xC0)) << "a thin line is silver";
    EXPECT_GT(InkIn(0, 0), 0);
    EXPECT_GT(InkIn(8, 8), 0);
    EXPECT_EQ(InkIn(4, 4), 0);
    EXPECT_EQ(InkIn(1, 0), 0);
}

}  // namespace
}  // namespace gridlark::test
