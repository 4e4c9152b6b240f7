// Finding the Sudoku grid in a picture and straightening it into a square of 9 x 9 cells.
#pragma once

#include <opencv2/core.hpp>

#include <optional>
#include <vector>

namespace gridlark::scangrid {

/// Finds the grid in Picture (8-bit grey, any size the picture reader accepts): the largest
/// convex four-sided outline, roughly square, whose straightened inside shows the two box
/// lines across and down at a third and two thirds. Returns the grid warped to a square of
/// 9 * CellSide pixels with the outer border on its edges, or nothing when no outline passes.
/// Bounded work: the picture is scaled down for the search and at most a few outlines are tried.
std::optional<cv::Mat> LocateGrid(const cv::Mat& Picture);

/// Every grid in Picture as LocateGrid finds them, largest first: outlines inside a grid found
/// (its boxes) or under a third of its area are passed over. Two grids side by side are a
/// puzzle beside a solution, or two puzzles.
std::vector<cv::Mat> LocateGrids(const cv::Mat& Picture);

}  // namespace gridlark::scangrid
