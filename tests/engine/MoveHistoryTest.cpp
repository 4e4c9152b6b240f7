// The undo history: steps worked out from snapshots, taken back and done again exactly, and its
// text read back only when it fits the board it is to serve.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

#include "engine/MoveHistory.h"

namespace gridlark {
namespace {

/// A board with a given 5 at (0, 0) and nothing else.
TGridState GivenBoard() {
    TGridState Grids;
    Grids.Start(0, 0) = 4;
    Grids.Current(0, 0) = 4;
    return Grids;
}

/// Records on History what Action does to Grids.
template <typename TAction>
void Act(TGridState& Grids, TMoveHistory& History, TAction Action) {
    const TBoardSnapshot Before(Grids);
    Action(Grids);
    History.Record(Before.StepTo(Grids));
}

TEST(MoveHistory, StepsAreTakenBackAndDoneAgainExactlyAndSurviveTheirText) {
    TGridState Grids = GivenBoard();
    TMoveHistory History;
    std::vector<TGridState> Boards{Grids};  // the board after each step
    Act(Grids, History, [](TGridState& G) { G.Current(3, 4) = 6; });                       // a digit
    Boards.push_back(Grids);
    Act(Grids, History, [](TGridState& G) { G.Current(3, 4) = 2; });                       // replaced
    Boards.push_back(Grids);
    Act(Grids, History, [](TGridState& G) { G.PencilMarks(8, 8, 0) = 1; G.PencilMarks(8, 8, 8) = 1; });  // marks
    Boards.push_back(Grids);
    Act(Grids, History, [](TGridState& G) { for (int N = 0; N < 9; ++N) G.PencilMarks(8, 8, N) = 0; });  // cleared
    Boards.push_back(Grids);
    Act(Grids, History, [](TGridState& G) { G.Current(3, 4) = EmptyCell; G.Current(1, 1) = 0; });  // two cells
    Boards.push_back(Grids);
    Act(Grids, History, [](TGridState&) {});  // nothing changed: no step
    ASSERT_EQ(History.AllSteps().size(), 5u);
    EXPECT_EQ(History.AllSteps()[4].Changes.size(), 2u) << "one step for one action";

    // Undo two, then check the text reads back into the same history for this board.
    History.Undo(Grids);
    History.Undo(Grids);
    EXPECT_EQ(Grids.Current, Boards[3].Current);
    EXPECT_EQ(Grids.PencilMarks, Boards[3].PencilMarks);
    const auto Read = TMoveHistory::FromText(History.ToText(), Grids);
    ASSERT_TRUE(Read.has_value()) << History.ToText();
    EXPECT_EQ(Read->AllSteps(), History.AllSteps());
    EXPECT_EQ(Read->DoneCount(), 3u);

    TMoveHistory Again = *Read;
    while (Again.CanUndo()) Again.Undo(Grids);
    EXPECT_EQ(Grids.Current, Boards[0].Current);
    EXPECT_EQ(Grids.PencilMarks, Boards[0].PencilMarks);
    for (std::size_t I = 1; I <= 5; ++I) {
        ASSERT_TRUE(Again.CanRedo());
        Again.Redo(Grids);
        EXPECT_EQ(Grids.Current, Boards[I].Current) << "redo " << I;
        EXPECT_EQ(Grids.PencilMarks, Boards[I].PencilMarks) << "redo " << I;
    }
    EXPECT_FALSE(Again.CanRedo());

    // A new step after an undo forgets what was undone.
    Again.Undo(Grids);
    Act(Grids, Again, [](TGridState& G) { G.Current(7, 7) = 8; });
    EXPECT_FALSE(Again.CanRedo());
    EXPECT_EQ(Again.AllSteps().size(), 5u);
}

TEST(MoveHistory, TextThatIsMalformedOrDoesNotFitTheBoardIsRefused) {
    TGridState Board = GivenBoard();
    Board.Current(3, 4) = 6;  // the board after "put a 7 at (3, 4)"
    const std::string Good = "1:3400007000";
    ASSERT_TRUE(TMoveHistory::FromText(Good, Board).has_value());
    const char* Rows[] = {
        "",                          // no count
        "x:3400007000",              // count not a number
        "2:3400007000",              // more steps done than there are
        "1:34000070",                // a change cut short
        "1:9400007000",              // column 9
        "1:3400007200",              // marks beyond nine bits
        "1:340000700G",              // not hexadecimal
        "1:3400003400",              // a change that changes nothing
        "1:3400008000",              // the board holds a 7, not an 8
        "1:0000005000",              // a step on the given at (0, 0)
        "1:3400007000,3400007000",   // one cell twice in a step
        "1:3400007000;",             // an empty step
        "0:3400007000",              // undone, but the board already holds its result
    };
    for (const char* Text : Rows) EXPECT_FALSE(TMoveHistory::FromText(Text, Board).has_value()) << Text;
    EXPECT_TRUE(TMoveHistory::FromText("0:", GivenBoard()).has_value()) << "an empty history";
}

TEST(MoveHistory, TheFirstMistakeIsAWrongDigitOrARightOneTakenAwayForGood) {
    // The solution of the given board's cells used here: (3, 4) holds 7, (5, 5) holds 2.
    TGrid Solution;
    Solution(3, 4) = 6;
    Solution(5, 5) = 1;
    using TAction = std::function<void(TGridState&)>;
    const TAction Right34 = [](TGridState& G) { G.Current(3, 4) = 6; };
    const TAction Wrong34 = [](TGridState& G) { G.Current(3, 4) = 3; };
    const TAction Erase34 = [](TGridState& G) { G.Current(3, 4) = EmptyCell; };
    const TAction Right55 = [](TGridState& G) { G.Current(5, 5) = 1; };
    const TAction Mark55 = [](TGridState& G) { G.PencilMarks(5, 5, 4) = 1; };
    struct TCase {
        const char* Name;
        std::vector<TAction> Steps;
        std::size_t Undone;
        std::optional<std::size_t> Mistake;
    };
    const TCase Cases[] = {
        {"right digits and marks only", {Mark55, Right34, Right55}, 0, std::nullopt},
        {"a wrong digit", {Right55, Mark55, Wrong34, Right34}, 0, 2},
        {"a right digit erased for good", {Right34, Right55, Erase34}, 0, 2},
        {"a right digit erased and put back", {Right34, Erase34, Right55, Right34}, 0, std::nullopt},
        {"a wrong digit among the steps undone", {Right55, Wrong34}, 1, std::nullopt},
        {"put back only by a step undone", {Right34, Erase34, Right34}, 1, 1},
    };
    for (const TCase& Case : Cases) {
        TGridState Grids = GivenBoard();
        TMoveHistory History;
        for (const TAction& Step : Case.Steps) Act(Grids, History, Step);
        for (std::size_t I = 0; I < Case.Undone; ++I) History.Undo(Grids);
        EXPECT_EQ(History.FirstMistake(Solution), Case.Mistake) << Case.Name;
    }
}

TEST(MoveHistory, AHistoryCutForSavingStillFitsItsBoard) {
    TGridState Grids = GivenBoard();
    TMoveHistory History;
    Act(Grids, History, [](TGridState& G) { G.PencilMarks(8, 8, 0) = 1; });  // marks only
    Act(Grids, History, [](TGridState& G) { G.Current(3, 4) = 6; G.PencilMarks(3, 4, 2) = 1; });
    for (int I = 0; I < 40; ++I) Act(Grids, History, [I](TGridState& G) { G.Current(5, 5) = static_cast<std::int8_t>(I % 9); });
    for (int I = 0; I < 10; ++I) History.Undo(Grids);

    // Without marks: the marks-only step is gone, the digit of the second stays.
    TGridState Bare = Grids;
    Bare.PencilMarks = TCandidateCube();
    const TMoveHistory NoMarks = History.WithoutMarks();
    ASSERT_EQ(NoMarks.AllSteps().size(), History.AllSteps().size() - 1);
    EXPECT_EQ(NoMarks.DoneCount(), History.DoneCount() - 1);
    EXPECT_TRUE(TMoveHistory::FromText(NoMarks.ToText(), Bare).has_value());
    EXPECT_FALSE(TMoveHistory::FromText(History.ToText(), Bare).has_value()) << "the marks no longer fit";

    // Trimmed to ever shorter texts: within the length, newest done steps kept, still fitting.
    for (const std::size_t Max : {std::size_t{100000}, std::size_t{300}, std::size_t{130}, std::size_t{40}, std::size_t{2}}) {
        const TMoveHistory Cut = History.Trimmed(Max);
        const std::string Text = Cut.ToText();
        EXPECT_LE(Text.size(), std::max<std::size_t>(Max, 2)) << Max;
        const auto Read = TMoveHistory::FromText(Text, Grids);
        ASSERT_TRUE(Read.has_value()) << Max << ": " << Text;
        if (Cut.DoneCount() > 0) {
            EXPECT_EQ(Cut.AllSteps()[Cut.DoneCount() - 1], History.AllSteps()[History.DoneCount() - 1]) << Max;
        }
    }
    EXPECT_EQ(History.Trimmed(100000).ToText(), History.ToText());
    EXPECT_EQ(History.Trimmed(300).DoneCount(), History.Trimmed(300).AllSteps().size() - 10) << "undone steps outlive done ones";
}

}  // namespace
}  // namespace gridlark
