// Grid strings, scratch-data strings, the scramble and the grid operations.
#include <gtest/gtest.h>

#include "SamplePuzzle.h"
#include "engine/GridState.h"

namespace gridlark {
namespace {

using test::Puzzle;
using test::Solved;

// Every variant must read back to exactly Puzzle, so separators, both empty-cell forms and stray
// letters may change nothing but the text.
TEST(GridStrings, ReadAcceptsEveryEmptyFormAndDropsSeparators) {
    struct TCase {
        const char* Name;
        std::string Text;
    };
    std::string WithBreaks;
    // Even rows end with a comma and odd rows with CR LF, so both kinds of separator appear
    // between the 81 cells.
    for (int Row = 0; Row < 9; ++Row) WithBreaks += std::string(Puzzle).substr(Row * 9, 9) + (Row % 2 ? "\r\n" : ",");
    std::string ZerosAndSpaces = Puzzle;
    // Blanks alternate by position, a '0' at odd indexes and a space at even ones, so both empty
    // forms sit in one text.
    for (std::size_t I = 0; I < ZerosAndSpaces.size(); ++I)
        if (ZerosAndSpaces[I] == '_') ZerosAndSpaces[I] = I % 2 ? '0' : ' ';
    const TCase Cases[] = {
        {"plain", Puzzle},
        {"line breaks and commas", WithBreaks},
        {"zeros and spaces", ZerosAndSpaces},
        {"letters dropped", std::string(Puzzle).insert(10, "xYz")},
    };
    for (const TCase& Case : Cases) {
        TGrid Grid;
        StringToGrid(Case.Text, Grid);
        EXPECT_EQ(GridToString(Grid), Puzzle) << Case.Name;
    }
}

TEST(GridStrings, WrongLengthFailsAndLeavesTheGridAlone) {
    const std::string Full = Puzzle;
    // The last case is 82 characters long, but the letters are dropped and one digit is gone, so
    // only 80 cells are counted.
    const std::string Cases[] = {Full.substr(0, 80), Full + "1", "", Full.substr(0, 40) + "ab" + Full.substr(41)};
    for (const std::string& Text : Cases) {
        TGrid Grid;
        // The grid is filled first so that a partial write from the failed read would show up in
        // the comparison.
        StringToGrid(Solved, Grid);
        const TGrid Before = Grid;
        try {
            StringToGrid(Text, Grid);
            ADD_FAILURE() << "accepted: " << Text;
        } catch (const EGridLarkError& Error) {
            EXPECT_STREQ(Error.what(), "This is not a valid grid string");
        }
        EXPECT_EQ(Grid, Before) << Text;
    }
}

TEST(GridStrings, WritingMarksEmptyCellsByKind) {
    TGrid Grid;
    StringToGrid(Puzzle, Grid);
    std::string AsSolution = Puzzle;
    for (char& C : AsSolution)
        if (C == '_') C = '0';
    EXPECT_EQ(GridToString(Grid), Puzzle);
    // SolutionToString writes empty cells as '0' where GridToString writes '_', and reading the
    // '0' form must give the same grid back.
    EXPECT_EQ(SolutionToString(Grid), AsSolution);
    TGrid Back;
    StringToGrid(SolutionToString(Grid), Back);
    EXPECT_EQ(Back, Grid);
    EXPECT_EQ(Grid(2, 0), EmptyCell);
    EXPECT_EQ(Grid(1, 0), 2);  // the digit 3 is stored as 2
    // Character index is row * 9 + col, and digits are stored one lower, so this character is a 6.
    EXPECT_EQ(Grid(0, 1), 5);  // character 9 is (0, 1)
}

TEST(ScratchStrings, RoundTripAndIndexOrder) {
    TGridState State;
    State.PencilMarks(2, 1, 4) = 1;  // row 1, col 2, digit 5
    State.PencilMarks(8, 8, 8) = 1;
    const std::string Text = State.ScratchToString();
    ASSERT_EQ(Text.size(), 729u);
    // The string index is Row * 81 + Col * 9 + Digit, giving 81 + 18 + 4 = 103 here, and (8, 8, 8)
    // lands on 728, the last of 729.
    EXPECT_EQ(Text.find('Y'), 1u * 81 + 2 * 9 + 4);
    EXPECT_EQ(Text.rfind('Y'), 728u);
    TGridState Copy;
    Copy.StringToScratch(Text);
    EXPECT_EQ(Copy.PencilMarks, State.PencilMarks);
}

TEST(ScratchStrings, EmptyOrLowerCaseTextClearsTheMarks) {
    // A lowercase 'y' does not set a mark, and a lone line break counts as empty text, so both
    // clear all marks like the empty string does.
    for (const std::string& Text : {std::string(), std::string(729, 'y'), std::string("\r\n")}) {
        TGridState State;
        State.PencilMarks.Fill(1);
        State.StringToScratch(Text);
        EXPECT_EQ(State.PencilMarks, TCandidateCube{}) << Text.size();
    }
}

TEST(ScratchStrings, WrongLengthFailsAndLeavesTheMarksAlone) {
    for (const std::string& Text : {std::string(728, 'N'), std::string(730, 'Y'), std::string("YN")}) {
        TGridState State;
        State.PencilMarks(0, 0, 0) = 1;
        const TCandidateCube Before = State.PencilMarks;
        // The inner catch checks the message and then rethrows, so EXPECT_THROW still sees the
        // exception type.
        EXPECT_THROW(
            try { State.StringToScratch(Text); } catch (const EGridLarkError& Error) {
                EXPECT_STREQ(Error.what(), "This is not a valid scratch data string");
                throw;
            },
            EGridLarkError);
        EXPECT_EQ(State.PencilMarks, Before);
    }
}

TEST(Scramble, IsUpperCaseHexAndUndoesItself) {
    const std::string Scrambled = ScrambleGridString(Puzzle, Solved);
    ASSERT_EQ(Scrambled.size(), 81u);
    EXPECT_NE(Scrambled, Solved);
    EXPECT_EQ(Scrambled.find_first_not_of("0123456789ABCDEF"), std::string::npos);
    // Scrambling again with the same key restores the text, so the operation undoes itself.
    EXPECT_EQ(ScrambleGridString(Puzzle, Scrambled), Solved);
    // Key digits 5, 3, 7 cycle: 5^5 = 0, 3^3 = 0, 4^7 = 3, 6^5 = 3.
    EXPECT_EQ(ScrambleGridString("53_7", "5346"), "0033");
    // Lowercase hex is accepted in the text: 9 xor 15 = 6.
    EXPECT_EQ(ScrambleGridString("9", "f"), "6");
}

TEST(Scramble, Failures) {
    EXPECT_THROW(ScrambleGridString(Puzzle, "12G4"), EConvertError);
    // A key holding only blanks and zeros raises a range error, while an empty key on empty text
    // returns an empty string.
    EXPECT_THROW(ScrambleGridString("___000", "1"), ERangeError);
    EXPECT_EQ(ScrambleGridString("", ""), "");
}

TEST(HexToInt, ParsesBothCasesAndRefusesOthers) {
    const std::pair<const char*, int> Good[] = {{"0", 0}, {"2EE0", 12000}, {"2ee0", 12000}, {"7FFFFFFF", 0x7FFFFFFF}};
    for (const auto& [Text, Value] : Good) EXPECT_EQ(HexToInt(Text), Value) << Text;
    // Rejected are a prefix, a trailing space, a sign, a non-hex letter, the empty string and nine
    // digits.
    for (const char* Bad : {"", "0x10", "12 ", "G", "-1", "123456789"}) EXPECT_THROW(HexToInt(Bad), EConvertError) << Bad;
}

TEST(DifficultyNames, FollowTheLevelMenu) {
    const char* Names[] = {"楽勝", "簡単", "普通", "難しい", "超難しい", "不明"};
    // Names are indexed by the difficulty value, with the sixth entry for the value past VeryHard.
    for (int D = 0; D <= 5; ++D) EXPECT_STREQ(DifficultyName(static_cast<TDifficulty>(D)), Names[D]);
}

TEST(GridState, CellListsCountsAndClear) {
    TGridState State;
    StringToGrid(Puzzle, State.Current);
    const auto Filled = State.FilledCells();
    const auto Empty = State.EmptyCells();
    EXPECT_EQ(State.FilledCount(), 30);
    EXPECT_EQ(State.EmptyCount(), 51);
    ASSERT_EQ(Filled.size(), 30u);
    EXPECT_EQ(Empty.size(), 51u);
    // Columns outer, rows inner: column 0 holds rows 0, 1, 3, 4, 5.
    EXPECT_EQ(Filled[0], "00");
    EXPECT_EQ(Filled[1], "01");
    EXPECT_EQ(Filled[2], "03");
    EXPECT_EQ(Empty[0], "02");
    // ClearGrid empties every cell and sets each pencil mark to its argument, which the last check
    // samples.
    State.ClearGrid(1);
    EXPECT_EQ(State.FilledCount(), 0);
    EXPECT_EQ(State.PencilMarks(8, 8, 8), 1);
}

TEST(GridState, CanPlaceLooksAtRowColumnAndBox) {
    TGridState State;
    StringToGrid(Puzzle, State.Current);
    struct TCase {
        int Col, Row, Digit;
        bool Expected;
    };
    const TCase Cases[] = {
        {2, 0, 1, true},   // (2,0) may hold 1
        {2, 0, 5, false},  // 5 in its row
        {2, 0, 8, false},  // 8 in its column
        {2, 0, 6, false},  // 6 in its box
        {0, 0, 1, false},  // filled cell
    };
    for (const TCase& Case : Cases)
        EXPECT_EQ(State.CanPlace(Case.Col, Case.Row, Case.Digit - 1), Case.Expected)
            << Case.Col << "," << Case.Row << " digit " << Case.Digit;
}

TEST(GridState, StringsToGridsTakesCurrentForAMissingStart) {
    TGridState State;
    State.StringsToGrids("", Puzzle, Solved);
    EXPECT_EQ(GridToString(State.Start), Puzzle);
    EXPECT_EQ(GridToString(State.Current), Puzzle);
    EXPECT_EQ(SolutionToString(State.Solution), Solved);

    // The first failure stops the load; grids read before it keep their new contents.
    TGridState Partial;
    // The solution is read before the bad start text fails, and Current stays empty.
    EXPECT_THROW(Partial.StringsToGrids("bad", Puzzle, Solved), EGridLarkError);
    EXPECT_EQ(SolutionToString(Partial.Solution), Solved);
    EXPECT_EQ(Partial.FilledCount(), 0);
}

}  // namespace
}  // namespace gridlark
