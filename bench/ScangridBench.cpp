// The converter's accuracy and speed over generated pictures: scangrid_bench [COUNT [SEED]].
// Paints COUNT pictures (default 240) from generated puzzles, reads each one as Scangrid does,
// and prints per group the cell accuracy (an unsure cell or a grid not found counts as wrong),
// the grids written and right, the pictures refused, the wrong grids written, and the processor time per
// picture (decoding included, writing excluded). Exits 1 when a wrong grid was written.
#include <QGuiApplication>
#include <QTemporaryDir>

#include <ctime>
#include <cstdio>
#include <map>
#include <string>

#include "CellReader.h"
#include "GridLocator.h"
#include "GridReader.h"
#include "PictureFile.h"
#include "PictureMaker.h"

namespace {

using namespace gridlark;
using namespace gridlark::scangrid;

struct TTally {
    int Pictures = 0, Cells = 0, RightCells = 0, RightGrids = 0, Refused = 0, WrongGrids = 0;
    double Milliseconds = 0, Slowest = 0;

    void Add(const TTally& T) {
        Pictures += T.Pictures, Cells += T.Cells, RightCells += T.RightCells, RightGrids += T.RightGrids;
        Refused += T.Refused, WrongGrids += T.WrongGrids, Milliseconds += T.Milliseconds;
        Slowest = std::max(Slowest, T.Slowest);
    }
    void Print(const std::string& Name) const {
        std::printf("%-22s %5d %9.3f%% %8.2f%% %7d %7d %9.1f %8.1f\n", Name.c_str(), Pictures, 100.0 * RightCells / Cells,
                    100.0 * RightGrids / Pictures, Refused, WrongGrids, Milliseconds / Pictures, Slowest);
    }
};

std::string Group(const testing::TPictureSpec& Spec) {
    const char* Size = Spec.Width < 600 ? "250-599" : Spec.Width < 1200 ? "600-1199" : "1200-2000";
    return std::string(Spec.Style == testing::TPictureSpec::Painted ? "painted " : "printed ") + Size;
}

/// For tuning the classifier's thresholds: one line per digit-like cell, "truth best nearest rival".
void PrintGlyphVerdicts(const std::string& File, const std::string& Puzzle, const TDigitClassifier& Classifier) {
    const std::optional<cv::Mat> Grid = LocateGrid(LoadGreyPicture(File));
    for (int C = 0; Grid && C < 81; ++C) {
        const TCellInk Ink = ReadCellInk((*Grid)(cv::Rect(C % 9 * CellSide, C / 9 * CellSide, CellSide, CellSide)));
        if (Ink.Kind != TCellInk::Glyph) continue;
        const TDigitGuess G = Classifier.Classify(Ink.Features);
        std::printf("G %c %d %.2f %.2f\n", Puzzle[static_cast<size_t>(C)], G.Best, G.Nearest, G.Rival);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication App(argc, argv);
    const int Count = argc > 1 ? std::atoi(argv[1]) : 240;
    const auto Seed = static_cast<std::uint64_t>(argc > 2 ? std::atoll(argv[2]) : 20261216);
    const bool Verbose = qEnvironmentVariableIsSet("SCANGRID_BENCH_VERBOSE");
    const bool Calibrate = qEnvironmentVariableIsSet("SCANGRID_BENCH_CALIBRATE");
    QTemporaryDir Folder;
    if (qEnvironmentVariableIsSet("SCANGRID_BENCH_KEEP")) {
        Folder.setAutoRemove(false);
        std::printf("pictures kept in %s\n", qPrintable(Folder.path()));
    }

    const std::clock_t Start = std::clock();
    const TDigitClassifier Classifier;
    const double TrainMs = 1000.0 * static_cast<double>(std::clock() - Start) / CLOCKS_PER_SEC;

    TSeededRandom Random(Seed);
    std::map<std::string, TTally> Groups;
    for (int I = 0; I < Count; ++I) {
        const std::string Puzzle = testing::RandomPuzzle(Random, I % 5);
        const testing::TPictureSpec Spec = testing::RandomSpec(Random, Puzzle);
        const QString File = Folder.filePath(QStringLiteral("p%1.%2").arg(I).arg(QLatin1String(Spec.JpegQuality ? "jpg" : "png")));
        if (!testing::WritePicture(Spec, File)) return 2;

        const std::clock_t Begin = std::clock();
        std::optional<std::string> Cells;
        bool Written = false;
        try {
            Cells = ReadCells(LoadGreyPicture(File.toStdString()), Classifier);
            ReadGridFile(File.toStdString(), Classifier);
            Written = true;
        } catch (const std::exception&) {
        }
        // Processor time: the machine is shared, so wall time would measure the neighbours.
        const double Ms = 1000.0 * static_cast<double>(std::clock() - Begin) / CLOCKS_PER_SEC;

        TTally T;
        T.Pictures = 1, T.Cells = 81, T.Milliseconds = Ms / 2, T.Slowest = Ms / 2;  // each picture was read twice
        for (size_t C = 0; C < 81 && Cells; ++C) T.RightCells += (*Cells)[C] == Puzzle[C];
        const bool Right = Cells && *Cells == Puzzle;
        T.RightGrids = Written && Right, T.Refused = !Written, T.WrongGrids = Written && !Right;
        if (Verbose && !Right)
            std::printf("#%d %s: %s\n   read %s\n   want %s\n", I, Written ? "WRONG GRID" : "refused", Spec.Describe().c_str(),
                        Cells ? Cells->c_str() : "(no grid found)", Puzzle.c_str());
        Groups[Group(Spec)].Add(T);
        if (Calibrate) PrintGlyphVerdicts(File.toStdString(), Puzzle, Classifier);
    }
    std::printf("Scangrid over %d generated pictures (seed %llu); classifier trained in %.1f ms\n", Count,
                static_cast<unsigned long long>(Seed), TrainMs);
    std::printf("%-22s %5s %10s %9s %7s %7s %9s %8s\n", "group", "pics", "cells", "grids", "refused", "wrong",
                "ms/pic", "max ms");
    TTally All;
    for (const auto& [Name, T] : Groups) {
        T.Print(Name);
        All.Add(T);
    }
    All.Print("all");
    return All.WrongGrids == 0 ? 0 : 1;
}
