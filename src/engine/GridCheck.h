// The rules of a valid grid, kept once for every part of the program that judges a grid it did
// not make itself (a published game, a publish, a datagram, a grid read from a picture): the
// strict grid-string reader, the first clash in a unit, and whether a grid solves a puzzle.
#pragma once

#include <optional>
#include <string_view>

#include "Grid.h"

namespace gridlark {

/// Reads a grid string strictly: exactly 81 characters row by row, each a digit "1".."9" or one
/// of the characters of Blanks (an empty cell); no separators, nothing else. Blanks "" takes
/// complete grids only, "_" the form GridToString writes, "_0" also the zeros SolutionToString
/// writes for empty cells. Blanks holds no digit 1..9. nullopt for any other text.
std::optional<TGrid> ReadGridString(std::string_view Text, std::string_view Blanks);

/// A digit met a second time in one unit.
struct TClash {
    int Digit = 0;  ///< 1..9
    int Unit = 0;   ///< 0..26 as in Units.h; KindOfUnit and NumberOfUnit tell which row, column or box
    bool operator==(const TClash&) const = default;
};

/// The first clash of Grid, or nullopt when no unit holds a digit twice. The units are searched
/// in the order of Units.h (rows 0..8, columns 0..8, boxes 0..8), each from its first cell;
/// the clash is the first cell whose digit the unit already held. Empty cells never clash.
std::optional<TClash> FirstClash(const TGrid& Grid);

/// True when no cell holds a digit in both A and B with the two digits different; a cell empty
/// in either agrees.
bool GridsAgree(const TGrid& A, const TGrid& B);

/// True when Solution is complete, has no clash and holds every given (filled cell) of Givens.
bool IsSolutionOf(const TGrid& Solution, const TGrid& Givens);

}  // namespace gridlark
