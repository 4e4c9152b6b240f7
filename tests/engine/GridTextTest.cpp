// Grids in the text forms of other programs and web sites, as Paste and Load read them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SamplePuzzle.h"
#include "engine/GridText.h"

namespace gridlark {
namespace {

using test::Puzzle;
using test::Solved;

/// Grid (81 characters, "_" empty) with Blank for its empty cells.
std::string WithBlank(const std::string& Grid, const std::string& Blank) {
    std::string Text;
    // Each "_" becomes the whole Blank text and every other character is kept, so a one-character
    // Blank keeps the 81-character length while an empty one would shorten the grid.
    for (char C : Grid) Text += C == '_' ? Blank : std::string(1, C);
    return Text;
}

/// The nine rows of Grid (81 characters), each cell followed by Gap and the boxes by Box.
std::vector<std::string> Rows(const std::string& Grid, const std::string& Gap = "", const std::string& Box = "") {
    std::vector<std::string> Result;
    for (int Row = 0; Row < 9; ++Row) {
        std::string Line;
        for (int Col = 0; Col < 9; ++Col) {
            // Gap follows every cell, the ninth included, so with Gap " " each row ends in a blank
            // the reader must skip.
            Line += Grid.substr(static_cast<std::size_t>(Row * 9 + Col), 1) + Gap;
            // Box goes in only after columns 2 and 5; with Gap " " and Box "| " the first row
            // reads "5 3 . | . 7 . | . . . " (digits as in the puzzle).
            if (Col % 3 == 2 && Col < 8) Line += Box;
        }
        Result.push_back(Line);
    }
    return Result;
}

/// Lines joined by End, a border line before rows 0, 3 and 6 and after row 8 when Border is given.
std::string Join(const std::vector<std::string>& Lines, const std::string& End = "\n", const std::string& Border = "") {
    std::string Text;
    for (std::size_t K = 0; K < Lines.size(); ++K) {
        // Borders go in only before rows 3 and 6, since K > 0 skips row 0 and nothing is added
        // after the last row; forms with outer borders write those lines themselves.
        if (!Border.empty() && K % 3 == 0 && K > 0) Text += Border + End;
        // Every line, the last one included, ends with End.
        Text += Lines[K] + End;
    }
    return Text;
}

// The sample puzzle with "." for its empty cells, shared by the tests below.
const std::string Dots = WithBlank(Puzzle, ".");

// The result of StringToGrid is not checked, so this is only used on Puzzle, which the other tests
// show is readable.
TGrid GridOf(const std::string& Text) {
    TGrid Grid;
    StringToGrid(Text, Grid);
    return Grid;
}

TEST(GridText, ReadsTheCommonFormsOfOtherProgramsAndNothingElse) {
    // Every readable case is compared with the grid read from Puzzle, so this line must be that
    // same puzzle written with dots.
    const std::string Line = "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";
    std::string Sdk = "# from a puzzle book\r\n#C another comment\r\n";
    // Two "#" comment lines and then nine rows of nine cells, all with CR LF line ends.
    for (int Row = 0; Row < 9; ++Row) Sdk += Line.substr(static_cast<std::size_t>(Row) * 9, 9) + "\r\n";
    std::string Zeros = Line;
    // The same line with "0" for each empty cell.
    for (char& C : Zeros) C = C == '.' ? '0' : C;
    TGrid Expected;
    StringToGrid(Puzzle, Expected);
    // The blank-spaced case spreads the first row out with blanks and a tab and keeps the other 72
    // cells on the same line, so blanks and tabs between cells must be skipped.
    const std::pair<std::string, bool> Cases[] = {
        {Line, true},
        {Line + "\n", true},
        {Sdk, true},
        {Zeros, true},
        {" 5 3 . . 7 . . . .\t" + Line.substr(9), true},
        {Line.substr(0, 80), false},                // a cell short
        {Line + "1", false},                        // one cell too many
        {Line.substr(0, 80) + "x", false},          // a letter
        {Puzzle, true},                             // the game's own empty mark
        {"53..7....|6..195...", false},
        {"", false},
        {"#" + Line, false},                        // a comment line holds no cells
    };
    for (const auto& [Text, Readable] : Cases) {
        const std::optional<TGrid> Grid = ReadGridText(Text).Grid;
        EXPECT_EQ(Grid.has_value(), Readable) << Text;
        // An unexpected read is already reported above, so only the cases meant to be read are
        // compared cell by cell.
        if (Grid && Readable) {
            EXPECT_EQ(*Grid, Expected) << Text;
        }
    }
}

TEST(GridText, ReadsEveryFormOfTheTable) {
    // The sample puzzle with its first row emptied, for the forms where "-" is the empty cell.
    const std::string EmptyTop = std::string(9, '_') + std::string(Puzzle).substr(9);
    // The first row written in full-width digits, with full-width zeros for its empty cells,
    // followed by the other eight rows in plain dots.
    const std::string FullWidth = "５３００７００００" + Dots.substr(9);
    const std::string BoxDrawn = "┌───────┬───────┬───────┐\n" +
                                 Join(Rows(Dots, " ", "│ "), "\n", "├───────┼───────┼───────┤") +
                                 "└───────┴───────┴───────┘\n";
    std::vector<std::string> Framed = Rows(Dots, " ", "| ");
    // Rows has already put a blank after the last cell, so each row reads "| 5 3 . | … . |" with a
    // bar at both ends.
    for (std::string& Row : Framed) Row = "| " + Row + "|";
    // Join(Rows(Dots)) is nine rows of 9 cells plus a line end each, 90 characters, so substr(0,
    // 89) drops only the final line end; substr(10) drops the first row with its line end, and the
    // comment case writes that row back by hand before its comment line.
    const struct {
        const char* Name;
        std::string Text;
        std::string Expected;
    } Cases[] = {
        {"one line, dots", Dots, Puzzle},
        {"one line, zeros", WithBlank(Puzzle, "0"), Puzzle},
        {"one line, the game's own underscores", Puzzle, Puzzle},
        {"one line, hyphens", WithBlank(Puzzle, "-"), Puzzle},
        {"one line, stars", WithBlank(Puzzle, "*"), Puzzle},
        {"one line with a byte-order mark", "\xEF\xBB\xBF" + Dots + "\r\n", Puzzle},
        {"one line of cells between blanks", Join(Rows(Dots, " "), " "), Puzzle},
        {"nine lines", Join(Rows(Dots)), Puzzle},
        {"nine lines, CR LF", Join(Rows(Dots), "\r\n"), Puzzle},
        {"nine lines, CR", Join(Rows(Dots), "\r"), Puzzle},
        {"nine lines without a last line end", Join(Rows(Dots)).substr(0, 89), Puzzle},
        {"nine lines with a byte-order mark and a comment", "\xEF\xBB\xBF# puzzle 7\n" + Join(Rows(Dots)), Puzzle},
        {"a title line", "Sudoku of the day, 2024-05-01 (hard)\n" + Join(Rows(Dots)), Puzzle},
        {"blanks between cells", Join(Rows(WithBlank(Puzzle, "0"), " ")), Puzzle},
        {"commas", Join(Rows(WithBlank(Puzzle, "0"), ",")), Puzzle},
        {"tabs", Join(Rows(Dots, "\t")), Puzzle},
        {"blank lines between the bands", Join(Rows(Dots, "", " "), "\n", " "), Puzzle},
        {"pretty form, + borders, | at the ends",
         "+-------+-------+-------+\n" + Join(Framed, "\n", "|-------+-------+-------|") + "+-------+-------+-------+\n",
         Puzzle},
        {"pretty form, - borders", Join(Rows(Dots, " ", "| "), "\n", "------+-------+------"), Puzzle},
        {"SimpleSudoku .ss", Join(Rows(Dots, "", "|"), "\r\n", "-----------"), Puzzle},
        {"SimpleSudoku .ss with hyphens, a row of nine hyphens",
         Join(Rows(WithBlank(EmptyTop, "-"), "", "|"), "\n", "---+---+---"), EmptyTop},
        {"nine hyphens alone are a row", Join(Rows(WithBlank(EmptyTop, "-"))), EmptyTop},
        {"box-drawing borders", BoxDrawn, Puzzle},
        {"full-width digits and zeros", FullWidth, Puzzle},
        {"full-width bars and spaces", "５　３　．｜．　７　．｜" + Dots.substr(6), Puzzle},
        {"a solved grid alone", Solved, Solved},
        {"puzzle, blank line, solution", Join(Rows(Dots)) + "\n" + Join(Rows(Solved)), Puzzle},
        {"solution then puzzle, 18 rows", Join(Rows(Solved)) + Join(Rows(Dots)), Puzzle},
        {"labelled puzzle and solution", "Puzzle:\n" + Dots + "\nSolution:\n" + Solved + "\n", Puzzle},
        {"gridlark-engine output: puzzle and solution on one line", std::string(Puzzle) + " " + Solved + "\n", Puzzle},
        {"comments between rows", "53..7....\n# the second row\n" + Join(Rows(Dots)).substr(10), Puzzle},
    };
    for (const auto& Case : Cases) {
        const TGridTextReading Reading = ReadGridText(Case.Text);
        ASSERT_TRUE(Reading.Grid.has_value()) << Case.Name << ": fault " << static_cast<int>(Reading.Fault)
                                              << " on line " << Reading.Line << "\n" << Case.Text;
        // The grid is turned back into text and compared with that, so every form's empty mark
        // must come out as the game's own "_".
        EXPECT_EQ(GridToString(*Reading.Grid), Case.Expected) << Case.Name;
        EXPECT_EQ(Reading.Fault, TGridTextFault::None) << Case.Name;
    }
}

TEST(GridText, RefusesWithTheFaultAndItsLine) {
    using enum TGridTextFault;
    std::vector<std::string> Misaligned = Rows(Dots);
    // A cell left out of row 3 and one too many in row 4: 81 cells, but the rows shifted.
    Misaligned[2].erase(4, 1);
    // Row 4 gains a "." and has 10 cells, so the total stays at 81 and only the row lengths show
    // the fault.
    Misaligned[3].insert(5, ".");
    std::vector<std::string> Lettered = Rows(Dots);
    // The "x" in row 5 must give NotARow, not RowLength, even though the row still has nine
    // characters.
    Lettered[4] = "4..8x3..1";
    const std::vector<std::string> Nine = Rows(Dots);
    const std::vector<std::string> Eight(Nine.begin(), Nine.end() - 1);
    const struct {
        const char* Name;
        std::string Text;
        TGridTextFault Fault;
        int Line;
        int Count;
    } Cases[] = {
        {"row 3 a cell short, row 4 a cell long", Join(Misaligned), RowLength, 3, 8},
        {"the same after a title", "Puzzle 12\n" + Join(Misaligned, "\r\n"), RowLength, 4, 8},
        {"the same in the pretty form", Join(Misaligned, "\n", "------+-------+------"), RowLength, 3, 8},
        {"a row of ten", Join(Rows(Dots)).replace(9, 0, "1"), RowLength, 1, 10},
        {"one line a cell short", Dots.substr(0, 80), RowLength, 1, 80},
        {"one line a cell long", Dots + "1", RowLength, 1, 82},
        {"two rows on a line", "53..7....|6..195...", RowLength, 1, 18},
        {"eight rows", Join(Eight), ShortGrid, 1, 8},
        {"ten rows", Join(Nine) + "6..195...\n", ShortGrid, 10, 1},
        {"a one-line grid inside a grid of rows", Join(Eight).insert(20, Dots + "\n"), ShortGrid, 1, 2},
        {"a letter in row 5", Join(Lettered), NotARow, 5, 0},
        {"a letter in the one line", Dots.substr(0, 80) + "x", NotARow, 1, 0},
        {"a + inside a row", "53..7+...\n" + Join(Rows(Dots)).substr(10), NotARow, 1, 0},
        {"nothing", "", NoCells, 0, 0},
        {"blank lines and borders", "\r\n  \n+---+---+---+\n-----------\n", NoCells, 0, 0},
        {"words", "hello, world", NoCells, 0, 0},
        {"a commented grid", "#" + Dots, NoCells, 0, 0},
        {"two puzzles", Dots + "\n" + WithBlank(Puzzle, "0"), NoSinglePuzzle, 0, 2},
        {"two solutions", std::string(Solved) + "\n\n" + Join(Rows(Solved)), NoSinglePuzzle, 0, 2},
        {"three puzzles on a line", Dots + Dots + Dots, NoSinglePuzzle, 0, 3},
    };
    for (const auto& Case : Cases) {
        const TGridTextReading Reading = ReadGridText(Case.Text);
        EXPECT_FALSE(Reading.Grid.has_value()) << Case.Name;
        EXPECT_EQ(Reading.Fault, Case.Fault) << Case.Name;
        EXPECT_EQ(Reading.Line, Case.Line) << Case.Name;
        EXPECT_EQ(Reading.Count, Case.Count) << Case.Name;
    }
}

TEST(GridText, StrayBytesAreNoCells) {
    // Broken UTF-8 and overlong forms of "1" and "." never become cells.
    for (const std::string Stray : {"\xC0\xB1", "\xE0\x80\xAE", "\xEF\xBC", "\x80", "\xFF"}) {
        // Eighty dots plus the stray bytes must give NotARow rather than RowLength, so the bytes
        // are read as a character that is not a cell instead of as an 81st cell.
        const TGridTextReading Reading = ReadGridText(Dots.substr(0, 80) + Stray);
        EXPECT_EQ(Reading.Fault, TGridTextFault::NotARow) << Stray.size();
        // The stray bytes alone on a line before the grid are passed over as a title line would
        // be; value_or makes a failed read compare unequal instead of reading an empty optional.
        EXPECT_EQ(ReadGridText(Stray + "\n" + Dots).Grid.value_or(TGrid{}), GridOf(Puzzle)) << "a stray title line";
    }
}

}  // namespace
}  // namespace gridlark
