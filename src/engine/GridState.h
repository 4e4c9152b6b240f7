// TGridState: every grid of the puzzle in hand. The main window owns exactly one; the solver,
// the hint finder and the generator work on it in place.
#pragma once

#include <string>
#include <vector>

#include "Grid.h"

namespace gridlark {

class TGridState {
public:
    TGrid Start;      ///< The givens: a cell is a given when Start holds a digit there.
    TGrid Solution;   ///< The solution; also the logic solver's work grid.
    TGrid Current;    ///< The design while designing, the board (givens included) while playing.
    TGrid Backup;     ///< The board while paused; the generator's complete grid.
    TCandidateCube PencilMarks;  ///< The player's pencil marks; the generator's fill candidates.

    /// Empties every cell of Current and sets every pencil-mark flag to Mark.
    void ClearGrid(std::uint8_t Mark);
    static void CopyGrid(const TGrid& Source, TGrid& Target) { Target = Source; }

    /// One two-digit text per filled cell of Current, column digit then row digit ("47" is
    /// (4, 7)), columns outer and rows inner.
    std::vector<std::string> FilledCells() const;
    /// The same for the empty cells of Current.
    std::vector<std::string> EmptyCells() const;
    int FilledCount() const;
    int EmptyCount() const { return 81 - FilledCount(); }
    /// The cells of Current holding a digit other than Solution's, as Row * 9 + Col, rows outer
    /// and columns inner: the digits a check shows as wrong.
    std::vector<int> WrongCells() const;

    /// True when Current is empty at (Col, Row) and the stored digit N (0..8) occurs nowhere in
    /// the cell's row, column or box of Current.
    bool CanPlace(int Col, int Row, int N) const;

    /// Loads the three grid strings of a saved game. An empty StartText is replaced by
    /// CurrentText; then Solution, Start and Current are read in this order. The first failure
    /// throws and leaves the grids read before it with their new contents.
    void StringsToGrids(std::string StartText, const std::string& CurrentText, const std::string& SolutionText);

    /// The scratch-data string of PencilMarks: 729 "Y"/"N", index row * 81 + col * 9 + n.
    std::string ScratchToString() const;
    /// Reads a scratch-data string into PencilMarks. Every character other than "Y" and "N" is
    /// dropped; an empty remainder clears every flag; any length but 729 throws
    /// EGridLarkError("This is not a valid scratch data string") and leaves the marks alone.
    void StringToScratch(const std::string& Text);
};

}  // namespace gridlark
