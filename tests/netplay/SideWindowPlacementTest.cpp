// Where the windows of a network game open beside the main window: a row per screen and place
// of the main window, each judged by the same conditions.
#include <QList>
#include <QRect>

#include <gtest/gtest.h>

#include "netplay/SideWindowPlacement.h"

namespace gridlark {
namespace {

TEST(PlaceBeside, KeepsTheWindowsOnTheScreenAndBesideTheMainWindowWhereThereIsRoom) {
    const QSize Progress(119, 146);  // with a frame
    const QSize Scores(245, 236);
    const QRect Wide(0, 0, 1920, 1040);
    const QRect RightScreen(1920, 0, 1280, 984);  // a second screen right of the first
    const struct {
        const char* Name;
        QRect Screen;
        QRect Main;
        int Opponents;
        bool Beside;  // room enough for every window beside the main window
        int RightOfMain;  // windows that open right of the main window
    } Rows[] = {
        {"OneOpponent", Wide, {100, 100, 527, 570}, 1, true, 2},
        {"SixOpponents", Wide, {100, 100, 527, 570}, 6, true, 7},
        {"AtTheRightEdge", Wide, {1393, 20, 527, 570}, 6, true, 0},
        {"OnTheSecondScreen", RightScreen, {2000, 300, 527, 570}, 6, true, 7},
        {"LowOnTheScreen", Wide, {700, 900, 527, 570}, 6, true, 7},
        {"PartlyOffTheScreen", Wide, {1700, -50, 527, 570}, 3, true, 0},
        {"ASmallScreen", {0, 0, 800, 600}, {277, 0, 523, 532}, 6, false, 0},
    };
    for (const auto& Row : Rows) {
        SCOPED_TRACE(Row.Name);
        QList<QSize> Sizes(Row.Opponents, Progress);
        Sizes << Scores;
        const QList<QPoint> Places = PlaceBeside(Row.Main, Row.Screen, Sizes);
        ASSERT_EQ(Places.size(), Sizes.size());
        int Right = 0;
        for (qsizetype K = 0; K < Places.size(); ++K) {
            const QRect Window(Places[K], Sizes[K]);
            EXPECT_TRUE(Row.Screen.contains(Window)) << K;
            EXPECT_TRUE(!Row.Beside || !Window.intersects(Row.Main)) << K;
            for (qsizetype L = 0; L < K; ++L) EXPECT_FALSE(Window.intersects(QRect(Places[L], Sizes[L]))) << K << " " << L;
            Right += Window.left() > Row.Main.right();
        }
        EXPECT_EQ(Right, Row.RightOfMain);
    }
}

}  // namespace
}  // namespace gridlark
