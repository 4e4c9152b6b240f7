// The converter's accuracy and speed over generated pictures: scangrid_bench [COUNT [SEED]].
// Makes COUNT pictures (default 300) of generated puzzles, a third each painted by the game's
// board painter, drawn in a printed style, and printed by the game's print routine into a PDF
// rendered by pdftoppm; reads each one as Scangrid does, and prints per group the cell accuracy
// (an unsure cell or a grid not found counts as wrong), the grids written and right, the
// pictures refused, the wrong grids written, and the time per picture (decoding included,
// writing excluded), then the median, 95th percentile and maximum over all pictures with the
// load average. Exits 1 when a wrong grid was written.
// SCANGRID_BENCH_PICTURES=DIR keeps the pictures in DIR and reuses those already there (the
// same COUNT and SEED make the same pictures); SCANGRID_BENCH_VERBOSE=1 lists every miss and,
// with SCANGRID_BENCH_PICTURES, keeps the straightened grid of each miss beside its picture;
// SCANGRID_BENCH_CALIBRATE=1 prints the classifier's verdict on every digit, and
// SCANGRID_BENCH_MARGINS=1 how far each digit's glyphs lie from other digits (FontCheck.h).
// SCANGRID_BENCH_MODEL=FILE reads with the classifier in FILE (scangrid-glyphs --model) in
// place of the built-in one, to measure one trained on other font families.
// Held-out figures: SCANGRID_BENCH_FAMILIES="Nimbus Sans,C059,..." draws the printed grids and
// the print-outs in those font families (none of them trained on) and printed grids in place of
// the game's board; SCANGRID_BENCH_SOLO=1 puts Solo's print-out (sgt-puzzles through
// Ghostscript, 150..600 dpi) in the board's place. SCANGRID_BENCH_PHOTOS=1 makes the printed
// grids photos of themselves: seen at a slant (each corner moved up to 6 % of the side), lit
// unevenly (up to a third of the light lost across the picture) and saved again as a JPEG,
// drawn from a random source of their own, so that the other pictures stay as they were.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <map>
#include <string>
#include <vector>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include "PictureMaker.h"
#include "SoloPrintout.h"
#include "scangrid/CellReader.h"
#include "scangrid/GridLocator.h"
#include "scangrid/GridReader.h"
#include "scangrid/PictureFile.h"

namespace {

using namespace gridlark;
using namespace gridlark::scangrid;
using testing::TPictureRecipe;

struct TTally {
    int Pictures = 0, Cells = 0, RightCells = 0, RightGrids = 0, Refused = 0, WrongGrids = 0;
    double Milliseconds = 0, Slowest = 0;

    void Add(const TTally& T) {
        Pictures += T.Pictures, Cells += T.Cells, RightCells += T.RightCells, RightGrids += T.RightGrids;
        Refused += T.Refused, WrongGrids += T.WrongGrids, Milliseconds += T.Milliseconds;
        Slowest = std::max(Slowest, T.Slowest);
    }
    void Print(const std::string& Name) const {
        std::printf("%-24s %5d %9.3f%% %8.2f%% %7d %7d %9.1f %8.1f\n", Name.c_str(), Pictures, 100.0 * RightCells / Cells,
                    100.0 * RightGrids / Pictures, Refused, WrongGrids, Milliseconds / Pictures, Slowest);
    }
};

std::string Source(const TPictureRecipe& Recipe) {
    return Recipe.Style == TPictureRecipe::Painted ? "painted" : Recipe.Style == TPictureRecipe::Printed ? "printed" : "print-out";
}

std::string Group(const TPictureRecipe& Recipe) {
    if (Recipe.Style == TPictureRecipe::PrintRoutine)
        return Source(Recipe) + (Recipe.BatchPage ? " batch " : " game ") + (Recipe.Dpi < 120 ? "<120dpi" : ">=120dpi");
    const char* Size = Recipe.Width < 600 ? "250-599" : Recipe.Width < 1200 ? "600-1199" : "1200-2000";
    return Source(Recipe) + " " + Size;
}

/// For tuning the classifier's thresholds: one line per digit-like cell, "truth best sure nearest
/// rival truth's-distance" (-1: the truth is none of the nearest glyphs).
void PrintGlyphVerdicts(const cv::Mat& Picture, const std::string& Puzzle, const TDigitClassifier& Classifier) {
    const std::optional<cv::Mat> Grid = LocateGrid(Picture);
    for (int C = 0; Grid && C < 81; ++C) {
        const TCellInk Ink = ReadCellInk((*Grid)(cv::Rect(C % 9 * CellSide, C / 9 * CellSide, CellSide, CellSide)));
        if (Ink.Kind != TCellInk::Glyph) continue;
        const TDigitGuess G = Classifier.Classify(Ink.Shape);
        const int Truth = Puzzle[static_cast<size_t>(C)] - '0';
        const float TruthDistance = Truth >= 1 && Truth <= 9 ? G.DigitNearest[static_cast<size_t>(Truth)] : -1;
        std::printf("G %c %d %d %.2f %.2f %.2f\n", Puzzle[static_cast<size_t>(C)], G.Best, G.Digit != 0, G.Nearest, G.Rival, TruthDistance);
    }
}

/// For tuning the margins of CheckOneFont: per digit shown, "M digit ratio", its glyphs' summed
/// cost for the cheapest other digit over their cost for their own (below 1: another digit is
/// nearer on the whole).
void PrintDigitMargins(const cv::Mat& Picture, const std::string& Puzzle, const TDigitClassifier& Classifier) {
    const std::optional<cv::Mat> Grid = LocateGrid(Picture);
    std::array<std::array<double, 10>, 10> Cost{};
    std::array<cv::Mat, 10> Shapes;
    for (int C = 0; Grid && C < 81; ++C) {
        const TCellInk Ink = ReadCellInk((*Grid)(cv::Rect(C % 9 * CellSide, C / 9 * CellSide, CellSide, CellSide)));
        const int Truth = Puzzle[static_cast<size_t>(C)] - '0';
        if (Ink.Kind != TCellInk::Glyph || Truth < 1 || Truth > 9) continue;
        const TDigitGuess Guess = Classifier.Classify(Ink.Shape);
        for (size_t D = 1; D <= 9; ++D) Cost[static_cast<size_t>(Truth)][D] += Guess.DigitDistance[D];
        Shapes[static_cast<size_t>(Truth)].push_back(Ink.Features);
    }
    // Per digit shown twice or more: the spread of its glyphs over their distance to the
    // nearest glyph of another digit (ClusterMargin in FontCheck.h needs it below 1 / margin).
    for (size_t Digit = 1; Digit <= 9; ++Digit) {
        if (Shapes[Digit].rows < 2) continue;
        cv::Mat Within, Apart;
        double Spread = 0, Gap = 1e30;
        cv::batchDistance(Shapes[Digit], Shapes[Digit], Within, CV_32F, cv::noArray(), cv::NORM_L2SQR);
        cv::minMaxLoc(Within, nullptr, &Spread);
        for (size_t D = 1; D <= 9; ++D) {
            if (D == Digit || Shapes[D].empty()) continue;
            double Min = 0;
            cv::batchDistance(Shapes[Digit], Shapes[D], Apart, CV_32F, cv::noArray(), cv::NORM_L2SQR);
            cv::minMaxLoc(Apart, &Min);
            Gap = std::min(Gap, Min);
        }
        std::printf("C %zu %d %.3f\n", Digit, Shapes[Digit].rows, Spread / Gap);
        // Per glyph: the median of its distances to the other glyphs of its digit over its
        // distance to the nearest glyph of another digit.
        for (int Row = 0; Row < Shapes[Digit].rows; ++Row) {
            std::vector<float> Own(Within.ptr<float>(Row), Within.ptr<float>(Row) + Within.cols);
            Own.erase(Own.begin() + Row);
            std::nth_element(Own.begin(), Own.begin() + static_cast<std::ptrdiff_t>(Own.size() / 2), Own.end());
            double Least = 1e30;
            for (size_t D = 1; D <= 9; ++D) {
                if (D == Digit || Shapes[D].empty()) continue;
                cv::batchDistance(Shapes[Digit].row(Row), Shapes[D], Apart, CV_32F, cv::noArray(), cv::NORM_L2SQR);
                double Min = 0;
                cv::minMaxLoc(Apart, &Min);
                Least = std::min(Least, Min);
            }
            std::printf("S %zu %d %.3f\n", Digit, Shapes[Digit].rows, Own[Own.size() / 2] / Least);
        }
    }
    for (size_t Digit = 1; Digit <= 9; ++Digit) {
        if (Cost[Digit][Digit] <= 0) continue;
        double Other = 1e30;
        for (size_t D = 1; D <= 9; ++D)
            if (D != Digit) Other = std::min(Other, Cost[Digit][D]);
        std::printf("M %zu %.3f\n", Digit, Other / Cost[Digit][Digit]);
    }
}

/// The built-in classifier, or the one trained on other families that FileName holds
/// (scangrid-glyphs --model), to measure it on families it did not learn.
TDigitClassifier LoadClassifier(const QString& FileName) {
    if (FileName.isEmpty()) return {};
    cv::FileStorage File(FileName.toStdString(), cv::FileStorage::READ);
    cv::Mat Mean, Components, Samples;
    std::vector<int> Digits;
    File["mean"] >> Mean;
    File["components"] >> Components;
    File["samples"] >> Samples;
    File["digits"] >> Digits;
    if (Samples.empty() || Samples.rows != static_cast<int>(Digits.size())) {
        std::fprintf(stderr, "cannot read the classifier %s\n", qPrintable(FileName));
        std::exit(2);
    }
    return {Mean, Components, Samples, Digits};
}

double Uniform(TRandomSource& Random, double Low, double High) {
    return Low + (High - Low) * Random.Random(10001) / 10000.0;
}

/// Makes the picture in File a photo of itself: seen at a slant, lit unevenly, saved as the
/// JPEG PhotoFile. False when it cannot be read or written.
bool MakePhoto(const QString& File, const QString& PhotoFile, TRandomSource& Random) {
    const cv::Mat Flat = cv::imread(File.toStdString(), cv::IMREAD_COLOR);
    if (Flat.empty()) return false;
    const float W = static_cast<float>(Flat.cols), H = static_cast<float>(Flat.rows);
    const cv::Point2f From[] = {{0, 0}, {W, 0}, {W, H}, {0, H}};
    cv::Point2f To[4];
    const double Reach = 0.06 * std::min(W, H);
    for (int I = 0; I < 4; ++I)
        To[I] = From[I] + cv::Point2f(static_cast<float>(Uniform(Random, -Reach, Reach)), static_cast<float>(Uniform(Random, -Reach, Reach)));
    cv::Mat Photo;
    const cv::Scalar Table(Uniform(Random, 60, 160), Uniform(Random, 60, 160), Uniform(Random, 60, 160));
    cv::warpPerspective(Flat, Photo, cv::getPerspectiveTransform(From, To), Flat.size(), cv::INTER_LINEAR, cv::BORDER_CONSTANT, Table);
    // The light falls off along a random direction, by up to a third.
    const double Angle = Uniform(Random, 0, 2 * CV_PI), Loss = Uniform(Random, 0, 0.33);
    cv::Mat Light(Photo.size(), CV_32F);
    for (int Y = 0; Y < Light.rows; ++Y)
        for (int X = 0; X < Light.cols; ++X) {
            const double Along = (X / W - 0.5) * std::cos(Angle) + (Y / H - 0.5) * std::sin(Angle) + 0.5;
            Light.at<float>(Y, X) = static_cast<float>(1 - Loss * std::clamp(Along, 0.0, 1.0));
        }
    cv::Mat Lit, Light3;
    Photo.convertTo(Lit, CV_32FC3);
    const cv::Mat Lights[] = {Light, Light, Light};
    cv::merge(Lights, 3, Light3);
    Lit = Lit.mul(Light3);
    Lit.convertTo(Photo, CV_8UC3);
    return cv::imwrite(PhotoFile.toStdString(), Photo, {cv::IMWRITE_JPEG_QUALITY, 80 + Random.Random(16)});
}

double Percentile(std::vector<double> Values, double Share) {
    std::sort(Values.begin(), Values.end());
    return Values[std::min(Values.size() - 1, static_cast<size_t>(Share * static_cast<double>(Values.size())))];
}

QString LoadAverage() {
    QFile File(QStringLiteral("/proc/loadavg"));
    return File.open(QIODevice::ReadOnly) ? QString::fromLatin1(File.readLine()).section(QLatin1Char(' '), 0, 2)
                                          : QStringLiteral("unknown");
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The print-outs go into PDF files only; no printer of the machine is asked.
    qputenv("CUPS_SERVER", "/nonexistent/gridlark-bench/cups.sock");
    QApplication App(argc, argv);
    const int Count = argc > 1 ? std::atoi(argv[1]) : 300;
    const auto Seed = static_cast<std::uint64_t>(argc > 2 ? std::atoll(argv[2]) : 20261216);
    const bool Verbose = qEnvironmentVariableIsSet("SCANGRID_BENCH_VERBOSE");
    const bool Calibrate = qEnvironmentVariableIsSet("SCANGRID_BENCH_CALIBRATE");
    const bool Margins = qEnvironmentVariableIsSet("SCANGRID_BENCH_MARGINS");
    // Font families to draw with in place of the trained ones, for held-out figures.
    const QStringList Families = qEnvironmentVariable("SCANGRID_BENCH_FAMILIES").split(QLatin1Char(','), Qt::SkipEmptyParts);
    // Another program's print-outs (Solo through Ghostscript at 150..600 dpi) in place of the game's board.
    const bool Solo = qEnvironmentVariableIsSet("SCANGRID_BENCH_SOLO");
    // Photos of the printed grids.
    const bool Photos = qEnvironmentVariableIsSet("SCANGRID_BENCH_PHOTOS");
    QTemporaryDir Temporary;
    const QString Kept = qEnvironmentVariable("SCANGRID_BENCH_PICTURES");
    const QDir Folder(Kept.isEmpty() ? Temporary.path() : Kept);
    if (!Kept.isEmpty() && !QDir().mkpath(Kept)) return 2;

    const std::clock_t Start = std::clock();
    const TDigitClassifier Classifier = LoadClassifier(qEnvironmentVariable("SCANGRID_BENCH_MODEL"));
    const double TrainMs = 1000.0 * static_cast<double>(std::clock() - Start) / CLOCKS_PER_SEC;

    TSeededRandom Random(Seed);
    std::map<std::string, TTally> Groups, Sources;
    std::vector<double> Times, WallTimes;
    for (int I = 0; I < Count; ++I) {
        const std::string Puzzle = testing::RandomPuzzle(Random, I % 5);
        TPictureRecipe Recipe = testing::RandomRecipe(Random, Puzzle, Families);
        // The game's board has fonts of its own, all of them trained on: not for held-out
        // figures, where it gives way to a printed grid, or to Solo's print-out.
        const bool FromSolo = Solo && Recipe.Style == TPictureRecipe::Painted;
        if (!Families.isEmpty() && Recipe.Style == TPictureRecipe::Painted) Recipe.Style = TPictureRecipe::Printed;
        if (FromSolo) Recipe.Dpi = 150 + Random.Random(451);
        const bool Photo = Photos && Recipe.Style == TPictureRecipe::Printed;
        QString File = Folder.filePath(QStringLiteral("p%1.%2").arg(I).arg(QLatin1String(Recipe.JpegQuality && !FromSolo ? "jpg" : "png")));
        QString Error;
        if (!QFile::exists(File) && !(FromSolo ? testing::WriteSoloPrintout(Puzzle, Recipe.Dpi, File, Error) : testing::WritePicture(Recipe, File))) {
            std::fprintf(stderr, "cannot make picture %d: %s\n", I, qPrintable(Error));
            return 2;
        }
        if (Photo) {
            const QString PhotoFile = Folder.filePath(QStringLiteral("p%1-photo.jpg").arg(I));
            TSeededRandom PhotoRandom(Seed * 7919 + static_cast<std::uint64_t>(I));
            if (!QFile::exists(PhotoFile) && !MakePhoto(File, PhotoFile, PhotoRandom)) {
                std::fprintf(stderr, "cannot make photo %d\n", I);
                return 2;
            }
            File = PhotoFile;
        }

        const std::clock_t Begin = std::clock();
        const auto WallBegin = std::chrono::steady_clock::now();
        std::optional<std::string> Cells;
        bool Written = false;
        std::string Reason;
        cv::Mat Picture;
        try {
            Picture = LoadGreyPicture(File.toStdString());
            Cells = ReadCells(Picture, Classifier);
            if (Cells) CheckedGrid(*Cells);
            Written = Cells.has_value();
        } catch (const std::exception& Error) {
            Reason = Error.what();
        }
        // Processor time: the machine is shared, so wall time also measures the neighbours.
        const double Ms = 1000.0 * static_cast<double>(std::clock() - Begin) / CLOCKS_PER_SEC;
        WallTimes.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - WallBegin).count());
        Times.push_back(Ms);

        TTally T;
        T.Pictures = 1, T.Cells = 81, T.Milliseconds = Ms, T.Slowest = Ms;
        for (size_t C = 0; C < 81 && Cells; ++C) T.RightCells += (*Cells)[C] == Puzzle[C];
        const bool Right = Cells && *Cells == Puzzle;
        T.RightGrids = Written && Right, T.Refused = !Written, T.WrongGrids = Written && !Right;
        if (Verbose && !Right)
            std::printf("#%d %s: %s\n   read %s\n   want %s\n", I, Written ? "WRONG GRID" : "refused",
                        FromSolo ? qPrintable(QStringLiteral("solo print-out %1 dpi").arg(Recipe.Dpi))
                                 : ((Photo ? "photo of " : "") + Recipe.Describe()).c_str(),
                        Cells ? Cells->c_str() : Reason.empty() ? "(no grid found)" : ("(" + Reason + ")").c_str(), Puzzle.c_str());
        if (Verbose && !Right && !Kept.isEmpty() && !Picture.empty())
            if (const std::optional<cv::Mat> Grid = LocateGrid(Picture))
                cv::imwrite(QString(File + QStringLiteral(".grid.png")).toStdString(), *Grid);
        Groups[FromSolo ? std::string(Recipe.Dpi < 300 ? "solo <300dpi" : "solo >=300dpi") : (Photo ? "photo of " : "") + Group(Recipe)].Add(T);
        Sources[FromSolo ? std::string("solo") : Photo ? std::string("photo") : Source(Recipe)].Add(T);
        if (Calibrate && !Picture.empty()) PrintGlyphVerdicts(Picture, Puzzle, Classifier);
        if (Margins && !Picture.empty()) PrintDigitMargins(Picture, Puzzle, Classifier);
    }
    std::printf("Scangrid over %d generated pictures (seed %llu); classifier ready in %.1f ms\n", Count,
                static_cast<unsigned long long>(Seed), TrainMs);
    std::printf("%-24s %5s %10s %9s %7s %7s %9s %8s\n", "group", "pics", "cells", "grids", "refused", "wrong",
                "ms/pic", "max ms");
    for (const auto& [Name, T] : Groups) T.Print(Name);
    std::printf("\n");
    TTally All;
    for (const auto& [Name, T] : Sources) {
        T.Print("all " + Name);
        All.Add(T);
    }
    All.Print("all");
    std::printf("\nprocessor ms per picture: median %.1f, p95 %.1f, max %.1f; wall ms: median %.1f, p95 %.1f, max %.1f; "
                "load average %s\n",
                Percentile(Times, 0.5), Percentile(Times, 0.95), Percentile(Times, 1), Percentile(WallTimes, 0.5),
                Percentile(WallTimes, 0.95), Percentile(WallTimes, 1), qPrintable(LoadAverage()));
    return All.WrongGrids == 0 ? 0 : 1;
}
