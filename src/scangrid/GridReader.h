// Reading a whole grid from a picture: locate, straighten, read the 81 cells, check the digits.
#pragma once

#include <opencv2/core.hpp>

#include <QString>

#include <optional>
#include <string>
#include <vector>

#include "DigitClassifier.h"

namespace gridlark::scangrid {

/// Fewer digits than this cannot make a Sudoku puzzle with one solution.
inline constexpr int MinGivens = 17;
/// How far (pixels of the straightened grid) a doubtful cell's frame is moved to read it again.
inline constexpr int RereadShift = 3;
/// The puzzle settles at most this many doubtful cells, and only to a digit whose nearest
/// training glyph lies within SettleMaxNearest (squared distance) and within SettleRatio times
/// the distance of the cell's nearest glyph of any digit.
inline constexpr size_t MaxSettled = 3;
inline constexpr float SettleMaxNearest = 10.0f;
inline constexpr float SettleRatio = 2.0f;

/// The cells of the grid in Picture (8-bit grey) row by row: a digit, "_" for an empty cell,
/// "?" for a cell that cannot be read with certainty, also not when read again from its frame
/// moved RereadShift pixels each way (a digit then needs two such readings and no other digit),
/// nor by the puzzle (SettleReading). The digits are then checked for another reading that the
/// glyphs nearly allow and the puzzle allows too (CheckOneFont). A mostly dark picture is read
/// as light ink on a dark board. Of several grids, the one unsolved puzzle (one with an empty
/// cell) is read.
/// Nothing when no grid is found; throws EGridLarkError when the glyphs leave the digits in
/// doubt, or when several grids hold no or several unsolved puzzles.
std::optional<std::string> ReadCells(const cv::Mat& Picture, const TDigitClassifier& Classifier);

/// A cell whose ink is one digit that the classifier was not sure of, and its verdict.
struct TDoubt {
    int Cell;
    TDigitGuess Guess;
};

/// Settles the doubtful cells of Text (cells as ReadCells gives them) by the puzzle: when every
/// "?" is one of Doubts, there are at most MaxSettled of them, each has a digit its pixels allow
/// (within SettleMaxNearest and SettleRatio), and exactly one choice among those digits leaves
/// the puzzle exactly one solution, the cells get that choice; else Text is left as it is. An
/// empty cell is never made a digit, nor a digit cell empty.
void SettleByPuzzle(std::string& Text, const std::vector<TDoubt>& Doubts);

/// A digit read with certainty whose nearest glyph of another digit lies within this many times
/// the distance of its own is a near call: the puzzle may reconsider it (SettleReading).
inline constexpr float NearCallRatio = 1.6f;

/// Settles a reading by the puzzle. Doubts are its "?" cells, as SettleByPuzzle takes them;
/// Reconsidered are cells that hold a digit on weaker grounds than a certain first reading
/// (one read again from moved frames, or a near call), with their first verdicts. First the
/// doubts alone are settled; when that does not leave a grid of one solution without clashes,
/// the reconsidered cells join the doubts and all are settled together (SettleByPuzzle's
/// limits apply to the lot); when that fails too, Text is left as it was read.
void SettleReading(std::string& Text, const std::vector<TDoubt>& Doubts, const std::vector<TDoubt>& Reconsidered);

/// The cells (indexes row * 9 + column) named for a message: "row 4, column 8; row 9, column 1".
QString CellNames(const std::vector<int>& Cells);

/// Cells (as ReadCells gives them) when they make a grid to write. Throws EGridLarkError with
/// the reason when cells could not be read with certainty (all named, row and column counted from 1),
/// when a digit appears twice in a row, column or box, when there are fewer than MinGivens
/// digits, or when the digits do not make a puzzle with exactly one solution.
std::string CheckedGrid(const std::string& Cells);
/// True when Cells make a grid to write: CheckedGrid takes them.
bool MakesOnePuzzle(const std::string& Cells);

/// The grid string (81 characters row by row, "_" for an empty cell) of the Sudoku grid in
/// Picture (8-bit grey). Never guesses: throws EGridLarkError with the reason when no grid is
/// found, or as CheckedGrid.
std::string ReadGrid(const cv::Mat& Picture, const TDigitClassifier& Classifier);

/// ReadGrid on the PNG or JPEG file FileName (LoadGreyPicture).
std::string ReadGridFile(const std::string& FileName, const TDigitClassifier& Classifier);

/// Throws EGridLarkError naming the first clash (FirstClash) when Grid, a grid string of "_" and
/// "1".."9", holds a digit twice in a row, column or box (units counted from 1). Any other text
/// is not judged here.
void CheckNoClash(const std::string& Grid);

}  // namespace gridlark::scangrid
