#include "GridLocator.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <array>
#include <vector>

#include "CellReader.h"

namespace gridlark::scangrid {

namespace {

constexpr int SearchSide = 900;      // the longest side of the picture the outline search sees
constexpr int MaxOutlinesTried = 8;
constexpr int BorderBands = 16;      // stretches along a side in which the border is looked for
constexpr int BorderMargin = CellSide * 6 / 10;  // how far from the outline the border may run
constexpr double MinAreaShare = 1.0 / 80;  // a batch page of the print-out: the grid is 9/33 of the page wide
constexpr double MinSecondGridShare = 0.3;  // a second grid is at least this share of the first's area
constexpr int GridSide = 9 * CellSide;

using TQuad = std::array<cv::Point2f, 4>;

/// Corners in the order top-left, top-right, bottom-right, bottom-left.
TQuad OrderCorners(const std::vector<cv::Point>& Poly) {
    TQuad Q;
    auto Sum = [](const cv::Point& P) { return P.x + P.y; };
    auto Diff = [](const cv::Point& P) { return P.x - P.y; };
    auto By = [](auto F) { return [F](const cv::Point& A, const cv::Point& B) { return F(A) < F(B); }; };
    Q[0] = *std::min_element(Poly.begin(), Poly.end(), By(Sum));
    Q[2] = *std::max_element(Poly.begin(), Poly.end(), By(Sum));
    Q[1] = *std::max_element(Poly.begin(), Poly.end(), By(Diff));
    Q[3] = *std::min_element(Poly.begin(), Poly.end(), By(Diff));
    return Q;
}

/// Four-sided, convex, roughly square outlines of at least MinAreaShare of the picture, largest first.
std::vector<TQuad> FindOutlines(const cv::Mat& Small) {
    cv::Mat Ink;
    const int Block = std::max(11, std::max(Small.cols, Small.rows) / 40 | 1);
    cv::adaptiveThreshold(Small, Ink, 255, cv::ADAPTIVE_THRESH_MEAN_C, cv::THRESH_BINARY_INV, Block, 10);
    // Only long straight runs outline a grid; text touching the grid would bend its outline. A
    // slightly turned line is thickened across its run so that its steps join, but not along
    // it, so that the letters of a line of text stay apart.
    const int Run = std::max(12, Small.cols / 35);
    cv::Mat Across, Down;
    cv::dilate(Ink, Across, cv::getStructuringElement(cv::MORPH_RECT, cv::Size(1, 3)));
    cv::morphologyEx(Across, Across, cv::MORPH_OPEN, cv::getStructuringElement(cv::MORPH_RECT, cv::Size(Run, 1)));
    cv::dilate(Ink, Down, cv::getStructuringElement(cv::MORPH_RECT, cv::Size(3, 1)));
    cv::morphologyEx(Down, Down, cv::MORPH_OPEN, cv::getStructuringElement(cv::MORPH_RECT, cv::Size(1, Run)));
    Ink = Across | Down;
    std::vector<std::vector<cv::Point>> Contours;
    cv::findContours(Ink, Contours, cv::RETR_LIST, cv::CHAIN_APPROX_SIMPLE);
    const double MinArea = Small.total() * MinAreaShare;
    std::vector<std::pair<double, TQuad>> Found;
    for (const auto& Contour : Contours) {
        const double Area = cv::contourArea(Contour);
        if (Area < MinArea) continue;
        // The hull smooths away lines that overshoot the border and digits near it.
        std::vector<cv::Point> Hull, Poly;
        cv::convexHull(Contour, Hull);
        const double Perimeter = cv::arcLength(Hull, true);
        for (double Share : {0.02, 0.04, 0.07})
            if (cv::approxPolyDP(Hull, Poly, Share * Perimeter, true); Poly.size() <= 4) break;
        if (Poly.size() != 4) continue;
        const cv::Rect Box = cv::boundingRect(Poly);
        if (Box.width > Box.height * 1.3 || Box.height > Box.width * 1.3) continue;
        Found.emplace_back(Area, OrderCorners(Poly));
    }
    std::sort(Found.begin(), Found.end(), [](const auto& A, const auto& B) { return A.first > B.first; });
    std::vector<TQuad> Quads;
    for (const auto& F : Found) Quads.push_back(F.second);
    return Quads;
}

/// True when the line at Offset across (Vertical: a column) the straightened grey Grid shows
/// along most of its length. The line is judged a cell's length at a time, from the grey
/// averaged along that stretch: it shows when the darkest average within a few pixels of
/// Offset lies clearly below the paper on either side. Averaging lets a faint blurred line
/// stand out of the noise; the paper is the lighter part of the sides, so that an underlined
/// digit beside the line does not hide it; a few stretches may fail for a line that fades.
bool HasLine(const cv::Mat& Grid, int Offset, bool Vertical) {
    constexpr int Reach = 4, Side = CellSide / 3, MinStretches = 7;
    constexpr float MinDepth = 6;  // grey levels; noise on a stretch's average stays well below
    const cv::Mat Band = Vertical ? Grid.colRange(Offset - Side, Offset + Side + 1)
                                  : Grid.rowRange(Offset - Side, Offset + Side + 1).t();
    int Showing = 0;
    for (int Stretch = 0; Stretch < 9; ++Stretch) {
        cv::Mat Profile;
        cv::reduce(Band.rowRange(Stretch * CellSide, (Stretch + 1) * CellSide), Profile, 0, cv::REDUCE_AVG, CV_32F);
        float Darkest = 255;
        std::vector<float> Paper;
        for (int X = 0; X < Profile.cols; ++X) {
            const int Away = std::abs(X - Side);
            if (Away <= Reach) Darkest = std::min(Darkest, Profile.at<float>(X));
            if (Away > Reach + 2) Paper.push_back(Profile.at<float>(X));
        }
        const auto Light = Paper.begin() + static_cast<std::ptrdiff_t>(Paper.size() * 4 / 5);
        std::nth_element(Paper.begin(), Light, Paper.end());
        Showing += *Light - Darkest >= MinDepth;
    }
    return Showing >= MinStretches;
}

cv::Mat GridInk(const cv::Mat& Grid) {
    cv::Mat Ink;
    cv::adaptiveThreshold(Grid, Ink, 255, cv::ADAPTIVE_THRESH_MEAN_C, cv::THRESH_BINARY_INV, CellSide | 1, 10);
    return Ink;
}

/// True when the straightened grey Grid shows the box lines across and down at a third and two thirds.
bool HasBoxLines(const cv::Mat& Grid) {
    for (int K : {3, 6})
        if (!HasLine(Grid, K * CellSide, true) || !HasLine(Grid, K * CellSide, false)) return false;
    return true;
}

/// The transform that takes Corners to the corners of the straightened grid, whose picture
/// has Margin pixels more on every side.
cv::Mat GridWarp(const TQuad& Corners, int Margin) {
    const auto M = static_cast<float>(Margin), Far = static_cast<float>(Margin + GridSide);
    const TQuad Target{cv::Point2f(M, M), cv::Point2f(Far, M), cv::Point2f(Far, Far), cv::Point2f(M, Far)};
    return cv::getPerspectiveTransform(Corners.data(), Target.data());
}

/// Picture shrunk by Scale (below 1), each new pixel the average of the old ones it covers.
/// Below a half, the picture is first averaged by the whole factor, which OpenCV does quickly,
/// and the rest (a factor between a half and one) is interpolated on that averaged copy:
/// averaging by a fraction cost ten times as much and read the benchmark's pictures no better.
cv::Mat Shrink(const cv::Mat& Picture, double Scale) {
    cv::Mat Result;
    const int Whole = static_cast<int>(1 / Scale);
    if (Whole < 2) {
        cv::resize(Picture, Result, cv::Size(), Scale, Scale, cv::INTER_AREA);
        return Result;
    }
    const cv::Rect Even(0, 0, Picture.cols / Whole * Whole, Picture.rows / Whole * Whole);
    cv::resize(Picture(Even), Result, cv::Size(Even.width / Whole, Even.height / Whole), 0, 0, cv::INTER_AREA);
    if (const double Rest = Scale * Whole; Rest < 0.999) cv::resize(Result, Result, cv::Size(), Rest, Rest, cv::INTER_LINEAR);
    return Result;
}

/// The part of a picture around an outline, shrunk when the grid is large so that the warp
/// averages the pixels it drops; shared by the warps along the outline and along the border.
struct TGridSource {
    cv::Mat Picture;
    cv::Point2f Origin;  ///< where Picture's top-left lies in the whole picture
    float Scale = 1;     ///< Picture's pixels per pixel of the whole picture
};

TGridSource GridSource(const cv::Mat& Picture, const TQuad& Outline) {
    const double Side = std::max(cv::norm(Outline[1] - Outline[0]), cv::norm(Outline[3] - Outline[0]));
    if (Side <= GridSide * 1.5) return {Picture, {0, 0}, 1};
    // Room around the outline for the border's own corners.
    const int Margin = static_cast<int>(Side / 9 * 0.75) + 4;
    const cv::Rect Around = (cv::boundingRect(std::vector<cv::Point2f>(Outline.begin(), Outline.end())) +
                             cv::Size(2 * Margin, 2 * Margin) - cv::Point(Margin, Margin)) &
                            cv::Rect(0, 0, Picture.cols, Picture.rows);
    TGridSource Source{cv::Mat(), cv::Point2f(static_cast<float>(Around.x), static_cast<float>(Around.y)),
                       static_cast<float>(GridSide * 1.25 / Side)};
    Source.Picture = Shrink(Picture(Around), Source.Scale);
    return Source;
}

/// The grid whose outer corners lie at Corners (in the whole picture), straightened, with
/// Margin pixels of what lies around it on every side.
cv::Mat Straighten(const TGridSource& Source, TQuad Corners, int Margin = 0) {
    for (auto& C : Corners) C = (C - Source.Origin) * Source.Scale;
    cv::Mat Grid;
    cv::warpPerspective(Source.Picture, Grid, GridWarp(Corners, Margin), cv::Size(GridSide + 2 * Margin, GridSide + 2 * Margin),
                        cv::INTER_LINEAR, cv::BORDER_REPLICATE);
    return Grid;
}

/// The border along the top of Ink (a straightened grid with BorderMargin around it) as a line
/// y = A + B x, from the strongest row of ink within BorderMargin of where the outline put it,
/// in each of BorderBands stretches: the line most of those rows lie on, so that text touching
/// the border does not bend it.
std::optional<cv::Vec2d> TopBorder(const cv::Mat& Ink) {
    const int Reach = 2 * BorderMargin, Width = Ink.cols / BorderBands;
    std::vector<cv::Point2d> Points;
    for (int Band = 0; Band < BorderBands; ++Band) {
        cv::Mat Counts;
        cv::reduce(Ink(cv::Rect(Band * Width, 0, Width, Reach)), Counts, 1, cv::REDUCE_SUM, CV_32S);
        double Most = 0;
        cv::Point Row;
        cv::minMaxLoc(Counts, nullptr, &Most, nullptr, &Row);
        if (Most < 255.0 * Width * 0.7) continue;
        // The middle of the line: the grid's lines are placed by their middles.
        int Top = Row.y, Bottom = Row.y;
        while (Top > 0 && Counts.at<int>(Top - 1) >= Most / 2) --Top;
        while (Bottom + 1 < Reach && Counts.at<int>(Bottom + 1) >= Most / 2) ++Bottom;
        Points.emplace_back(Band * Width + Width / 2.0, (Top + Bottom) / 2.0);
    }
    const auto OnLine = [&](double A, double B) {
        std::vector<cv::Point2d> On;
        for (const auto& P : Points)
            if (std::abs(P.y - A - B * P.x) <= 1.5) On.push_back(P);
        return On;
    };
    std::vector<cv::Point2d> Best;
    for (size_t I = 0; I < Points.size(); ++I)
        for (size_t J = I + 1; J < Points.size(); ++J) {
            const double B = (Points[J].y - Points[I].y) / (Points[J].x - Points[I].x);
            if (std::vector<cv::Point2d> On = OnLine(Points[I].y - B * Points[I].x, B); On.size() > Best.size()) Best = On;
        }
    if (static_cast<int>(Best.size()) < BorderBands / 2) return std::nullopt;
    cv::Vec4d Fit;  // direction, then a point
    cv::fitLine(Best, Fit, cv::DIST_L2, 0, 0.01, 0.01);
    const double B = Fit[1] / Fit[0];
    return cv::Vec2d(Fit[3] - B * Fit[2], B);
}

/// The corners of the outer border in Wide (a straightened grid with BorderMargin around it),
/// each found within half a cell of where the outline put it; nothing when a side shows no
/// straight border.
std::optional<TQuad> BorderCorners(const cv::Mat& Wide) {
    const cv::Mat Ink = GridInk(Wide);
    const double Last = Wide.cols - 1;
    // Each side is read as the top of the ink turned or flipped, and put back as a line through two points.
    std::array<cv::Vec3d, 4> Lines;  // top, right, bottom, left, in homogeneous form
    for (int Side = 0; Side < 4; ++Side) {
        cv::Mat Turned;
        if (Side == 0) Turned = Ink;
        if (Side == 1) cv::flip(Ink.t(), Turned, 0);  // the right edge on top
        if (Side == 2) cv::flip(Ink, Turned, 0);
        if (Side == 3) Turned = Ink.t();
        const std::optional<cv::Vec2d> Line = TopBorder(Turned);
        if (!Line) return std::nullopt;
        const double A = (*Line)[0], B = (*Line)[1];
        const cv::Point2d P(0, A), Q(Last, A + B * Last);  // in the turned picture
        const auto Back = [&](const cv::Point2d& T) {
            return Side == 0 ? cv::Vec3d(T.x, T.y, 1) : Side == 1 ? cv::Vec3d(Last - T.y, T.x, 1)
                 : Side == 2 ? cv::Vec3d(T.x, Last - T.y, 1) : cv::Vec3d(T.y, T.x, 1);
        };
        Lines[static_cast<size_t>(Side)] = Back(P).cross(Back(Q));
    }
    TQuad Corners;
    const auto M = static_cast<float>(BorderMargin), Far = static_cast<float>(BorderMargin + GridSide);
    const TQuad Expected{cv::Point2f(M, M), cv::Point2f(Far, M), cv::Point2f(Far, Far), cv::Point2f(M, Far)};
    for (size_t I = 0; I < 4; ++I) {
        const cv::Vec3d C = Lines[(I + 3) % 4].cross(Lines[I]);  // top-left is left x top, and so on
        if (std::abs(C[2]) < 1e-9) return std::nullopt;
        Corners[I] = cv::Point2f(static_cast<float>(C[0] / C[2]), static_cast<float>(C[1] / C[2]));
        if (cv::norm(Corners[I] - Expected[I]) > CellSide / 2.0) return std::nullopt;
    }
    return Corners;
}

/// The grid straightened along Outline, its corners first put right by the border it shows
/// (BorderCorners), when that gives the box lines; else as Outline gives it, when that does.
std::optional<cv::Mat> StraightenChecked(const cv::Mat& Picture, const TQuad& Outline) {
    const TGridSource Source = GridSource(Picture, Outline);
    const cv::Mat Wide = Straighten(Source, Outline, BorderMargin);
    if (const std::optional<TQuad> Border = BorderCorners(Wide)) {
        std::vector<cv::Point2f> Found(Border->begin(), Border->end()), Back;
        cv::perspectiveTransform(Found, Back, GridWarp(Outline, BorderMargin).inv());
        const cv::Mat Grid = Straighten(Source, {Back[0], Back[1], Back[2], Back[3]});
        if (HasBoxLines(Grid)) return Grid;
    }
    const cv::Mat Grid = Wide(cv::Rect(BorderMargin, BorderMargin, GridSide, GridSide)).clone();
    if (HasBoxLines(Grid)) return Grid;
    return std::nullopt;
}

/// The grey of the background: the level that nine tenths of the pixels do not exceed.
int BackgroundLevel(const cv::Mat& Picture) {
    const int Channels[] = {0};
    const int Bins[] = {256};
    const float Range[] = {0, 256};
    const float* Ranges[] = {Range};
    cv::Mat Histogram;
    cv::calcHist(&Picture, 1, Channels, cv::Mat(), Histogram, 1, Bins, Ranges);
    double Seen = 0;
    for (int Level = 0; Level < 256; ++Level)
        if ((Seen += Histogram.at<float>(Level)) >= Picture.total() * 0.9) return Level;
    return 255;
}

}  // namespace

std::vector<cv::Mat> LocateGrids(const cv::Mat& Picture) {
    const double Scale = std::min(1.0, static_cast<double>(SearchSide) / std::max(Picture.cols, Picture.rows));
    cv::Mat Small = Picture;
    if (Scale < 1.0) Small = Shrink(Picture, Scale);
    // A margin of background lets a grid that fills the picture show its whole outline.
    const int Pad = std::max(Small.cols, Small.rows) / 50 + 4;
    cv::copyMakeBorder(Small, Small, Pad, Pad, Pad, Pad, cv::BORDER_CONSTANT, BackgroundLevel(Small));

    const std::vector<TQuad> Outlines = FindOutlines(Small);
    std::vector<cv::Mat> Grids;
    std::vector<std::vector<cv::Point2f>> Found;
    double FirstArea = 0;
    for (size_t I = 0; I < Outlines.size() && I < MaxOutlinesTried; ++I) {
        std::vector<cv::Point2f> Corners(Outlines[I].begin(), Outlines[I].end());
        for (auto& C : Corners) C = (C - cv::Point2f(static_cast<float>(Pad), static_cast<float>(Pad))) * (1.0 / Scale);
        // A box or a cell of a grid found, or something much smaller than it, is no second grid.
        const double Area = cv::contourArea(Corners);
        const cv::Point2f Centre = (Corners[0] + Corners[2]) * 0.5f;
        if (Area < FirstArea * MinSecondGridShare ||
            std::any_of(Found.begin(), Found.end(), [&](const auto& F) { return cv::pointPolygonTest(F, Centre, false) >= 0; }))
            continue;
        if (std::optional<cv::Mat> Grid = StraightenChecked(Picture, {Corners[0], Corners[1], Corners[2], Corners[3]})) {
            Grids.push_back(std::move(*Grid));
            Found.push_back(Corners);
            if (FirstArea == 0) FirstArea = Area;
        }
    }
    return Grids;
}

std::optional<cv::Mat> LocateGrid(const cv::Mat& Picture) {
    std::vector<cv::Mat> Grids = LocateGrids(Picture);
    if (Grids.empty()) return std::nullopt;
    return std::move(Grids.front());
}

}  // namespace gridlark::scangrid
