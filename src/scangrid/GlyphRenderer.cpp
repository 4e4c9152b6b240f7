// scangrid-glyphs: renders the digits 1..9 of font families as the converter's cell reader sees
// them, to train its classifier and to measure it on families it did not learn.
//   scangrid-glyphs OUTPUT.cpp FAMILY...       the training glyphs as C++ source that the
//                                              converter compiles in (TrainingGlyphs.h)
//   scangrid-glyphs --model OUTPUT.yml FAMILY... the same as a file the benchmark can load
//                                              (a FAMILY may be a comma-separated list)
//   scangrid-glyphs --measure TRAINED UNSEEN   trains on the comma-separated families TRAINED and
//                                              prints how it reads the glyphs of UNSEEN
// Each installed family is rendered in up to five of its faces (regular, bold, italic, the
// lightest and the heaviest) with drawn variations: size and share of the cell, a slight turn
// and shift, slant, width, extra stroke weight, underline, blur, noise and grey levels. The
// variations are drawn from a random source seeded by the family's name, so a family's glyphs do
// not change when others are added. Families that are not installed are skipped with a note; no
// family at all is an error.
#include <QFile>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <random>
#include <vector>

#include "CellReader.h"
#include "DigitClassifier.h"
#include "TrainingGlyphs.h"

namespace {

using namespace gridlark::scangrid;

/// Renderings of the nine digits per family, spread over its faces.
constexpr int VariantsPerFamily = 108;
/// Faces per family at most.
constexpr int MaxFaces = 5;
/// The principal directions are found from every PcaStride-th glyph: nearly the same
/// directions as from all of them, at a fraction of the cost.
constexpr int PcaStride = 4;

struct TSample {
    int Digit;
    cv::Mat Shape;  ///< GlyphShape
};

/// How one rendering of the nine digits looks.
struct TVariant {
    QFont Face;
    int PixelSize = 20;
    double Share = 0.6;     ///< digit pixel size / cell side
    double Angle = 0;       ///< degrees
    double Shift = 0;       ///< pixels
    double Slant = 0;       ///< horizontal shear
    double Stretch = 1;     ///< width factor
    double Weight = 0;      ///< extra stroke width, share of the pixel size
    bool Underline = false;
    double Blur = 0;        ///< Gaussian sigma in pixels of the straightened cell
    double Noise = 0;       ///< grey-level sigma
    int Ink = 0, Paper = 255;
};

/// The grey cell of Digit as Variant draws it, scaled to CellSide as the straightened grid shows it.
cv::Mat RenderCell(const TVariant& V, int Digit, std::mt19937& Random) {
    const int Side = static_cast<int>(V.PixelSize / V.Share + 0.5);
    QImage Image(Side, Side, QImage::Format_Grayscale8);
    Image.fill(QColor(V.Paper, V.Paper, V.Paper));
    {
        QFont Font = V.Face;
        Font.setPixelSize(V.PixelSize);
        QPainterPath Path;
        Path.addText(0, 0, Font, QString::number(Digit));
        if (V.Underline) {
            // Where the font puts its underline, as the game's print-out sets its digits.
            const QFontMetricsF Metrics(Font);
            const QRectF Glyph = Path.boundingRect();
            Path.addRect(QRectF(Glyph.left() - Metrics.lineWidth(), Metrics.underlinePos(),
                                Glyph.width() + 2 * Metrics.lineWidth(), std::max(1.0, Metrics.lineWidth())));
        }
        const QRectF Box = Path.boundingRect();
        QPainter Painter(&Image);
        Painter.setRenderHint(QPainter::Antialiasing);
        Painter.translate(Side / 2.0 + V.Shift, Side / 2.0 + V.Shift);
        Painter.rotate(V.Angle);
        Painter.shear(-V.Slant, 0);
        Painter.scale(V.Stretch, 1);
        Painter.translate(-Box.center());
        const QColor Ink(V.Ink, V.Ink, V.Ink);
        Painter.setPen(V.Weight > 0 ? QPen(Ink, V.Weight * V.PixelSize) : QPen(Qt::NoPen));
        Painter.setBrush(Ink);
        Painter.drawPath(Path);
    }
    const cv::Mat View(Image.height(), Image.width(), CV_8U, Image.bits(), static_cast<size_t>(Image.bytesPerLine()));
    cv::Mat Cell = View.clone();
    // Blur in pixels of the straightened cell, as the picture's blur shows after the warp.
    if (V.Blur > 0) cv::GaussianBlur(Cell, Cell, cv::Size(0, 0), V.Blur * Side / CellSide);
    cv::resize(Cell, Cell, cv::Size(CellSide, CellSide), 0, 0, Side > CellSide ? cv::INTER_AREA : cv::INTER_LINEAR);
    if (V.Noise > 0) {
        cv::Mat Noise(Cell.size(), CV_32F);
        cv::theRNG().state = Random();
        cv::randn(Noise, 0, V.Noise);
        cv::Mat Grey;
        Cell.convertTo(Grey, CV_32F);
        Grey += Noise;
        Grey.convertTo(Cell, CV_8U);
    }
    return Cell;
}

/// The faces of Family to render: regular, bold, italic, the lightest and the heaviest it has.
std::vector<QFont> Faces(const QString& Family) {
    std::vector<QFont> Result;
    const auto Add = [&](const QFont& Font) {
        for (const QFont& F : Result)
            if (F.weight() == Font.weight() && F.italic() == Font.italic()) return;
        if (static_cast<int>(Result.size()) < MaxFaces) Result.push_back(Font);
    };
    QFont Regular(Family);
    Regular.setStyleStrategy(QFont::NoFontMerging);
    Add(Regular);
    QFont Bold = Regular;
    Bold.setWeight(QFont::Bold);  // made bold by the painter when the family has no bold face
    Add(Bold);
    QFont Lightest = Regular, Heaviest = Regular;
    bool Italic = false;
    for (const QString& Style : QFontDatabase::styles(Family)) {
        const QFont Face = QFontDatabase::font(Family, Style, 20);
        if (Face.italic() && !Italic && Face.weight() <= QFont::Medium) {
            QFont F = Regular;
            F.setItalic(true);
            F.setWeight(Face.weight());
            Add(F);
            Italic = true;
        }
        if (Face.italic()) continue;
        if (Face.weight() < Lightest.weight()) Lightest.setWeight(Face.weight());
        if (Face.weight() > Heaviest.weight()) Heaviest.setWeight(Face.weight());
    }
    Add(Lightest);
    Add(Heaviest);
    return Result;
}

std::vector<TSample> RenderFamily(const QString& Family, int& Skipped) {
    std::vector<TSample> Samples;
    std::mt19937 Random(static_cast<unsigned>(qHash(Family)));
    const auto Uniform = [&](double Low, double High) { return std::uniform_real_distribution<double>(Low, High)(Random); };
    const auto Chance = [&](double P) { return Uniform(0, 1) < P; };
    const std::vector<QFont> FaceList = Faces(Family);
    for (int I = 0; I < VariantsPerFamily; ++I) {
        TVariant V;
        // The regular face half the time, the others share the rest.
        V.Face = I % 2 == 0 || FaceList.size() == 1 ? FaceList.front() : FaceList[1 + (I / 2) % (FaceList.size() - 1)];
        V.PixelSize = static_cast<int>(std::exp(Uniform(std::log(9.0), std::log(48.0))));
        V.Share = Uniform(0.4, 0.75);
        V.Angle = Uniform(-2.5, 2.5);
        V.Shift = Uniform(-1, 1);
        V.Slant = Chance(0.25) ? Uniform(-0.1, 0.25) : 0;
        V.Stretch = Chance(0.35) ? Uniform(0.8, 1.2) : 1;
        V.Weight = Chance(0.25) ? Uniform(0.01, 0.05) : 0;
        V.Underline = Chance(0.15);
        V.Blur = Chance(0.55) ? Uniform(0.3, 2.2) : 0;
        V.Noise = Chance(0.35) ? Uniform(3, 12) : 0;
        V.Ink = static_cast<int>(Uniform(0, 70));
        V.Paper = static_cast<int>(Uniform(190, 256));
        for (int Digit = 1; Digit <= 9; ++Digit) {
            const TCellInk Ink = ReadCellInk(RenderCell(V, Digit, Random));
            if (Ink.Kind == TCellInk::Glyph) Samples.push_back({Digit, Ink.Shape});
            else ++Skipped;
        }
    }
    return Samples;
}

/// The glyphs of every installed family of Families; nothing when none of them is installed.
std::vector<TSample> RenderFamilies(const QStringList& Families) {
    const QStringList Installed = QFontDatabase::families();
    std::vector<TSample> Samples;
    int Rendered = 0, Skipped = 0;
    for (const QString& Family : Families) {
        if (!Installed.contains(Family)) {
            std::fprintf(stderr, "scangrid-glyphs: font family \"%s\" is not installed; skipped\n", qPrintable(Family));
            continue;
        }
        const std::vector<TSample> More = RenderFamily(Family, Skipped);
        Samples.insert(Samples.end(), More.begin(), More.end());
        ++Rendered;
    }
    if (Rendered == 0) std::fprintf(stderr, "scangrid-glyphs: none of the font families is installed\n");
    else
        std::printf("scangrid-glyphs: %zu glyphs from %d font families (%d renderings not read as one digit)\n",
                    Samples.size(), Rendered, Skipped);
    return Samples;
}

/// The principal directions of the samples and their coordinates along them.
struct TTrained {
    cv::PCA Pca;
    cv::Mat Coordinates;  ///< CV_32F, one row per sample
    std::vector<int> Digits;
    double Kept = 0;      ///< share of the variation the components keep
};

TTrained Train(const std::vector<TSample>& Samples) {
    cv::Mat All;
    TTrained T;
    for (const TSample& S : Samples) All.push_back(S.Shape), T.Digits.push_back(S.Digit);
    cv::Mat Spread;
    for (int Row = 0; Row < All.rows; Row += PcaStride) Spread.push_back(All.row(Row));
    T.Pca = cv::PCA(Spread, cv::Mat(), cv::PCA::DATA_AS_ROW, TrainingComponentCount);
    cv::Mat Centred;
    cv::subtract(All, cv::repeat(T.Pca.mean, All.rows, 1), Centred);
    T.Kept = cv::sum(T.Pca.eigenvalues)[0] / (Centred.dot(Centred) / All.rows);
    T.Pca.project(All, T.Coordinates);
    // As the converter holds them: whole numbers of 1 / TrainingCoordinateScale.
    cv::Mat Stored;
    T.Coordinates.convertTo(Stored, CV_32S, TrainingCoordinateScale);
    Stored.convertTo(T.Coordinates, CV_32F, 1.0 / TrainingCoordinateScale);
    return T;
}

/// Values as a C++ array body, Per to a line.
template <typename T>
void WriteValues(QTextStream& Out, const T* Values, int Count, int Per) {
    for (int I = 0; I < Count; ++I) Out << (I % Per ? "" : "\n") << Values[I] << ',';
}

/// Writes the trained glyphs as C++ source (TrainingGlyphs.h).
bool WriteSource(const QString& FileName, const TTrained& T) {
    QFile File(FileName);
    if (!File.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    cv::Mat Coordinates;
    T.Coordinates.convertTo(Coordinates, CV_32S, TrainingCoordinateScale);
    QTextStream Out(&File);
    Out.setRealNumberPrecision(9);
    Out << "// Generated by scangrid-glyphs; do not edit.\n#include \"scangrid/TrainingGlyphs.h\"\n\n"
           "namespace gridlark::scangrid {\n\nconst int TrainingGlyphCount = "
        << T.Digits.size() << ";\n\nconst unsigned char TrainingGlyphDigits[] = {";
    WriteValues(Out, T.Digits.data(), static_cast<int>(T.Digits.size()), 40);
    Out << "\n};\n\nconst float TrainingGlyphMean[] = {";
    WriteValues(Out, T.Pca.mean.ptr<float>(), GlyphShapeCount, 8);
    Out << "\n};\n\nconst float TrainingGlyphComponents[] = {";
    WriteValues(Out, T.Pca.eigenvectors.ptr<float>(), TrainingComponentCount * GlyphShapeCount, 8);
    Out << "\n};\n\nconst float TrainingGlyphCoordinates[] = {";
    WriteValues(Out, Coordinates.ptr<int>(), Coordinates.rows * TrainingComponentCount, TrainingComponentCount);
    Out << "\n};\n\n}  // namespace gridlark::scangrid\n";
    Out.flush();
    return File.error() == QFile::NoError;
}

/// Writes the trained glyphs as a file that LoadClassifier reads (the benchmark's classifier of
/// a chosen training set).
bool WriteModel(const QString& FileName, const TTrained& T) {
    cv::FileStorage File(FileName.toStdString(), cv::FileStorage::WRITE);
    if (!File.isOpened()) return false;
    File << "mean" << T.Pca.mean << "components" << T.Pca.eigenvectors << "samples" << T.Coordinates << "digits" << T.Digits;
    return true;
}

/// Trains on Trained and prints how the classifier reads the glyphs of Unseen.
int Measure(const QStringList& Trained, const QStringList& Unseen) {
    const std::vector<TSample> Train_ = RenderFamilies(Trained), Test = RenderFamilies(Unseen);
    if (Train_.empty() || Test.empty()) return 1;
    TTrained T = Train(Train_);
    const TDigitClassifier Classifier(T.Pca.mean, T.Pca.eigenvectors, T.Coordinates, T.Digits);
    cv::Mat Glyphs;
    for (const TSample& S : Test) Glyphs.push_back(S.Shape);
    const std::vector<TDigitGuess> Guesses = Classifier.ClassifyAll(Glyphs);
    int Sure = 0, Wrong = 0, BestRight = 0;
    std::array<std::array<int, 10>, 10> Confused{};
    for (size_t I = 0; I < Test.size(); ++I) {
        const TDigitGuess& G = Guesses[I];
        BestRight += G.Best == Test[I].Digit;
        if (G.Digit == 0) continue;
        ++Sure;
        if (G.Digit != Test[I].Digit) ++Wrong, ++Confused[static_cast<size_t>(Test[I].Digit)][static_cast<size_t>(G.Digit)];
    }
    const double N = static_cast<double>(Test.size());
    std::printf("unseen glyphs %zu: nearest right %.2f %%, sure %.2f %%, sure and wrong %.3f %% (%d)\n", Test.size(),
                100 * BestRight / N, 100 * Sure / N, 100 * Wrong / N, Wrong);
    for (size_t Truth = 1; Truth <= 9; ++Truth)
        for (size_t Read = 1; Read <= 9; ++Read)
            if (Confused[Truth][Read]) std::printf("  %zu read as %zu: %d\n", Truth, Read, Confused[Truth][Read]);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication App(argc, argv);
    const QStringList Args = App.arguments();
    if (Args.size() == 4 && Args[1] == QLatin1String("--measure"))
        return Measure(Args[2].split(QLatin1Char(','), Qt::SkipEmptyParts), Args[3].split(QLatin1Char(','), Qt::SkipEmptyParts));
    const bool Model = Args.size() > 1 && Args[1] == QLatin1String("--model");
    if (Args.size() < (Model ? 4 : 3)) {
        std::fprintf(stderr, "Usage: scangrid-glyphs [--model] OUTPUT FAMILY...\n       scangrid-glyphs --measure TRAINED UNSEEN\n");
        return 2;
    }
    const QString Output = Args[Model ? 2 : 1];
    QStringList Families;
    for (const QString& Arg : Args.mid(Model ? 3 : 2)) Families << Arg.split(QLatin1Char(','), Qt::SkipEmptyParts);
    const std::vector<TSample> Samples = RenderFamilies(Families);
    if (Samples.empty()) return 1;
    const TTrained T = Train(Samples);
    if (!(Model ? WriteModel(Output, T) : WriteSource(Output, T))) {
        std::fprintf(stderr, "scangrid-glyphs: cannot write %s\n", qPrintable(Output));
        return 1;
    }
    std::printf("scangrid-glyphs: %d principal components keep %.2f %% of the variation\n", TrainingComponentCount, 100 * T.Kept);
    return 0;
}
