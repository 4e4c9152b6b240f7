// The Preferences command: what Ok and Cancel of the dialog do to the board, the border around it
// and the input style.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include <functional>

#include "MainFixture.h"
#include "game/CursorFrame.h"
#include "game/SetupPrefsUnit.h"

namespace gridlark::test {
namespace {

/// An empty cell of the test puzzle.
constexpr int FreeCol = 2, FreeRow = 0;

class TPrefsCommand : public TMainFixture {
protected:
    /// Runs the Preferences command; while the dialog is up Act runs on it, then Ok or Cancel
    /// closes it.
    void RunPreferences(const std::function<void(TfrmPrefs&)>& Act, bool Ok) {
        QTimer::singleShot(0, &Main(), [this, Act, Ok] {
            TfrmPrefs& Dialog = Main().PrefsDialog();
            EXPECT_EQ(QApplication::activeModalWidget(), &Dialog) << "the dialog is not up";
            if (Act) Act(Dialog);
            (Ok ? Dialog.btnOk : Dialog.btnCancel)->click();
        });
        Main().actSetPreferences->trigger();
    }

    QColor BorderShown() { return Main().panClient->palette().color(QPalette::Window); }

    /// Whether a pixel inside the cell is exactly Colour.
    bool CellShows(int Col, int Row, const QColor& Colour) {
        for (int Y = Row * 50 + 2; Y < Row * 50 + 48; ++Y)
            for (int X = Col * 50 + 2; X < Col * 50 + 48; ++X)
                if (Main().Picture().pixelColor(X, Y) == Colour) return true;
        return false;
    }
};

TEST_F(TPrefsCommand, CancelAfterANewBackgroundLeavesEverythingAsItWas) {
    StartGame();
    const TGamePrefs Before = Main().Prefs;
    const QImage Board = Main().Picture();
    const QColor Border = BorderShown();
    Dialogs.Colors = {QColor(Qt::red), QColor(Qt::blue)};
    RunPreferences([](TfrmPrefs& Dialog) {
        Dialog.btnGridBackground->click();
        Dialog.btnGridBorder->click();
        Dialog.cboGuiSystem->setCurrentIndex(CellThenNumber);
    }, false);
    EXPECT_EQ(Dialogs.ColorRequests.size(), 2u);
    EXPECT_EQ(Main().Prefs, Before);
    EXPECT_EQ(Main().Picture(), Board);
    EXPECT_EQ(BorderShown(), Border);
    EXPECT_FALSE(Main().shpCursor->isVisible());
}

TEST_F(TPrefsCommand, OkBringsTheNewColoursToBoardAndBorder) {
    StartGame();
    const QColor Background(0x10, 0x20, 0x30), Border(0x40, 0x50, 0x60);
    Dialogs.Colors = {Background, Border};
    RunPreferences([](TfrmPrefs& Dialog) {
        Dialog.btnGridBackground->click();
        Dialog.btnGridBorder->click();
    }, true);
    EXPECT_EQ(Main().Prefs.GridBackground, 0x00302010);
    EXPECT_EQ(Main().Prefs.GridBorder, 0x00605040);
    EXPECT_EQ(Main().Picture().pixelColor(FreeCol * 50 + 10, FreeRow * 50 + 10), Background);
    EXPECT_EQ(BorderShown(), Border);
    // The dialog is made once and opens again with the settings now in force.
    QColor SampleBackground;
    RunPreferences([&](TfrmPrefs& Dialog) { SampleBackground = Dialog.MainPicture().pixelColor(5, 5); }, false);
    EXPECT_EQ(SampleBackground, Background);
}

TEST_F(TPrefsCommand, OkReappliesTheInputStyleEvenUnchangedKeepingTheCursorFrame) {
    struct TRow {
        const char* Name;
        std::uint8_t Style;           ///< in force before the command
        std::function<void()> Stray;  ///< moves away from the style's start
        int Pick;                     ///< style picked in the dialog; -1 keeps it
        std::uint8_t Stored;
        int Digit;                    ///< selected entry digit afterwards; -1 none
        bool CursorShown;
        QPoint Cursor;                ///< the cell the shown cursor frame is on
    };
    const TRow Rows[] = {
        {"number then cells: digit 1 again", NumberThenCells,
         [this] { ClickEntryButton(4); }, -1, NumberThenCells, 0, false, {}},
        // Saving other settings does not take a keyboard player's place away.
        {"cell then number: the cursor frame stays", CellThenNumber,
         [this] {
             Main().CursorCol = 5;
             Main().CursorRow = 7;
             Main().PlaceCursor();
         }, -1, CellThenNumber, -1, true, {5, 7}},
        {"switched to cell then number", NumberThenCells,
         [this] { ClickEntryButton(4); }, CellThenNumber, CellThenNumber, -1, true, {0, 0}},
        {"switched to number then cells", CellThenNumber,
         [this] { PressKey(Qt::Key_Down); }, NumberThenCells, NumberThenCells, 0, false, {}},
        // A style this version does not know shows no selection; Ok stores 255, which changes
        // nothing on the tool bar.
        {"unknown style", 9, [this] { ClickEntryButton(4); }, -1, 255, 4, false, {}},
    };
    for (const TRow& Row : Rows) {
        StartGame();
        Main().Prefs.GuiSystem = NumberThenCells;
        Main().ApplyInputMode();
        Main().Prefs.GuiSystem = Row.Style;
        Main().ApplyInputMode();
        Row.Stray();
        RunPreferences([&Row](TfrmPrefs& Dialog) {
            if (Row.Pick >= 0) Dialog.cboGuiSystem->setCurrentIndex(Row.Pick);
        }, true);
        EXPECT_EQ(Main().Prefs.GuiSystem, Row.Stored) << Row.Name;
        EXPECT_EQ(Main().SelectedToolDigit(), Row.Digit) << Row.Name;
        EXPECT_EQ(Main().shpCursor->isVisible(), Row.CursorShown) << Row.Name;
        if (Row.CursorShown) {
            EXPECT_EQ(QPoint(Main().CursorCol, Main().CursorRow), Row.Cursor) << Row.Name;
            EXPECT_EQ(Main().shpCursor->pos(), Row.Cursor * 50) << Row.Name;
        }
    }
}

TEST_F(TPrefsCommand, TheCursorFrameStandsOutFromADarkBoard) {
    StartGame();
    Main().Prefs.GuiSystem = CellThenNumber;
    Main().ApplyInputMode();
    const auto FramePixel = [this] { return Main().shpCursor->grab().toImage().pixelColor(1, 1); };
    EXPECT_EQ(FramePixel(), QColor(Qt::black)) << "black on the game's own colours";
    const QColor Dark(0x1E, 0x22, 0x28);
    Dialogs.Colors = {Dark};
    RunPreferences([](TfrmPrefs& Dialog) { Dialog.btnGridBackground->click(); }, true);
    EXPECT_EQ(FramePixel(), QColor(Qt::white));
}

TEST_F(TPrefsCommand, OkRepaintsWithCheckOnlyWhilePlayingWithAutoCheck) {
    struct TRow {
        const char* Name;
        std::function<void(TfrmMain&)> Enter;
        bool AutoCheck;
        TGameType Type;
        bool WrongShown;
    };
    const TRow Rows[] = {
        {"playing, auto-check", &TfrmMain::EnterPlaying, true, SinglePlayer, true},
        {"playing, no auto-check", &TfrmMain::EnterPlaying, false, SinglePlayer, false},
        {"playing a battle, auto-check", &TfrmMain::EnterPlaying, true, Battle, false},
        {"paused, auto-check", &TfrmMain::EnterPaused, true, SinglePlayer, false},
        {"finished, auto-check", &TfrmMain::EnterFinished, true, SinglePlayer, false},
        {"designing, auto-check", &TfrmMain::EnterDesigning, true, SinglePlayer, false},
    };
    for (const TRow& Row : Rows) {
        StartGame();
        Main().PlaceDigit(FreeCol, FreeRow, (SolvedDigit(FreeCol, FreeRow) + 1) % 9);  // a wrong digit
        Main().actAutoCheck->setChecked(Row.AutoCheck);
        Main().Game().SetType(Row.Type);
        Row.Enter(Main());
        Main().PaintBoard(true);  // the wrong digit shows; Ok must paint it afresh
        const QColor Wrong = ColorToQColor(Main().Prefs.IncorrectNumbers);
        ASSERT_TRUE(CellShows(FreeCol, FreeRow, Wrong)) << Row.Name;
        RunPreferences(nullptr, true);
        EXPECT_EQ(CellShows(FreeCol, FreeRow, Wrong), Row.WrongShown) << Row.Name;
        Main().Game().SetType(SinglePlayer);
    }
}

}  // namespace
}  // namespace gridlark::test
