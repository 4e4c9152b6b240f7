// Batches of puzzles made on worker threads: the puzzles and their order follow the seed alone,
// whatever the number of workers, and a failed puzzle is reported in its place and made again.
#include <gtest/gtest.h>

#include <deque>

#include "engine/GridText.h"
#include "engine/PuzzleBatch.h"
#include "engine/PuzzleMaker.h"
#include "resources/GridLarkError.h"

namespace gridlark {
namespace {

/// A source whose draws make the given seeds through TPuzzleBatch::DrawSeed, in order.
class TSeedDraws final : public TRandomSource {
public:
    explicit TSeedDraws(const std::vector<std::uint64_t>& Seeds) {
        for (const std::uint64_t Seed : Seeds)
            for (int Shift = 48; Shift >= 0; Shift -= 16) Draws.push_back(static_cast<int>((Seed >> Shift) & 0xFFFF));
    }
    int Random(int N) override {
        EXPECT_EQ(N, 1 << 16);
        const int Draw = Draws.front();
        Draws.pop_front();
        return Draw;
    }
    std::deque<int> Draws;
};

/// The givens of the puzzles a batch of Count at Level hands out, taken in order.
std::vector<std::string> Taken(int Level, int Count, TRandomSource& Random, int Workers) {
    TPuzzleBatch Batch(Level, Count, Random, Workers);
    EXPECT_EQ(Batch.Workers(), std::min(Workers, Count));
    std::vector<std::string> Givens;
    for (int I = 0; I < Count; ++I) Givens.push_back(GridToString(Batch.Take().Start));
    return Givens;
}

TEST(PuzzleBatch, EachPuzzleIsTheSeedsOfItsPlaceWhateverTheWorkers) {
    struct TRow {
        int Level;
        std::uint64_t Seed;
        int Count;
    };
    const TRow Rows[] = {{VeryEasy, 11, 5}, {Hard, 12, 7}, {VeryHard, 13, 8}};
    for (const TRow& Row : Rows) {
        // Puzzle i is what a lone generator makes from the i-th seed drawn from the run's source.
        TSeededRandom Draw(Row.Seed);
        std::vector<std::string> Expected;
        for (int I = 0; I < Row.Count; ++I)
            Expected.push_back(MakeSeededPuzzle(Row.Level, TPuzzleBatch::DrawSeed(Draw)).Start);
        for (const int Workers : {1, 3}) {
            TSeededRandom Random(Row.Seed);
            EXPECT_EQ(Taken(Row.Level, Row.Count, Random, Workers), Expected)
                << "level " << Row.Level << ", " << Workers << " workers";
        }
    }
}

TEST(PuzzleBatch, AFailedPuzzleIsReportedInItsPlaceAndMadeAgainFromWhereItsSourceStopped) {
    // At 超難しい the first attempt from seed 125 finds no grid; the second finds one.
    constexpr std::uint64_t Failing = 125;
    TSeededRandom Alone(Failing);
    TPuzzleMaker Maker(VeryHard, Alone);
    ASSERT_THROW(Maker.Next(), EGridLarkError) << "the fixture's seed no longer fails";
    const std::string Retried = GridToString(Maker.Next().Start);

    for (const int Workers : {1, 3}) {
        TSeedDraws Random({21, Failing, 23});
        TPuzzleBatch Batch(VeryHard, 3, Random, Workers);
        EXPECT_EQ(GridToString(Batch.Take().Start), MakeSeededPuzzle(VeryHard, 21).Start) << Workers;
        try {
            Batch.Take();
            ADD_FAILURE() << Workers << " workers: the second puzzle was handed out";
        } catch (const EGridLarkError& Error) {
            EXPECT_STREQ(Error.what(), "グリッドが見つかりませんでした");
        }
        EXPECT_EQ(GridToString(Batch.Take().Start), Retried) << Workers;
        EXPECT_EQ(GridToString(Batch.Take().Start), MakeSeededPuzzle(VeryHard, 23).Start) << Workers;
        EXPECT_THROW(Batch.Take(), std::logic_error) << "no fourth puzzle";
    }
}

TEST(PuzzleBatch, AnInvalidLevelFailsEveryTimeItIsAsked) {
    TSeededRandom Random(1);
    TPuzzleBatch Batch(NotRated, 2, Random, 2);
    for (int Ask = 1; Ask <= 3; ++Ask) {
        try {
            Batch.Take();
            ADD_FAILURE() << "ask " << Ask;
        } catch (const EGridLarkError& Error) {
            EXPECT_STREQ(Error.what(), "Invalid difficulty detected") << "ask " << Ask;
        }
    }
}

}  // namespace
}  // namespace gridlark
