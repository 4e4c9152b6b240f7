/*
 * Prints a puzzle through the game's TPuzzlePrinter into a PDF in a temporary folder, renders that
 * PDF to a grey PNG with the external pdftoppm, and crops the picture around the grid when the
 * recipe asks. PrintPage does the printing and returns the grid's rectangle in points, worked out
 * with CurrentGamePlace or BatchPlace for the kind of page being printed. RenderPrintedPage swaps
 * the application font only while printing, runs pdftoppm, then turns that rectangle into pixels
 * at the recipe's dpi for the crop. A failed print or render gives a null image.
 */
#include "PrintedPage.h"

#include <QApplication>
#include <QPageLayout>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>

#include "engine/GridState.h"
#include "print/PageLayout.h"
#include "print/PrintDocument.h"
#include "print/PuzzlePrinter.h"

namespace gridlark::scangrid::testing {

namespace {

/// Prints the page into Pdf; returns the grid's place in points from the page's top-left.
QRectF PrintPage(const TPrintedPageRecipe& Recipe, const QString& Pdf) {
    // Place comes in the printer's device units, so its resolution is the one the scale below
    // divides by.
    QPrinter Printer(QPrinter::HighResolution);
    Printer.setOutputFormat(QPrinter::PdfFormat);
    Printer.setOutputFileName(Pdf);
    TGridState Puzzle;
    // Start and Current both hold the givens, so the printed page shows no moves.
    StringToGrid(Recipe.Grid, Puzzle.Start);
    StringToGrid(Recipe.Grid, Puzzle.Current);
    const QSize Page = PrintableSize(Printer);
    // Used as it is for the game page; the batch branch replaces it with the first slot of a batch
    // raster.
    TGridPlace Place = CurrentGamePlace(Page.width(), Page.height());
    TPuzzlePrinter Printout(Printer);
    if (Recipe.BatchPage) {
        Place = BatchPlace(Page.width(), BatchRaster(Page.width(), Page.height(), Printer.resolution()), 0);
        Printout.PrintGeneratedGrids(1, 1, QStringLiteral("難しい"), [&Puzzle]() -> const TGridState& { return Puzzle; });
    } else {
        Printout.PrintCurrentGame(Puzzle.Start, QStringLiteral("難しい"));
    }
    // The grid's place is taken relative to the printable area, so the paint rectangle's corner in
    // points is added after scaling, e.g. at 1200 dpi a cell of 500 device pixels becomes 30
    // points, a 270-point grid.
    const QRectF Printable = Printer.pageLayout().paintRect(QPageLayout::Point);
    const double Scale = 72.0 / Printer.resolution();
    return {Printable.left() + Place.X0 * Scale, Printable.top() + Place.Y0 * Scale, 9 * Place.S * Scale,
            9 * Place.S * Scale};
}

}  // namespace

QImage RenderPrintedPage(const TPrintedPageRecipe& Recipe) {
    // The PDF and PNG are deleted with this folder on return; the returned QImage has already been
    // read from disk by then.
    QTemporaryDir Folder;
    const QString Pdf = Folder.filePath(QStringLiteral("page.pdf")), Root = Folder.filePath(QStringLiteral("page"));
    const QFont Kept = QApplication::font();
    // The font is set for the whole application, so it is put back before any return below.
    if (!Recipe.Family.isEmpty()) QApplication::setFont(QFont(Recipe.Family));
    QRectF Grid;
    try {
        Grid = PrintPage(Recipe, Pdf);
    } catch (const std::exception& Error) {
        std::fprintf(stderr, "printing the test page failed: %s\n", Error.what());
    }
    QApplication::setFont(Kept);
    // Grid stays a default, empty rectangle when printing threw, which marks the failure.
    if (Grid.isEmpty()) return {};
    QProcess Render;
    // With -singlefile pdftoppm writes Root plus ".png" with no page number, the name read below.
    Render.start(QStringLiteral("pdftoppm"), {QStringLiteral("-gray"), QStringLiteral("-png"), QStringLiteral("-singlefile"),
                                             QStringLiteral("-r"), QString::number(Recipe.Dpi), Pdf, Root});
    if (!Render.waitForFinished(60000) || Render.exitStatus() != QProcess::NormalExit || Render.exitCode() != 0) {
        std::fprintf(stderr, "pdftoppm failed: %s\n", Render.readAllStandardError().constData());
        return {};
    }
    const QImage Page(Root + QStringLiteral(".png"));
    if (Page.isNull() || Recipe.CropMargin <= 0) return Page;
    // Points to pixels at Dpi, e.g. a 270-point grid with CropMargin 0.3 gains 81 points on each
    // side, 432 points, 900 pixels at 150 dpi.
    const double Pixels = Recipe.Dpi / 72.0, Margin = Grid.width() * Recipe.CropMargin;
    const QRectF Around = Grid.adjusted(-Margin, -Margin, Margin, Margin);
    // Intersecting with the page keeps a margin that reaches past the paper inside the picture.
    return Page.copy(QRectF(Around.topLeft() * Pixels, Around.size() * Pixels).toRect() & Page.rect());
}

}  // namespace gridlark::scangrid::testing
