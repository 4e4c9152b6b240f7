// The teaching hint in the window: the rungs of each fixture's lesson in the status bar and on
// the board whatever the Level menu says, the digit placed as one undo step and one hint, a wrong
// digit and the marks the lesson relies on told first, and a changed board or marks starting the
// ladder again.
#include <QAction>
#include <QStatusBar>
#include <QTest>

#include "ExplainFixtures.h"
#include "engine/ExplainStep.h"
#include "MainFixture.h"
#include "game/MainUnit.h"
#include "resources/Messages.h"
#include "session/HintLadder.h"

namespace gridlark::test {
namespace {

using fixtures::ExplainFixtures;
using fixtures::TExplainFixture;

class TExplainHint : public TMainFixture {
protected:
    /// The fixture's game with the Level menu at 簡単, below every fixture's technique.
    void StartFixture(const TExplainFixture& Fixture) {
        StartGame(Fixture.Board, Fixture.Solution);
        Main().SelectDifficulty(Easy);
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
    TSubsetTables Tables;
    BuildSubsetTables(Tables);
    for (const TExplainFixture& Fixture : ExplainFixtures()) {
        SCOPED_TRACE(Fixture.Name);
        StartFixture(Fixture);
        const int Cell = FixtureCell(Fixture);
        const int Col = Cell % 9, Row = Cell / 9;
        const auto Lesson = ExplainNextStep(Main().Game().Grids().Current, Main().Game().Grids().Solution, Tables);
        ASSERT_TRUE(Lesson.has_value());
        const int Rungs = static_cast<int>(Fixture.Texts.size());
        for (int Rung = 1; Rung <= Rungs; ++Rung) {
            Press();
            EXPECT_EQ(Shown(), QString::fromUtf8(Fixture.Texts[Rung - 1])) << "rung " << Rung;
            // The bar holds the whole rung, in short words when the full ones do not fit.
            const QStatusBar* Bar = Main().findChild<QStatusBar*>();
            const QString Short = HintLadderText(*Lesson, Rung, THintWording::Short);
            EXPECT_TRUE(Bar->currentMessage() == Shown() || Bar->currentMessage() == Short)
                << Bar->currentMessage().toStdString();
            EXPECT_LE(Bar->fontMetrics().horizontalAdvance(Bar->currentMessage()), Bar->width())
                << Bar->currentMessage().toStdString();
            EXPECT_EQ(Bar->toolTip(), Shown()) << "the whole text in the tip";
            EXPECT_TRUE(Main().LadderHighlight().any()) << "rung " << Rung << " points at nothing";
        }
        EXPECT_EQ(Main().LadderHighlight().count(), 1u);
        EXPECT_TRUE(Main().LadderHighlight().test(static_cast<std::size_t>(Cell)));
        EXPECT_GT(LadderPixels(Cell), 1000) << "the cell solved is shown on the board";
        EXPECT_TRUE(Main().Game().Grids().Current.IsEmpty(Col, Row)) << "nothing placed before the last rung";

        Press();
        EXPECT_EQ(Main().Game().Grids().Current(Col, Row), Fixture.Digit - 1);
        EXPECT_EQ(Main().Game().HintsUsed(), 1) << "a lesson is one hint however many rungs it climbs";
        EXPECT_TRUE(Shown().isEmpty());
        EXPECT_FALSE(Main().LadderHighlight().any());
        EXPECT_EQ(LadderPixels(Cell), 0);
        Main().actUndo->trigger();
        EXPECT_TRUE(Main().Game().Grids().Current.IsEmpty(Col, Row)) << "one undo step takes it back";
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
    while (!Main().Game().Grids().Current.IsEmpty(WrongCell % 9, WrongCell / 9) || WrongCell == Cell) ++WrongCell;
    const int WrongCol = WrongCell % 9, WrongRow = WrongCell / 9;
    Main().PlaceDigit(WrongCol, WrongRow, (Main().Game().Grids().Solution(WrongCol, WrongRow) + 1) % 9);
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
    const int Right = Main().Game().Grids().Solution(Col, Row);
    Main().TogglePencilMark(Col, Row, (Right + 1) % 9);
    Press();
    EXPECT_EQ(Shown(), HintMissingMarkText(Cell, Right));
    Press();
    EXPECT_EQ(Shown(), QString::fromUtf8(Fixture.Texts[0]));

    // A change of marks starts the lesson again, as a change of digits does.
    Press();
    EXPECT_EQ(Shown(), QString::fromUtf8(Fixture.Texts[1]));
    Main().TogglePencilMark(Col, Row, Right);
    EXPECT_TRUE(Shown().isEmpty());
    Press();
    EXPECT_EQ(Shown(), QString::fromUtf8(Fixture.Texts[0]));

    // In a network game there is no teaching hint.
    Main().Game().SetType(Battle);
    Main().ShowCommands();
    EXPECT_FALSE(Main().actExplainHint->isEnabled());
}

TEST_F(TExplainHint, NamesOnlyMarksTheLessonReliesOn) {
    const TExplainFixture& Fixture = ExplainFixtures()[1];  // a hidden single in row 1
    ASSERT_STREQ(Fixture.Name, "hidden single");
    StartFixture(Fixture);
    const int Cell = FixtureCell(Fixture);
    // A mark in another cell of the same row that leaves out that cell's digit: the lesson does
    // not look at it, and naming it would give its digit away.
    int Other = Cell / 9 * 9;
    while (Other == Cell || !Main().Game().Grids().Current.IsEmpty(Other % 9, Other / 9)) ++Other;
    ASSERT_EQ(Other / 9, Cell / 9);
    const int OtherRight = Main().Game().Grids().Solution(Other % 9, Other / 9);
    Main().TogglePencilMark(Other % 9, Other / 9, (OtherRight + 1) % 9);
    Press();
    EXPECT_EQ(Shown(), QString::fromUtf8(Fixture.Texts[0]));

    // A mark in the single's own cell without the digit of the single: named before rung 1.
    Main().TogglePencilMark(Cell % 9, Cell / 9, (Fixture.Digit) % 9);
    Press();
    EXPECT_EQ(Shown(), HintMissingMarkText(Cell, Fixture.Digit - 1));
}

}  // namespace
}  // namespace gridlark::test
