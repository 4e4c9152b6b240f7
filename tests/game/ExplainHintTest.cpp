// The teaching hint in the window: the rungs of each fixture's step in the status bar and on the
// board, the digit placed as one undo step, a wrong digit and pencil marks that lack the right
// digit told first, and a changed board starting the ladder again.
#include <QAction>
#include <QStatusBar>
#include <QTest>

#include "ExplainFixtures.h"
#include "MainFixture.h"
#include "game/HintLadder.h"
#include "game/MainUnit.h"
#include "resources/Messages.h"

namespace gridlark::test {
namespace {

using fixtures::ExplainFixtures;
using fixtures::TExplainFixture;

class TExplainHint : public TMainFixture {
protected:
    /// The fixture's game at its level.
    void StartFixture(const TExplainFixture& Fixture) {
        StartGame(Fixture.Board, Fixture.Solution);
        Main().SelectDifficulty(Fixture.Level);
    }
    /// The fixture's cell, "r<row>c<col>" 1-based, as Row * 9 + Col.
    static int FixtureCell(const TExplainFixture& Fixture) {
        return (Fixture.Cell[1] - '1') * 9 + (Fixture.Cell[3] - '1');
    }
    void Press() { QTest::keyClick(&Main(), Qt::Key_H, Qt::ControlModifier | Qt::ShiftModifier); }
    QString Shown() { return Main().LadderText(); }
    /// Pixels of the ladder's colour inside the cell.
    int LadderPixels(int Cell) {
        const QColor Colour = Main().LadderCellsColor();
        int Count = 0;
        const int Col = Cell % 9, Row = Cell / 9;
        for (int Y = Row * 50 + 2; Y < Row * 50 + 48; ++Y)
            for (int X = Col * 50 + 2; X < Col * 50 + 48; ++X) Count += Main().Picture().pixelColor(X, Y) == Colour;
        return Count;
    }
};

TEST_F(TExplainHint, EachPressClimbsOneRungAndTheLastPlacesTheDigitAsOneUndoStep) {
    for (const TExplainFixture& Fixture : ExplainFixtures()) {
        SCOPED_TRACE(Fixture.Name);
        StartFixture(Fixture);
        const int Cell = FixtureCell(Fixture);
        const int Col = Cell % 9, Row = Cell / 9;
        for (int Rung = 1; Rung <= 3; ++Rung) {
            Press();
            EXPECT_EQ(Shown(), QString::fromUtf8(Fixture.Texts[Rung - 1])) << "rung " << Rung;
            const QStatusBar* Bar = Main().findChild<QStatusBar*>();
            EXPECT_FALSE(Bar->currentMessage().isEmpty());
            EXPECT_EQ(Bar->toolTip(), Shown()) << "the whole text in the tip";
            EXPECT_TRUE(Main().LadderHighlight().any()) << "rung " << Rung << " points at nothing";
        }
        EXPECT_EQ(Main().LadderHighlight().count(), 1u);
        EXPECT_TRUE(Main().LadderHighlight().test(static_cast<std::size_t>(Cell)));
        EXPECT_GT(LadderPixels(Cell), 1000) << "the cell solved is shown on the board";
        EXPECT_TRUE(Main().Grids.Current.IsEmpty(Col, Row)) << "nothing placed before the last rung";

        Press();
        EXPECT_EQ(Main().Grids.Current(Col, Row), Fixture.Digit - 1);
        EXPECT_TRUE(Shown().isEmpty());
        EXPECT_FALSE(Main().LadderHighlight().any());
        EXPECT_EQ(LadderPixels(Cell), 0);
        Main().actUndo->trigger();
        EXPECT_TRUE(Main().Grids.Current.IsEmpty(Col, Row)) << "one undo step takes it back";
        EXPECT_FALSE(Main().actUndo->isEnabled());
    }
}

TEST_F(TExplainHint, AWrongDigitAndMarksWithoutTheRightDigitAreToldFirst) {
    const TExplainFixture& Fixture = ExplainFixtures().front();  // a naked single
    const int Cell = FixtureCell(Fixture);
    const int Col = Cell % 9, Row = Cell / 9;
    StartFixture(Fixture);

    // A wrong digit in another empty cell: pointed at, nothing else.
    int WrongCell = 0;
    while (!Main().Grids.Current.IsEmpty(WrongCell % 9, WrongCell / 9) || WrongCell == Cell) ++WrongCell;
    const int WrongCol = WrongCell % 9, WrongRow = WrongCell / 9;
    Main().PlaceDigit(WrongCol, WrongRow, (Main().Grids.Solution(WrongCol, WrongRow) + 1) % 9);
    Press();
    EXPECT_EQ(Shown(), QString::fromUtf8(Msg::HintWrongDigit));
    EXPECT_EQ(Main().LadderHighlight(), std::bitset<81>().set(static_cast<std::size_t>(WrongCell)));
    Press();
    EXPECT_EQ(Shown(), QString::fromUtf8(Msg::HintWrongDigit)) << "no climbing past a wrong digit";

    // Erasing it changes the board: the old text goes at once.
    Main().PlaceDigit(WrongCol, WrongRow, EmptyCell);
    EXPECT_TRUE(Shown().isEmpty());
    EXPECT_FALSE(Main().LadderHighlight().any());

    // Marks in the cell that leave out its digit come before rung 1.
    const int Right = Main().Grids.Solution(Col, Row);
    Main().TogglePencilMark(Col, Row, (Right + 1) % 9);
    Press();
    EXPECT_EQ(Shown(), HintMissingMarkText(Cell, Right));
    Press();
    EXPECT_EQ(Shown(), QString::fromUtf8(Fixture.Texts[0]));

    // In a network game there is no teaching hint.
    Main().GameType = Battle;
    Main().UpdateUndoEnabled();
    EXPECT_FALSE(Main().actExplainHint->isEnabled());
}

}  // namespace
}  // namespace gridlark::test
