// A grid in the text forms that people, web sites and other Sudoku programs exchange: the one
// reader behind Paste and Load.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "Grid.h"

namespace gridlark {

/// Why a text was not read as a grid.
enum class TGridTextFault : std::uint8_t {
    None,            ///< a grid was read
    NoCells,         ///< nothing of a grid: no line of cells at all
    RowLength,       ///< line Line holds Count cells; a row holds 9, a line of whole grids 81 each
    NotARow,         ///< line Line holds digits among other text where a row of a grid belongs
    ShortGrid,       ///< the grid whose first row is line Line ends after Count rows, not 9
    NoSinglePuzzle,  ///< Count grids, and not exactly one of them has an empty cell
};

/// What ReadGridText made of a text: a grid, or the fault with the line it was found on.
struct TGridTextReading {
    std::optional<TGrid> Grid;
    TGridTextFault Fault = TGridTextFault::None;
    int Line = 0;   ///< 1-based line of the fault, counting every line of the text
    int Count = 0;  ///< RowLength: the line's cells; ShortGrid: the grid's rows; NoSinglePuzzle: the grids
};

/// Reads Text (UTF-8) as a grid. Line ends are LF, CR LF or CR; a byte-order mark is passed over.
///
/// Characters: "1".."9" are digits; ".", "0", "_", "-" and "*" are empty cells; blanks, tabs,
/// "," and "|" (and the box-drawing characters) separate cells. Full-width forms (１, ０, ｜,
/// the ideographic space) read as their ASCII forms.
///
/// Lines:
/// - blank lines, lines of separators only and lines whose first character is "#" are passed over;
/// - a border is a line of "-", "+", "=" and separators only, unless it holds no "+" or "=" and
///   reads as exactly nine "-" cells: then it is a row of nine empty cells;
/// - a row is a line of cells and separators: nine cells make one row of a grid of nine rows
///   (blank lines and borders may come between its rows), and 81 cells (or 162, ...) make
///   whole grids of their own;
/// - any other line (a title, "Solution:") is passed over between grids. It is a fault inside a
///   grid of nine rows, right before one that ends short when it holds a digit (a first row with
///   a stray character), and, when no grid is read at all, as the first such line with a digit.
///
/// Several grids (a puzzle and its solution): the one grid with an empty cell is read; if none
/// or more than one has an empty cell, the text is refused. The work is linear in Text.
TGridTextReading ReadGridText(std::string_view Text);

}  // namespace gridlark
