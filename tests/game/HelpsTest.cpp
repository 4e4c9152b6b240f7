// The player's helps in the window: same-digit emphasis and digits left as the board and the
// number bar show them, every candidate as marks, marks cleared by a digit, the helps dialog,
// and grids through the clipboard and .sdk files.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>

#include "MainFixture.h"
#include "game/HelpsPrefsUnit.h"

namespace gridlark::test {
namespace {

// Fixture for the helps tests. Its pixel helpers read the board picture as 50-pixel cells, so cell
// (Col, Row) starts at (Col * 50, Row * 50).
class THelps : public TMainFixture {
protected:
    /// Pixels of Colour inside the cell.
    int CellPixels(int Col, int Row, const QColor& Colour) {
        // Only the 46 by 46 inside of the cell is scanned, 2 pixels in from each edge, so grid
        // lines and neighbouring cells are not counted. That caps the count at 2116, and the 1500
        // thresholds below mean most of the cell.
        int Count = 0;
        for (int Y = Row * 50 + 2; Y < Row * 50 + 48; ++Y)
            for (int X = Col * 50 + 2; X < Col * 50 + 48; ++X) Count += Main().Picture().pixelColor(X, Y) == Colour;
        return Count;
    }
    // The colour is read again on each call, because the helps dialog can change it between
    // checks.
    QColor Emphasis() { return ColorToQColor(Main().Prefs.SameDigitColor); }
    /// Runs the helps command; while the dialog is up Act runs on it, then Ok or Cancel.
    void RunHelps(const std::function<void(TfrmHelps&)>& Act, bool Ok) {
        // The action is queued before the trigger. If the dialog runs modally, trigger does not
        // return until the dialog closes, so Act can only run from this timer inside the dialog's
        // event loop.
        QTimer::singleShot(0, &Main(), [this, Act, Ok] {
            TfrmHelps& Dialog = Main().HelpsDialog();
            EXPECT_EQ(QApplication::activeModalWidget(), &Dialog) << "the dialog is not up";
            Act(Dialog);
            (Ok ? Dialog.btnOk : Dialog.btnCancel)->click();
        });
        // Returns once Ok or Cancel has closed the dialog.
        Main().actHelps->trigger();
    }
    /// Cells of the test puzzle: (0, 0) holds a given 5, (4, 1) a given 9, (2, 0) is empty.
    static constexpr int FiveCol = 0, FiveRow = 0;
};

TEST_F(THelps, TheSelectedDigitIsEmphasisedInBothInputStylesOnlyWhenTurnedOn) {
    StartGame();
    // Digit indices are zero-based, so index 4 is the digit 5.
    Main().TogglePencilMark(2, 0, 4);  // a mark of 5 in an empty cell
    ClickEntryButton(4);               // 5 selected on the bar
    EXPECT_EQ(CellPixels(FiveCol, FiveRow, Emphasis()), 0) << "off by default";
    // Kept to compare pixel for pixel once the help is turned off again.
    const QImage Plain = Main().Picture();

    RunHelps([](TfrmHelps& Dialog) { Dialog.cbHighlight->setChecked(true); }, true);
    ASSERT_TRUE(Main().Prefs.HighlightSameDigit);
    // More than 1500 of the 2116 inner pixels means the cell's background is filled with the
    // colour.
    EXPECT_GT(CellPixels(FiveCol, FiveRow, Emphasis()), 1500) << "a cell holding 5 is filled";
    // Between 20 and 400 pixels means the colour sits behind the small mark only.
    EXPECT_GT(CellPixels(2, 0, Emphasis()), 20) << "the mark of 5 sits on the colour";
    EXPECT_LT(CellPixels(2, 0, Emphasis()), 400) << "but not the whole cell";
    EXPECT_EQ(CellPixels(4, 1, Emphasis()), 0) << "a 9 is not";
    ClickEntryButton(8);  // 9 now
    EXPECT_EQ(CellPixels(FiveCol, FiveRow, Emphasis()), 0);
    EXPECT_GT(CellPixels(4, 1, Emphasis()), 1500);

    // Cell then number: the digit under the cursor.
    Main().Prefs.GuiSystem = CellThenNumber;
    // A change to GuiSystem is only applied through this call.
    Main().ApplyInputMode();
    // The cursor starts on (0, 0), which holds the given 5.
    EXPECT_GT(CellPixels(FiveCol, FiveRow, Emphasis()), 1500) << "the cursor starts on the 5";
    PressKey(Qt::Key_Right);
    // Two presses move the cursor from column 0 to column 2.
    PressKey(Qt::Key_Right);  // onto the empty (2, 0)
    EXPECT_EQ(CellPixels(FiveCol, FiveRow, Emphasis()), 0);

    RunHelps([](TfrmHelps& Dialog) { Dialog.cbHighlight->setChecked(false); }, true);
    Main().Prefs.GuiSystem = NumberThenCells;
    Main().ApplyInputMode();
    ClickEntryButton(4);
    // The same input style, selection and mark as when Plain was taken, so any leftover emphasis
    // would show as a difference.
    EXPECT_EQ(Main().Picture(), Plain) << "turned off, the plain board again";
}

// Checks the per-digit counts on the number bar, their tooltips and the greying of a finished
// digit.
TEST_F(THelps, TheNumberBarCountsTheDigitsStillToPlace) {
    StartGame();
    QToolButton* Five = Main().tbEntry[4];
    // A missing or hidden label gives an empty string, so a hidden count and no count compare the
    // same.
    const auto Count = [](const QToolButton* Button) {
        const auto* Label = Button->findChild<QLabel*>(QStringLiteral("DigitsLeft"));
        return Label && Label->isVisible() ? Label->text() : QString();
    };
    // Near-black pixels: the caption in its plain colour.
    const auto BlackPixels = [](QToolButton* Button) {
        // A grey level below 40 counts as the caption's plain near-black.
        const QImage Shown = Button->grab().toImage();
        int Dark = 0;
        for (int Y = 0; Y < Shown.height(); ++Y)
            for (int X = 0; X < Shown.width(); ++X) Dark += qGray(Shown.pixel(X, Y)) < 40;
        return Dark;
    };
    // Taken before the help is on, for the final comparison.
    const QImage Plain = Five->grab().toImage();
    EXPECT_TRUE(Count(Five).isEmpty());
    EXPECT_TRUE(Five->toolTip().isEmpty());

    RunHelps([](TfrmHelps& Dialog) { Dialog.cbDigitsLeft->setChecked(true); }, true);
    // Index 4 of Left is the count for the digit 5.
    const std::array<int, 9> Left = DigitsLeft(Main().Game().Grids().Current);
    EXPECT_EQ(Left[4], 9 - 3) << "the puzzle shows three 5s";
    for (int Digit = 0; Digit < 9; ++Digit) {
        QToolButton* Button = Main().tbEntry[static_cast<std::size_t>(Digit)];
        EXPECT_EQ(Count(Button), QString::number(Left[static_cast<std::size_t>(Digit)]));
        // The tooltip shows the same number as the label.
        EXPECT_EQ(Button->toolTip(), QString::fromUtf8("残り %1").arg(Left[static_cast<std::size_t>(Digit)]));
        EXPECT_EQ(Button->text(), QString::number(Digit + 1)) << "the caption stays";
    }
    EXPECT_NE(Five->grab().toImage(), Plain) << "the count shows";
    // While counting, the caption keeps its dark colour.
    EXPECT_GT(BlackPixels(Five), 5);

    // Every 5 placed: the caption is greyed, without a count.
    for (int Row = 0; Row < 9; ++Row)
        for (int Col = 0; Col < 9; ++Col)
            if (SolvedDigit(Col, Row) == 4 && Main().Game().Grids().Current.IsEmpty(Col, Row)) Main().PlaceDigit(Col, Row, 4);
    // The tooltip still says 0, while the label is hidden.
    EXPECT_EQ(Five->toolTip(), QString::fromUtf8("残り 0"));
    EXPECT_TRUE(Count(Five).isEmpty());
    // Greyed means no pixel left below grey level 40.
    EXPECT_EQ(BlackPixels(Five), 0) << "a finished digit is greyed";

    RunHelps([](TfrmHelps& Dialog) { Dialog.cbDigitsLeft->setChecked(false); }, true);
    // With the help off, undoing a 5 must not bring back a label or tooltip.
    Main().actUndo->trigger();  // a 5 off the board again: no count comes back
    EXPECT_TRUE(Count(Five).isEmpty());
    EXPECT_TRUE(Five->toolTip().isEmpty());
    EXPECT_EQ(Five->grab().toImage(), Plain) << "turned off, the plain button again";
}

// Checks where the count is drawn, separately from the caption, on each button.
TEST_F(THelps, TheCountStandsInACornerOffTheCaptionsLineAndSmallerThanIt) {
    StartGame();
    RunHelps([](TfrmHelps& Dialog) { Dialog.cbDigitsLeft->setChecked(true); }, true);
    // The box of the pixels that differ between two pictures of a button.
    const auto Differing = [](const QImage& A, const QImage& B) {
        // The union of 1-by-1 rects gives the bounding box of every differing pixel. It stays
        // empty when the pictures match.
        QRect Box;
        for (int Y = 0; Y < A.height(); ++Y)
            for (int X = 0; X < A.width(); ++X)
                if (A.pixel(X, Y) != B.pixel(X, Y)) Box |= QRect(X, Y, 1, 1);
        return Box;
    };
    for (int Digit = 0; Digit < 9; ++Digit) {
        SCOPED_TRACE(Digit + 1);
        QToolButton* Button = Main().tbEntry[static_cast<std::size_t>(Digit)];
        auto* Count = Button->findChild<QLabel*>(QStringLiteral("DigitsLeft"));
        ASSERT_TRUE(Count && Count->isVisible());
        // Three pictures: with the count, with the count hidden, and with the caption removed too.
        // Text and label are restored afterwards so later digits start unchanged.
        const QImage Counted = Button->grab().toImage();
        Count->hide();
        const QImage Plain = Button->grab().toImage();
        Button->setText({});
        const QImage Bare = Button->grab().toImage();
        Button->setText(QString::number(Digit + 1));
        Count->show();
        // Badge holds the pixels the count adds. Caption holds the pixels the caption adds.
        const QRect Badge = Differing(Counted, Plain), Caption = Differing(Plain, Bare);
        ASSERT_FALSE(Badge.isEmpty());
        ASSERT_FALSE(Caption.isEmpty());
        // A margin of 2 pixels around the caption must stay clear of the count.
        EXPECT_FALSE(Badge.intersects(Caption.adjusted(-2, -2, 2, 2))) << "clear of the caption";
        EXPECT_LT(Badge.height(), Caption.height()) << "smaller than the caption";
        // Off the caption's line, so that the two do not read as one number ("16").
        const int Shared = std::min(Badge.bottom(), Caption.bottom()) - std::max(Badge.top(), Caption.top()) + 1;
        EXPECT_LE(Shared, 0) << "rows shared with the caption";
    }
}

// Checks that filling every candidate and clearing marks on placement are each undone in one step.
TEST_F(THelps, EveryCandidateAsMarksAndMarksClearedByADigitAreOneStepEach) {
    StartGame();
    EXPECT_TRUE(Main().actFillMarks->isEnabled());
    int Ruled = 0;
    while (Main().Game().Grids().CanPlace(2, 0, Ruled)) ++Ruled;
    // A stale mark, so the fill is seen to replace marks and not only add to them.
    Main().TogglePencilMark(2, 0, Ruled);  // a mark the candidates do not keep
    const TGridState Before = Main().Game().Grids();
    Main().actFillMarks->trigger();
    for (int Row = 0; Row < 9; ++Row)
        for (int Col = 0; Col < 9; ++Col)
            for (int N = 0; N < 9; ++N) {
                const bool Empty = Main().Game().Grids().Current.IsEmpty(Col, Row);
                // An empty cell must end with exactly its candidates. A filled cell keeps whatever
                // marks it had.
                const bool Expected = Empty ? Main().Game().Grids().CanPlace(Col, Row, N) : Before.PencilMarks(Col, Row, N) != 0;
                EXPECT_EQ(Main().Game().Grids().PencilMarks(Col, Row, N) != 0, Expected) << Col << "," << Row << ":" << N;
            }
    QTest::keyClick(&Main(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Main().Game().Grids().PencilMarks, Before.PencilMarks) << "one undo step takes them all back";
    // Redo restores the filled marks for the rest of the test.
    QTest::keyClick(&Main(), Qt::Key_Y, Qt::ControlModifier);

    // A peer of (2, 0) with a mark of the digit that goes there.
    const int Right = SolvedDigit(2, 0);
    int PeerCol = -1, PeerRow = -1;
    // (Col == 2) != (Row == 0) picks cells in column 2 or row 0 but not both, so (2, 0) itself is
    // skipped. The scan stops at the first match.
    for (int Row = 0; Row < 9 && PeerCol < 0; ++Row)
        for (int Col = 0; Col < 9 && PeerCol < 0; ++Col)
            if ((Col == 2) != (Row == 0) && Main().Game().Grids().PencilMarks(Col, Row, Right)) PeerCol = Col, PeerRow = Row;
    ASSERT_GE(PeerCol, 0);
    Main().PlaceDigit(2, 0, Right);
    // With auto-clear off, the peer's mark survives the digit.
    EXPECT_TRUE(Main().Game().Grids().PencilMarks(PeerCol, PeerRow, Right)) << "off by default: the marks stay";
    QTest::keyClick(&Main(), Qt::Key_Z, Qt::ControlModifier);

    RunHelps([](TfrmHelps& Dialog) { Dialog.cbAutoClear->setChecked(true); }, true);
    // Taken after the dialog, as the state the placement starts from.
    const TGridState WithMarks = Main().Game().Grids();
    ASSERT_TRUE(Main().Game().Grids().Current.IsEmpty(2, 0));
    Main().PlaceDigit(2, 0, Right);
    for (int Row = 0; Row < 9; ++Row)
        for (int Col = 0; Col < 9; ++Col) {
            if (Col == 2 && Row == 0) continue;
            // A peer shares the column, row or box of (2, 0). Only peers lose the mark, and every
            // other cell keeps what it had.
            const bool Peer = Col == 2 || Row == 0 || BoxOf(Col, Row) == BoxOf(2, 0);
            EXPECT_EQ(Main().Game().Grids().PencilMarks(Col, Row, Right), Peer ? 0 : WithMarks.PencilMarks(Col, Row, Right))
                << Col << "," << Row;
        }
    Main().actUndo->trigger();  // after a modal dialog the offscreen window may not be active for keys
    EXPECT_EQ(Main().Game().Grids().PencilMarks, WithMarks.PencilMarks) << "the digit and the marks it cleared are one step";
    EXPECT_TRUE(Main().Game().Grids().Current.IsEmpty(2, 0));

    // A new grid leaves play, so filling marks is no longer offered.
    Main().actNewGrid->trigger();
    EXPECT_FALSE(Main().actFillMarks->isEnabled()) << "marks are for play";
}

TEST_F(THelps, WithAutoClearADigitPlacedOrRevealedShowsNoMarksOfItsOwnCell) {
    StartGame();
    // Pixels off the background in the outer thirds of a cell, where its marks stand and its
    // digit does not reach.
    const auto MarkPixels = [this](int Col, int Row) {
        // Only the 12-pixel bands at the left and right of the cell inside are scanned, where
        // marks are drawn and the centred digit is assumed not to reach.
        const QColor Back = ColorToQColor(Main().Prefs.GridBackground);
        int Count = 0;
        for (int Y = Row * 50 + 2; Y < Row * 50 + 48; ++Y)
            for (int X = Col * 50 + 2; X < Col * 50 + 48; ++X)
                if (X < Col * 50 + 14 || X >= Col * 50 + 36) Count += Main().Picture().pixelColor(X, Y) != Back;
        return Count;
    };
    // Sets all nine marks on every empty cell and clears them on filled ones, then repaints so the
    // picture shows them.
    const auto EveryMark = [this] {
        for (int Row = 0; Row < 9; ++Row)
            for (int Col = 0; Col < 9; ++Col)
                for (int N = 0; N < 9; ++N) Main().Game().EditGrids().PencilMarks(Col, Row, N) = Main().Game().EditGrids().Current.IsEmpty(Col, Row);
        Main().PaintBoard(false);
    };
    // Each way a digit goes in; returns its cell.
    const struct {
        const char* Name;
        std::function<QPoint()> Place;
    } Ways[] = {
        {"entered", [this] {
             ClickEntryButton(SolvedDigit(2, 0));
             ClickCell(2, 0);
             return QPoint(2, 0);
         }},
        {"revealed by ヒント", [this] {
             // Comparing against the grid before the hint finds the cell the hint filled.
             const TGrid Before = Main().Game().Grids().Current;
             Main().actHint->trigger();
             for (int Row = 0; Row < 9; ++Row)
                 for (int Col = 0; Col < 9; ++Col)
                     if (Main().Game().Grids().Current(Col, Row) != Before(Col, Row)) return QPoint(Col, Row);
             ADD_FAILURE() << "no digit revealed";
             return QPoint(2, 0);
         }},
        {"placed by 説明付きヒント", [this] {
             const TGrid Before = Main().Game().Grids().Current;
             // The explained hint may need several presses before it places a digit. It is pressed
             // at most 12 times and stops as soon as the grid changes.
             for (int Press = 0; Press < 12 && Main().Game().Grids().Current == Before; ++Press) Main().actExplainHint->trigger();
             for (int Row = 0; Row < 9; ++Row)
                 for (int Col = 0; Col < 9; ++Col)
                     if (Main().Game().Grids().Current(Col, Row) != Before(Col, Row)) return QPoint(Col, Row);
             ADD_FAILURE() << "no digit placed";
             return QPoint(2, 0);
         }},
    };
    // Every way runs with auto-clear off, then on. The preference is set directly here, not
    // through the dialog.
    for (const bool AutoClear : {false, true}) {
        Main().Prefs.AutoClearMarks = AutoClear;
        for (const auto& Way : Ways) {
            SCOPED_TRACE(std::string(Way.Name) + (AutoClear ? ", auto-clear on" : ", off"));
            EveryMark();
            const TCandidateCube WithMarks = Main().Game().Grids().PencilMarks;
            const QPoint Cell = Way.Place();
            ASSERT_FALSE(Main().Game().Grids().Current.IsEmpty(Cell.x(), Cell.y()));
            for (int N = 0; N < 9; ++N)
                EXPECT_EQ(Main().Game().Grids().PencilMarks(Cell.x(), Cell.y(), N), AutoClear ? 0 : 1) << N;
            if (AutoClear) EXPECT_EQ(MarkPixels(Cell.x(), Cell.y()), 0) << "only the digit shows";
            else EXPECT_GT(MarkPixels(Cell.x(), Cell.y()), 50) << "off by default: the marks stay around it";
            // Undo also returns the board to its earlier state, so the next way starts from the
            // same grid.
            Main().actUndo->trigger();
            EXPECT_EQ(Main().Game().Grids().PencilMarks, WithMarks) << "one undo step brings the marks back";
            EXPECT_TRUE(Main().Game().Grids().Current.IsEmpty(Cell.x(), Cell.y()));
        }
    }
}

TEST_F(THelps, CancelKeepsTheHelpsAndOkKeepsTheColourChosen) {
    // The colour queued here is what the colour button's picker returns.
    Dialogs.Colors = {QColor(10, 20, 30)};
    RunHelps([](TfrmHelps& Dialog) {
        Dialog.cbHighlight->setChecked(true);
        Dialog.btnColour->click();
        Dialog.cbAutoClear->setChecked(true);
    }, false);
    // Cancel leaves the preferences at their defaults, which is what the fixture starts with.
    EXPECT_EQ(Main().Prefs, TGamePrefs{});
    // The colour is queued again for the second click.
    Dialogs.Colors = {QColor(10, 20, 30)};
    RunHelps([](TfrmHelps& Dialog) {
        Dialog.cbHighlight->setChecked(true);
        Dialog.btnColour->click();
    }, true);
    EXPECT_TRUE(Main().Prefs.HighlightSameDigit);
    EXPECT_EQ(Main().Prefs.SameDigitColor, QColorToColor(QColor(10, 20, 30)));
    // Auto-clear was not ticked in the accepted run, so it stays off.
    EXPECT_FALSE(Main().Prefs.AutoClearMarks);
}

TEST_F(THelps, AWrongDigitIsStruckThroughWhenTurnedOnSoColourIsNotItsOnlySign) {
    StartGame();
    // The next digit index, wrapping at 9, so it is never the right one. For example, a solution
    // index of 8 gives 0.
    const int Wrong = (SolvedDigit(2, 0) + 1) % 9;
    Main().PlaceDigit(2, 0, Wrong);
    const QColor Red = ColorToQColor(Main().Prefs.IncorrectNumbers);
    // The stroke runs from the lower left to the upper right: its corners lie outside the digit.
    const auto StrokeCorners = [this, &Red] {
        // Cell (2, 0) spans x 100..149. Two 5-by-5 patches around (112, 38) and (138, 12) near its
        // lower-left and upper-right corners give at most 50 pixels.
        const QImage& Board = Main().Picture();
        int Count = 0;
        for (const QPoint Corner : {QPoint(2 * 50 + 12, 38), QPoint(2 * 50 + 38, 12)})
            for (int Dy = -2; Dy <= 2; ++Dy)
                for (int Dx = -2; Dx <= 2; ++Dx) Count += Board.pixelColor(Corner + QPoint(Dx, Dy)) == Red;
        return Count;
    };
    const struct {
        const char* Name;
        std::function<void()> Show;
    } Checks[] = {
        {"チェック", [this] { Main().actCheck->trigger(); }},
        {"ヒント pointing at it", [this] {
             // Clears the recorded dialogs so the hint's message is recorded fresh.
             Dialogs.Clear();
             Main().actHint->trigger();
         }},
    };
    for (const auto& Check : Checks) {
        SCOPED_TRACE(Check.Name);
        Check.Show();
        EXPECT_EQ(StrokeCorners(), 0) << "off by default: colour alone";
        RunHelps([](TfrmHelps& Dialog) { Dialog.cbStrikeWrong->setChecked(true); }, true);
        ASSERT_TRUE(Main().Prefs.StrikeWrongDigits);
        // Shown again after turning the help on, so the stroke is drawn by the check or hint.
        Check.Show();
        EXPECT_GT(StrokeCorners(), 4) << "struck through";
        // Turned off so the next check starts from the default again.
        RunHelps([](TfrmHelps& Dialog) { Dialog.cbStrikeWrong->setChecked(false); }, true);
    }
}

TEST_F(THelps, GridsGoThroughTheClipboardInTheCommonTextForms) {
    QClipboard* Clipboard = QGuiApplication::clipboard();
    StartGame();
    Main().PlaceDigit(2, 0, SolvedDigit(2, 0));
    // While playing, only the givens are copied. The digit placed at (2, 0) is left out.
    QTest::keyClick(&Main(), Qt::Key_C, Qt::ControlModifier);
    // Empty cells are written as '.' in place of '_'.
    const QString Givens = QString::fromLatin1(Puzzle).replace(u'_', u'.');
    EXPECT_EQ(Clipboard->text(), Givens) << "the givens alone while playing";
    const QByteArray Block = Clipboard->mimeData()->data(QString::fromLatin1(SudokuBlockMimeType));
    // The block form holds nine line breaks. Without them it is the same 81 characters as the
    // plain text.
    EXPECT_EQ(Block.count('\n'), 9);
    EXPECT_EQ(QString::fromLatin1(Block).remove(u'\n'), Givens);

    struct TCase {
        const char* Name;
        QString Text;
        bool Grid;
    };
    QString Sdk;
    // Nine rows of nine, each ended by CR LF.
    for (int Row = 0; Row < 9; ++Row) Sdk += Givens.mid(Row * 9, 9) + QStringLiteral("\r\n");
    const TCase Cases[] = {
        {"one line", Givens, true},
        {"nine lines", Sdk, true},
        {"zeros", QString(Givens).replace(u'.', u'0'), true},
        {"a cell short", Givens.left(80), false},
        {"a word", QStringLiteral("hello"), false},
        {"empty", QString(), false},
        {"a long text", QString(100000, u'1'), false},
    };
    for (const TCase& Case : Cases) {
        // Each case starts from a fresh game with one placed digit, so a refused paste can be seen
        // to leave the board alone.
        StartGame();
        Main().PlaceDigit(2, 0, SolvedDigit(2, 0));
        const TGrid Board = Main().Game().Grids().Current;
        Clipboard->setText(Case.Text);
        Dialogs.Clear();
        // Answers Yes to the question asking whether to create it anew.
        Dialogs.Answers = {TAnswer::Yes};
        QTest::keyClick(&Main(), Qt::Key_V, Qt::ControlModifier);
        if (Case.Grid) {
            EXPECT_EQ(Dialogs.QuestionTexts(), QStringList{QString::fromUtf8("新規で作成しますか?")}) << Case.Name;
            EXPECT_EQ(Main().Game().State(), Designing) << Case.Name;
            EXPECT_EQ(QString::fromStdString(GridToString(Main().Game().Grids().Current)), QString::fromLatin1(Puzzle)) << Case.Name;
        } else {
            // A refused text gives a single message and no question.
            EXPECT_EQ(Dialogs.MessageTexts().size(), 1) << Case.Name;
            EXPECT_TRUE(Dialogs.QuestionTexts().isEmpty()) << Case.Name;
            EXPECT_EQ(Main().Game().State(), Playing) << Case.Name;
            EXPECT_EQ(Main().Game().Grids().Current, Board) << Case.Name;
        }
    }

    // A No keeps the game; while designing nothing is asked.
    StartGame();
    Clipboard->setText(Givens);
    Dialogs.Clear();
    Dialogs.Answers = {TAnswer::No};
    QTest::keyClick(&Main(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Main().Game().State(), Playing);
    // A new grid is being designed, so pasting asks nothing.
    Main().actNewGrid->trigger();
    Dialogs.Clear();
    QTest::keyClick(&Main(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_TRUE(Dialogs.QuestionTexts().isEmpty());
    // 30 filled cells are the givens of the test puzzle.
    EXPECT_EQ(Main().Game().Grids().FilledCount(), 30);
    Main().PlaceDigit(2, 0, 0);
    QTest::keyClick(&Main(), Qt::Key_C, Qt::ControlModifier);
    // The givens begin "53." and index 0 is written as '1', so the copied design begins "531".
    EXPECT_EQ(Clipboard->text(), QStringLiteral("531") + Givens.mid(3)) << "the design as it stands";
}

TEST_F(THelps, AnSdkFileLoadsAsADesignAndATxtFileOfTheGameStillDoes) {
    QTemporaryDir Dir;
    const QString Givens = QString::fromLatin1(Puzzle).replace(u'_', u'.');
    // A '#' comment line comes before the nine rows.
    QString Sdk = QStringLiteral("# a comment\n");
    for (int Row = 0; Row < 9; ++Row) Sdk += Givens.mid(Row * 9, 9) + u'\n';
    const struct {
        const char* Name;
        QByteArray Text;
    } Files[] = {
        {"puzzle.sdk", Sdk.toLatin1()},
        {"puzzle.txt", Givens.toLatin1() + "\n"},
        {"plain.txt", QByteArray(Puzzle) + "\nany other line\n"},  // the game's own text file
    };
    for (const auto& File : Files) {
        const QString Path = Dir.filePath(QString::fromLatin1(File.Name));
        QFile Out(Path);
        ASSERT_TRUE(Out.open(QIODevice::WriteOnly));
        Out.write(File.Text);
        Out.close();
        // A new grid before each load, so each file is loaded onto the same starting state.
        Main().actNewGrid->trigger();
        Main().LoadGameFile(Path, true);
        // All three files, including the game's own text form, load as a design holding the
        // puzzle.
        EXPECT_EQ(Main().Game().State(), Designing) << File.Name;
        EXPECT_EQ(QString::fromStdString(GridToString(Main().Game().Grids().Current)), QString::fromLatin1(Puzzle)) << File.Name;
    }
}

}  // namespace
}  // namespace gridlark::test
