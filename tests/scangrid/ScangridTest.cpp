// The converter on generated pictures: the recognition in process, and the Scangrid executable
// on good, hostile and doubtful pictures.
#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>
#include <turbojpeg.h>

#include "PictureMaker.h"
#include "engine/Grid.h"
#include "scangrid/CellReader.h"
#include "scangrid/GridReader.h"
#include "scangrid/PictureFile.h"
#include "scangrid/SolutionCounter.h"
#include "storage/SavedGameFile.h"

namespace gridlark::scangrid::testing {
namespace {

// Built once on first use and shared by every test below.
const TDigitClassifier& Classifier() {
    static const TDigitClassifier Instance;
    return Instance;
}

const std::string& Puzzle(int Index) {
    // A fixed seed gives the same five puzzles, one per level 0..4, on every run.
    static const std::vector<std::string> Puzzles = [] {
        TSeededRandom Random(9001);
        std::vector<std::string> List;
        for (int Level = 0; Level < 5; ++Level) List.push_back(RandomPuzzle(Random, Level));
        return List;
    }();
    // Indexes wrap, so Puzzle(7) is the same grid as Puzzle(2).
    return Puzzles[static_cast<size_t>(Index) % Puzzles.size()];
}

/// Puzzle with the first given taken away whose absence leaves it more than one solution.
std::string WithGivenMissing(const std::string& Puzzle) {
    // Cells are tried in order and only givens count; the puzzle comes back unchanged when no
    // single removal gives two solutions, which callers check with ASSERT_NE.
    for (size_t Cell = 0; Cell < 81; ++Cell) {
        std::string Open = Puzzle;
        Open[Cell] = '_';
        if (Puzzle[Cell] != '_' && CountSolutions(Open) == 2) return Open;
    }
    return Puzzle;
}

/// Puzzle with the first given changed to a digit that clashes with no other given yet leaves
/// the puzzle without a solution, as a misread digit would.
std::string WithGivenMisread(const std::string& Puzzle) {
    for (size_t Cell = 0; Cell < 81; ++Cell)
        for (char D = '1'; D <= '9' && Puzzle[Cell] != '_'; ++D) {
            std::string Misread = Puzzle;
            Misread[Cell] = D;
            try {
                // A digit that clashes with another given throws EGridLarkError and is skipped, so
                // only a digit a reader could not reject by the rules alone is kept.
                CheckNoClash(Misread);
            } catch (const EGridLarkError&) {
                continue;
            }
            if (D != Puzzle[Cell] && CountSolutions(Misread) == 0) return Misread;
        }
    return Puzzle;
}

/// Puzzle (of one solution) with its empty cells filled in by its solution.
std::string Solution(const std::string& Puzzle) {
    std::string Grid = Puzzle;
    // Each empty cell in turn keeps the first digit that still leaves a solution; with one
    // solution that digit is the solution's, so the grid ends fully filled.
    for (size_t Cell = 0; Cell < 81; ++Cell)
        for (char D = '1'; D <= '9' && Puzzle[Cell] == '_'; ++D)
            if (Grid[Cell] = D; CountSolutions(Grid, 1) == 1) break;
    return Grid;
}

/// A recipe with the defaults of TPictureRecipe and Grid.
TPictureRecipe Recipe(const std::string& Grid, TPictureRecipe::TStyle Style, int Width) {
    TPictureRecipe S;
    // Comma operators, one statement setting three fields.
    S.Grid = Grid, S.Style = Style, S.Width = Width;
    return S;
}

QByteArray EncodedBytes(const TPictureRecipe& S) {
    const std::vector<unsigned char> Bytes = EncodePicture(S);
    // Empty when EncodePicture could not make the picture.
    return QByteArray(reinterpret_cast<const char*>(Bytes.data()), static_cast<qsizetype>(Bytes.size()));
}

struct TRun {
    // -1 marks a run that timed out or did not end normally.
    int ExitCode = -1;
    QString Errors;
};

/// Runs the real executable with Args, bounded in time.
TRun RunScangrid(const QStringList& Args) {
    QProcess Process;
    // SCANGRID_EXE is a path string macro supplied to this test's build.
    Process.start(QStringLiteral(SCANGRID_EXE), Args);
    const bool Ended = Process.waitForFinished(60000);
    // After a timeout the process is killed and waited for again so it does not outlive the test.
    if (!Ended) Process.kill(), Process.waitForFinished();
    return {Ended && Process.exitStatus() == QProcess::NormalExit ? Process.exitCode() : -1,
            QString::fromUtf8(Process.readAllStandardError())};
}

// Each row is written to disk and read back through ReadGridFile; the read grid must equal the
// recipe's grid cell for cell.
TEST(ScangridReading, GeneratedPicturesAreReadCell_for_cell) {
    struct TRow { const char* Name; TPictureRecipe Recipe; };
    std::vector<TRow> Rows;
    Rows.push_back({"game board 450 px, PNG", Recipe(Puzzle(0), TPictureRecipe::Painted, 450)});
    TPictureRecipe Turned = Recipe(Puzzle(1), TPictureRecipe::Painted, 1100);
    // A tinted paper is a colour the reader has to bring to grey first.
    Turned.Angle = 3.5, Turned.JpegQuality = 70, Turned.Paper = QColor(128, 255, 255);
    Rows.push_back({"game board turned, tinted, JPEG", Turned});
    TPictureRecipe Small = Recipe(Puzzle(2), TPictureRecipe::Printed, 260);
    Small.GridShare = 0.9, Small.Family = QStringLiteral("DejaVu Serif"), Small.Noise = 6, Small.Angle = -2;
    Rows.push_back({"printed 260 px, serif, noise", Small});
    TPictureRecipe Large = Recipe(Puzzle(3), TPictureRecipe::Printed, 1900);
    Large.Family = QStringLiteral("Liberation Mono"), Large.ThinLine = 3, Large.ThickLine = 12, Large.Blur = 2;
    Large.Paper = QColor(225, 225, 225), Large.JpegQuality = 80;
    Rows.push_back({"printed 1900 px, thick lines, blur, grey, JPEG", Large});
    TPictureRecipe Cjk = Recipe(Puzzle(4), TPictureRecipe::Printed, 700);
    Cjk.Family = QStringLiteral("Noto Sans CJK JP"), Cjk.Bold = true, Cjk.Angle = 4, Cjk.GridShare = 0.6;
    Cjk.Paper = QColor(250, 240, 215), Cjk.Ink = QColor(20, 20, 90);
    Rows.push_back({"printed CJK bold, turned, text around", Cjk});
    // The game's own print-outs: the game page underlines its digits; a batch page labels its grid.
    TPictureRecipe GamePage = Recipe(Puzzle(0), TPictureRecipe::PrintRoutine, 0);
    GamePage.Dpi = 90, GamePage.Angle = -2.5;
    Rows.push_back({"print-out game page 90 dpi, turned", GamePage});
    TPictureRecipe BatchPage = Recipe(Puzzle(2), TPictureRecipe::PrintRoutine, 0);
    // CropMargin 0.3 keeps the grid and 30% of its side around it.
    BatchPage.BatchPage = true, BatchPage.Dpi = 150, BatchPage.CropMargin = 0.3, BatchPage.Family = QStringLiteral("DejaVu Serif");
    BatchPage.Paper = QColor(250, 240, 215), BatchPage.JpegQuality = 75, BatchPage.Noise = 4;
    Rows.push_back({"print-out batch page 150 dpi, serif, cropped, tinted, JPEG", BatchPage});
    // Blur washes the print-out's thin grey lines out to a few grey levels above the noise.
    TPictureRecipe Blurred = Recipe(Puzzle(1), TPictureRecipe::PrintRoutine, 0);
    Blurred.Dpi = 206, Blurred.CropMargin = 0.29, Blurred.Family = QStringLiteral("DejaVu Sans Mono");
    Blurred.Angle = -1.4, Blurred.Blur = 2.7, Blurred.Noise = 9;
    Rows.push_back({"print-out game page 206 dpi, much blurred, noise", Blurred});
    QTemporaryDir Folder;
    for (const TRow& Row : Rows) {
        // Each row gets its own file, named after the row with spaces turned to underscores and no
        // extension.
        const QString File = Folder.filePath(QString::fromLatin1(Row.Name).replace(QLatin1Char(' '), QLatin1Char('_')));
        ASSERT_TRUE(WritePicture(Row.Recipe, File)) << Row.Name;
        std::string Read;
        EXPECT_NO_THROW(Read = ReadGridFile(File.toStdString(), Classifier())) << Row.Name;
        // Describe puts the whole recipe in the failure message so a failing picture can be made
        // again.
        EXPECT_EQ(Read, Row.Recipe.Grid) << Row.Name << ": " << Row.Recipe.Describe();
    }
}

// Whatever the pixel format of the file, LoadGreyPicture must give one 8-bit grey channel of the
// same size.
TEST(ScangridReading, PicturesOfEveryPixelFormatAreReadAsGrey) {
    // A dark square on the left half of a light picture, saved in the pixel formats a provider may use.
    struct TRow { const char* Name; QImage::Format Format; const char* Type; };
    const TRow Rows[] = {
        {"RGB PNG", QImage::Format_RGB32, "PNG"},
        {"transparent RGBA PNG", QImage::Format_ARGB32, "PNG"},
        {"grey PNG", QImage::Format_Grayscale8, "PNG"},
        {"16-bit grey PNG", QImage::Format_Grayscale16, "PNG"},
        {"palette PNG", QImage::Format_Indexed8, "PNG"},
        {"colour JPEG", QImage::Format_RGB32, "JPEG"},
        {"grey JPEG", QImage::Format_Grayscale8, "JPEG"},
    };
    QTemporaryDir Folder;
    for (const TRow& Row : Rows) {
        // Drawn in ARGB32 first; only the transparent row starts see-through, every other row
        // starts white.
        QImage Image(200, 120, QImage::Format_ARGB32);
        Image.fill(Row.Format == QImage::Format_ARGB32 ? Qt::transparent : QColor(Qt::white));
        // The square covers x and y 20..79, so (50, 50) lies inside it and column 150 lies in the
        // empty right half.
        QPainter(&Image).fillRect(20, 20, 60, 60, QColor(30, 30, 30));
        const QString File = Folder.filePath(QString::fromLatin1(Row.Name).replace(QLatin1Char(' '), QLatin1Char('_')));
        const QImage Saved = Row.Format == QImage::Format_Indexed8
                                 ? Image.convertToFormat(Row.Format, {qRgb(255, 255, 255), qRgb(30, 30, 30)})
                                 : Image.convertToFormat(Row.Format);
        // Quality 95 applies to the JPEG rows only.
        ASSERT_TRUE(Saved.save(File, Row.Type, 95)) << Row.Name;
        const cv::Mat Grey = LoadGreyPicture(File.toStdString());
        ASSERT_EQ(Grey.type(), CV_8U) << Row.Name;
        ASSERT_EQ(Grey.size(), cv::Size(200, 120)) << Row.Name;
        // libpng takes a 16-bit picture without a gamma chunk for linear light: its dark grey comes out lighter.
        EXPECT_LT(Grey.at<uchar>(50, 50), 100) << Row.Name << ": the dark square";
        // at<uchar>(row, column): row 60, column 150.
        EXPECT_GT(Grey.at<uchar>(60, 150), 245) << Row.Name << ": the paper, or the transparent part laid on white";
    }
    // Colours turn grey by their weights: red counts for more than twice as much as blue.
    QImage Colours(200, 120, QImage::Format_RGB32);
    Colours.fill(Qt::white);
    QPainter(&Colours).fillRect(0, 0, 100, 120, QColor(255, 0, 0));
    QPainter(&Colours).fillRect(100, 0, 100, 120, QColor(0, 0, 255));
    const QString File = Folder.filePath(QStringLiteral("red_and_blue.png"));
    ASSERT_TRUE(Colours.save(File, "PNG"));
    const cv::Mat Grey = LoadGreyPicture(File.toStdString());
    // Red 255 times the luma weight 0.299 gives about 76.
    EXPECT_NEAR(Grey.at<uchar>(60, 50), 76, 1) << "red";
    // Blue 255 times 0.114 gives about 29.
    EXPECT_NEAR(Grey.at<uchar>(60, 150), 29, 1) << "blue";
}

/// Grey (8-bit) as the bytes of a JPEG in CMYK, all its darkness black ink; the inks stored
/// inverted, as Adobe's programs store them, when Inverted.
QByteArray CmykJpeg(const cv::Mat& Grey, bool Inverted) {
    // Cyan, magenta and yellow start at no ink (0), or at 255 when inverted.
    cv::Mat Cmyk(Grey.size(), CV_8UC4, cv::Scalar::all(Inverted ? 255 : 0));
    for (int Y = 0; Y < Grey.rows; ++Y)
        for (int X = 0; X < Grey.cols; ++X) Cmyk.at<cv::Vec4b>(Y, X)[3] = Inverted ? Grey.at<uchar>(Y, X) : 255 - Grey.at<uchar>(Y, X);
    const tjhandle Encoder = tjInitCompress();
    unsigned char* Jpeg = nullptr;
    unsigned long Size = 0;
    // tjCompress2 returns non-zero on failure, which turns into empty bytes below.
    const int Failed = tjCompress2(Encoder, Cmyk.data, Cmyk.cols, static_cast<int>(Cmyk.step), Cmyk.rows, TJPF_CMYK, &Jpeg, &Size,
                                   TJSAMP_444, 90, 0);
    const QByteArray Bytes = Failed ? QByteArray() : QByteArray(reinterpret_cast<const char*>(Jpeg), static_cast<qsizetype>(Size));
    tjFree(Jpeg);
    tjDestroy(Encoder);
    return Bytes;
}

/// Grey as JPEG bytes, turned by Turn (a cv::RotateFlags), with an EXIF block whose orientation
/// Orientation says how to turn it back upright.
QByteArray TurnedJpeg(const cv::Mat& Grey, int Turn, int Orientation) {
    cv::Mat Turned;
    // The pixels are turned, and the EXIF orientation tells the reader how to turn them back, so
    // the read grid must be Puzzle(1) only when the reader honours it.
    cv::rotate(Grey, Turned, Turn);
    std::vector<unsigned char> Bytes;
    cv::imencode(".jpg", Turned, Bytes, {cv::IMWRITE_JPEG_QUALITY, 90});
    // APP1 "Exif": a big-endian TIFF header and one directory of one entry, 0x0112 Orientation.
    const QByteArray Exif = QByteArray::fromHex("ffe10022457869660000" "4d4d002a00000008" "0001" "01120003000000010000" "0000" "00000000");
    QByteArray Jpeg(reinterpret_cast<const char*>(Bytes.data()), static_cast<qsizetype>(Bytes.size()));
    QByteArray Marked = Exif;
    Marked[29] = static_cast<char>(Orientation);  // the entry's value, big-endian
    // The block goes right after the two-byte start-of-image marker, ahead of the encoder's own
    // segments.
    return Jpeg.left(2) + Marked + Jpeg.mid(2);
}

TEST(ScangridReading, PicturesAsPeopleSendThemAreRead) {
    TPictureRecipe Plain = Recipe(Puzzle(1), TPictureRecipe::Printed, 700);
    const std::vector<unsigned char> Png = EncodePicture(Plain);
    // The grey decode of a plain printed picture is the source of the turned and CMYK rows, so
    // every row must read as Puzzle(1).
    const cv::Mat Grey = cv::imdecode(Png, cv::IMREAD_GRAYSCALE);
    TPictureRecipe Dark = Plain;
    // Light ink on dark paper: the reader has to cope with reversed polarity.
    Dark.Paper = QColor(32, 33, 36), Dark.Ink = QColor(232, 234, 237);
    struct TRow { const char* Name; QByteArray Bytes; };
    const TRow Rows[] = {
        {"light digits on a dark board (dark mode)", EncodedBytes(Dark)},
        {"a photo on its side, EXIF orientation 6", TurnedJpeg(Grey, cv::ROTATE_90_COUNTERCLOCKWISE, 6)},
        {"a photo on its other side, EXIF orientation 8", TurnedJpeg(Grey, cv::ROTATE_90_CLOCKWISE, 8)},
        {"a photo upside down, EXIF orientation 3", TurnedJpeg(Grey, cv::ROTATE_180, 3)},
        {"a CMYK JPEG", CmykJpeg(Grey, false)},
        {"a CMYK JPEG with inverted inks", CmykJpeg(Grey, true)},
    };
    QTemporaryDir Folder;
    for (const TRow& Row : Rows) {
        // One file name reused for every row, truncated before each write; the write must store
        // all the bytes.
        const QString File = Folder.filePath(QStringLiteral("picture"));
        QFile Out(File);
        ASSERT_TRUE(Out.open(QIODevice::WriteOnly | QIODevice::Truncate) && Out.write(Row.Bytes) == Row.Bytes.size()) << Row.Name;
        Out.close();
        std::string Read;
        EXPECT_NO_THROW(Read = ReadGridFile(File.toStdString(), Classifier())) << Row.Name;
        EXPECT_EQ(Read, Puzzle(1)) << Row.Name;
    }
}

/// PNG bytes of two printed grids side by side.
QByteArray TwoGrids(const std::string& Left, const std::string& Right) {
    TPictureRecipe Style = Recipe(Left, TPictureRecipe::Printed, 500);
    // No text around, so each half shows a grid only.
    Style.TextAround = false;
    const QImage LeftImage = PaintPicture(Style);
    Style.Grid = Right;
    const QImage RightImage = PaintPicture(Style);
    // Side by side: widths added, the taller height kept, white under the shorter half.
    QImage Both(LeftImage.width() + RightImage.width(), std::max(LeftImage.height(), RightImage.height()), QImage::Format_RGB32);
    Both.fill(Qt::white);
    QPainter Painter(&Both);
    Painter.drawImage(0, 0, LeftImage);
    Painter.drawImage(LeftImage.width(), 0, RightImage);
    Painter.end();
    QByteArray Bytes;
    QBuffer Buffer(&Bytes);
    Buffer.open(QIODevice::WriteOnly);
    Both.save(&Buffer, "PNG");
    return Bytes;
}

TEST(ScangridReading, OfTwoGridsOnlyTheOneUnsolvedPuzzleIsRead) {
    // Yesterday is fully solved, so it has no empty cells; Today and Other are both puzzles with
    // empty cells.
    const std::string Today = Puzzle(0), Other = Puzzle(2), Yesterday = Solution(Puzzle(1));
    struct TRow { const char* Name; QByteArray Bytes; std::string Expected; };  // "" for a refusal
    const TRow Rows[] = {
        {"the puzzle beside yesterday's solution", TwoGrids(Today, Yesterday), Today},
        {"yesterday's solution beside the puzzle", TwoGrids(Yesterday, Today), Today},
        {"two puzzles", TwoGrids(Today, Other), ""},
        {"two solutions", TwoGrids(Yesterday, Solution(Today)), ""},
    };
    QTemporaryDir Folder;
    for (const TRow& Row : Rows) {
        const QString File = Folder.filePath(QStringLiteral("two.png"));
        QFile Out(File);
        ASSERT_TRUE(Out.open(QIODevice::WriteOnly | QIODevice::Truncate) && Out.write(Row.Bytes) == Row.Bytes.size()) << Row.Name;
        Out.close();
        try {
            // A read that returns must give the expected grid; a refusal arrives as EGridLarkError
            // and is checked below.
            EXPECT_EQ(ReadGridFile(File.toStdString(), Classifier()), Row.Expected) << Row.Name;
        } catch (const EGridLarkError& Error) {
            EXPECT_EQ(Row.Expected, "") << Row.Name << ": " << Error.what();
            // A refusal must say it saw two grids.
            EXPECT_NE(std::string(Error.what()).find("2 grids"), std::string::npos) << Row.Name << ": " << Error.what();
        }
    }
}

TEST(ScangridReading, ADigitTheThresholdBreaksApartIsReadWhole) {
    // A serif 2 cut from a print-out page at 67 dpi: its thin diagonal is too faint for the
    // usual threshold, which leaves the hook apart from the foot fused with the underline.
    const cv::Mat Cell = cv::imread(SCANGRID_TEST_DATA "/broken-underlined-2.png", cv::IMREAD_GRAYSCALE);
    // The stored cut must already be one cell of CellSide pixels, the size ReadCellInk works on.
    ASSERT_EQ(Cell.size(), cv::Size(CellSide, CellSide));
    const TCellInk Ink = ReadCellInk(Cell);
    // The cell must come out as one glyph, not as broken pieces, before the classifier is asked.
    ASSERT_EQ(Ink.Kind, TCellInk::Glyph);
    EXPECT_EQ(Classifier().Classify(Ink.Shape).Digit, 2);
}

/// The inkness (0..1, cropped to its ink) of Digit drawn by OpenCV's own stroke font, a
/// design no training font has: Scale wide, Thickness pixels, blurred by Blur pixels.
cv::Mat StrokeDigit(int Digit, double Scale, int Thickness, double Blur) {
    cv::Mat Canvas = cv::Mat::zeros(80, 160, CV_8U);
    // White on black, so the stroke is the ink with no inverting.
    cv::putText(Canvas, std::to_string(Digit), cv::Point(20, 65), cv::FONT_HERSHEY_SIMPLEX, 2.0, 255, Thickness, cv::LINE_AA);
    // Blurred before the resize, so the blur is widened or narrowed along with the digit.
    if (Blur > 0) cv::GaussianBlur(Canvas, Canvas, cv::Size(0, 0), Blur);
    // Only the horizontal scale changes (fy 1), which alters width and leaves height.
    cv::resize(Canvas, Canvas, cv::Size(), Scale, 1, cv::INTER_AREA);
    cv::Mat Inkness;
    // Pixels above 40 bound the crop, and the values become 0..1 inkness.
    Canvas(cv::boundingRect(Canvas > 40)).convertTo(Inkness, CV_32F, 1.0 / 255);
    return Inkness;
}

TEST(ScangridReading, ADigitsShapeHoldsThroughWidthWeightAndBlur) {
    // The classifier compares digits by shape: drawn narrow or wide, light or heavy, sharp or
    // blurred, a digit stays nearer its own plain shape than to any other digit's.
    struct TRow { double Scale; int Thickness; double Blur; };
    const TRow Rows[] = {{0.7, 4, 0}, {1.4, 4, 0}, {1, 2, 0}, {1, 7, 0}, {1, 4, 1.5}, {1.3, 6, 1}};
    std::vector<cv::Mat> Plain;
    // The reference shapes: width 1, stroke 4, no blur.
    for (int Digit = 1; Digit <= 9; ++Digit) Plain.push_back(GlyphShape(StrokeDigit(Digit, 1, 4, 0)));
    for (const TRow& Row : Rows)
        for (int Digit = 1; Digit <= 9; ++Digit) {
            const cv::Mat Shape = GlyphShape(StrokeDigit(Digit, Row.Scale, Row.Thickness, Row.Blur));
            // GlyphShape must give one row of GlyphShapeCount values, the form the norms below
            // compare.
            ASSERT_EQ(Shape.cols, GlyphShapeCount);
            // Euclidean distance to the digit's own reference; it must be strictly smaller than
            // the distance to each of the other eight.
            const double Own = cv::norm(Shape, Plain[static_cast<size_t>(Digit - 1)]);
            for (int Other = 1; Other <= 9; ++Other) {
                if (Other == Digit) continue;
                EXPECT_LT(Own, cv::norm(Shape, Plain[static_cast<size_t>(Other - 1)]))
                    << Digit << " (width " << Row.Scale << ", stroke " << Row.Thickness << ", blur " << Row.Blur
                    << ") lies nearer to " << Other;
            }
        }
}

TEST(ScangridReading, SolutionsAreCountedUpToTheLimit) {
    const std::string Unique = Puzzle(3);
    // Open has a given removed, so it has several solutions; Stuck has one changed, so it has
    // none; the asserts confirm both helpers found a change.
    const std::string Open = WithGivenMissing(Unique), Stuck = WithGivenMisread(Unique);
    ASSERT_NE(Open, Unique);
    ASSERT_NE(Stuck, Unique);
    std::string Clash = Unique;
    Clash[Clash.find('_')] = Clash[Clash.find_first_of("123456789")];
    struct TRow { const char* Name; std::string Grid; int Limit; int Expected; };
    const TRow Rows[] = {
        {"a generated puzzle", Unique, 2, 1},
        {"a given missing", Open, 2, 2},
        {"a given missing, counted to 5", Open, 5, 5},
        {"a given misread", Stuck, 2, 0},
        {"a clash", Clash, 2, 0},
        {"the empty grid", std::string(81, '_'), 3, 3},
    };
    // The count is capped at Limit: Open counted to 5 gives 5, to 2 gives 2.
    for (const TRow& Row : Rows) EXPECT_EQ(CountSolutions(Row.Grid, Row.Limit), Row.Expected) << Row.Name;
}

/// A verdict whose nearest glyphs show the digits of Distances (digit, squared distance).
TDigitGuess Doubtful(std::initializer_list<std::pair<int, float>> Distances) {
    TDigitGuess Guess;
    // Starts far above any distance, so the first listed digit always becomes the nearest.
    Guess.Nearest = 1e9f;
    for (const auto& [Digit, Distance] : Distances) {
        // The entries are indexed by the digit itself; digits not listed keep the default from
        // TDigitGuess.
        Guess.DigitNearest[static_cast<size_t>(Digit)] = Distance;
        // The smallest distance names the best digit, so the order of the list does not matter.
        if (Distance < Guess.Nearest) Guess.Nearest = Distance, Guess.Best = Digit;
    }
    return Guess;
}

TEST(ScangridReading, ADoubtfulDigitIsSettledByThePuzzleOnlyWhenItsPixelsAllowIt) {
    const std::string Puzzle3 = Puzzle(3);
    // Two givens in the first row that has two; a wrong digit for each that clashes in that row.
    const size_t First = Puzzle3.find_first_of("123456789");
    const size_t Second = Puzzle3.find_first_of("123456789", First + 1);
    const auto Digit = [&](size_t Cell) { return Puzzle3[Cell] - '0'; };
    // The other given's digit, which clashes in their shared row.
    const auto Clashing = [&](size_t Cell) { return Digit(Cell == First ? Second : First); };
    ASSERT_EQ(First / 9, Second / 9);
    const int A = static_cast<int>(First), B = static_cast<int>(Second);
    std::string One = Puzzle3, Two = Puzzle3, WithUnclear = Puzzle3;
    // '?' marks a cell the reader could not settle; every row lists a doubt for the first given.
    One[First] = Two[First] = Two[Second] = WithUnclear[First] = '?';
    // The first empty cell is also marked '?' with no doubt behind it, which must stop any
    // settling.
    WithUnclear[Puzzle3.find('_')] = '?';
    struct TRow { const char* Name; std::string Text; std::vector<TDoubt> Doubts; bool Settled; };
    // The right digit is settled even when the pixels prefer a rival, as long as the rival
    // clashes.
    const TRow Rows[] = {
        {"the right digit beside a clashing rival", One, {{A, Doubtful({{Digit(First), 0.6f}, {Clashing(First), 0.8f}})}}, true},
        {"the right digit only", One, {{A, Doubtful({{Digit(First), 3.0f}})}}, true},
        {"two doubtful cells", Two,
         {{A, Doubtful({{Clashing(First), 0.5f}, {Digit(First), 0.7f}})}, {B, Doubtful({{Digit(Second), 1.0f}, {Clashing(Second), 1.1f}})}}, true},
        {"the right digit too far from the pixels", One, {{A, Doubtful({{Digit(First), SettleMaxNearest + 1}})}}, false},
        {"the right digit much further than another", One,
         {{A, Doubtful({{Clashing(First), 0.5f}, {Digit(First), 0.5f * SettleRatio + 0.1f}})}}, false},
        {"only a wrong digit near", One, {{A, Doubtful({{Clashing(First), 0.5f}})}}, false},
        {"an unclear cell besides", WithUnclear, {{A, Doubtful({{Digit(First), 0.6f}})}}, false},
    };
    for (const TRow& Row : Rows) {
        std::string Text = Row.Text;
        // SettleByPuzzle edits Text in place; settled means every '?' became the puzzle's digit,
        // otherwise the text is left as it was.
        SettleByPuzzle(Text, Row.Doubts);
        EXPECT_EQ(Text, Row.Settled ? Puzzle3 : Row.Text) << Row.Name;
    }
}

TEST(ScangridReading, ADigitReadOnWeakerGroundsIsReconsideredOnlyWhenThePuzzleFails) {
    const std::string Puzzle3 = Puzzle(3);
    const size_t First = Puzzle3.find_first_of("123456789");
    const size_t Second = Puzzle3.find_first_of("123456789", First + 1);
    const size_t Third = Puzzle3.find_first_of("123456789", Second + 1);
    ASSERT_EQ(First / 9, Second / 9);
    const int Right = Puzzle3[First] - '0', Clashing = Puzzle3[Second] - '0';
    const int A = static_cast<int>(First), B = static_cast<int>(Second), C = static_cast<int>(Third);
    // The first given misread as the second one's digit, which clashes in their row.
    std::string Misread = Puzzle3, MisreadAndDoubt = Puzzle3;
    // The first given now holds the second's digit, so the row clashes and the puzzle fails.
    Misread[First] = MisreadAndDoubt[First] = static_cast<char>('0' + Clashing);
    MisreadAndDoubt[Third] = '?';
    std::string DoubtOnly = Puzzle3;
    DoubtOnly[Third] = '?';
    // A near call: the misread digit only a little nearer than the right one.
    const TDigitGuess NearCall = Doubtful({{Clashing, 0.6f}, {Right, 0.8f}});
    // Only the misread digit listed, so there is no other digit to go back to.
    const TDigitGuess NoOtherDigit = Doubtful({{Clashing, 0.6f}});
    // The third given's own digit, close enough to settle that cell.
    const TDigitGuess ThirdsGuess = Doubtful({{Puzzle3[Third] - '0', 0.5f}});
    struct TRow { const char* Name; std::string Text; std::vector<TDoubt> Doubts, Reconsidered; bool Settled; };
    const TRow Rows[] = {
        {"a misread near call put right", Misread, {}, {{A, NearCall}}, true},
        {"a misread near call and a doubt settled together", MisreadAndDoubt, {{C, ThirdsGuess}}, {{A, NearCall}}, true},
        {"a right near call kept while the doubt is settled", DoubtOnly, {{C, ThirdsGuess}},
         {{A, Doubtful({{Right, 0.6f}, {Clashing, 0.8f}})}}, true},
        {"a misread whose pixels allow no other digit", Misread, {}, {{A, NoOtherDigit}}, false},
        {"more cells than the puzzle may settle", MisreadAndDoubt, {{C, ThirdsGuess}},
         {{A, NearCall}, {B, Doubtful({{Clashing, 0.6f}, {Right, 0.7f}})}, {C + 1, ThirdsGuess}}, false},
    };
    for (const TRow& Row : Rows) {
        std::string Text = Row.Text;
        // Doubts are settled against the puzzle; Reconsidered cells are changed only when the grid
        // as read fails.
        SettleReading(Text, Row.Doubts, Row.Reconsidered);
        EXPECT_EQ(Text, Row.Settled ? Puzzle3 : Row.Text) << Row.Name;
    }
}

TEST(ScangridProgram, WritesTheGridAsADesign) {
    QTemporaryDir Folder;
    const QString Picture = Folder.filePath(QStringLiteral("today.png")), Output = Folder.filePath(QStringLiteral("today.glg"));
    // A painted board, written to disk first so the executable reads a real file.
    ASSERT_TRUE(WritePicture(Recipe(Puzzle(2), TPictureRecipe::Painted, 500), Picture));
    const TRun Run = RunScangrid({Picture, Output});
    ASSERT_EQ(Run.ExitCode, 0) << Run.Errors.toStdString();
    TSavedGame Expected;
    Expected.StartGrid = QString::fromStdString(Puzzle(2));
    QFile File(Output);
    ASSERT_TRUE(File.open(QIODevice::ReadOnly));
    // The output must match, byte for byte, a saved game with only the start grid set, in the
    // GridDesign form.
    EXPECT_EQ(File.readAll(), FormatSavedGame(Expected, GridDesign));
    const TSavedGame Read = ReadSavedGameFile(Output);
    EXPECT_EQ(Read.StartGrid.toStdString(), Puzzle(2));
    // Only the givens are written; no solved grid goes with them.
    EXPECT_TRUE(Read.SolvedGrid.isEmpty());
}

/// A PNG whose header declares Width x Height, with a token data chunk and its end chunk.
QByteArray PngClaiming(quint32 Width, quint32 Height) {
    auto Be32 = [](quint32 V) {
        // Big-endian: the highest byte first.
        const char Bytes[] = {char(V >> 24), char(V >> 16), char(V >> 8), char(V)};
        return QByteArray(Bytes, 4);
    };
    QByteArray Png("\x89PNG\r\n\x1a\n", 8);
    // The header declares the size, and the data after it is only a token, so the size is all the
    // reader has for its message.
    Png += Be32(13) + "IHDR" + Be32(Width) + Be32(Height) + QByteArray("\x08\x00\x00\x00\x00", 5) + Be32(0);
    Png += Be32(2) + "IDAT" + QByteArray("\x78\x9c", 2) + Be32(0);
    Png += Be32(0) + "IEND" + QByteArray("\xae\x42\x60\x82", 4);
    return Png;
}

/// A JPEG start with a frame header declaring Width x Height, then its end marker.
QByteArray JpegClaiming(quint16 Width, quint16 Height) {
    QByteArray Jpeg("\xff\xd8\xff\xc0\x00\x0b\x08", 7);
    // Height, then width, each as two big-endian bytes.
    Jpeg += char(Height >> 8), Jpeg += char(Height & 0xff), Jpeg += char(Width >> 8), Jpeg += char(Width & 0xff);
    Jpeg += QByteArray("\x01\x01\x11\x00\xff\xd9", 6);
    return Jpeg;
}

TEST(ScangridProgram, RefusesWhatItCannotReadWithAReasonAndNoOutput) {
    const QByteArray Png = EncodedBytes(Recipe(Puzzle(0), TPictureRecipe::Painted, 450));
    TPictureRecipe AsJpeg = Recipe(Puzzle(0), TPictureRecipe::Printed, 450);
    AsJpeg.JpegQuality = 80;
    const QByteArray Jpeg = EncodedBytes(AsJpeg);
    TPictureRecipe NoGrid = Recipe(std::string(81, '_'), TPictureRecipe::Printed, 450);
    // Lines nearly zero wide and ink the colour of the paper leave nothing to find but the text
    // around.
    NoGrid.ThinLine = NoGrid.ThickLine = 0.01, NoGrid.Ink = NoGrid.Paper;  // paper with only the text around
    std::string Clash = Puzzle(0);
    Clash[Clash.find('_')] = Clash[Clash.find_first_of("123456789")];
    const size_t FirstEmpty = Puzzle(1).find('_');
    std::string Letter = Puzzle(1);
    Letter[FirstEmpty] = 'K';
    const std::string Misread = WithGivenMisread(Puzzle(2)), Missing = WithGivenMissing(Puzzle(3));
    ASSERT_NE(Misread, Puzzle(2));
    ASSERT_NE(Missing, Puzzle(3));
    std::string Few(81, '_');
    // Col * 10 walks the diagonal 0, 10, ..., 80: nine givens, under the 17 a puzzle needs.
    for (size_t Col = 0; Col < 9; ++Col) Few[Col * 10] = static_cast<char>('1' + Col);  // the diagonal only
    const size_t SecondEmpty = Puzzle(1).find('_', FirstEmpty + 1);
    std::string Letters = Letter;
    Letters[SecondEmpty] = 'K';
    // Rows and columns counted from 1, e.g. cell 12 is row 2, column 4.
    const QString BothNamed = QStringLiteral("2 cells cannot be read with certainty: row %1, column %2; row %3, column %4")
                                  .arg(FirstEmpty / 9 + 1).arg(FirstEmpty % 9 + 1).arg(SecondEmpty / 9 + 1).arg(SecondEmpty % 9 + 1);
    const std::string Solved = Solution(Puzzle(4));
    // The solution must have no empty cell left, or the row would not test a solved grid.
    ASSERT_EQ(Solved.find('_'), std::string::npos);
    // A progressive JPEG's scans, one repeated until the file holds far more than any picture.
    const qsizetype Scan = Jpeg.indexOf("\xff\xda"), End = Jpeg.lastIndexOf("\xff\xd9");
    // Everything from the first scan marker up to the end marker is repeated 150 times after the
    // original, so a file with one scan ends up with 151.
    const QByteArray ManyScans = Jpeg.left(End) + Jpeg.mid(Scan, End - Scan).repeated(150) + Jpeg.mid(End);

    struct TRow { const char* Name; QByteArray Bytes; std::string Reason; };
    const TRow Rows[] = {
        {"empty file", QByteArray(), "the file is empty"},
        {"text named .png", "This is no picture, only text.\n", "no PNG or JPEG picture"},
        {"truncated PNG", Png.left(Png.size() / 2), "incomplete"},
        {"truncated JPEG", Jpeg.left(Jpeg.size() * 2 / 3), "incomplete"},
        {"PNG of 20000 x 20000", PngClaiming(20000, 20000), "20000 × 20000"},
        {"JPEG of 20000 x 20000", JpegClaiming(20000, 20000), "20000 × 20000"},
        {"PNG of 1 x 1", PngClaiming(1, 1), "too small"},
        {"PNG with broken data", Png.left(200) + QByteArray(400, 'x') + Png.right(100), "cannot be decoded"},
        {"picture without a grid", EncodedBytes(NoGrid), "No Sudoku grid"},
        {"digits that clash", EncodedBytes(Recipe(Clash, TPictureRecipe::Printed, 500)), "clash"},
        {"a letter in a cell", EncodedBytes(Recipe(Letter, TPictureRecipe::Printed, 500)), "cannot be read"},
        {"too few digits", EncodedBytes(Recipe(Few, TPictureRecipe::Printed, 500)), "at least 17"},
        {"digits without a solution", EncodedBytes(Recipe(Misread, TPictureRecipe::Printed, 500)), "without a solution"},
        {"digits with several solutions", EncodedBytes(Recipe(Missing, TPictureRecipe::Printed, 500)), "more than one solution"},
        {"letters in two cells", EncodedBytes(Recipe(Letters, TPictureRecipe::Printed, 500)), BothNamed.toStdString()},
        {"a solved grid", EncodedBytes(Recipe(Solved, TPictureRecipe::Printed, 500)), "solved grid"},
        {"JPEG of 151 scans", ManyScans, "more than 100 scans"},
    };
    QTemporaryDir Folder;
    for (const TRow& Row : Rows) {
        // The same names every row; the picture is overwritten each time.
        const QString Picture = Folder.filePath(QStringLiteral("picture.png")), Output = Folder.filePath(QStringLiteral("out.glg"));
        QFile File(Picture);
        ASSERT_TRUE(File.open(QIODevice::WriteOnly | QIODevice::Truncate));
        File.write(Row.Bytes);
        File.close();
        // Yesterday's grid at the output path must not pass for today's.
        TSavedGame Yesterday;
        Yesterday.StartGrid = QString::fromStdString(Puzzle(3));
        QFile Old(Output);
        ASSERT_TRUE(Old.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // A valid output from before is put in place, so a refusal must remove it and not leave it
        // behind.
        Old.write(FormatSavedGame(Yesterday, GridDesign));
        Old.close();
        const TRun Run = RunScangrid({Picture, Output});
        // Exit code 1 is a refusal; wrong arguments give 2 below.
        EXPECT_EQ(Run.ExitCode, 1) << Row.Name;
        // Each row's reason must appear in the message.
        EXPECT_TRUE(Run.Errors.contains(QString::fromStdString(Row.Reason))) << Row.Name << ": " << Run.Errors.toStdString();
        // One message of our own, no decoder's words printed beside it.
        EXPECT_TRUE(Run.Errors.startsWith(QStringLiteral("Scangrid: ")) && Run.Errors.count(QLatin1Char('\n')) == 1)
            << Row.Name << ": " << Run.Errors.toStdString();
        // No output file may remain after a refusal, not even the earlier one.
        EXPECT_FALSE(QFile::exists(Output)) << Row.Name;
    }
}

TEST(ScangridProgram, MissingFileAndWrongArguments) {
    QTemporaryDir Folder;
    const QString Output = Folder.filePath(QStringLiteral("out.glg"));
    // A missing picture must be named in the message.
    TRun Run = RunScangrid({Folder.filePath(QStringLiteral("absent.png")), Output});
    EXPECT_EQ(Run.ExitCode, 1);
    EXPECT_TRUE(Run.Errors.contains(QStringLiteral("absent.png"))) << Run.Errors.toStdString();
    // A folder given as the picture is refused with its own reason.
    Run = RunScangrid({Folder.path(), Output});
    EXPECT_EQ(Run.ExitCode, 1);
    EXPECT_TRUE(Run.Errors.contains(QStringLiteral("it is a folder"))) << Run.Errors.toStdString();
    EXPECT_FALSE(QFile::exists(Output));
    // One argument only: a usage error with exit code 2.
    Run = RunScangrid({Output});
    EXPECT_EQ(Run.ExitCode, 2);
    EXPECT_TRUE(Run.Errors.contains(QStringLiteral("Usage: Scangrid PICTURE OUTPUT.glg")));
}

}  // namespace
}  // namespace gridlark::scangrid::testing
