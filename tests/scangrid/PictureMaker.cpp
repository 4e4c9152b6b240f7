/*
 * Makes test pictures of a sudoku grid from a recipe. RandomRecipe draws every setting from one
 * random source. PaintPicture paints the grid in one of three styles: the game's own board, digits
 * set in a font over drawn lines, or a rendered print-out page turned and tinted. EncodePicture
 * then blurs the picture, adds noise and encodes it as JPEG or PNG, and WritePicture stores those
 * bytes. The noise comes from the recipe's own seed, and Describe puts the settings on one line,
 * so a failing picture can be named by its recipe.
 */
#include "PictureMaker.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <cmath>

#include "PrintedPage.h"
#include "engine/PuzzleMaker.h"
#include "ui/BoardPainter.h"

namespace gridlark::scangrid::testing {

namespace {

/// A uniform double in [Low, High] from the one random source.
double Uniform(TRandomSource& Random, double Low, double High) {
    // For example, Low -4 and High 4 with a draw of 5000 give -4 + 8 * 5000 / 10000 = 0.
    return Low + (High - Low) * Random.Random(10001) / 10000.0;
}

TColor ToTColor(const QColor& C) { return QColorToColor(C); }

void PaintBoardStyle(QPainter& Painter, const TPictureRecipe& Recipe, int Side) {
    TGamePrefs Prefs;
    Prefs.GridBackground = ToTColor(Recipe.Paper);
    Prefs.FixedNumbers = ToTColor(Recipe.Ink);
    TGridState Grids;
    StringToGrid(Recipe.Grid, Grids.Start);
    StringToGrid(Recipe.Grid, Grids.Current);
    // The start and current grids both hold the recipe's digits, so every digit is painted as a
    // given in the FixedNumbers colour on the GridBackground colour.
    TBoardGeometry Geometry = TBoardGeometry::ForPicture(Side, Side, 96);
    // The board's fonts are sized in points; scale them with the board like a zoomed window.
    Geometry.Dpi = std::max(20, 96 * Geometry.CellWidth / 50);
    TBoardPainter(Painter, Geometry, Prefs).PaintBoard(Grids, Designing, false);
}

// Digits are drawn before the lines, so where a glyph reaches a line, the line is painted over it.
// Each of the nine rows and columns gets a digit only where the recipe's character is not '_'.
void PaintPrintedStyle(QPainter& Painter, const TPictureRecipe& Recipe, int Side) {
    const double Cell = Side / 9.0;
    Painter.fillRect(QRectF(0, 0, Side, Side), Recipe.Paper);
    QFont Font(Recipe.Family);
    // The digit's height is a share of the cell, never below 6 pixels. For example, a 396-pixel
    // side gives 44-pixel cells, and a DigitShare of 0.6 gives 26 pixels.
    Font.setPixelSize(std::max(6, static_cast<int>(Cell * Recipe.DigitShare)));
    Font.setBold(Recipe.Bold);
    Painter.setFont(Font);
    Painter.setPen(Recipe.Ink);
    const QFontMetricsF Metrics(Font, Painter.device());
    for (int Row = 0; Row < 9; ++Row)
        for (int Col = 0; Col < 9; ++Col) {
            const char C = Recipe.Grid[static_cast<size_t>(Row * 9 + Col)];
            if (C == '_') continue;
            // Centred by the digit's own outline, as printed puzzles set them.
            const QString Digit = QString(QLatin1Char(C));
            const QRectF Ink = Metrics.tightBoundingRect(Digit);
            const QPointF Centre((Col + 0.5) * Cell, (Row + 0.5) * Cell);
            Painter.drawText(Centre - Ink.center(), Digit);
        }
    for (int I = 0; I <= 9; ++I) {
        Painter.setPen(QPen(Recipe.Ink, I % 3 == 0 ? Recipe.ThickLine : Recipe.ThinLine, Qt::SolidLine, Qt::SquareCap));
        Painter.drawLine(QPointF(I * Cell, 0), QPointF(I * Cell, Side));
        Painter.drawLine(QPointF(0, I * Cell), QPointF(Side, I * Cell));
    }
}

void PaintTextAround(QPainter& Painter, const TPictureRecipe& Recipe, const QRect& Grid, int Height) {
    QFont Font(Recipe.Family);
    Font.setPixelSize(std::max(8, Grid.width() / 22));
    Painter.setFont(Font);
    Painter.setPen(Recipe.Ink);
    // The header fills the band above the grid and the footer the band below it, each centred
    // across the whole picture width.
    const int Above = Grid.top(), Below = Height - Grid.bottom();
    Painter.drawText(QRect(0, 0, Recipe.Width, Above), Qt::AlignCenter,
                     QStringLiteral("Daily Sudoku No. 4821 – Level 3 – 16 December 2026"));
    Painter.drawText(QRect(0, Grid.bottom(), Recipe.Width, Below), Qt::AlignCenter,
                     QStringLiteral("Fill every row, column and 3×3 box with 1 to 9. Solution tomorrow, page 12."));
}

/// The print-out's page, turned by the recipe's angle and tinted with its paper colour.
QImage PaintPrintedPage(const TPictureRecipe& Recipe) {
    const QImage Page = RenderPrintedPage({Recipe.Grid, Recipe.BatchPage, Recipe.Family, Recipe.Dpi, Recipe.CropMargin});
    // A null page passes through unchanged. EncodePicture then yields no bytes, and WritePicture
    // returns false.
    if (Page.isNull()) return Page;
    QImage Image(Page.size(), QImage::Format_RGB32);
    Image.fill(Qt::white);
    QPainter Painter(&Image);
    Painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The page is turned about its own centre. Corners that the turn leaves uncovered stay white.
    Painter.translate(Page.width() / 2.0, Page.height() / 2.0);
    Painter.rotate(Recipe.Angle);
    Painter.translate(-Page.width() / 2.0, -Page.height() / 2.0);
    Painter.drawImage(0, 0, Page);
    Painter.resetTransform();
    // Multiplying by the paper colour turns white into the paper's colour and leaves black ink
    // black.
    Painter.setCompositionMode(QPainter::CompositionMode_Multiply);
    Painter.fillRect(Image.rect(), Recipe.Paper);
    return Image;
}

}  // namespace

std::string TPictureRecipe::Describe() const {
    // snprintf cuts off any description longer than the buffer, so the text stays within it.
    char Text[320];
    if (Style == PrintRoutine)
        std::snprintf(Text, sizeof Text, "print-out %s %d dpi crop=%.2f font=%s angle=%.1f blur=%.1f noise=%.0f jpeg=%d",
                      BatchPage ? "batch page" : "game page", Dpi, CropMargin, qPrintable(Family), Angle, Blur, Noise,
                      JpegQuality);
    else
        std::snprintf(Text, sizeof Text,
                      "%s w=%d grid=%.2f font=%s%s digit=%.2f lines=%.1f/%.1f angle=%.1f blur=%.1f noise=%.0f jpeg=%d",
                      Style == Painted ? "painted" : "printed", Width, GridShare, qPrintable(Family), Bold ? " bold" : "",
                      DigitShare, ThinLine, ThickLine, Angle, Blur, Noise, JpegQuality);
    return Text;
}

std::string RandomPuzzle(TRandomSource& Random, int Level) {
    // The generator may give up on a hard level now and then; the next draw makes another.
    for (int Attempt = 1;; ++Attempt) {
        try {
            // Each attempt builds a fresh maker from the same source, so a retry draws a different
            // puzzle. The fifth failure is thrown on to the caller.
            return GridToString(TPuzzleMaker(Level, Random).Next().Start);
        } catch (const EGridLarkError&) {
            if (Attempt == 5) throw;
        }
    }
}

QStringList PrintedFamilies() {
    QStringList Families;
    for (const char* F : {"DejaVu Sans", "DejaVu Serif", "DejaVu Sans Mono", "Liberation Sans", "Liberation Serif",
                          "Liberation Mono", "Noto Sans CJK JP", "Noto Serif CJK JP", "Noto Sans Mono CJK JP"})
        if (QFontDatabase::families().contains(QString::fromLatin1(F))) Families << QString::fromLatin1(F);
    return Families;
}

// Every setting is drawn from Random in a fixed order. Moving or adding a draw changes every
// recipe made from the same seed.
TPictureRecipe RandomRecipe(TRandomSource& Random, const std::string& Grid, const QStringList& Chosen) {
    static const QStringList Printed = PrintedFamilies();
    const QStringList& Families = Chosen.isEmpty() ? Printed : Chosen;
    static const QColor Papers[] = {Qt::white, QColor(255, 255, 128), QColor(128, 255, 255), QColor(225, 225, 225),
                                    QColor(250, 240, 215), QColor(200, 200, 200), QColor(235, 245, 255)};
    static const QColor Inks[] = {Qt::black, QColor(20, 20, 90), QColor(60, 60, 60)};
    TPictureRecipe Recipe;
    Recipe.Grid = Grid;
    Recipe.Style = static_cast<TPictureRecipe::TStyle>(Random.Random(3));
    Recipe.Width = 250 + Random.Random(1751);
    Recipe.TextAround = Random.Random(3) != 0;
    // The grid keeps at least 230 pixels, so that a small picture is mostly grid.
    Recipe.GridShare = std::max(Uniform(Random, 0.55, 0.92), std::min(0.95, 230.0 / Recipe.Width));
    Recipe.Family = Families[Random.Random(static_cast<int>(Families.size()))];
    Recipe.Bold = Random.Random(4) == 0;
    Recipe.DigitShare = Uniform(Random, 0.45, 0.75);
    const double Cell = Recipe.Width * Recipe.GridShare / 9;
    Recipe.ThinLine = std::max(1.0, Cell * Uniform(Random, 0.01, 0.05));
    Recipe.ThickLine = Recipe.ThinLine * Uniform(Random, 1.5, 4);
    Recipe.Paper = Papers[Random.Random(7)];
    Recipe.Ink = Inks[Random.Random(3)];
    Recipe.Angle = Uniform(Random, -4, 4);
    Recipe.BatchPage = Random.Random(2) == 0;
    // A4 is 8.27 inches wide; the game page's grid is half as wide, a batch page's 9/33.
    Recipe.Dpi = Recipe.BatchPage ? 100 + Random.Random(141) : 50 + Random.Random(191);
    // Kept clear of the grid's corners, which the turn moves out by up to a twentieth of its side.
    Recipe.CropMargin = Random.Random(2) ? Uniform(Random, 0.12, 0.5) : 0;
    // A game page gives 9 cells over half of 8.27 inches, so each cell is Dpi * 8.27 / 18 pixels.
    // For example, 180 dpi gives a cell of about 82.7 pixels.
    const double PrintedCell = Recipe.Dpi * 8.27 * (Recipe.BatchPage ? 1.0 / 33 : 1.0 / 18);
    // The blur grows with the cell once the cell passes 40 pixels. An 82.7-pixel cell multiplies
    // the drawn sigma by about 2.07.
    Recipe.Blur = Random.Random(2) ? Uniform(Random, 0.3, 1.2) * std::max(1.0, (Recipe.Style == TPictureRecipe::PrintRoutine ? PrintedCell : Cell) / 40) : 0;
    Recipe.Noise = Random.Random(2) ? Uniform(Random, 2, 10) : 0;
    Recipe.JpegQuality = Random.Random(2) ? 50 + Random.Random(46) : 0;
    // The seed is kept in the recipe, so the same recipe gets the same noise.
    Recipe.NoiseSeed = static_cast<std::uint64_t>(Random.Random(1 << 30));
    return Recipe;
}

QImage PaintPicture(const TPictureRecipe& Recipe) {
    if (Recipe.Style == TPictureRecipe::PrintRoutine) return PaintPrintedPage(Recipe);
    // The game's board is nine whole cells wide.
    const int Side = static_cast<int>(Recipe.Width * Recipe.GridShare) / 9 * 9;
    // Room above and below for the lines of text, turned with the picture, clear of the grid.
    const int TextRoom = Recipe.TextAround ? 3 * std::max(8, Side / 22) + Recipe.Width * 5 / 100 : 0;
    // With Side 396 and Width 500, TextRoom is 3 * 18 + 25 = 79. Height is then 396 + max(145,
    // 158) = 554, which places the grid at (52, 79).
    const int Height = Side + std::max(static_cast<int>((Recipe.Width - Side) * 1.4), 2 * TextRoom);
    QImage Image(Recipe.Width, Height, QImage::Format_RGB32);
    Image.fill(Recipe.Paper);
    const QRect Grid((Recipe.Width - Side) / 2, (Height - Side) / 2, Side, Side);
    QPainter Painter(&Image);
    Painter.setRenderHint(QPainter::Antialiasing);
    Painter.setRenderHint(QPainter::TextAntialiasing);
    // The turn is set before the text and the grid are painted, so both are turned together about
    // the picture's centre.
    Painter.translate(Recipe.Width / 2.0, Height / 2.0);
    Painter.rotate(Recipe.Angle);
    Painter.translate(-Recipe.Width / 2.0, -Height / 2.0);
    if (Recipe.TextAround) PaintTextAround(Painter, Recipe, Grid, Height);
    // Moving the origin to the grid's corner lets both painters draw from (0, 0) to Side.
    Painter.translate(Grid.topLeft());
    if (Recipe.Style == TPictureRecipe::Painted) PaintBoardStyle(Painter, Recipe, Side);
    else PaintPrintedStyle(Painter, Recipe, Side);
    return Image;
}

std::vector<unsigned char> EncodePicture(const TPictureRecipe& Recipe) {
    // BGR888 matches the channel order OpenCV expects for three-channel pictures.
    const QImage Image = PaintPicture(Recipe).convertToFormat(QImage::Format_BGR888);
    if (Image.isNull()) return {};
    cv::Mat Picture = cv::Mat(Image.height(), Image.width(), CV_8UC3, const_cast<uchar*>(Image.constBits()),
                              static_cast<size_t>(Image.bytesPerLine())).clone();
    // A Size of (0, 0) makes OpenCV derive the kernel from the sigma, Recipe.Blur.
    if (Recipe.Blur > 0) cv::GaussianBlur(Picture, Picture, cv::Size(0, 0), Recipe.Blur);
    if (Recipe.Noise > 0) {
        cv::Mat Noise(Picture.size(), CV_16SC3);
        cv::RNG Rng(Recipe.NoiseSeed);
        Rng.fill(Noise, cv::RNG::NORMAL, 0, Recipe.Noise);
        cv::Mat Wide;
        // Widening to signed 16-bit keeps negative noise and sums above 255 from wrapping. The
        // conversion back to 8 bits clamps each value to 0 to 255.
        Picture.convertTo(Wide, CV_16SC3);
        Wide += Noise;
        Wide.convertTo(Picture, CV_8UC3);
    }
    std::vector<unsigned char> Bytes;
    if (Recipe.JpegQuality > 0) cv::imencode(".jpg", Picture, Bytes, {cv::IMWRITE_JPEG_QUALITY, Recipe.JpegQuality});
    else cv::imencode(".png", Picture, Bytes);
    return Bytes;
}

bool WritePicture(const TPictureRecipe& Recipe, const QString& FileName) {
    const std::vector<unsigned char> Bytes = EncodePicture(Recipe);
    QFile File(FileName);
    // The test short-circuits: the file is not opened when there are no bytes. A short write
    // counts as a failure.
    return !Bytes.empty() && File.open(QIODevice::WriteOnly) &&
           File.write(reinterpret_cast<const char*>(Bytes.data()), static_cast<qint64>(Bytes.size())) ==
               static_cast<qint64>(Bytes.size());
}

}  // namespace gridlark::scangrid::testing
