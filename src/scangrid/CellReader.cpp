#include "CellReader.h"

#include <opencv2/imgproc.hpp>
#include <opencv2/objdetect.hpp>

#include <cmath>

#include <algorithm>
#include <vector>

namespace gridlark::scangrid {

namespace {

// Proportions of the cell side.
constexpr double EdgeBand = 0.06;        // a band along the edges that belongs to the grid lines
constexpr double MinLineLength = 0.6;    // a straight run this long is a grid line, not a stroke
constexpr double LineZone = 0.22;        // grid lines are looked for this far into the cell
constexpr double MinDigitHeight = 0.20;  // a digit is at least this tall
constexpr double MaxDigitHeight = 0.92;
constexpr double SpeckHeight = 0.12;     // marks below this height and SpeckArea are specks
constexpr double SpeckArea = 0.006;
constexpr double HairlineArea = 0.02;
constexpr double UnderlineHeight = 0.08;
constexpr int StrayShare = 6;            // a separate mark under a sixth of the digit's ink is a stray
constexpr double NormalContrast = 14;    // grey levels by which ink is darker than its surroundings
constexpr double FaintContrast = 7;      // the same for a digit that the normal contrast broke apart

struct TMark {
    cv::Rect Box;
    int Area;
};

/// Long straight runs of ink near the edges: the grid lines, wherever the straightening left them.
cv::Mat GridLineInk(const cv::Mat& Ink) {
    const int Length = static_cast<int>(CellSide * MinLineLength);
    cv::Mat Across, Down;
    cv::morphologyEx(Ink, Across, cv::MORPH_OPEN, cv::getStructuringElement(cv::MORPH_RECT, cv::Size(Length, 1)));
    cv::morphologyEx(Ink, Down, cv::MORPH_OPEN, cv::getStructuringElement(cv::MORPH_RECT, cv::Size(1, Length)));
    cv::Mat Lines = Across | Down;
    // Widen by a pixel to take the lines' soft edges; a digit's long stroke in the middle stays.
    cv::dilate(Lines, Lines, cv::Mat());
    const int Inner = static_cast<int>(CellSide * LineZone);
    Lines(cv::Rect(Inner, Inner, CellSide - 2 * Inner, CellSide - 2 * Inner)).setTo(0);
    return Lines;
}

/// The ink of a cell: pixels darker than their surroundings by Contrast grey levels, less the grid lines.
cv::Mat Binarise(const cv::Mat& CellGrey, double Contrast) {
    cv::Mat Smooth, Ink;
    cv::GaussianBlur(CellGrey, Smooth, cv::Size(3, 3), 0);
    cv::adaptiveThreshold(Smooth, Ink, 255, cv::ADAPTIVE_THRESH_MEAN_C, cv::THRESH_BINARY_INV, CellSide / 2 | 1, Contrast);
    Ink.setTo(0, GridLineInk(Ink));
    const int Band = static_cast<int>(CellSide * EdgeBand + 0.5);
    Ink.rowRange(0, Band).setTo(0);
    Ink.rowRange(CellSide - Band, CellSide).setTo(0);
    Ink.colRange(0, Band).setTo(0);
    Ink.colRange(CellSide - Band, CellSide).setTo(0);
    return Ink;
}

std::vector<TMark> FindMarks(const cv::Mat& Ink, cv::Mat& Labels) {
    cv::Mat Stats, Centroids;
    const int Count = cv::connectedComponentsWithStats(Ink, Labels, Stats, Centroids, 8, CV_32S);
    std::vector<TMark> Marks;
    for (int I = 1; I < Count; ++I)
        Marks.push_back({cv::Rect(Stats.at<int>(I, cv::CC_STAT_LEFT), Stats.at<int>(I, cv::CC_STAT_TOP),
                                  Stats.at<int>(I, cv::CC_STAT_WIDTH), Stats.at<int>(I, cv::CC_STAT_HEIGHT)),
                         Stats.at<int>(I, cv::CC_STAT_AREA)});
    return Marks;
}

/// A dot, or a hairline of a pixel or two: noise, or the shadow of a grid line.
bool IsSpeck(const TMark& Mark) {
    const bool Dot = Mark.Box.height < CellSide * SpeckHeight && Mark.Box.width < CellSide * SpeckHeight &&
                     Mark.Area < CellSide * CellSide * SpeckArea;
    const bool Hairline = std::min(Mark.Box.width, Mark.Box.height) <= 2 && Mark.Area < CellSide * CellSide * HairlineArea;
    return Dot || Hairline;
}

/// A long thin mark along the edge it runs beside: what is left of a grid line when the grid
/// is not quite square. A digit "1" is as thin, but stands away from the side edges.
bool IsLineRemnant(const TMark& Mark) {
    const int Band = static_cast<int>(CellSide * EdgeBand + 0.5) + 1;
    const cv::Rect& B = Mark.Box;
    const bool Vertical = B.width * 4 <= B.height && B.height >= CellSide / 3;
    const bool Horizontal = B.height * 4 <= B.width && B.width >= CellSide / 3;
    return (Vertical && (B.x <= Band || B.br().x >= CellSide - Band)) ||
           (Horizontal && (B.y <= Band || B.br().y >= CellSide - Band));
}

/// A mark that stays in the ring along the edges, where the grid lines run: a digit always
/// reaches into the middle of its cell.
bool InEdgeRing(const TMark& Mark) {
    const cv::Rect Middle(static_cast<int>(CellSide * LineZone), static_cast<int>(CellSide * LineZone),
                          CellSide - 2 * static_cast<int>(CellSide * LineZone), CellSide - 2 * static_cast<int>(CellSide * LineZone));
    return (Mark.Box & Middle).area() == 0;
}

/// A thin bar below the digit and wider than it: the underline of a digit printed underlined
/// (the game's print-out underlines its digits). The detached foot of a digit is no wider than
/// the digit.
bool IsUnderline(const TMark& Mark, const cv::Rect& Digit) {
    const cv::Rect& B = Mark.Box;
    const bool Bar = B.height <= std::max(2.0, CellSide * UnderlineHeight) && B.width >= 3 * B.height;
    const bool Below = B.y >= Digit.br().y - 1;
    const bool Under = B.x <= Digit.x + Digit.width / 4 && B.br().x >= Digit.br().x - Digit.width / 4;
    return Bar && Below && Under && B.width >= Digit.width + 2;
}

bool NearCentre(const cv::Rect& Box) {
    const double X = Box.x + Box.width / 2.0, Y = Box.y + Box.height / 2.0;
    return X > CellSide * 0.2 && X < CellSide * 0.8 && Y > CellSide * 0.2 && Y < CellSide * 0.8;
}

/// How much ink each pixel of Box holds, 0 (paper) to 1 (ink), from the grey levels: small
/// digits keep their counters, which a black-and-white picture of them may close.
cv::Mat Inkness(const cv::Mat& CellGrey, const cv::Mat& Ink, const cv::Rect& Box) {
    const int Band = static_cast<int>(CellSide * EdgeBand + 0.5);
    const cv::Rect Inside(Band, Band, CellSide - 2 * Band, CellSide - 2 * Band);
    cv::Mat Paper;
    cv::dilate(Ink(Inside), Paper, cv::Mat());
    const double PaperLevel = cv::mean(CellGrey(Inside), Paper == 0)[0];
    const double InkLevel = cv::mean(CellGrey(Box), Ink(Box))[0];
    cv::Mat Result;
    CellGrey(Box).convertTo(Result, CV_32F, -1.0 / std::max(1.0, PaperLevel - InkLevel),
                            PaperLevel / std::max(1.0, PaperLevel - InkLevel));
    cv::threshold(Result, Result, 1.0, 1.0, cv::THRESH_TRUNC);
    cv::threshold(Result, Result, 0.0, 0.0, cv::THRESH_TOZERO);
    return Result;
}

}  // namespace

cv::Mat GlyphFeatures(const cv::Mat& Inkness) {
    const int Longest = std::max(Inkness.cols, Inkness.rows);
    const int W = std::max(1, Inkness.cols * GlyphSide / Longest), H = std::max(1, Inkness.rows * GlyphSide / Longest);
    cv::Mat Scaled, Square = cv::Mat::zeros(GlyphSide, GlyphSide, CV_32F);
    cv::resize(Inkness, Scaled, cv::Size(W, H), 0, 0, cv::INTER_AREA);
    Scaled.copyTo(Square(cv::Rect((GlyphSide - W) / 2, (GlyphSide - H) / 2, W, H)));
    // Softened, a stroke a pixel thicker or further along costs little; a missing stroke a lot.
    cv::GaussianBlur(Square, Square, cv::Size(5, 5), 1.0);
    return Square.reshape(1, 1).clone();
}

namespace {

/// Inkness stretched to a Side square, Margin pixels of paper around it, as grey levels 0..255.
cv::Mat Stretched(const cv::Mat& Inkness, int Side, int Margin) {
    cv::Mat Scaled, Square = cv::Mat::zeros(Side, Side, CV_32F);
    cv::resize(Inkness, Scaled, cv::Size(Side - 2 * Margin, Side - 2 * Margin), 0, 0, cv::INTER_AREA);
    Scaled.copyTo(Square(cv::Rect(Margin, Margin, Side - 2 * Margin, Side - 2 * Margin)));
    cv::Mat Grey;
    Square.convertTo(Grey, CV_8U, 255);
    return Grey;
}

}  // namespace

cv::Mat GlyphShape(const cv::Mat& Inkness) {
    static const cv::HOGDescriptor Coarse(cv::Size(32, 32), cv::Size(16, 16), cv::Size(8, 8), cv::Size(8, 8), 9);
    static const cv::HOGDescriptor Fine(cv::Size(24, 24), cv::Size(8, 8), cv::Size(4, 4), cv::Size(4, 4), 9);
    std::vector<float> CoarseValues, FineValues;
    Coarse.compute(Stretched(Inkness, 32, 2), CoarseValues);
    Fine.compute(Stretched(Inkness, 24, 0), FineValues);
    CV_Assert(CoarseValues.size() + FineValues.size() + 1 == static_cast<size_t>(GlyphShapeCount));
    cv::Mat Shape(1, GlyphShapeCount, CV_32F);
    float* Out = Shape.ptr<float>();
    Out = std::copy(CoarseValues.begin(), CoarseValues.end(), Out);
    for (const float V : FineValues) *Out++ = V * 0.5f;
    *Out = std::log(static_cast<float>(Inkness.cols) / static_cast<float>(Inkness.rows));
    return Shape;
}

namespace {

/// ReadCellInk with ink Contrast grey levels darker than its surroundings.
TCellInk ReadInk(const cv::Mat& CellGrey, double Contrast) {
    cv::Mat Labels;
    const cv::Mat Ink = Binarise(CellGrey, Contrast);
    std::vector<TMark> Marks = FindMarks(Ink, Labels);
    std::erase_if(Marks, [](const TMark& M) { return IsSpeck(M) || IsLineRemnant(M) || InEdgeRing(M); });
    if (Marks.empty()) return {};

    // The digit is the largest mark centred in the cell; pieces of a broken stroke lie inside
    // its box, small strays and an underline are passed over, and any other second mark makes
    // the cell unclear.
    const auto Main = std::max_element(Marks.begin(), Marks.end(),
                                       [](const TMark& A, const TMark& B) { return A.Area < B.Area; });
    if (!NearCentre(Main->Box) || Main->Box.height < CellSide * MinDigitHeight ||
        Main->Box.height > CellSide * MaxDigitHeight)
        return {TCellInk::Unclear, {}, {}};
    cv::Rect Box = Main->Box;
    const cv::Rect Around(Box.x - 2, Box.y - 2, Box.width + 4, Box.height + 4);
    for (const TMark& M : Marks) {
        if (&M == &*Main || IsUnderline(M, Main->Box)) continue;
        const bool Apart = (M.Box & Around).area() == 0;
        if (Apart && M.Area * StrayShare < Main->Area) continue;
        if (Apart) return {TCellInk::Unclear, {}, {}};
        Box |= M.Box;
    }
    const cv::Mat Digit = Inkness(CellGrey, Ink, Box);
    return {TCellInk::Glyph, GlyphFeatures(Digit), GlyphShape(Digit)};
}

}  // namespace

TCellInk ReadCellInk(const cv::Mat& CellGrey) {
    CV_Assert(CellGrey.type() == CV_8U && CellGrey.cols == CellSide && CellGrey.rows == CellSide);
    const TCellInk Ink = ReadInk(CellGrey, NormalContrast);
    if (Ink.Kind != TCellInk::Unclear) return Ink;
    // A faint thin stroke may have broken the digit apart; it joins again at a lower contrast.
    const TCellInk Again = ReadInk(CellGrey, FaintContrast);
    return Again.Kind == TCellInk::Glyph ? Again : Ink;
}

}  // namespace gridlark::scangrid
