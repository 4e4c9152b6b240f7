// Engine benchmarks: Solve(5) per grid, the teaching hint's step per grid, and New game per level (median, 95th percentile and
// the share of failed generations), with Debian's qqwing generating puzzles in the same run
// for comparison.
//
//   engine_bench [--seeds N] [google benchmark flags]
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "engine/ExplainStep.h"
#include "engine/GridGenerator.h"
#include "engine/LogicSolver.h"
#include "engine/RandomSource.h"
#include "engine/SubsetTables.h"

namespace gridlark {
namespace {

struct TEngine {
    TSubsetTables Tables;
    TGridState Grids;
    // Tables and Grids are declared before Solver, so they are constructed before the solver that
    // takes them.
    TLogicSolver Solver{Grids, Tables};
    TEngine() { BuildSubsetTables(Tables); }
};

/// 25 generated puzzles per level, the same in every run.
const std::vector<TGrid>& FixedGrids() {
    static const std::vector<TGrid> Grids = [] {
        std::vector<TGrid> Result;
        TEngine Engine;
        // The seed is fixed, so every run benchmarks the same puzzles.
        TSeededRandom Random(20261216);
        for (int Level = VeryEasy; Level <= VeryHard; ++Level) {
            TFixedLevelHost Host(Level);
            TGridGenerator Generator(Engine.Grids, Engine.Solver, Random, Host);
            // The target grows by 25 per level, so a generation that throws is retried until the
            // level has its share. At Level 2 the loop stops once the vector holds 75 grids.
            while (Result.size() < static_cast<std::size_t>(25 * (Level + 1))) {
                try {
                    Generator.GenerateGrid();
                    Result.push_back(Engine.Grids.Start);
                } catch (const EGridLarkError&) {
                }
            }
        }
        return Result;
    }();
    return Grids;
}

void BM_Solve(benchmark::State& State) {
    const std::vector<TGrid>& Grids = FixedGrids();
    const int Level = static_cast<int>(State.range(0));
    // A negative range selects all 125 grids and any other value one level's 25: for Level 3,
    // First is begin + 75 and Last is begin + 100.
    const auto First = Grids.begin() + (Level < 0 ? 0 : 25 * Level);
    const auto Last = Level < 0 ? Grids.end() : First + 25;
    TEngine Engine;
    for (auto _ : State) {
        for (auto It = First; It != Last; ++It) {
            // Solve works on Grids.Current, so each start grid is copied in before its solve. The
            // rating it fills is ignored.
            Engine.Grids.Current = *It;
            TDifficulty Rating;
            benchmark::DoNotOptimize(Engine.Solver.Solve(NotRated, Rating));
        }
    }
    State.SetItemsProcessed(State.iterations() * (Last - First));
    State.SetLabel(Level < 0 ? "all levels" : DifficultyName(static_cast<TDifficulty>(Level)));
}
// DenseRange(-1, 4) registers six runs: all levels, then each level 0 to 4.
BENCHMARK(BM_Solve)->DenseRange(-1, 4)->Unit(benchmark::kMicrosecond);

/// The teaching hint's step on the start grid of each puzzle of a level, at that level: what one
/// press that starts a ladder costs.
void BM_ExplainNextStep(benchmark::State& State) {
    const std::vector<TGrid>& Grids = FixedGrids();
    const int Level = static_cast<int>(State.range(0));
    TEngine Engine;
    std::vector<TGrid> Solutions;
    // The solutions are found here, outside the timed loop, so only ExplainNextStep is measured.
    for (int I = 0; I < 25; ++I) {
        Engine.Grids.Current = Grids[static_cast<std::size_t>(25 * Level + I)];
        TDifficulty Rating;
        Engine.Solver.Solve(NotRated, Rating);
        Solutions.push_back(Engine.Grids.Solution);
    }
    for (auto _ : State)
        for (int I = 0; I < 25; ++I)
            benchmark::DoNotOptimize(ExplainNextStep(Grids[static_cast<std::size_t>(25 * Level + I)],
                                                     Solutions[static_cast<std::size_t>(I)], Engine.Tables));
    State.SetItemsProcessed(State.iterations() * 25);
    State.SetLabel(DifficultyName(static_cast<TDifficulty>(Level)));
}
BENCHMARK(BM_ExplainNextStep)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

double Percentile(std::vector<double> Values, double P) {
    std::sort(Values.begin(), Values.end());
    // The index is rounded to the nearest position. With 200 values and P = 0.95: 0.95 * 199 + 0.5
    // = 189.55, which gives index 189. Values is taken by copy, so sorting leaves the caller's
    // order alone.
    const std::size_t Index = static_cast<std::size_t>(P * static_cast<double>(Values.size() - 1) + 0.5);
    return Values[Index];
}

/// Times New game at every level over Seeds seeds.
void GenerationReport(int Seeds) {
    std::printf("\nGenerateGrid over %d seeds per level (ms)\n", Seeds);
    std::printf("%-10s %8s %8s %8s %8s %8s\n", "level", "median", "p95", "max", "mean", "failed");
    for (int Level = VeryEasy; Level <= VeryHard; ++Level) {
        TEngine Engine;
        TFixedLevelHost Host(Level);
        std::vector<double> Times;
        int Failed = 0;
        for (int Seed = 1; Seed <= Seeds; ++Seed) {
            // The seed mixes in the level, so each level draws its own streams, and they are the
            // same in every run.
            TSeededRandom Random(static_cast<std::uint64_t>(Seed) * 1000003u + static_cast<std::uint64_t>(Level));
            TGridGenerator Generator(Engine.Grids, Engine.Solver, Random, Host);
            const auto Start = std::chrono::steady_clock::now();
            try {
                Generator.GenerateGrid();
            } catch (const EGridLarkError&) {
                ++Failed;
            }
            // The time is recorded even when generation throws, so failed attempts count toward
            // the median, p95, max and mean.
            Times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - Start).count());
        }
        double Sum = 0;
        for (double T : Times) Sum += T;
        // The level is printed as its number, and failed is the share of seeds whose generation
        // threw.
        std::printf("%-10d %8.2f %8.2f %8.2f %8.2f %7.1f%%\n", Level, Percentile(Times, 0.5), Percentile(Times, 0.95),
                    *std::max_element(Times.begin(), Times.end()), Sum / Times.size(), 100.0 * Failed / Seeds);
    }
}

/// Runs qqwing, if installed, for the same number of puzzles per difficulty.
void QqwingReport(int Count) {
    std::printf("\nqqwing --generate %d --one-line, per puzzle (ms)\n", Count);
    for (const char* Difficulty : {"simple", "easy", "intermediate", "expert"}) {
        const std::string Command = "qqwing --generate " + std::to_string(Count) + " --difficulty " + Difficulty +
                                    " --one-line 2>/dev/null";
        // The timing includes starting the qqwing process and reading its output, and is spread
        // evenly over the lines read.
        const auto Start = std::chrono::steady_clock::now();
        FILE* Pipe = popen(Command.c_str(), "r");
        if (!Pipe) return;
        int Lines = 0;
        char Buffer[512];
        // Only chunks that contain a newline are counted, so a line longer than the buffer counts
        // once and an unfinished last line not at all.
        while (std::fgets(Buffer, sizeof Buffer, Pipe))
            if (std::strchr(Buffer, '\n')) ++Lines;
        const int Status = pclose(Pipe);
        const double Ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - Start).count();
        // A nonzero exit or no output prints the notice and skips the remaining difficulties.
        if (Status != 0 || Lines == 0) {
            std::printf("qqwing not available (install Debian's qqwing)\n");
            return;
        }
        std::printf("%-13s %8.2f  (%d puzzles)\n", Difficulty, Ms / Lines, Lines);
    }
}

}  // namespace
}  // namespace gridlark

int main(int argc, char** argv) {
    int Seeds = 200;
    std::vector<char*> Args;
    for (int I = 0; I < argc; ++I) {
        // The --seeds pair is taken out so that only the remaining arguments reach
        // benchmark::Initialize. A value that atoi reads as 0 or less becomes 1.
        if (std::strcmp(argv[I], "--seeds") == 0 && I + 1 < argc) Seeds = std::max(1, std::atoi(argv[++I]));
        else Args.push_back(argv[I]);
    }
    int Count = static_cast<int>(Args.size());
    benchmark::Initialize(&Count, Args.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The generation and qqwing reports run after all registered benchmarks, with the same count
    // per level.
    gridlark::GenerationReport(Seeds);
    gridlark::QqwingReport(Seeds);
    return 0;
}
