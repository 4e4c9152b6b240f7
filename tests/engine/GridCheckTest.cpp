// The grid rules shared by everything that judges a grid from outside: the strict reader, the
// first clash, agreement with givens and the solution check, in one table.
#include <gtest/gtest.h>

#include "SamplePuzzle.h"
#include "engine/GridCheck.h"
#include "engine/Units.h"

namespace gridlark {

void PrintTo(const TClash& Clash, std::ostream* Out) { *Out << "digit " << Clash.Digit << " in unit " << Clash.Unit; }

namespace {

using test::Puzzle;
using test::Solved;

/// Text with the characters at Places replaced, one each, by those of With.
std::string Changed(std::string Text, std::initializer_list<int> Places, const char* With) {
    for (const int Place : Places) Text[static_cast<std::size_t>(Place)] = *With++;
    return Text;
}

/// An empty grid string with Digits at the cells (row * 9 + col) of Places.
std::string Sparse(std::initializer_list<int> Places, const char* Digits) {
    return Changed(std::string(81, '_'), Places, Digits);
}

/// Solved with the digits 1 and 2 exchanged: a valid grid that breaks the puzzle's givens.
std::string Relabelled() {
    std::string Text = Solved;
    for (char& C : Text) C = C == '1' ? '2' : C == '2' ? '1' : C;
    return Text;
}

TEST(GridCheck, ReadsClashesAndSolutionsByTable) {
    struct TCase {
        const char* Name;
        std::string Text;
        const char* Blanks;
        bool Reads;
        std::optional<TClash> Clash = std::nullopt;  // this and the rest only for a text that reads
        bool AgreesWithPuzzle = false;
        bool SolvesPuzzle = false;
    };
    const std::string ZeroPuzzle = Changed(Puzzle, {2, 3}, "00");
    const TCase Cases[] = {
        {"puzzle", Puzzle, "_", true, std::nullopt, true, false},
        {"puzzle with zeros", ZeroPuzzle, "_0", true, std::nullopt, true, false},
        {"zero not a blank", ZeroPuzzle, "_", false},
        {"blank where only digits", Puzzle, "", false},
        {"solution, digits only", Solved, "", true, std::nullopt, true, true},
        {"solution, blanks allowed", Solved, "_0", true, std::nullopt, true, true},
        {"80 cells", std::string(Solved).substr(1), "_0", false},
        {"82 cells", std::string(Solved) + "1", "_0", false},
        {"a space", Changed(Puzzle, {2}, " "), "_0", false},
        {"a zero byte", Changed(Puzzle, {2}, "\0"), "_0", false},
        {"a dot", Changed(Puzzle, {2}, "."), "_0", false},
        {"a letter", Changed(Solved, {80}, "a"), "", false},
        {"extra digit agrees", Changed(Puzzle, {2}, "4"), "_", true, std::nullopt, true, false},
        {"given changed", Changed(Puzzle, {0}, "2"), "_", true, std::nullopt, false, false},
        {"row clash before its box", Changed(Puzzle, {2}, "5"), "_", true, TClash{5, RowUnit(0)}, true, false},
        {"first repeat in the row", Sparse({1, 3, 5, 7}, "8899"), "_", true, TClash{8, RowUnit(0)}, false, false},
        {"column only", Sparse({0, 45}, "22"), "_", true, TClash{2, ColUnit(0)}, false, false},
        {"box only", Sparse({0, 10}, "11"), "_", true, TClash{1, BoxUnit(0)}, false, false},
        {"rows before columns", Sparse({0, 36, 75, 77}, "7744"), "_", true, TClash{4, RowUnit(8)}, false, false},
        {"complete with a clash", Changed(Solved, {0, 1}, "35"), "", true, TClash{3, ColUnit(0)}, false, false},
        {"valid grid, other givens", Relabelled(), "", true, std::nullopt, false, false},
    };
    const TGrid Givens = *ReadGridString(Puzzle, "_");
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        const std::optional<TGrid> Grid = ReadGridString(Case.Text, Case.Blanks);
        ASSERT_EQ(Grid.has_value(), Case.Reads);
        if (!Grid) continue;
        std::string Written = Case.Text;
        for (char& C : Written) C = C == '0' ? '_' : C;
        EXPECT_EQ(GridToString(*Grid), Written);
        EXPECT_EQ(FirstClash(*Grid), Case.Clash);
        EXPECT_EQ(GridsAgree(*Grid, Givens), Case.AgreesWithPuzzle);
        EXPECT_EQ(GridsAgree(Givens, *Grid), Case.AgreesWithPuzzle);
        EXPECT_EQ(IsSolutionOf(*Grid, Givens), Case.SolvesPuzzle);
    }
}

}  // namespace
}  // namespace gridlark
