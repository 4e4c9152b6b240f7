// The preferences dialog as the player meets it: real widgets shown modally, the colour chooser
// answered by the scripted dialogs, and the sample images read back pixel by pixel.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "ScriptedDialogs.h"
#include "game/SetupPrefsUnit.h"
#include "storage/ColourThemes.h"
#include "ui/BoardPainter.h"

namespace gridlark::test {
namespace {

// Which button Run clicks to close the dialog.
enum class TClose { Ok, Cancel };

/// Colours no default uses and no two fields share.
TGamePrefs Distinct() {
    // TColor keeps red in the low byte, so GridBorder 0x00204060 is red 0x60, green 0x40, blue
    // 0x20. The background 0x00E0F0F0 is light, and every other colour differs from it, which
    // BlendMisfit needs.
    TGamePrefs Prefs;
    Prefs.GridBorder = 0x00204060;
    Prefs.GridBackground = 0x00E0F0F0;
    Prefs.MainGridLines = 0x000000A0;
    Prefs.InnerGridLines = 0x0000A000;
    Prefs.FixedNumbers = 0x00A00000;
    Prefs.UserNumbers = 0x00A000A0;
    Prefs.IncorrectNumbers = 0x0000A0A0;
    Prefs.HintNumbers = 0x00A0A000;
    return Prefs;
}

// A plain QWidget stands in as the parent window. The scripted dialogs answer the colour chooser.
class TPrefsDialog : public ::testing::Test {
protected:
    // The parent is placed and shown so the dialog has a visible window to centre on.
    void SetUp() override {
        Main.setGeometry(120, 80, 523, 532);
        Main.show();
    }

    /// Execute on Prefs; while the dialog is up, Act runs on it, then Close closes it with a
    /// click on Ok or Cancel.
    bool Run(TGamePrefs& Prefs, const std::function<void(TfrmPrefs&)>& Act, TClose Close) {
        // The zero-time shot queues on the event loop, so it runs only once Execute's modal loop
        // is turning. Using Dialog as the context object ties the call to the dialog. The click
        // closes the dialog and lets Execute return.
        QTimer::singleShot(0, Dialog, [this, Act, Close] {
            EXPECT_TRUE(Dialog->isVisible() && QApplication::activeModalWidget() == Dialog) << "the dialog is not up";
            if (Act) Act(*Dialog);
            (Close == TClose::Ok ? Dialog->btnOk : Dialog->btnCancel)->click();
        });
        // Execute returns true for Ok and false for Cancel, and writes into Prefs only on Ok, as
        // the tests below show.
        return Dialog->Execute(Prefs);
    }

    /// The dialog as it shows on screen, sample images composed.
    static QImage Shot(TfrmPrefs& Shown) { return Shown.grab().toImage(); }

    // Members are built in order. Dialogs and Main exist before the dialog is created with them.
    // Main deletes the dialog as its child before Dialogs is destroyed.
    TScriptedDialogs Dialogs;
    QWidget Main;
    TfrmPrefs* Dialog = new TfrmPrefs(Dialogs, &Main);
};

/// The inside of the sample board's cell (Col, Row), two pixels clear of its lines.
QRect CellInside(int Col, int Row) { return QRect(Col * 22 + 2, Row * 22 + 2, 19, 19); }

/// Whether some pixel of the cell's inside is exactly Colour.
bool CellShows(const QImage& Board, int Col, int Row, const QColor& Colour) {
    // The search stops at the first exact match, so one fully painted pixel is enough.
    const QRect Inside = CellInside(Col, Row);
    for (int Y = Inside.top(); Y <= Inside.bottom(); ++Y)
        for (int X = Inside.left(); X <= Inside.right(); ++X)
            if (Board.pixelColor(X, Y) == Colour) return true;
    return false;
}

/// How far the cell's pixels lie from blends of Ink over Background: small digits are smoothed,
/// so their pixels mix the two colours rather than show Ink itself.
double BlendMisfit(const QImage& Board, int Col, int Row, const QColor& Ink, const QColor& Background) {
    // D is the step from Background to Ink. Ink must differ from Background, because its squared
    // length Norm is the divisor.
    const double Dr = Ink.red() - Background.red(), Dg = Ink.green() - Background.green(),
                 Db = Ink.blue() - Background.blue();
    const double Norm = Dr * Dr + Dg * Dg + Db * Db;
    double Misfit = 0;
    const QRect Inside = CellInside(Col, Row);
    for (int Y = Inside.top(); Y <= Inside.bottom(); ++Y)
        for (int X = Inside.left(); X <= Inside.right(); ++X) {
            const QColor P = Board.pixelColor(X, Y);
            const double Pr = P.red() - Background.red(), Pg = P.green() - Background.green(),
                         Pb = P.blue() - Background.blue();
            // A is the pixel's share of ink along D, clamped to 0..1. For background (240,240,224)
            // and ink (160,160,0), the pixel (200,200,112) gives A = 0.5 and no misfit.
            const double A = std::clamp((Pr * Dr + Pg * Dg + Pb * Db) / Norm, 0.0, 1.0);
            // The squared distance from the pixel to its nearest blend is summed. A pixel of
            // another colour adds a large amount; pure background or pure ink adds nothing.
            Misfit += std::pow(Pr - A * Dr, 2) + std::pow(Pg - A * Dg, 2) + std::pow(Pb - A * Db, 2);
        }
    return Misfit;
}

// Bounding box of the cell's non-background pixels. A cell with no ink gives a null rectangle.
QRect InkBounds(const QImage& Board, int Col, int Row, const QColor& Background) {
    QRect Bounds;
    const QRect Inside = CellInside(Col, Row);
    for (int Y = Inside.top(); Y <= Inside.bottom(); ++Y)
        for (int X = Inside.left(); X <= Inside.right(); ++X)
            if (Board.pixelColor(X, Y) != Background) Bounds |= QRect(X, Y, 1, 1);
    return Bounds;
}

// The text and geometry checks cover the eight colour buttons, the two sample images, the check
// box, the input-style label and combo, and Ok and Cancel.
TEST_F(TPrefsDialog, ControlsSitWhereTheLayoutPutsThem) {
    struct TRow {
        const char* Name;
        QWidget* Widget;
        QRect Place;
        const char* Text;
    };
    // Colour buttons stand 28 pixels apart from y 16. imgMain (164,24, 200 square) lies in
    // imgBorder (148,22, 216 square). That leaves border strips 16 wide on the left, 2 on top and
    // 14 at the bottom, and none on the right, since both end at x 364.
    const TRow Rows[] = {
        {"btnGridBorder", Dialog->btnGridBorder, {16, 16, 109, 25}, "背景"},
        {"btnGridBackground", Dialog->btnGridBackground, {16, 44, 109, 25}, "グリッド背景"},
        {"Button1", Dialog->Button1, {16, 72, 109, 25}, "メイングリッド線"},
        {"Button2", Dialog->Button2, {16, 100, 109, 25}, "インナーグリッド線"},
        {"Button3", Dialog->Button3, {16, 128, 109, 25}, "最初の数字"},
        {"Button4", Dialog->Button4, {16, 156, 109, 25}, "数字"},
        {"Button5", Dialog->Button5, {16, 184, 109, 25}, "不正解の数字"},
        {"Button6", Dialog->Button6, {16, 212, 109, 25}, "ヒント"},
        {"imgBorder", Dialog->imgBorder, {148, 22, 216, 216}, ""},
        {"imgMain", Dialog->imgMain, {164, 24, 200, 200}, ""},
        {"cbAutoStart", Dialog->cbAutoStart, {16, 244, 361, 17}, "毎回、自動的に新しい問題を作成"},
        {"lblGuiSystem", Dialog->lblGuiSystem, {16, 276, 84, 12}, "数字の記述方法"},
        {"cboGuiSystem", Dialog->cboGuiSystem, {103, 273, 261, 22}, ""},
        {"btnOk", Dialog->btnOk, {16, 312, 73, 27}, "Ok"},
        {"btnCancel", Dialog->btnCancel, {103, 312, 74, 27}, "Cancel"},
    };
    // Images are neither buttons nor labels, so their text stays empty, as their rows expect.
    for (const TRow& Row : Rows) {
        EXPECT_EQ(Row.Widget->geometry(), Row.Place) << Row.Name;
        QString Text;
        if (auto* Button = qobject_cast<QAbstractButton*>(Row.Widget)) Text = Button->text();
        if (auto* Label = qobject_cast<QLabel*>(Row.Widget)) Text = Label->text();
        EXPECT_EQ(Text, QString::fromUtf8(Row.Text)) << Row.Name;
    }
    EXPECT_EQ(Dialog->windowTitle(), QString::fromUtf8("設定"));
    EXPECT_EQ(Dialog->size(), QSize(385, 347));
    EXPECT_EQ(Dialog->font().family(), QStringLiteral("Arial"));
    EXPECT_EQ(Dialog->font().pixelSize(), 11);
    EXPECT_EQ(Dialog->lblGuiSystem->font().pixelSize(), 12);
    EXPECT_EQ(Dialog->cboGuiSystem->count(), 2);
    EXPECT_EQ(Dialog->cboGuiSystem->itemText(0), QStringLiteral("Select number then cells"));
    EXPECT_EQ(Dialog->cboGuiSystem->itemText(1), QStringLiteral("Select cell then number"));
    EXPECT_FALSE(Dialog->cboGuiSystem->isEditable());
}

// The same dialog is shown again for each row after the parent moves, so its position is worked
// out at each showing.
TEST_F(TPrefsDialog, OpensCentredOnTheMainWindowWhereverItIs) {
    struct TRow {
        const char* Name;
        QPoint MainPlace;
    };
    // The dialog follows the main window, also where that leaves it partly off the screen.
    const TRow Rows[] = {
        {"inside the screen", {120, 80}},
        {"moved since the last showing", {200, 40}},
        {"half off the left edge", {-400, 300}},
    };
    for (const TRow& Row : Rows) {
        Main.move(Row.MainPlace);
        TGamePrefs Prefs;
        QPoint Place;
        QRect Outer;
        // Frame positions are read while the dialog is up, when its frame geometry is final.
        Run(Prefs, [&](TfrmPrefs& Shown) {
            Place = Shown.frameGeometry().topLeft();
            Outer = Main.frameGeometry();
        }, TClose::Cancel);
        const QSize Own = Dialog->frameGeometry().size();
        // Both centres use integer halves. A parent frame 600 wide at x 100 and a dialog 400 wide
        // put the dialog at 100 + 300 - 200 = 200. The off-screen row shows that no clamp to the
        // screen is applied.
        EXPECT_EQ(Place, QPoint(Outer.left() + Outer.width() / 2 - Own.width() / 2,
                                Outer.top() + Outer.height() / 2 - Own.height() / 2))
            << Row.Name;
    }
}

TEST_F(TPrefsDialog, EachButtonEditsItsOwnColour) {
    struct TRow {
        const char* Name;
        // Pointers to members let one loop go through every button and the prefs field it edits.
        QPushButton* TfrmPrefs::*Button;
        TColor TGamePrefs::*Field;
    };
    const TRow Rows[] = {
        {"btnGridBorder", &TfrmPrefs::btnGridBorder, &TGamePrefs::GridBorder},
        {"btnGridBackground", &TfrmPrefs::btnGridBackground, &TGamePrefs::GridBackground},
        {"Button1 main lines", &TfrmPrefs::Button1, &TGamePrefs::MainGridLines},
        {"Button2 inner lines", &TfrmPrefs::Button2, &TGamePrefs::InnerGridLines},
        {"Button3 givens", &TfrmPrefs::Button3, &TGamePrefs::FixedNumbers},
        {"Button4 player's digits", &TfrmPrefs::Button4, &TGamePrefs::UserNumbers},
        {"Button5 wrong digits", &TfrmPrefs::Button5, &TGamePrefs::IncorrectNumbers},
        {"Button6 hints", &TfrmPrefs::Button6, &TGamePrefs::HintNumbers},
    };
    const QColor Picked(0x12, 0x34, 0x56);
    for (const TRow& Row : Rows) {
        // Each row starts from the Distinct colours, so the equality check below catches a change
        // to any other field.
        const TGamePrefs Before = Distinct();
        TGamePrefs Prefs = Before;
        // Requests left from the previous row are cleared, and a single answer is queued for this
        // click.
        Dialogs.ColorRequests.clear();
        Dialogs.Colors = {Picked};
        // InCopy starts at 0, a value that differs from the expected one.
        TColor InCopy = 0;
        ASSERT_TRUE(Run(Prefs, [&](TfrmPrefs& Shown) {
            QTest::mouseClick(Shown.*Row.Button, Qt::LeftButton);
            // The working copy takes the pick at once, before Ok.
            InCopy = Shown.WorkingCopy().*Row.Field;
        }, TClose::Ok)) << Row.Name;
        ASSERT_EQ(Dialogs.ColorRequests.size(), 1u) << Row.Name;
        // The chooser is preset to the field's current colour.
        EXPECT_EQ(Dialogs.ColorRequests[0], ColorToQColor(Before.*Row.Field)) << Row.Name << ": preset";
        // Picked (0x12,0x34,0x56) stored red-first in the low byte is 0x00563412.
        EXPECT_EQ(InCopy, 0x00563412) << Row.Name << ": the working copy";
        TGamePrefs Expected = Before;
        Expected.*Row.Field = 0x00563412;
        EXPECT_EQ(Prefs, Expected) << Row.Name << ": only its field changes";
    }
}

TEST_F(TPrefsDialog, CancellingTheChooserKeepsTheColourAndTheSample) {
    TGamePrefs Prefs = Distinct();
    // std::nullopt answers the chooser as if it were cancelled.
    Dialogs.Colors = {std::nullopt};
    QImage Before, After;
    EXPECT_TRUE(Run(Prefs, [&](TfrmPrefs& Shown) {
        Before = Shown.MainPicture();
        Shown.btnGridBackground->click();
        After = Shown.MainPicture();
    }, TClose::Ok));
    EXPECT_EQ(Dialogs.ColorRequests.size(), 1u);
    // Closing with Ok still changes nothing, since no colour was picked.
    EXPECT_EQ(Prefs, Distinct());
    EXPECT_EQ(After, Before);
}

TEST_F(TPrefsDialog, CancelForgetsEveryChangeOfTheShowing) {
    TGamePrefs Prefs = Distinct();
    // Answers are used in order: red for the background click, green for the border click.
    Dialogs.Colors = {QColor(Qt::red), QColor(Qt::green)};
    EXPECT_FALSE(Run(Prefs, [](TfrmPrefs& Shown) {
        Shown.btnGridBackground->click();
        Shown.btnGridBorder->click();
        Shown.cbAutoStart->setChecked(true);
        Shown.cboGuiSystem->setCurrentIndex(1);
    }, TClose::Cancel));
    EXPECT_EQ(Prefs, Distinct());
    // The next showing starts again from the record: the sample shows its background.
    QColor Background;
    // This second showing opens from the Prefs record left untouched by the Cancel, not from the
    // forgotten edits.
    Run(Prefs, [&Background](TfrmPrefs& Shown) { Background = Shown.MainPicture().pixelColor(5, 5); }, TClose::Cancel);
    EXPECT_EQ(Background, ColorToQColor(Distinct().GridBackground));
}

TEST_F(TPrefsDialog, EnterIsOkAndEscapeIsCancel) {
    struct TRow {
        const char* Name;
        Qt::Key Key;
        bool Result;
    };
    const TRow Rows[] = {{"Enter", Qt::Key_Return, true}, {"Escape", Qt::Key_Escape, false}};
    for (const TRow& Row : Rows) {
        TGamePrefs Prefs;
        // Row is captured by reference; it stays alive because Execute does not return until the
        // shot has run.
        QTimer::singleShot(0, Dialog, [this, &Row] {
            Dialog->cbAutoStart->setChecked(true);
            // The key goes to the focused widget, or to the dialog when nothing has focus.
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : Dialog, Row.Key);
        });
        EXPECT_EQ(Dialog->Execute(Prefs), Row.Result) << Row.Name;
        // AutoStart is ticked before every key. Only the Enter row keeps it, because Escape
        // discards the working copy.
        EXPECT_EQ(Prefs.AutoStart, Row.Result) << Row.Name;
    }
}

TEST_F(TPrefsDialog, InputStyleAndAutoStartRoundTrip) {
    struct TRow {
        const char* Name;
        std::uint8_t Stored;
        bool AutoStart;
        int Shown;           ///< selected index on opening; -1 none
        int Pick;            ///< index the player selects; -2 leaves the selection alone
        std::uint8_t Saved;  ///< GuiSystem after Ok
    };
    // Stored 0 and 1 select combo entries 0 and 1. Any other value selects nothing and is saved as
    // 255, unless the player picks an entry.
    const TRow Rows[] = {
        {"number then cells kept", 0, false, 0, -2, 0},
        {"cell then number kept", 1, true, 1, -2, 1},
        {"switched to cell then number", 0, false, 0, 1, 1},
        {"switched to number then cells", 1, true, 1, 0, 0},
        {"unknown style 2 shows none, saved as 255", 2, false, -1, -2, 255},
        {"unknown style 255 shows none", 255, true, -1, -2, 255},
        {"unknown style, then a choice", 7, false, -1, 1, 1},
    };
    for (const TRow& Row : Rows) {
        TGamePrefs Prefs;
        Prefs.GuiSystem = Row.Stored;
        Prefs.AutoStart = Row.AutoStart;
        // Starting values that no row expects mean a lambda that never ran fails both checks.
        int Shown = -3;
        bool Ticked = !Row.AutoStart;
        ASSERT_TRUE(Run(Prefs, [&](TfrmPrefs& Dlg) {
            Shown = Dlg.cboGuiSystem->currentIndex();
            Ticked = Dlg.cbAutoStart->isChecked();
            // -2 is the "leave alone" mark, because -1 is a real index that clears the selection.
            if (Row.Pick != -2) Dlg.cboGuiSystem->setCurrentIndex(Row.Pick);
            // A real click flips the box, so the saved AutoStart must be the opposite of the
            // stored one.
            QTest::mouseClick(Dlg.cbAutoStart, Qt::LeftButton);
        }, TClose::Ok)) << Row.Name;
        EXPECT_EQ(Shown, Row.Shown) << Row.Name;
        EXPECT_EQ(Ticked, Row.AutoStart) << Row.Name;
        EXPECT_EQ(Prefs.GuiSystem, Row.Saved) << Row.Name;
        EXPECT_EQ(Prefs.AutoStart, !Row.AutoStart) << Row.Name << ": the click flipped it";
    }
}

TEST_F(TPrefsDialog, BorderSampleFramesTheBoardOnThreeSides) {
    const TGamePrefs Prefs = Distinct();
    const QColor Border = ColorToQColor(Prefs.GridBorder);
    const QColor Line = ColorToQColor(Prefs.MainGridLines);
    TGamePrefs Edited = Prefs;
    QImage Screen;
    Run(Edited, [&Screen](TfrmPrefs& Shown) { Screen = Shot(Shown); }, TClose::Cancel);
    // The dialog's window colour must differ from the border, or the outside pixels could not be
    // told apart from the strips.
    const QColor Face = Dialog->palette().color(QPalette::Window);
    ASSERT_NE(Face, Border);
    struct TPixel {
        const char* Name;
        int X, Y;  // in the dialog
        QColor Expected;
    };
    // Pixels follow the layout. The border image spans x 148 to 363 and y 22 to 237, and the board
    // spans x 164 to 363 and y 24 to 223. The outline is at x 148, y 22 and y 237, with border
    // colour inside. The board's own right line is at 363, where no strip shows.
    const TPixel Pixels[] = {
        {"left strip, outline", 148, 120, Qt::black},
        {"left strip, inside", 149, 120, Border},
        {"left strip, last column", 163, 120, Border},
        {"board's left box line", 164, 120, Line},
        {"left of the strip", 147, 120, Face},
        {"top strip, outline", 250, 22, Qt::black},
        {"top strip, inside", 250, 23, Border},
        {"board's top box line", 250, 24, Line},
        {"bottom strip, first row", 250, 224, Border},
        {"bottom strip, inside", 250, 236, Border},
        {"bottom strip, outline", 250, 237, Qt::black},
        {"below the strip", 250, 238, Face},
        {"bottom strip, right outline", 363, 230, Qt::black},
        {"board's right box line, no strip", 363, 120, Line},
        {"right of the board", 364, 120, Face},
        {"top-left corner", 148, 22, Qt::black},
    };
    for (const TPixel& P : Pixels)
        EXPECT_EQ(Screen.pixelColor(P.X, P.Y), P.Expected) << P.Name << " at " << P.X << "," << P.Y;
    // The image itself: a one-pixel black outline round the border colour.
    const QImage& Image = Dialog->BorderPicture();
    // Column 215 and row 215 are the last of the 216-pixel image and hold the outline; (214, 214)
    // lies just inside it.
    ASSERT_EQ(Image.size(), QSize(216, 216));
    EXPECT_EQ(Image.pixelColor(215, 100), QColor(Qt::black));
    EXPECT_EQ(Image.pixelColor(100, 215), QColor(Qt::black));
    EXPECT_EQ(Image.pixelColor(214, 214), Border);
}

TEST_F(TPrefsDialog, SampleLinesLieOnTheCellEdges) {
    TGamePrefs Prefs = Distinct();
    // With no action, the dialog only opens and cancels, which is enough to compose the sample
    // images.
    Run(Prefs, nullptr, TClose::Cancel);
    const QImage& Board = Dialog->MainPicture();
    // Nine 22-pixel cells span 198 pixels; the last box line takes rows 198 and 199.
    ASSERT_EQ(Board.size(), QSize(200, 200));
    struct TPixel {
        const char* Name;
        int X, Y;
        TColor TGamePrefs::*Colour;
    };
    // x = 25 and y = 25 run through cell (1, 1) clear of its digit box.
    const TPixel Pixels[] = {
        {"above box line 3", 25, 64, &TGamePrefs::GridBackground},
        {"box line 3, first row", 25, 65, &TGamePrefs::MainGridLines},
        {"box line 3, on the edge", 25, 66, &TGamePrefs::MainGridLines},
        {"box line 3, last row", 25, 67, &TGamePrefs::MainGridLines},
        {"below box line 3", 25, 68, &TGamePrefs::GridBackground},
        {"vertical box line 3", 66, 25, &TGamePrefs::MainGridLines},
        {"right of vertical box line 3", 68, 25, &TGamePrefs::GridBackground},
        {"box line 6", 25, 132, &TGamePrefs::MainGridLines},
        {"top edge", 25, 0, &TGamePrefs::MainGridLines},
        {"top edge, second row", 25, 1, &TGamePrefs::MainGridLines},
        {"below the top edge", 25, 2, &TGamePrefs::GridBackground},
        {"box line 9 at 198", 25, 198, &TGamePrefs::MainGridLines},
        {"box line 9, last row", 25, 199, &TGamePrefs::MainGridLines},
        {"above box line 9", 25, 196, &TGamePrefs::GridBackground},
        {"thin line 1", 25, 22, &TGamePrefs::InnerGridLines},
        {"above thin line 1", 25, 21, &TGamePrefs::GridBackground},
        {"below thin line 1", 25, 23, &TGamePrefs::GridBackground},
        {"vertical thin line 1", 22, 25, &TGamePrefs::InnerGridLines},
        {"thin line 4 crosses box line 3", 66, 88, &TGamePrefs::InnerGridLines},
    };
    for (const TPixel& P : Pixels)
        EXPECT_EQ(Board.pixelColor(P.X, P.Y), ColorToQColor(Prefs.*P.Colour)) << P.Name << " at " << P.X << "," << P.Y;
}

TEST_F(TPrefsDialog, SampleDigitsTakeTheColourOfTheirKind) {
    TGamePrefs Prefs = Distinct();
    Run(Prefs, nullptr, TClose::Cancel);
    const QImage& Board = Dialog->MainPicture();
    const QColor Background = ColorToQColor(Prefs.GridBackground);
    struct TRow {
        const char* Name;
        int Col, Row;
        TColor TGamePrefs::*Colour;  ///< null: an empty cell
    };
    // The sample board's fixed content holds givens, the player's digits, wrong and hinted digits,
    // and empty cells, with digits beside the empty cells.
    const TRow Rows[] = {
        {"given 6", 1, 0, &TGamePrefs::FixedNumbers},
        {"given 1", 5, 0, &TGamePrefs::FixedNumbers},
        {"player's 2", 0, 0, &TGamePrefs::UserNumbers},
        {"wrong 1", 3, 0, &TGamePrefs::IncorrectNumbers},
        {"wrong 8", 8, 4, &TGamePrefs::IncorrectNumbers},
        {"hinted 1", 0, 2, &TGamePrefs::HintNumbers},
        {"hinted 9", 8, 8, &TGamePrefs::HintNumbers},
        {"empty", 6, 0, nullptr},
        {"empty", 4, 7, nullptr},
        {"player's 9 not drawn over", 3, 7, &TGamePrefs::UserNumbers},
        {"given 4 not drawn over", 6, 7, &TGamePrefs::FixedNumbers},
        {"player's 1 beside them", 1, 7, &TGamePrefs::UserNumbers},
        {"player's 8 beside them", 7, 7, &TGamePrefs::UserNumbers},
        {"wrong 6 beside them", 8, 7, &TGamePrefs::IncorrectNumbers},
    };
    const TColor TGamePrefs::*Kinds[] = {&TGamePrefs::FixedNumbers, &TGamePrefs::UserNumbers,
                                         &TGamePrefs::IncorrectNumbers, &TGamePrefs::HintNumbers};
    for (const TRow& Row : Rows) {
        // Ink is measured against the sample's background, inside the cell's 19-pixel square clear
        // of its lines.
        const QRect Ink = InkBounds(Board, Row.Col, Row.Row, Background);
        if (!Row.Colour) {
            EXPECT_TRUE(Ink.isEmpty()) << Row.Name << " (" << Row.Col << "," << Row.Row << ")";
            continue;
        }
        // The digit's pixels are blends of its own colour, and of no other kind's.
        const double Own = BlendMisfit(Board, Row.Col, Row.Row, ColorToQColor(Prefs.*Row.Colour), Background);
        for (const auto Kind : Kinds)
            if (Kind != Row.Colour) {
                EXPECT_LT(Own, BlendMisfit(Board, Row.Col, Row.Row, ColorToQColor(Prefs.*Kind), Background))
                    << Row.Name << " (" << Row.Col << "," << Row.Row << ")";
            }
        // A 9-point digit centred in its 22-pixel cell.
        const QPoint Centre(Row.Col * 22 + 11, Row.Row * 22 + 11);
        // The centre may be off by up to 2 pixels, and the height must be 7 to 10 pixels, allowing
        // for how the font is smoothed.
        EXPECT_LE(std::abs(Ink.center().x() - Centre.x()), 2) << Row.Name;
        EXPECT_LE(std::abs(Ink.center().y() - Centre.y()), 2) << Row.Name;
        EXPECT_GE(Ink.height(), 7) << Row.Name;
        EXPECT_LE(Ink.height(), 10) << Row.Name;
    }
}

TEST_F(TPrefsDialog, ANewColourShowsAtOnceOnTheSample) {
    struct TRow {
        const char* Name;
        QPushButton* TfrmPrefs::*Button;
        QPoint Place;       ///< in the sample image
        bool OnBorder;      ///< in the border image instead
    };
    const TRow Rows[] = {
        {"border", &TfrmPrefs::btnGridBorder, {5, 100}, true},
        {"background", &TfrmPrefs::btnGridBackground, {5, 5}, false},
        {"main lines", &TfrmPrefs::Button1, {25, 66}, false},
        {"inner lines", &TfrmPrefs::Button2, {25, 44}, false},
    };
    const QColor Picked(0x12, 0x34, 0x56);
    for (const TRow& Row : Rows) {
        TGamePrefs Prefs = Distinct();
        Dialogs.Colors = {Picked};
        QColor Seen;
        // The pixel is read while the dialog is up, so it shows the sample's live update, which
        // Cancel then discards.
        Run(Prefs, [&](TfrmPrefs& Shown) {
            (Shown.*Row.Button)->click();
            const QImage& Image = Row.OnBorder ? Shown.BorderPicture() : Shown.MainPicture();
            Seen = Image.pixelColor(Row.Place);
        }, TClose::Cancel);
        EXPECT_EQ(Seen, Picked) << Row.Name;
    }
    // Digit colours: the wrong 1 at (3, 0) takes the new colour.
    TGamePrefs Prefs = Distinct();
    Dialogs.Colors = {Picked};
    bool Shows = false;
    Run(Prefs, [&](TfrmPrefs& Shown) {
        // Button5 edits the incorrect-number colour.
        Shown.Button5->click();
        Shows = CellShows(Shown.MainPicture(), 3, 0, Picked);
    }, TClose::Cancel);
    EXPECT_TRUE(Shows);
}

TEST_F(TPrefsDialog, AColourSetFillsTheEightColoursAndShowsOnTheSample) {
    // The set list sits at x 232 to 363 on the Ok and Cancel row. Cancel ends at x 176, so the two
    // do not overlap.
    EXPECT_EQ(Dialog->cboTheme->geometry(), QRect(232, 314, 132, 22)) << "beside Ok and Cancel";
    EXPECT_TRUE(Dialog->cboTheme->geometry().intersected(Dialog->btnCancel->geometry()).isEmpty());
    const QColor White(Qt::white);
    TGamePrefs Prefs;
    // Starting values are the opposite of what each check expects, so a lambda that never ran
    // fails.
    int ShownAtFirst = -2, ShownAfterAColour = -2;
    bool WhiteBefore = true, WhiteAfter = false;
    Dialogs.Colors = {QColor(0x12, 0x34, 0x56)};
    ASSERT_TRUE(Run(Prefs, [&](TfrmPrefs& Shown) {
        ShownAtFirst = Shown.cboTheme->currentIndex();
        // Cell (2, 0) has no pure white pixel in the default colours, but does after set 2.
        WhiteBefore = CellShows(Shown.MainPicture(), 2, 0, White);
        Shown.cboTheme->activated(2);  // ハイコントラスト, as a choice in the list sends it
        WhiteAfter = CellShows(Shown.MainPicture(), 2, 0, White);
        Shown.Button4->click();  // one colour of the player's own
        // Once a colour is the player's own, the list shows no set.
        ShownAfterAColour = Shown.cboTheme->currentIndex();
    }, TClose::Ok));
    EXPECT_EQ(ShownAtFirst, 0) << "the default colours are 標準";
    EXPECT_EQ(Dialog->cboTheme->itemText(2), QString::fromUtf8("ハイコントラスト"));
    EXPECT_FALSE(WhiteBefore);
    EXPECT_TRUE(WhiteAfter) << "the sample shows the set at once";
    EXPECT_EQ(ShownAfterAColour, -1) << "no set once a colour is the player's own";
    // Expected is the default record with set 2 applied, then the picked colour in UserNumbers,
    // stored red-first as 0x00563412.
    TGamePrefs Expected;
    ApplyColourTheme(ColourThemes()[2], Expected);
    Expected.UserNumbers = 0x00563412;
    EXPECT_EQ(Prefs, Expected);

    TGamePrefs Kept = Prefs;
    // Picking set 1 and then cancelling returns false and leaves the saved record as it was.
    EXPECT_FALSE(Run(Prefs, [](TfrmPrefs& Shown) { Shown.cboTheme->activated(1); }, TClose::Cancel));
    EXPECT_EQ(Prefs, Kept) << "Cancel forgets the set";
}

}  // namespace
}  // namespace gridlark::test
