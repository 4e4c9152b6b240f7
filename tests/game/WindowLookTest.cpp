// What the player sees of the window around the board: the number tool bar's places, the status
// bar's texts and the panels over the board.
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QToolBar>
#include <QToolButton>

#include "MainFixture.h"
#include "resources/MessageFormat.h"
#include "resources/Messages.h"

namespace gridlark::test {
namespace {

using TWindowLook = TMainFixture;

// The play button's left edge is 5 pixels in. Each of the ten entry buttons follows it after an
// 8-pixel gap, at 37 pixels per button, all on the play button's row.
TEST_F(TWindowLook, NumberButtonsSitInTheirPlaces) {
    // Measured in the main window's coordinates, so the tool bar's own offset within the window
    // counts toward each place.
    const auto Left = [this](const QWidget* Button) { return Button->mapTo(&Main(), QPoint(0, 0)).x(); };
    EXPECT_EQ(Left(Main().tbPlay), 5);
    EXPECT_EQ(Main().tbPlay->size(), QSize(37, 24));
    for (int Index = 0; Index < 10; ++Index) {
        const QToolButton* Button = Main().tbEntry[static_cast<std::size_t>(Index)];
        // Index 0 starts at 5 + 37 + 8 = 50 and index 9 at 50 + 9 * 37 = 383; the object name in
        // the message tells which button failed.
        EXPECT_EQ(Left(Button), 5 + 37 + 8 + Index * 37) << Button->objectName().toStdString();
        EXPECT_EQ(Button->size(), QSize(37, 24)) << Button->objectName().toStdString();
        EXPECT_EQ(Button->y(), Main().tbPlay->y()) << Button->objectName().toStdString();
    }
}

// The fourth status panel is the one these texts are measured against. Each state text, and the
// generating text, must fit its contents rect, which is the 100 pixels less any frame and margins,
// in the panel's own font.
TEST_F(TWindowLook, EveryStateTextFitsItsPanel) {
    const QLabel& Panel = *Main().StatusPanels[3];
    EXPECT_EQ(Panel.width(), 100);
    const QFontMetrics Metrics(Panel.font());
    for (const char* Text : {Msg::StateDesigning, Msg::StatePlaying, Msg::StatePaused, Msg::StateFinished,
                             Msg::GeneratingStatus})
        EXPECT_LE(Metrics.horizontalAdvance(MsgText(Text)), Panel.contentsRect().width()) << Text;
}

TEST_F(TWindowLook, PanelsOverTheBoardKeepTheOrdinaryPanelColour) {
    // A border colour makes panClient differ from the ordinary window colour, as checked below.
    // Without it, a panel that merely took panClient's palette would pass the pixel test.
    Main().Prefs.GridBorder = 0x000000FF;  // red around the board
    Main().InitBoard();
    // The game is started, paused and then put into generating, so panPaused and panGenerating are
    // both shown at the same time.
    StartGame();
    Main().actPlay->trigger();  // paused
    Main().ShowGenerating();
    const QColor Ordinary = QApplication::palette().color(QPalette::Window);
    ASSERT_NE(Main().panClient->palette().color(QPalette::Window), Ordinary);
    for (QLabel* Panel : {Main().panPaused, Main().panGenerating}) {
        ASSERT_TRUE(Panel->isVisible()) << Panel->text().toStdString();
        // The panel is rendered on its own, and a pixel near its top left corner is compared with
        // the application palette's window colour.
        const QImage Shot = Panel->grab().toImage();
        EXPECT_EQ(Shot.pixelColor(4, 4), Ordinary) << Panel->text().toStdString();
    }
    // Undoes ShowGenerating before the fixture is torn down.
    Main().EndGenerating();
}

}  // namespace
}  // namespace gridlark::test
