// Cells, grids, candidate cubes and the difficulty type shared by the whole program.
//
// A cell is (col, row): col 0..8 left to right, row 0..8 top to bottom. Boxes are numbered
// 0..8 row by row: box = (row / 3) * 3 + col / 3. Position p (0..8) inside box b is the cell
// (BoxCol(b) + p % 3, BoxRow(b) + p / 3).
#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "resources/GridLarkError.h"

namespace gridlark {

/// Text that should have been a number was not (hexadecimal digits of a scramble, HexToInt).
class EConvertError : public EGridLarkError {
public:
    using EGridLarkError::EGridLarkError;
};

/// An index ran out of its range (a scramble key without any digit 1..9).
class ERangeError : public EGridLarkError {
public:
    using EGridLarkError::EGridLarkError;
};

/// Value of an empty cell in a TGrid.
inline constexpr std::int8_t EmptyCell = -1;

/// 81 cells indexed [col][row]. A digit d (1..9) is stored as d - 1; an empty cell holds -1.
struct TGrid {
    std::array<std::array<std::int8_t, 9>, 9> Cells;

    TGrid() { Clear(); }
    std::int8_t& operator()(int Col, int Row) { return Cells[Col][Row]; }
    std::int8_t operator()(int Col, int Row) const { return Cells[Col][Row]; }
    bool IsEmpty(int Col, int Row) const { return Cells[Col][Row] == EmptyCell; }
    void Clear() {
        for (auto& Column : Cells) Column.fill(EmptyCell);
    }
    bool operator==(const TGrid&) const = default;
};

/// 729 one-byte flags indexed [col][row][n], n = digit - 1. Zero is absent; writers store 1.
/// Serves for the player's pencil marks and for the solver's candidates.
struct TCandidateCube {
    std::array<std::array<std::array<std::uint8_t, 9>, 9>, 9> Flags{};

    std::uint8_t& operator()(int Col, int Row, int N) { return Flags[Col][Row][N]; }
    std::uint8_t operator()(int Col, int Row, int N) const { return Flags[Col][Row][N]; }
    void Fill(std::uint8_t Mark) {
        for (auto& Column : Flags)
            for (auto& Cell : Column) Cell.fill(Mark);
    }
    /// Number of set flags of one cell.
    int CountAt(int Col, int Row) const;
    bool operator==(const TCandidateCube&) const = default;
};

/// Difficulty levels: 0..4 are the levels of the Level menu, the generator and the solver's
/// rating; NotRated is the solver's result for a grid its techniques cannot finish.
enum TDifficulty : std::uint8_t {
    VeryEasy = 0,
    Easy = 1,
    Medium = 2,
    Hard = 3,
    VeryHard = 4,
    NotRated = 5,
};

/// Display name of a level (楽勝 .. 超難しい, 不明 for NotRated).
const char* DifficultyName(TDifficulty D);

inline constexpr int BoxOf(int Col, int Row) { return (Row / 3) * 3 + Col / 3; }
inline constexpr int BoxCol(int Box) { return (Box % 3) * 3; }
inline constexpr int BoxRow(int Box) { return (Box / 3) * 3; }

/// The grid string of Start or Current: 81 characters row by row, "_" for an empty cell.
std::string GridToString(const TGrid& Grid);

/// The grid string of Solution: every cell as its stored value plus 1, so an empty cell is "0".
/// The result holds decimal digits only, which ScrambleGridString needs.
std::string SolutionToString(const TGrid& Grid);

/// Reads a grid string into Grid. Every character other than " ", "_" and "0".."9" is dropped
/// first; " ", "_" and "0" are empty cells. Throws EGridLarkError("This is not a valid grid
/// string") unless exactly 81 characters remain; Grid is then left as it was.
void StringToGrid(const std::string& Text, TGrid& Grid);

/// Whether StringToGrid reads Text: exactly 81 of its characters are " ", "_" or "0".."9".
bool IsGridString(std::string_view Text);

/// Scrambles Text with the digits 1..9 of Key (every other key character is ignored): each
/// character, read as a hexadecimal digit, is xored with the next key digit, cycling through the
/// key, and written as an upper-case hexadecimal digit. The same call unscrambles.
/// Throws EConvertError for a character of Text that is no hexadecimal digit and ERangeError
/// when Text is not empty and Key holds no digit 1..9.
std::string ScrambleGridString(const std::string& Key, const std::string& Text);

/// The integer whose hexadecimal notation (no prefix, either case) is Text.
/// Throws EConvertError when Text is no hexadecimal number or does not fit an int.
int HexToInt(const std::string& Text);

}  // namespace gridlark
