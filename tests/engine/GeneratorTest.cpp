// The generator: puzzles rated exactly at their level, the grids it leaves, its host calls and
// its failures.
#include <gtest/gtest.h>

#include "EngineFixtures.h"
#include "engine/GridGenerator.h"

namespace gridlark {
namespace {

using namespace fixtures;

/// Records what the generator asks of its window.
class TRecordingHost final : public TGeneratorHost {
public:
    explicit TRecordingHost(int Level) : Level(Level) {}
    int SelectedDifficulty() const override { return Level; }
    void ShowGenerating() override { Calls += "show "; }
    void SetBusyCursor() override { Calls += "busy "; }
    void EndGenerating() override { Calls += "end "; }
    int Level;
    std::string Calls;
};

/// Draws from a seeded source and remembers every draw.
class TRecordingRandom final : public TRandomSource {
public:
    explicit TRecordingRandom(std::uint64_t Seed) : Inner(Seed) {}
    int Random(int N) override {
        const int Value = Inner.Random(N);
        Draws.emplace_back(N, Value);
        return Value;
    }
    TSeededRandom Inner;
    std::vector<std::pair<int, int>> Draws;
};

TEST(GenerateGrid, EveryPuzzleIsRatedExactlyAtItsLevel) {
    for (int Level = VeryEasy; Level <= VeryHard; ++Level) {
        for (std::uint64_t Seed = 1; Seed <= 12; ++Seed) {
            TEngine Engine;
            Engine.Grids.PencilMarks.Fill(1);  // the player's marks are lost
            TSeededRandom Random(Seed * 7919 + Level);
            TRecordingHost Host(Level);
            TGridGenerator Generator(Engine.Grids, Engine.Solver, Random, Host);
            Generator.GenerateGrid();
            const std::string Name = "level " + std::to_string(Level) + " seed " + std::to_string(Seed);

            EXPECT_EQ(Host.Calls, "show busy end ") << Name;
            EXPECT_EQ(Engine.Grids.Start, Engine.Grids.Current) << Name;
            EXPECT_EQ(Engine.Grids.Solution, Engine.Grids.Backup) << Name;
            EXPECT_EQ(Engine.Grids.PencilMarks, TCandidateCube{}) << Name;
            EXPECT_TRUE(IsValidSolution(Engine.Grids.Solution)) << Name;
            EXPECT_TRUE(Agrees(Engine.Grids.Solution, Engine.Grids.Start)) << Name;
            EXPECT_GE(Engine.Grids.EmptyCount(), 10) << Name;

            const TGrid Solution = Engine.Grids.Solution;
            TDifficulty Rating;
            EXPECT_TRUE(Engine.Solver.Solve(NotRated, Rating)) << Name;
            EXPECT_EQ(Rating, Level) << Name << ": " << GridToString(Engine.Grids.Start);
            EXPECT_EQ(Engine.Grids.Solution, Solution) << Name;
        }
    }
}

TEST(GenerateGrid, DrawsInTheDocumentedOrder) {
    TEngine Engine;
    TRecordingRandom Random(5);
    TRecordingHost Host(Medium);
    TGridGenerator Generator(Engine.Grids, Engine.Solver, Random, Host);
    Generator.GenerateGrid();
    const auto& Draws = Random.Draws;
    ASSERT_GT(Draws.size(), 100u);
    EXPECT_EQ(Draws[0].first, 5) << "the target draw of 50 - Random(5)";
    // The fill draws among each cell's candidates; a restart begins again at the first cell,
    // where all nine digits are candidates. The nine first holes follow, then the shuffle of
    // the 72 filled cells, 73 draws of Random(72).
    std::size_t Holes = 0;
    for (std::size_t I = 1; I + 9 + 73 < Draws.size(); ++I) {
        bool Found = true;
        for (std::size_t K = 0; K < 9 && Found; ++K) Found = Draws[I + K].first == 8;
        for (std::size_t K = 9; K < 9 + 73 && Found; ++K) Found = Draws[I + K].first == 72;
        if (Found) {
            Holes = I;
            break;
        }
    }
    ASSERT_NE(Holes, 0u);
    EXPECT_EQ(Draws[Holes - 1].first, 1) << "the last cell of the fill has one candidate left";
    EXPECT_EQ(Draws[Holes + 9 + 73].first, 72) << "the first attempt picks among the 72 cells";
}

TEST(GenerateGrid, FirstHolesAndFillSteps) {
    TEngine Engine;
    TSeededRandom Random(3);
    TFixedLevelHost Host(VeryEasy);
    TGridGenerator Generator(Engine.Grids, Engine.Solver, Random, Host);

    // PlaceRandomCandidate clears the digit from the cell, its row, column and box.
    Engine.Grids.ClearGrid(1);
    ASSERT_TRUE(Generator.PlaceRandomCandidate(4, 4));
    const int D = Engine.Grids.Current(4, 4);
    ASSERT_GE(D, 0);
    int Left = 0;
    for (int Col = 0; Col < 9; ++Col)
        for (int Row = 0; Row < 9; ++Row) Left += Engine.Grids.PencilMarks(Col, Row, D);
    EXPECT_EQ(Left, 81 - 1 - 8 - 8 - 4);
    EXPECT_EQ(Engine.Grids.PencilMarks.CountAt(4, 4), 0);
    EXPECT_FALSE(Generator.PlaceRandomCandidate(4, 4)) << "no candidate left";

    // The last column keeps all nine cells after the first holes: every hole of the very easy
    // puzzle there comes from the attempts, at most one per attempt plus the deeper search.
    std::vector<TCellName> List;
    for (std::uint8_t I = 0; I < 10; ++I) List.push_back({I, 0});
    std::vector<TCellName> Shuffled = List;
    Generator.ShuffleCells(Shuffled);
    std::sort(Shuffled.begin(), Shuffled.end(), [](TCellName A, TCellName B) { return A.Col < B.Col; });
    EXPECT_EQ(Shuffled, List) << "a shuffle keeps every cell once";
}

TEST(GenerateGrid, InvalidLevelTouchesNothing) {
    for (int Level : {-1, 5, 200}) {
        TEngine Engine(Classic);
        const TGridState Before = Engine.Grids;
        TSeededRandom Random(1);
        TRecordingHost Host(Level);
        TGridGenerator Generator(Engine.Grids, Engine.Solver, Random, Host);
        try {
            Generator.GenerateGrid();
            ADD_FAILURE() << Level;
        } catch (const EGridLarkError& Error) {
            EXPECT_STREQ(Error.what(), "Invalid difficulty detected");
        }
        EXPECT_EQ(Host.Calls, "show end ") << "the cursor never changed";
        EXPECT_EQ(Engine.Grids.Current, Before.Current);
        EXPECT_EQ(Engine.Grids.PencilMarks, Before.PencilMarks);
    }
}

}  // namespace
}  // namespace gridlark
