// gridlark-engine: its commands and its argument errors.
#include <gtest/gtest.h>

#include <sstream>

#include "SamplePuzzle.h"
#include "app/EngineTool.h"

namespace gridlark {
namespace {

using test::Puzzle;
using test::Solved;

// The exit status and the text written to standard output and standard error by one tool run.
struct TRun {
    int Status;
    std::string Out;
    std::string Err;
};

// Runs the tool in-process with Input as its standard input, capturing both output streams.
TRun RunTool(std::vector<std::string> Args, const std::string& Input = "") {
    std::istringstream In(Input);
    std::ostringstream Out, Err;
    const int Status = RunEngineTool(Args, In, Out, Err);
    return {Status, Out.str(), Err.str()};
}

// Splits on newlines; a trailing newline adds no empty last line.
std::vector<std::string> Lines(const std::string& Text) {
    std::vector<std::string> Result;
    std::istringstream Stream(Text);
    for (std::string Line; std::getline(Stream, Line);) Result.push_back(Line);
    return Result;
}

TEST(EngineTool, RateWritesOneLinePerGridAndGoesOnAfterABadOne) {
    std::string Stuck = Puzzle;
    for (char& C : Stuck)
        if (C == '_') C = '0';
    // Five input lines: the puzzle, an empty line, a blank line, a non-grid and the solved grid
    // ending in CRLF. Only three answers are expected, so blank lines get none and the bad line
    // does not stop the run.
    const TRun Result = RunTool({"rate"}, std::string(Puzzle) + "\n\n   \nnot a grid\n" + Solved + "\r\n");
    EXPECT_EQ(Result.Status, 0);
    EXPECT_EQ(Lines(Result.Out), (std::vector<std::string>{std::string("1 3 ") + Solved,
                                                           "error This is not a valid grid string",
                                                           std::string("1 0 ") + Solved}));
    // With the level capped at 2 the puzzle is not solved: the first field becomes 0 and the grid
    // comes back with its empty cells written as 0, as Stuck holds them.
    const TRun Limited = RunTool({"rate", "--max-level", "2"}, std::string(Puzzle) + "\n");
    EXPECT_EQ(Limited.Out, "0 3 " + Stuck + "\n") << "no pass runs below the start level";
}

TEST(EngineTool, HintPrintsTheCubeAsScratchData) {
    std::string OneHole = Solved;
    OneHole[4 * 9 + 4] = '_';  // (4,4) holds 5
    const TRun Result = RunTool({"hint", "--level", "0"}, OneHole + "  " + Solved + "\n");
    ASSERT_EQ(Result.Status, 0);
    const auto Out = Lines(Result.Out);
    ASSERT_EQ(Out.size(), 1u);
    ASSERT_EQ(Out[0].size(), 729u);
    // The cube has 729 characters, 9 by 81; the single Y sits at 4 * 81 + 4 * 9 + 4 = 364, where
    // the missing cell's two coordinates and its digit index are all 4.
    EXPECT_EQ(Out[0].find('Y'), 4u * 81 + 4 * 9 + 4);
    EXPECT_EQ(Out[0].rfind('Y'), Out[0].find('Y'));
    // Without the solution grid, the line is answered with an error line.
    EXPECT_EQ(RunTool({"hint", "--level", "0"}, OneHole + "\n").Out.rfind("error ", 0), 0u);
}

TEST(EngineTool, GenerateIsReproducibleAndRatedAtItsLevel) {
    const TRun First = RunTool({"generate", "--level", "2", "--count", "3", "--seed", "9"});
    // The same options in another order with the same seed must give identical output.
    const TRun Again = RunTool({"generate", "--seed", "9", "--count", "3", "--level", "2"});
    ASSERT_EQ(First.Status, 0) << First.Err;
    EXPECT_EQ(First.Out, Again.Out);
    std::string Starts;
    for (const std::string& Line : Lines(First.Out)) {
        // Each line is the 81-character start, a space and the 81-character solution.
        ASSERT_EQ(Line.size(), 81u + 1 + 81) << Line;
        EXPECT_EQ(Line[81], ' ');
        Starts += Line.substr(0, 81) + "\n";
    }
    // Rating each start again gives 1 and level 2, so the generator's level agrees with the
    // rater's.
    for (const std::string& Rated : Lines(RunTool({"rate"}, Starts).Out)) EXPECT_EQ(Rated.substr(0, 4), "1 2 ");
    EXPECT_EQ(Lines(Starts).size(), 3u);
}

TEST(EngineTool, ExplainWritesEachLessonAsJson) {
    // The pointing fixture of the teaching hint: a pointing in box 7 leaves r1c2 = 4.
    const std::string Board = "___8_5__6___3_2_75_3___6________1__7_93_8_61_27163_58_7_4__39683_6___751_1__6_243";
    const std::string Solution = "142875396869342175537916824658291437493587612271634589724153968386429751915768243";
    std::string Dotted = Board;
    for (char& C : Dotted)
        if (C == '_') C = '.';
    // Underscores and dots both mark empty cells and give the same lesson. A line that is not two
    // grids gives an error object, and a current grid already equal to the solution gives none.
    const TRun Result = RunTool({"explain"}, Board + " " + Solution + "\n" + Dotted + " " + Solution +
                                                 "\nnot a grid\n" + Solution + " " + Solution + "\n");
    EXPECT_EQ(Result.Status, 0);
    const std::string Lesson =
        "{\"deductions\":[{\"technique\":\"Pointing\",\"digits\":[2],\"cells\":[55,64],\"removes\":[[1,2]],"
        "\"unit\":24},{\"technique\":\"Naked single\",\"digits\":[4],\"cells\":[1],\"removes\":[]}],"
        "\"cell\":1,\"digit\":4}";
    EXPECT_EQ(Lines(Result.Out),
              (std::vector<std::string>{Lesson, Lesson,
                                        "{\"error\":\"expected a current grid and a complete solution grid of 81 "
                                        "characters\"}",
                                        "{\"none\":true}"}));
    // The help text names the explain command.
    EXPECT_NE(RunTool({"--help"}).Out.find("explain"), std::string::npos);
}

TEST(EngineTool, BadArgumentsExitWithTwo) {
    // Each case lacks a command or an option value, or repeats or misuses an option; every one
    // must exit 2 with the hint on standard error and nothing on standard output.
    const std::vector<std::vector<std::string>> Cases = {
        {},
        {"solve"},
        {"generate"},
        {"generate", "--level", "5"},
        {"generate", "--level", "1", "--count", "0"},
        {"generate", "--level", "x"},
        {"generate", "--level", "1", "--level", "2"},
        {"rate", "--max-level", "6"},
        {"rate", "--level", "2"},
        {"rate", "--max-level"},
        {"hint"},
        {"explain", "--level", "2"},
    };
    for (const auto& Args : Cases) {
        const TRun Result = RunTool(Args);
        std::string Name;
        for (const auto& A : Args) Name += A + " ";
        EXPECT_EQ(Result.Status, 2) << Name;
        EXPECT_NE(Result.Err.find("Try 'gridlark-engine --help'"), std::string::npos) << Name;
        EXPECT_TRUE(Result.Out.empty()) << Name;
    }
    const TRun Help = RunTool({"--help"});
    EXPECT_EQ(Help.Status, 0);
    EXPECT_NE(Help.Out.find("generate --level L"), std::string::npos);
}

}  // namespace
}  // namespace gridlark
