// TSolveStart::Without against a start built afresh from the grid with the cell emptied.
#include <gtest/gtest.h>

#include "engine/RandomSource.h"
#include "engine/SolveStart.h"

namespace gridlark {
namespace {

/// A grid with about Filled of 81 cells holding random digits: clashes included, since the
/// derivation must not rely on a valid grid.
TGrid RandomGrid(TRandomSource& Random, int Filled) {
    TGrid Grid;
    for (int Col = 0; Col < 9; ++Col)
        for (int Row = 0; Row < 9; ++Row)
            if (Random.Random(81) < Filled) Grid(Col, Row) = static_cast<std::int8_t>(Random.Random(9));
    return Grid;
}

TEST(SolveStart, WithoutACellEqualsTheStartOfTheGridWithTheCellEmptied) {
    TSeededRandom Random(5);
    int Compared = 0;
    for (int Trial = 0; Trial < 60; ++Trial) {
        const TGrid Grid = RandomGrid(Random, 15 + Trial);
        const TSolveStart Base(Grid);
        for (int Cell = 0; Cell < 81; ++Cell) {
            if (Grid.IsEmpty(ColOf(Cell), RowOf(Cell))) continue;
            TGrid Emptied = Grid;
            Emptied(ColOf(Cell), RowOf(Cell)) = EmptyCell;
            const TSolveStart Fresh(Emptied);
            const TSolveStart Derived = Base.Without(Cell);
            ASSERT_EQ(Derived.Work, Fresh.Work) << "trial " << Trial << " cell " << Cell;
            ASSERT_EQ(Derived.Cube, Fresh.Cube) << "trial " << Trial << " cell " << Cell;
            ASSERT_EQ(Derived.Seen, Fresh.Seen) << "trial " << Trial << " cell " << Cell;
            ASSERT_TRUE(Derived.Singles == Fresh.Singles) << "trial " << Trial << " cell " << Cell;
            ++Compared;
        }
    }
    EXPECT_GT(Compared, 1000);
}

}  // namespace
}  // namespace gridlark
