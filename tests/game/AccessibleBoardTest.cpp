// The board through Qt's accessibility API, as a screen reader meets it: a 9 by 9 table whose
// cells say where they are and what they hold, and whose focus follows the cursor frame.
#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QLabel>

#include "MainFixture.h"
#include "game/MainUnit.h"

namespace gridlark::test {
namespace {

class TAccessibleBoard : public TMainFixture {
protected:
    QAccessibleInterface* Board() {
        QWidget* Image = Main().findChild<QLabel*>(QStringLiteral("Image1"));
        return Image ? QAccessible::queryAccessibleInterface(Image) : nullptr;
    }
    QString CellName(int Col, int Row) { return Board()->child(Row * 9 + Col)->text(QAccessible::Name); }
};

TEST_F(TAccessibleBoard, IsATableOfCellsThatSayWhereTheyAreAndWhatTheyHold) {
    StartGame();  // (0, 0) holds a given 5, (2, 0) is empty
    QAccessibleInterface* Table = Board();
    ASSERT_NE(Table, nullptr);
    EXPECT_EQ(Table->role(), QAccessible::Table);
    EXPECT_EQ(Table->text(QAccessible::Name), QString::fromUtf8("盤面"));
    ASSERT_EQ(Table->childCount(), 81);
    ASSERT_NE(Table->tableInterface(), nullptr);
    EXPECT_EQ(Table->tableInterface()->rowCount(), 9);
    QAccessibleInterface* Cell = Table->tableInterface()->cellAt(3, 2);
    ASSERT_NE(Cell, nullptr);
    EXPECT_EQ(Cell->role(), QAccessible::Cell);
    EXPECT_EQ(Cell->tableCellInterface()->rowIndex(), 3);
    EXPECT_EQ(Cell->tableCellInterface()->columnIndex(), 2);
    EXPECT_EQ(Table->indexOfChild(Cell), 3 * 9 + 2);
    EXPECT_EQ(Cell->parent(), Table);

    Main().PlaceDigit(2, 0, SolvedDigit(2, 0));
    Main().TogglePencilMark(3, 0, 5);
    Main().TogglePencilMark(3, 0, 1);
    const struct {
        int Col, Row;
        const char* Name;
    } Cases[] = {
        {0, 0, "1 行 1 列, 5, 問題の数字"},
        {2, 0, "1 行 3 列, 4, 入力した数字"},
        {3, 0, "1 行 4 列, 空き, 候補 2 6"},
        {5, 0, "1 行 6 列, 空き"},
    };
    for (const auto& Case : Cases) EXPECT_EQ(CellName(Case.Col, Case.Row), QString::fromUtf8(Case.Name));

    Main().actPlay->trigger();  // paused: the board is hidden, and so is what it holds
    ASSERT_EQ(Main().Game().State(), Paused);
    EXPECT_EQ(CellName(0, 0), QString::fromUtf8("1 行 1 列, 空き"));
}

TEST_F(TAccessibleBoard, AWrongDigitIsNamedWrongWhileTheBoardShowsIt) {
    StartGame();
    Main().PlaceDigit(2, 0, (SolvedDigit(2, 0) + 1) % 9);
    const QString Digit = QString::number((SolvedDigit(2, 0) + 1) % 9 + 1);
    const QString Plain = QString::fromUtf8("1 行 3 列, %1, 入力した数字").arg(Digit);
    EXPECT_EQ(CellName(2, 0), Plain) << "not shown as wrong yet";
    Main().actCheck->trigger();
    EXPECT_EQ(CellName(2, 0), Plain + QString::fromUtf8(", 間違い"));
    Main().PlaceDigit(3, 0, SolvedDigit(3, 0));  // the board painted again without the check
    EXPECT_EQ(CellName(2, 0), Plain);
    Main().actAutoCheck->trigger();
    EXPECT_EQ(CellName(2, 0), Plain + QString::fromUtf8(", 間違い"));
}

TEST_F(TAccessibleBoard, FocusFollowsTheCursorFrame) {
    // (The events that tell a reader of it need a platform bridge, which the offscreen platform
    // has not: they were heard through AT-SPI under Xvfb.)
    StartGame();
    EXPECT_EQ(Board()->focusChild(), nullptr) << "number then cells: no cursor frame";
    Main().Prefs.GuiSystem = CellThenNumber;
    Main().ApplyInputMode();
    EXPECT_EQ(Board()->focusChild(), Board()->child(0));
    EXPECT_TRUE(Board()->child(0)->state().focused);
    PressKey(Qt::Key_Right);
    PressKey(Qt::Key_Down);
    EXPECT_EQ(Board()->focusChild(), Board()->child(10));
    EXPECT_FALSE(Board()->child(0)->state().focused);
    PressKey(Qt::Key_4);  // (1, 1) is empty in the test puzzle
    EXPECT_EQ(Board()->child(10)->text(QAccessible::Name), QString::fromUtf8("2 行 2 列, 4, 入力した数字"));
}

}  // namespace
}  // namespace gridlark::test
