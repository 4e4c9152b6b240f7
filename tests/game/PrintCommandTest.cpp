// The Print command: the game in progress and batches of new puzzles printed into real PDF files
// through the window's printer, read back with poppler's tools.
#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>

#include <QDate>
#include <QLabel>
#include <QProgressBar>
#include <QTest>

#include <csignal>
#include <deque>
#include <functional>

#include <sys/resource.h>

#include "MainFixture.h"
#include "PdfPages.h"
#include "RecordingLink.h"
#include "engine/PuzzleBatch.h"
#include "netplay/MultiPlayerSetupUnit.h"
#include "print/BatchProgress.h"
#include "print/PrintDocument.h"
#include "print/PrintUnit.h"
#include "print/PuzzlePrinter.h"
#include "resources/Messages.h"

namespace gridlark::test {
namespace {

/// A window whose generator writes down every puzzle it made and can be made to fail.
class TRecordingMain final : public TfrmMain {
public:
    using TfrmMain::TfrmMain;
    std::vector<TGridState> Made;  ///< the grids after each successful generation
    // Counts generations only while FailFrom is above 0, because the increment sits behind the
    // short-circuiting &&; with FailFrom 0 it stays 0.
    int Calls = 0;
    int FailFrom = 0;  ///< from this call on every generation fails; 0: none does
    /// Runs after each successful generation with the number of puzzles made so far.
    std::function<void(std::size_t)> AfterEach;

protected:
    void GenerateGrid(TGridState& Into) override {
        // With FailFrom 6, calls 1 to 5 reach the base generator and the sixth and every later
        // call throws before it, so Made stops at five grids.
        if (FailFrom > 0 && ++Calls >= FailFrom) throw EGridLarkError(Msg::NoGridFound);
        TfrmMain::GenerateGrid(Into);
        // The grid is stored before AfterEach runs, so the count the callback gets already
        // includes this puzzle.
        Made.push_back(Into);
        if (AfterEach) AfterEach(Made.size());
    }
};

using TAnswerPrint = std::function<void(TfrmPrint&)>;

/// Runs Answer on the print settings dialog once it is up; Left more tries before giving up.
void AnswerWhenShown(const TAnswerPrint& Answer, int Left) {
    // The dialog is found as the application's active modal widget; while any other modal widget
    // is up, the cast gives null and the wait goes on.
    auto* Dialog = qobject_cast<TfrmPrint*>(QApplication::activeModalWidget());
    if (Dialog) {
        Answer(*Dialog);
        return;
    }
    // Retries every 10 ms from the event loop; from Print's 500 tries that is about five seconds
    // before the failure is recorded. Answer is captured by copy, so it lives on in the queued
    // call.
    if (Left > 0) QTimer::singleShot(10, [Answer, Left] { AnswerWhenShown(Answer, Left - 1); });
    else ADD_FAILURE() << "the print settings dialog never showed";
}

/// Answers that choose a batch of GridsPerPage by NumPages and press Ok.
TAnswerPrint Batch(int GridsPerPage, int NumPages) {
    return [GridsPerPage, NumPages](TfrmPrint& Dialog) {
        // Clicks only when checked, so the box ends unchecked whatever the dialog started with,
        // and the batch spin boxes then decide what prints.
        if (Dialog.cbPrintCurrent->isChecked()) Dialog.cbPrintCurrent->click();
        Dialog.edtGridsPerPage->setValue(GridsPerPage);
        Dialog.edtNumPages->setValue(NumPages);
        Dialog.btnOk->click();
    };
}

// Accepts the dialog as it opens; the tests that start a game first expect this to print that
// game.
const TAnswerPrint PressOk = [](TfrmPrint& Dialog) { Dialog.btnOk->click(); };

class TPrintCommand : public TMainFixture {
protected:
    void SetUp() override {
        TMainFixture::SetUp();
        // Replaces the fixture's window with a recording one that shares the fixture's Dialogs and
        // Random, so tests can script answers and replay the same seeds.
        UseWindow(std::make_unique<TRecordingMain>(Dialogs, Random));
        Pdf = Dir.filePath(QStringLiteral("out.pdf"));
        // Every print-out in these tests becomes a real PDF in the temporary directory, which is
        // removed with the fixture.
        Main().Printer().setOutputFormat(QPrinter::PdfFormat);
        Main().Printer().setOutputFileName(Pdf);
    }

    // The cast holds because SetUp installed a TRecordingMain as the window.
    TRecordingMain& Recording() { return static_cast<TRecordingMain&>(Main()); }

    /// The Print command with the dialog answered by Answer.
    void Print(const TAnswerPrint& Answer) {
        // The answer is queued before the trigger because the modal dialog blocks inside trigger;
        // the zero-delay timer then fires within the dialog's own event loop.
        QTimer::singleShot(0, [Answer] { AnswerWhenShown(Answer, 500); });
        Main().actPrint->trigger();
    }

    /// A grid place in points of the PDF page.
    TPointPlace Place(const TGridPlace& Device) { return ToPoints(Main().Printer(), Device); }
    // The printable area in printer device units, the size the layout helpers BatchRaster,
    // BatchPlace and CurrentGamePlace take.
    QSize Printable() { return PrintableSize(Main().Printer()); }

    QTemporaryDir Dir;
    QString Pdf;
};

// Four puzzles a page on three pages: twelve puzzles, numbered 1 to 12 across the pages.
TEST_F(TPrintCommand, ABatchNumbersItsPuzzlesAcrossPagesAndPrintsTheirGivens) {
    Print(Batch(4, 3));
    // No game is running, so the batch has nothing to replace and asks nothing.
    EXPECT_TRUE(Dialogs.Questions.empty()) << "no game to replace";
    EXPECT_TRUE(Dialogs.Messages.empty());
    ASSERT_EQ(Recording().Made.size(), 12u);
    ASSERT_EQ(PdfPageCount(Pdf), 3);

    const std::vector<TPdfPage> Pages = PdfWords(Pdf);
    ASSERT_EQ(Pages.size(), 3u);
    const QSize Size = Printable();
    const TBatchRaster Raster = BatchRaster(Size.width(), Size.height(), Main().Printer().resolution());
    for (int P = 1; P <= 3; ++P) {
        EXPECT_TRUE(PdfPageText(Pdf, P).contains(QString::fromUtf8("升目丸 - レベル: 簡単 - Page %1 of 3").arg(P)))
            << "page " << P;
        const auto Labels = PuzzleLabels(Pages[P - 1]);
        ASSERT_EQ(Labels.size(), 4u) << "page " << P;
        // Runs over nine positions though only four are filled, so that positions 4 to 8 are
        // checked to stay blank.
        for (int K = 0; K < 9; ++K) {
            const TPointPlace Grid = Place(BatchPlace(Size.width(), Raster, K));
            const TGrid Printed = ReadGrid(Pages[P - 1], Grid);
            if (K >= 4) {
                EXPECT_EQ(Printed, TGrid()) << "page " << P << ", position " << K << " stays empty";
                continue;
            }
            // Puzzles count on from page to page: page 2, position 1 gives N = 4 + 1 + 1 = 6.
            const int N = (P - 1) * 4 + K + 1;
            std::vector<int> Above;  // the labels just above the grid's top-left corner
            // A label belongs to the grid when its left edge lies within a quarter cell of the
            // grid's left edge and its bottom within half a cell of the grid's top.
            for (const auto& [Number, Box] : Labels)
                if (std::abs(Box.left() - Grid.X0) < Grid.S / 4 && std::abs(Box.bottom() - Grid.Y0) < Grid.S / 2)
                    Above.push_back(Number);
            EXPECT_EQ(Above, std::vector<int>{N}) << "page " << P << ", position " << K;
            // The page shows only the givens, so it is compared with the Start grid of the N-th
            // puzzle made.
            EXPECT_EQ(Printed, Recording().Made[N - 1].Start) << "puzzle " << N;
        }
    }

    // After a batch the window is designing, holding the last puzzle's givens and solution with no
    // entries and no pencil marks.
    EXPECT_EQ(Main().Game().State(), Designing);
    EXPECT_EQ(Main().Game().Grids().FilledCount(), 0);
    EXPECT_EQ(Main().Game().Grids().PencilMarks, TCandidateCube());
    EXPECT_EQ(Main().Game().Grids().Start, Recording().Made.back().Start) << "the last puzzle stays";
    EXPECT_EQ(Main().Game().Grids().Solution, Recording().Made.back().Solution);
    EXPECT_EQ(Main().StatusText(3), QString::fromUtf8("印刷"));
}

TEST_F(TPrintCommand, TheGameInProgressPrintsLargeUnderlinedAndGoesOn) {
    StartGame();
    // The character at index 2 of the puzzle string becomes '4', which gives the grid one player
    // entry next to its givens.
    SetCurrent(QString::fromLatin1(Puzzle).replace(2, 1, QLatin1Char('4')));  // an entry beside the givens
    // A pencil mark is set so the check below can show that pencil marks are not printed.
    Main().Game().EditGrids().PencilMarks(3, 0, 0) = 1;
    Main().SelectDifficulty(Hard);  // the menu's level, not the grid's rating
    const TGridState Before = Main().Game().Grids();

    Print(PressOk);
    EXPECT_TRUE(Dialogs.Questions.empty());
    EXPECT_TRUE(Dialogs.Messages.empty());
    ASSERT_EQ(PdfPageCount(Pdf), 1);
    const QString Text = PdfPageText(Pdf, 1);
    EXPECT_TRUE(Text.contains(QString::fromUtf8("升目丸 - レベル: 難しい"))) << Text.toStdString();
    // Only a batch header carries a page count, so the word must be absent here.
    EXPECT_FALSE(Text.contains(QStringLiteral("Page")));
    const QSize Size = Printable();
    const TPointPlace Grid = Place(CurrentGamePlace(Size.width(), Size.height()));
    EXPECT_EQ(ReadGrid(PdfWords(Pdf).at(0), Grid), Before.Current) << "givens and entries, no pencil marks";

    // The header's underline stays on the digits: under the 7 at (4, 0) the lowest row of ink
    // runs the whole width of the ink, where a 7 alone ends in a narrow stem.
    const int Dpi = 100;
    // Rendered at 100 dpi; Px turns points into pixels at 100 / 72, about 1.39.
    const QImage Page = RenderPdfPage(Pdf, 1, Dpi);
    const double Px = Dpi / 72.0;
    // Cell (4, 0) is inset 3 px on each side to leave out the grid lines; a 40-point cell, for
    // example, is 55 px and is read as 49.
    const QRect Cell(static_cast<int>((Grid.X0 + 4 * Grid.S) * Px) + 3, static_cast<int>(Grid.Y0 * Px) + 3,
                     static_cast<int>(Grid.S * Px) - 6, static_cast<int>(Grid.S * Px) - 6);
    QRect Ink;
    int LowestRun = 0;
    // Rows are scanned top to bottom and LowestRun is overwritten by every row that has ink, so it
    // ends as the ink count of the lowest inked row.
    for (int Y = Cell.top(); Y <= Cell.bottom(); ++Y) {
        int Run = 0;
        for (int X = Cell.left(); X <= Cell.right(); ++X)
            if (qGray(Page.pixel(X, Y)) < 100) {
                Ink |= QRect(X, Y, 1, 1);
                ++Run;
            }
        if (Run > 0) LowestRun = Run;
    }
    ASSERT_FALSE(Ink.isEmpty());
    // An ink area 30 px wide, for example, needs a lowest run of at least 24 px.
    EXPECT_GE(LowestRun, Ink.width() * 8 / 10) << "ink " << Ink.width() << " wide";

    // Printing the current game leaves it running: still Playing, clock running, entries and
    // pencil marks as before.
    EXPECT_EQ(Main().Game().State(), Playing);
    EXPECT_TRUE(Main().Timer1->isActive());
    EXPECT_EQ(Main().Game().Grids().Current, Before.Current);
    EXPECT_EQ(Main().Game().Grids().PencilMarks, Before.PencilMarks);
}

TEST_F(TPrintCommand, OnALandscapePageTheGameGridStaysSquareAndCentred) {
    StartGame();
    Main().Printer().setPageOrientation(QPageLayout::Landscape);
    Print(PressOk);
    ASSERT_EQ(PdfPageCount(Pdf), 1);

    const int Dpi = 50;
    const QImage Page = RenderPdfPage(Pdf, 1, Dpi);
    ASSERT_GT(Page.width(), Page.height());
    const double Px = Dpi / 72.0;
    // The printable area in points, the unit the helpers' places are given in.
    const QRectF Printable = Main().Printer().pageLayout().paintRect(QPageLayout::Point);
    const QSize Size = PrintableSize(Main().Printer());
    const TPointPlace Grid = Place(CurrentGamePlace(Size.width(), Size.height()));
    QRect Ink;  // below the header
    // The scan starts two cells below the printable top to skip the header; gray below 200 also
    // counts the silver cell lines as ink.
    for (int Y = static_cast<int>((Printable.top() + 2 * Grid.S) * Px); Y < Page.height(); ++Y)
        for (int X = 0; X < Page.width(); ++X)
            if (qGray(Page.pixel(X, Y)) < 200) Ink |= QRect(X, Y, 1, 1);
    // The grid's ink must be square within 2 px, nine cells wide within 3 px, and centred on the
    // printable area within 2 px both ways.
    EXPECT_NEAR(Ink.width(), Ink.height(), 2);
    EXPECT_NEAR(Ink.width(), 9 * Grid.S * Px, 3);
    EXPECT_NEAR(Ink.center().x(), Printable.center().x() * Px, 2);
    EXPECT_NEAR(Ink.center().y(), Printable.center().y() * Px, 2);
}

TEST_F(TPrintCommand, ABatchWhilePlayingAsksFirstAndYesEndsTheGame) {
    StartGame();
    QStringList Sent;
    // The recording link collects what would be sent to the network peer, so the end of the game
    // can be seen on the wire.
    Main().MultiplayerSetup().SetThread(std::make_unique<TRecordingLink>(Sent));
    // The one scripted answer, Yes, goes to the warning that the game will end.
    Dialogs.Answers = {TAnswer::Yes};
    Print(Batch(1, 1));
    EXPECT_EQ(Dialogs.QuestionTexts(), QStringList{QString::fromUtf8("ゲームが終了しました。続けますか?")});
    EXPECT_EQ(Dialogs.Questions.at(0).Icon, TMsgIcon::Warning);
    // Ending the game for the batch sends exactly one terminate message.
    EXPECT_EQ(Sent, QStringList{QStringLiteral("terminate")});
    EXPECT_EQ(Main().Game().State(), Designing);
    EXPECT_EQ(Main().Game().Grids().FilledCount(), 0);
    EXPECT_EQ(PdfPageCount(Pdf), 1);
    EXPECT_EQ(Recording().Made.size(), 1u);
}

TEST_F(TPrintCommand, CancelAndNoPrintNothingAndChangeNothing) {
    struct TRow {
        const char* Name;
        std::deque<TAnswer> Answers;
        TAnswerPrint Answer;
    };
    // Two ways to back out: Cancel at once, or switch to a batch, answer No to the warning, and
    // then Cancel.
    const TRow Rows[] = {
        {"Cancel", {}, [](TfrmPrint& Dialog) { Dialog.btnCancel->click(); }},
        {"No to the warning, then Cancel", {TAnswer::No},
         [](TfrmPrint& Dialog) {
             Dialog.cbPrintCurrent->click();
             Dialog.btnOk->click();
             // Answering No returns to the dialog instead of closing it.
             EXPECT_TRUE(Dialog.isVisible()) << "No keeps the dialog open";
             Dialog.btnCancel->click();
         }},
    };
    // Each row starts a new game on the same window and clears the recorded dialogs first.
    for (const TRow& Row : Rows) {
        StartGame();
        Dialogs.Clear();
        Dialogs.Answers = Row.Answers;
        const TGridState Before = Main().Game().Grids();
        Print(Row.Answer);
        // The output file was never created in this test, so its absence proves nothing was
        // printed.
        EXPECT_FALSE(QFileInfo::exists(Pdf)) << Row.Name;
        EXPECT_EQ(Main().Game().State(), Playing) << Row.Name;
        EXPECT_EQ(Main().Game().Grids().Current, Before.Current) << Row.Name;
        EXPECT_TRUE(Recording().Made.empty()) << Row.Name;
        EXPECT_EQ(Dialogs.Questions.size(), Row.Answers.size()) << Row.Name;
    }
}

TEST_F(TPrintCommand, AFailingGeneratorStillEndsTheDocumentWithThePagesDrawn) {
    // Calls 1 to 5 succeed; the sixth and every later generation throws.
    Recording().FailFrom = 6;
    Print(Batch(4, 3));
    ASSERT_EQ(Dialogs.Messages.size(), 1u);
    EXPECT_EQ(Dialogs.Messages[0].Icon, TMsgIcon::Error);
    EXPECT_EQ(Dialogs.Messages[0].Text, QString::fromUtf8("グリッドが見つかりませんでした"));
    // Five calls succeed, then the sixth puzzle is tried GenerationAttempts times and each try
    // fails.
    EXPECT_EQ(Recording().Calls, 5 + TPuzzlePrinter::GenerationAttempts) << "a failed puzzle is asked for again";
    // Four a page put puzzles 1 to 4 on page 1 and puzzle 5 alone on page 2, which was begun
    // before the failure.
    ASSERT_EQ(PdfPageCount(Pdf), 2) << "a valid document of the pages begun";
    const auto Labels = PuzzleLabels(PdfWords(Pdf).at(1));
    ASSERT_EQ(Labels.size(), 1u);
    EXPECT_EQ(Labels[0].first, 5);
    // The window holds the givens of the fifth puzzle, the last one made.
    EXPECT_EQ(Main().Game().Grids().Current, Recording().Made.back().Start) << "the final clearing is skipped";
}

TEST_F(TPrintCommand, APrinterThatCannotStartIsReportedAndLosesNothing) {
    // The file sits in a subdirectory that does not exist, so the printer cannot open it.
    const QString Unwritable = Dir.filePath(QStringLiteral("missing/out.pdf"));
    // Both paths are checked: the current game, and a batch of two on one page.
    const TAnswerPrint Answers[] = {PressOk, Batch(2, 1)};
    for (const TAnswerPrint& Answer : Answers) {
        StartGame();
        Dialogs.Clear();
        QStringList Sent;
        Main().MultiplayerSetup().SetThread(std::make_unique<TRecordingLink>(Sent));
        Main().Printer().setOutputFileName(Unwritable);
        const TGridState Before = Main().Game().Grids();
        Print(Answer);
        ASSERT_EQ(Dialogs.Messages.size(), 1u);
        EXPECT_EQ(Dialogs.Messages[0].Icon, TMsgIcon::Error);
        EXPECT_TRUE(Dialogs.Messages[0].Text.startsWith(QStringLiteral("Printing could not start on \"") + Unwritable))
            << Dialogs.Messages[0].Text.toStdString();
        EXPECT_EQ(Main().Game().State(), Playing);
        EXPECT_EQ(Main().Game().Grids().Current, Before.Current);
        EXPECT_EQ(Main().Game().Grids().Start, Before.Start);
        EXPECT_TRUE(Sent.isEmpty()) << "the network game goes on";
        EXPECT_TRUE(Recording().Made.empty());
        EXPECT_FALSE(QFileInfo::exists(Unwritable));
        // Detaches the link before the next iteration installs its own.
        Main().MultiplayerSetup().SetThread(nullptr);
    }
}

TEST_F(TPrintCommand, WithoutAPrinterThePrintOutGoesToAPdfFileThePlayerNames) {
    // A fresh window keeps none of the fixture's printer settings, so without an installed printer
    // it defaults to PDF output with no file name.
    auto Fresh = std::make_unique<TRecordingMain>(Dialogs, Random);
    ASSERT_EQ(Fresh->Printer().outputFormat(), QPrinter::PdfFormat) << "no printer installed for the tests";
    ASSERT_TRUE(Fresh->Printer().outputFileName().isEmpty());
    UseWindow(std::move(Fresh));

    const QString Named = Dir.filePath(QStringLiteral("named.pdf"));
    // FileName is the scripted answer to the save prompt the window shows.
    Dialogs.FileName = Named;
    Print(Batch(1, 1));
    EXPECT_EQ(Dialogs.SaveTitle, QStringLiteral("No printer is installed: print to a PDF file"));
    EXPECT_EQ(PdfPageCount(Named), 1);
    // The chosen name is cleared after the print-out, so it serves one print-out only.
    EXPECT_TRUE(Main().Printer().outputFileName().isEmpty()) << "the next print-out asks again";

    Dialogs.FileName.clear();  // the player cancels the prompt
    StartGame();
    Print(PressOk);
    EXPECT_EQ(Main().Game().State(), Playing);
    EXPECT_TRUE(Dialogs.Messages.empty());
    // The cancelled prompt printed nothing: the game goes on, no message is shown, and only the
    // earlier batch's puzzle was made.
    EXPECT_EQ(Recording().Made.size(), 1u);
}

TEST_F(TPrintCommand, ABatchShowsItsPagesTakesNoCommandAndCancelStopsAfterThePageInHand) {
    QStringList Seen;  // what the progress window said while each puzzle was made
    Recording().AfterEach = [this, &Seen](std::size_t Made) {
        // AfterEach runs during generation, while the batch's modal progress window should be up.
        auto* Progress = qobject_cast<TBatchProgress*>(QApplication::activeModalWidget());
        if (!Progress) {
            ADD_FAILURE() << "no modal progress window while puzzle " << Made << " is made";
            return;
        }
        Seen << Progress->lblPage->text();
        // The player presses Ctrl+N (New game) on the main window meanwhile.
        if (Made == 2) QTest::keyClick(Main().windowHandle(), Qt::Key_N, Qt::ControlModifier);
        // Cancel is pressed after the third puzzle's label has already been read.
        if (Made == 3) Progress->btnCancel->click();  // on page 2
    };
    Print(Batch(2, 5));
    // Puzzles 1 and 2 are on page 1 and puzzle 3 on page 2; by puzzle 4 the label shows the
    // cancel-pending text, because Cancel was pressed during puzzle 3.
    EXPECT_EQ(Seen, (QStringList{QString::fromUtf8("1 / 5 ページを印刷しています"), QString::fromUtf8("1 / 5 ページを印刷しています"),
                                 QString::fromUtf8("2 / 5 ページを印刷しています"), QString::fromUtf8("このページを印刷してから中止します")}));
    // Two a page: page 2 holds puzzles 3 and 4, and the batch stops after it.
    EXPECT_EQ(Recording().Made.size(), 4u) << "page 2 is finished, page 3 never begun";
    EXPECT_EQ(PdfPageCount(Pdf), 2) << "a valid, shorter document";
    EXPECT_EQ(Dialogs.MessageTexts(), QStringList{QString::fromUtf8("印刷を中止しました。5 ページのうち 2 ページを印刷しました。")});
    // Ctrl+N pressed during the batch started no game; the window ends designing with an empty
    // grid.
    EXPECT_EQ(Main().Game().State(), Designing) << "Ctrl+N did not start a game in the middle of the batch";
    EXPECT_EQ(Main().Game().Grids().FilledCount(), 0);
    EXPECT_FALSE(Main().Timer1->isActive());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the progress window is gone";
}

TEST_F(TPrintCommand, ABatchPrintsThePuzzlesOfSeedsDrawnInOrderAndCountsThemInOrder) {
    // Made ahead on the workers, the puzzles still come out in the order of their seeds, drawn
    // one per puzzle from the window's random source as the batch begins.
    Main().SelectDifficulty(Hard);
    // A copy of the random source taken before printing, so Expected draws the same seeds the
    // batch will draw.
    TSeededRandom Before = Random;
    TPuzzleBatch Expected(Hard, 6, Before, 1);
    std::vector<int> Counted;  // the progress bar as each puzzle is handed over
    Recording().AfterEach = [&Counted](std::size_t) {
        if (auto* Progress = qobject_cast<TBatchProgress*>(QApplication::activeModalWidget()))
            Counted.push_back(Progress->pbPuzzles->value());
    };
    Print(Batch(3, 2));
    ASSERT_EQ(Recording().Made.size(), 6u);
    for (std::size_t I = 0; I < 6; ++I) {
        const TGridState& Made = Recording().Made[I];
        const TGridState& Want = Expected.Take();
        EXPECT_EQ(Made.Start, Want.Start) << "puzzle " << I + 1;
        EXPECT_EQ(Made.Solution, Want.Solution) << "puzzle " << I + 1;
    }
    // The bar is read as each puzzle is handed over, before it counts that puzzle, so it reads 0
    // through 5.
    EXPECT_EQ(Counted, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    ASSERT_EQ(PdfPageCount(Pdf), 2);
    const QSize Size = Printable();
    const TBatchRaster Raster = BatchRaster(Size.width(), Size.height(), Main().Printer().resolution());
    // Three a page put puzzle 6 at position 2 of page 2.
    EXPECT_EQ(ReadGrid(PdfWords(Pdf).at(1), Place(BatchPlace(Size.width(), Raster, 2))), Recording().Made[5].Start)
        << "the last puzzle printed last";
}

TEST_F(TPrintCommand, ABatchAsksBeforeItDiscardsAPausedGameOrADesignWithDigits) {
    struct TRow {
        const char* Name;
        std::function<void()> Arrange;
        bool Asks;
    };
    const TRow Rows[] = {
        {"paused game", [this] { StartGame(); Main().actPlay->trigger(); }, true},
        {"design with digits", [this] { Main().actNewGrid->trigger(); Main().PlaceDigit(0, 0, 4); }, true},
        {"empty design", [this] { Main().actNewGrid->trigger(); }, false},
    };
    for (const TRow& Row : Rows) {
        Row.Arrange();
        ASSERT_NE(Main().Game().State(), Playing) << Row.Name;
        const TGameState State = Main().Game().State();
        const TGrid Current = Main().Game().Grids().Current;
        Dialogs.Clear();
        Dialogs.Answers = {TAnswer::No};
        // Ok, then Cancel if the dialog is still up: with No to a question the dialog stays and is
        // cancelled, and with no question the batch prints.
        Print([](TfrmPrint& Dialog) {
            Dialog.btnOk->click();
            if (Dialog.isVisible()) Dialog.btnCancel->click();
        });
        EXPECT_EQ(Dialogs.QuestionTexts(),
                  Row.Asks ? QStringList{QString::fromUtf8("ゲームが終了しました。続けますか?")} : QStringList{})
            << Row.Name;
        // The empty design is printed over without asking, so only the question list is checked
        // for it.
        if (!Row.Asks) continue;
        EXPECT_EQ(Main().Game().State(), State) << Row.Name << ": No keeps it";
        EXPECT_EQ(Main().Game().Grids().Current, Current) << Row.Name;
        EXPECT_TRUE(Recording().Made.empty()) << Row.Name;
    }
}

TEST_F(TPrintCommand, AFileChosenUnderSetupServesOnePrintOutAndTheNextAsksForItsName) {
    StartGame();
    const QString Second = Dir.filePath(QStringLiteral("second.pdf"));
    Dialogs.FileName = Second;
    // The output file set in SetUp counts as the one Setup chose, so no save prompt appears.
    Print(PressOk);  // into the file Setup chose
    EXPECT_TRUE(Dialogs.SaveTitle.isEmpty()) << "Setup named the file already";
    ASSERT_EQ(PdfPageCount(Pdf), 1);
    {
        // Marker bytes replace the first print-out, so any later overwrite of that file would
        // show.
        QFile Mark(Pdf);  // the player keeps something else there now
        ASSERT_TRUE(Mark.open(QIODevice::WriteOnly));
        Mark.write("kept");
    }

    Print(PressOk);
    // The second print-out asks for a name, because the file chosen under Setup served one
    // print-out only.
    EXPECT_EQ(Dialogs.SaveTitle, QStringLiteral("No printer is installed: print to a PDF file"));
    EXPECT_EQ(PdfPageCount(Second), 1) << "the second print-out went where the player said";
    QFile Kept(Pdf);
    ASSERT_TRUE(Kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(Kept.readAll(), QByteArray("kept")) << "the first file was not overwritten";
    // Only the file name was dropped; output still goes to PDF files.
    EXPECT_EQ(Main().Printer().outputFormat(), QPrinter::PdfFormat) << "still printing into files";
}

TEST_F(TPrintCommand, APdfThatCannotBeWrittenIsReportedAndTheOldFileStaysWhole) {
    {
        QFile Old(Pdf);
        ASSERT_TRUE(Old.open(QIODevice::WriteOnly));
        Old.write("the old PDF");
    }
    StartGame();
    const TGridState Before = Main().Game().Grids();
    // Files of more than 4 KiB cannot be written: the write fails as on a full disk.
    const auto OldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit Old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &Old), 0);
    rlimit Small = Old;
    // Only the soft limit is lowered, to 4096 bytes, so the old limit can be restored.
    Small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &Small), 0);
    Print(PressOk);
    // Restored right after Print, before any assertion could leave the test early with the small
    // limit still set.
    setrlimit(RLIMIT_FSIZE, &Old);
    std::signal(SIGXFSZ, OldHandler);

    ASSERT_EQ(Dialogs.Messages.size(), 1u);
    EXPECT_EQ(Dialogs.Messages[0].Icon, TMsgIcon::Error);
    EXPECT_TRUE(Dialogs.Messages[0].Text.startsWith(QStringLiteral("The PDF \"") + Pdf + QStringLiteral("\" could not be written: ")))
        << Dialogs.Messages[0].Text.toStdString();
    QFile Kept(Pdf);
    ASSERT_TRUE(Kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(Kept.readAll(), QByteArray("the old PDF"));
    // The directory still holds only out.pdf, hidden files included: no partial or temporary file
    // is left behind.
    EXPECT_EQ(QDir(Dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("out.pdf")});
    EXPECT_EQ(Main().Game().State(), Playing) << "the game goes on";
    EXPECT_EQ(Main().Game().Grids().Current, Before.Current);
}

TEST_F(TPrintCommand, OnPaperTheBoxLinesAreOneAndAHalfAndTheCellLinesHalfAPointWideAtLeast) {
    StartGame();
    Print(PressOk);
    const int Dpi = 288;  // 4 pixels a point
    const QImage Page = RenderPdfPage(Pdf, 1, Dpi);
    const QSize Size = Printable();
    const TPointPlace Grid = Place(CurrentGamePlace(Size.width(), Size.height()));
    const double Px = Dpi / 72.0;
    // Down a column through the middle of the first cells: the rows of ink around line i.
    const int X = static_cast<int>((Grid.X0 + Grid.S * 0.3) * Px);
    // Counts pixels darker than Darker among the 25 rows within 12 px, that is 3 points, of line
    // Line.
    const auto InkAcross = [&](int Line, int Darker) {
        const int Y = static_cast<int>((Grid.Y0 + Line * Grid.S) * Px);
        int Rows = 0;
        for (int Dy = -12; Dy <= 12; ++Dy) Rows += qGray(Page.pixel(X, Y + Dy)) < Darker ? 1 : 0;
        return Rows;
    };
    // At 4 px a point, a 1.5-point line covers 6 rows.
    EXPECT_GE(InkAcross(0, 100), 6) << "the top box line, black, 1.5 points";
    EXPECT_GE(InkAcross(3, 100), 6) << "a box line inside the grid";
    // Half a point is 2 rows; gray below 230 also catches a silver line.
    EXPECT_GE(InkAcross(1, 230), 2) << "a cell line, silver, half a point";
    // No pixel of a cell line is as dark as the box lines' black.
    EXPECT_EQ(InkAcross(1, 100), 0) << "cell lines stay silver";
}

TEST_F(TPrintCommand, OnALandscapePageTheBatchRasterStaysBelowTheHeader) {
    Main().Printer().setPageOrientation(QPageLayout::Landscape);
    Print(Batch(9, 1));
    const std::vector<TPdfPage> Pages = PdfWords(Pdf);
    ASSERT_EQ(Pages.size(), 1u);
    // The header's bottom is taken from the words "Page" and "of", which only the batch header
    // contains.
    double HeaderBottom = 0;
    for (const TPdfWord& Word : Pages[0].Words)
        if (Word.Text == QStringLiteral("Page") || Word.Text == QStringLiteral("of")) HeaderBottom = std::max(HeaderBottom, Word.Box.bottom());
    ASSERT_GT(HeaderBottom, 0);
    const auto Labels = PuzzleLabels(Pages[0]);
    ASSERT_EQ(Labels.size(), 9u);
    const QSize Size = Printable();
    const TBatchRaster Raster = BatchRaster(Size.width(), Size.height(), Main().Printer().resolution());
    // The whole sheet in points, used to check that each grid ends before the paper does.
    const QRectF Paper = Main().Printer().pageLayout().fullRect(QPageLayout::Point);
    for (int K = 0; K < 9; ++K) {
        const TPointPlace Grid = Place(BatchPlace(Size.width(), Raster, K));
        EXPECT_GT(Grid.Y0, HeaderBottom) << "grid " << K;
        EXPECT_LT(Grid.Y0 + 9 * Grid.S, Paper.bottom()) << "grid " << K << " on the page";
        // Each of the nine grids shows the givens of the puzzle made in that order.
        EXPECT_EQ(ReadGrid(Pages[0], Grid), Recording().Made.at(static_cast<std::size_t>(K)).Start) << "grid " << K;
    }
    for (const auto& [Number, Box] : Labels) EXPECT_GT(Box.top(), HeaderBottom) << "label " << Number;
}

TEST_F(TPrintCommand, ThePdfIsTitledAndItsHeaderCopiesOutAsWritten) {
    StartGame();
    Main().SelectDifficulty(Medium);
    Print(PressOk);
    // pdfinfo shows the document's metadata, whose title must end with today's date in ISO form.
    const QString Info = RunPoppler(QStringLiteral("pdfinfo"), {Pdf});
    EXPECT_TRUE(Info.contains(QString::fromUtf8("升目丸 – 普通 – ") + QDate::currentDate().toString(Qt::ISODate)))
        << Info.toStdString();
    const QString Raw = RunPoppler(QStringLiteral("pdftotext"), {Pdf, QStringLiteral("-")});
    // pdftotext must give back the header's characters as they were written.
    EXPECT_TRUE(Raw.contains(QString::fromUtf8("升目丸 - レベル: 普通"))) << "目 is U+76EE: " << Raw.toStdString();
}

}  // namespace
}  // namespace gridlark::test
