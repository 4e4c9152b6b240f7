// The daily puzzle: one per day, made by the engine at the weekday's level, drawn as a clean
// printed grid, served as daily.png with a page about it.
#include <gtest/gtest.h>

#include <QImage>

#include <set>

#include "ServerFixtures.h"
#include "engine/LogicSolver.h"
#include "engine/SubsetTables.h"
#include "server/DailyPicture.h"

namespace gridlark::test {
namespace {

// Steps through seven consecutive days, checking that each one has the expected weekday (Qt counts
// Monday as 1) and the level listed for it.
TEST(DailyPuzzle, LevelRisesThroughTheWeek) {
    // 2026-06-01 is a Monday.
    const TDifficulty Expected[7] = {VeryEasy, Easy, Medium, Medium, Hard, Hard, VeryHard};
    for (int Day = 0; Day < 7; ++Day) {
        const QDate Date = QDate(2026, 6, 1).addDays(Day);
        EXPECT_EQ(Date.dayOfWeek(), Day + 1);
        EXPECT_EQ(TDailyPuzzle::LevelOf(Date), Expected[Day]) << Date.toString(Qt::ISODate).toStdString();
    }
}

TEST(DailyPuzzle, SameDaySamePuzzleAtItsLevelOtherDaysDiffer) {
    // The logic solver needs the subset tables filled once before any Solve call.
    TSubsetTables Tables;
    BuildSubsetTables(Tables);
    std::set<QString> Grids;
    for (const QDate Date : {QDate(2026, 6, 1), QDate(2026, 6, 3), QDate(2026, 6, 7), QDate(2027, 1, 1)}) {
        SCOPED_TRACE(Date.toString(Qt::ISODate).toStdString());
        // Making the same date twice must give identical grids and identical PNG bytes, so the
        // puzzle depends on the date alone.
        const TDailyGrid First = TDailyPuzzle::Make(Date), Again = TDailyPuzzle::Make(Date);
        EXPECT_EQ(First.StartGrid, Again.StartGrid);
        EXPECT_EQ(First.Png, Again.Png);
        Grids.insert(First.StartGrid);
        // The engine rates it at the day's level and finds the solution kept with it.
        TGridState State;
        StringToGrid(First.StartGrid.toStdString(), State.Current);
        TDifficulty Level = NotRated;
        // The solver must finish the start grid by logic and report the level it needed, which has
        // to be the weekday's level.
        ASSERT_TRUE(TLogicSolver(State, Tables).Solve(NotRated, Level));
        EXPECT_EQ(Level, TDailyPuzzle::LevelOf(Date));
        EXPECT_EQ(QString::fromStdString(SolutionToString(State.Solution)), First.Solution);
    }
    // The four dates must give four different start grids.
    EXPECT_EQ(Grids.size(), 4u);
}

TEST(DailyPuzzle, TodayIsMadeOnceAndFollowsTheClock) {
    QDate Now(2026, 6, 3);
    // The clock lambda captures Now by reference, so moving Now later moves the day that Today
    // serves.
    TDailyPuzzle Daily([&Now] { return Now; });
    const TDailyGrid Wednesday = Daily.Today();
    EXPECT_EQ(Daily.Today().Png, Wednesday.Png);
    Now = Now.addDays(1);
    EXPECT_EQ(Daily.Today().Date, Now);
    EXPECT_NE(Daily.Today().StartGrid, Wednesday.StartGrid);
}

/// Share of dark pixels in the middle half of a square.
double DarkShare(const QImage& Image, const QRect& Square) {
    // Shrinking by a quarter of each side keeps the middle half: a 40-pixel square at 0 becomes
    // pixels 10..29, which leaves out the grid lines at the cell's edges.
    const QRect Inner = Square.adjusted(Square.width() / 4, Square.height() / 4, -Square.width() / 4, -Square.height() / 4);
    int Dark = 0;
    for (int Y = Inner.top(); Y <= Inner.bottom(); ++Y)
        for (int X = Inner.left(); X <= Inner.right(); ++X) Dark += qGray(Image.pixel(X, Y)) < 128;
    return double(Dark) / (Inner.width() * Inner.height());
}

TEST(DailyPicture, BlackGivensOnWhiteWithThickBoxLines) {
    const TDailyGrid Day = TDailyPuzzle::Make(QDate(2026, 6, 3));
    QImage Image;
    ASSERT_TRUE(Image.loadFromData(Day.Png, "PNG"));
    ASSERT_EQ(Image.size(), QSize(DailyPictureSize, DailyPictureSize));
    // Rebuilds the picture's layout: a margin of one fiftieth, nine equal cells, and the leftover
    // space split evenly. For a 500-pixel picture that gives a margin of 10, a cell of 53 and Left
    // of 11. Left serves for both axes because the picture is square.
    const int Margin = DailyPictureSize / 50, Cell = (DailyPictureSize - 2 * Margin) / 9;
    const int Left = (DailyPictureSize - 9 * Cell) / 2;
    EXPECT_EQ(Image.pixel(2, 2), qRgb(255, 255, 255)) << "white margin";
    for (int I = 0; I < 81; ++I) {
        const QRect Square(Left + (I % 9) * Cell, Left + (I / 9) * Cell, Cell, Cell);
        const double Share = DarkShare(Image, Square);
        // An empty cell must have no pixel darker than grey 128 in its middle half; a given must
        // darken more than 5% of it.
        if (Day.StartGrid[I] == QLatin1Char('_')) EXPECT_EQ(Share, 0.0) << "cell " << I << " is empty";
        else EXPECT_GT(Share, 0.05) << "cell " << I << " holds a given";
    }
    // The printed look: a box line black and thick, a cell line thinner and silver.
    auto Run = [&Image](int X, int Y, int Below) {
        int Count = 0;
        // Counts the pixels darker than Below in the 13-pixel row centred on X.
        for (int D = -6; D <= 6; ++D) Count += qGray(Image.pixel(X + D, Y)) < Below;
        return Count;
    };
    const int Y = Left + Cell / 8;  // near a cell's top, away from the digits
    // The line at three cells is a box edge, and at least 4 of its 13 pixels must be black. The
    // line at one cell is a thin cell line: it has no black, but at least one pixel darker than
    // 224, and fewer of those than the box line.
    EXPECT_GE(Run(Left + 3 * Cell, Y, 128), 4);
    EXPECT_EQ(Run(Left + Cell, Y, 128), 0) << "no black on a cell line";
    EXPECT_GE(Run(Left + Cell, Y, 224), 1);
    EXPECT_GT(Run(Left + 3 * Cell, Y, 224), Run(Left + Cell, Y, 224));
}

TEST(DailyOverHttp, PictureAndPageOfTheDay) {
    TServerUnderTest Server(QDate(2026, 6, 7));
    const auto Client = Server.Client();
    const auto Picture = Client->Get("/gridlark/daily.png");
    ASSERT_TRUE(Picture);
    EXPECT_EQ(Picture->status, 200);
    EXPECT_EQ(Picture->get_header_value("Content-Type"), "image/png");
    // The served picture must match, byte for byte, the one Make builds for the same date.
    EXPECT_EQ(QByteArray::fromStdString(Picture->body), TDailyPuzzle::Make(QDate(2026, 6, 7)).Png);
    const auto Page = Client->Get("/gridlark/");
    ASSERT_TRUE(Page);
    EXPECT_EQ(Page->status, 200);
    const QString Html = QString::fromStdString(Page->body);
    // The page must show the day's date, the level label for that day, the credit line and a
    // relative link to the picture.
    EXPECT_TRUE(Html.contains(QStringLiteral("2026-06-07")));
    EXPECT_TRUE(Html.contains(QStringLiteral("超難しい")));
    EXPECT_TRUE(Html.contains(QStringLiteral("made by GridLark")));
    EXPECT_TRUE(Html.contains(QStringLiteral("src=\"daily.png\"")));
}

}  // namespace
}  // namespace gridlark::test
