#include "GridLocator.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <array>
#include <vector>

#include "CellReader.h"

namespace gridlark::scangrid {

namespace {

constexpr int SearchSide = 900;      // the longest side of the picture the outline search sees
constexpr int MaxOutlinesTried = 8;
constexpr double MinAreaShare = 1.0 / 80;  // a batch page of the print-out: the grid is 9/33 of the page wide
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

/// True when most of the line at Offset across (Vertical: a column) the straightened grid is ink.
bool HasLine(const cv::Mat& Ink, int Offset, bool Vertical) {
    const int Reach = 4;
    const cv::Mat Band = Vertical ? Ink.colRange(Offset - Reach, Offset + Reach + 1)
                                  : Ink.rowRange(Offset - Reach, Offset + Reach + 1).t();
    cv::Mat Any;
    cv::reduce(Band, Any, 1, cv::REDUCE_MAX);
    return cv::countNonZero(Any) >= Any.rows * 0.85;
}

cv::Mat GridInk(const cv::Mat& Grid) {
    cv::Mat Ink;
    cv::adaptiveThreshold(Grid, Ink, 255, cv::ADAPTIVE_THRESH_MEAN_C, cv::THRESH_BINARY_INV, CellSide | 1, 10);
    return Ink;
}

bool HasBoxLines(const cv::Mat& Ink) {
    for (int K : {3, 6})
        if (!HasLine(Ink, K * CellSide, true) || !HasLine(Ink, K * CellSide, false)) return false;
    return true;
}

cv::Mat Straighten(const cv::Mat& Picture, TQuad Corners) {
    // Shrink a large picture first so that the warp averages the pixels it drops.
    const double Side = std::max(cv::norm(Corners[1] - Corners[0]), cv::norm(Corners[3] - Corners[0]));
    cv::Mat Source = Picture;
    if (Side > GridSide * 1.5) {
        // Only the grid's part of the picture is shrunk.
        const cv::Rect Around = (cv::boundingRect(std::vector<cv::Point2f>(Corners.begin(), Corners.end())) +
                                 cv::Size(8, 8) - cv::Point(4, 4)) & cv::Rect(0, 0, Picture.cols, Picture.rows);
        Source = Picture(Around);
        for (auto& C : Corners) C -= cv::Point2f(static_cast<float>(Around.x), static_cast<float>(Around.y));
        const double Scale = GridSide * 1.25 / Side;
        cv::resize(Source, Source, cv::Size(), Scale, Scale, cv::INTER_AREA);
        for (auto& C : Corners) C *= Scale;
    }
    const TQuad Target{cv::Point2f(0, 0), cv::Point2f(GridSide, 0), cv::Point2f(GridSide, GridSide),
                       cv::Point2f(0, GridSide)};
    const cv::Mat Warp = cv::getPerspectiveTransform(Corners.data(), Target.data());
    cv::Mat Grid;
    cv::warpPerspective(Source, Grid, Warp, cv::Size(GridSide, GridSide), cv::INTER_LINEAR, cv::BORDER_REPLICATE);
    return Grid;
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

std::optional<cv::Mat> LocateGrid(const cv::Mat& Picture) {
    // A margin of background lets a grid that fills the picture show its whole outline.
    cv::Mat Padded;
    const int Pad = std::max(Picture.cols, Picture.rows) / 50 + 4;
    cv::copyMakeBorder(Picture, Padded, Pad, Pad, Pad, Pad, cv::BORDER_CONSTANT, BackgroundLevel(Picture));
    const double Scale = std::min(1.0, static_cast<double>(SearchSide) / std::max(Padded.cols, Padded.rows));
    cv::Mat Small = Padded;
    if (Scale < 1.0) cv::resize(Padded, Small, cv::Size(), Scale, Scale, cv::INTER_AREA);

    const std::vector<TQuad> Outlines = FindOutlines(Small);
    for (size_t I = 0; I < Outlines.size() && I < MaxOutlinesTried; ++I) {
        TQuad Corners = Outlines[I];
        for (auto& C : Corners) C *= 1.0 / Scale;
        const cv::Mat Grid = Straighten(Padded, Corners);
        if (HasBoxLines(GridInk(Grid))) return Grid;
    }
    return std::nullopt;
}

}  // namespace gridlark::scangrid
