// Counting the solutions of a grid read from a picture: a printed puzzle has exactly one, so a
// reading that leaves none or several holds a misread or missed digit.
#pragma once

#include <string>

namespace gridlark::scangrid {

/// The search gives up after this many placements (a grid so open that it does not settle
/// quickly is no printed puzzle; a 17-given puzzle takes a few thousand).
inline constexpr long MaxSolutionSteps = 2'000'000;

/// The number of solutions of Grid (81 characters row by row, "1".."9" a given, anything else
/// empty), counted up to Limit (at least 1): 0 when the givens clash or cannot be completed;
/// -1 when the search gave up after MaxSolutionSteps placements.
int CountSolutions(const std::string& Grid, int Limit = 2);

}  // namespace gridlark::scangrid
