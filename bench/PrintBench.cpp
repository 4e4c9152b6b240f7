// Print benchmark: batches of 9 puzzles a page at 超難しい printed into a PDF by
// `gridlark --print-pdf`, run as a child process per page count so that each gets its own peak
// resident size. Reports the wall and CPU time, the PDF's size and the peak resident size, and
// beside them the CPU time `gridlark-engine generate` takes for as many puzzles alone on one
// thread, which shows how much of a batch is generation and how much is printing. Then one
// worker against one per core (--workers 1 and the default) on 99 pages, in interleaved rounds
// of the same run: the median wall time of each and their ratio.
//
//   print_bench [--seed S] [--pages P,P,...] [--rounds R]   (defaults: seed 20261216, pages 10,99, 5 rounds)
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

constexpr int Level = 4;
constexpr int PerPage = 9;

struct TChildRun {
    int Status = -1;
    double Wall = 0;    ///< seconds
    double Cpu = 0;     ///< user + system seconds
    long PeakKb = 0;    ///< peak resident size
};

double Seconds(const timeval& T) { return static_cast<double>(T.tv_sec) + static_cast<double>(T.tv_usec) / 1e6; }

/// Runs Args[0] with Args, standard output thrown away, and measures it.
TChildRun Run(const std::vector<std::string>& Args) {
    std::vector<char*> Argv;
    for (const std::string& A : Args) Argv.push_back(const_cast<char*>(A.c_str()));
    Argv.push_back(nullptr);
    posix_spawn_file_actions_t Actions;
    posix_spawn_file_actions_init(&Actions);
    posix_spawn_file_actions_addopen(&Actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    TChildRun Result;
    const auto Start = std::chrono::steady_clock::now();
    pid_t Pid = 0;
    if (posix_spawn(&Pid, Argv[0], &Actions, nullptr, Argv.data(), environ) != 0) {
        std::perror(Argv[0]);
        return Result;
    }
    int Status = 0;
    rusage Usage{};
    wait4(Pid, &Status, 0, &Usage);
    Result.Wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();
    posix_spawn_file_actions_destroy(&Actions);
    Result.Status = WIFEXITED(Status) ? WEXITSTATUS(Status) : -1;
    Result.Cpu = Seconds(Usage.ru_utime) + Seconds(Usage.ru_stime);
    Result.PeakKb = Usage.ru_maxrss;
    return Result;
}

std::vector<int> ParsePages(const char* Text) {
    std::vector<int> Pages;
    std::stringstream Stream(Text);
    for (std::string Item; std::getline(Stream, Item, ',');) Pages.push_back(std::atoi(Item.c_str()));
    return Pages;
}

double Median(std::vector<double> Values) {
    std::sort(Values.begin(), Values.end());
    const std::size_t N = Values.size();
    return N == 0 ? 0 : N % 2 == 1 ? Values[N / 2] : (Values[N / 2 - 1] + Values[N / 2]) / 2;
}

/// 99 pages with one worker and with the default (one per core), Rounds times each, alternating
/// which goes first; prints each run and the medians. False when a batch failed.
bool CompareWorkers(const std::filesystem::path& Folder, const std::string& Seed, int Rounds) {
    constexpr int Pages = 99;
    const unsigned Cores = std::thread::hardware_concurrency();
    std::printf("\nOne worker against one per core (%u), %d pages of %d at 超難しい, seed %s\n", Cores, Pages, PerPage,
                Seed.c_str());
    std::printf("%6s %12s %12s %8s\n", "round", "1 worker s", "all s", "ratio");
    const std::string Pdf = (Folder / "workers.pdf").string();
    const auto Batch = [&](bool One) {
        std::vector<std::string> Args = {GRIDLARK_PROGRAM, "--print-pdf", Pdf, "--level", std::to_string(Level),
                                         "--per-page", std::to_string(PerPage), "--pages", std::to_string(Pages),
                                         "--seed", Seed};
        if (One) Args.insert(Args.end(), {"--workers", "1"});
        return Run(Args);
    };
    std::vector<double> One, All;
    bool Ok = true;
    for (int R = 1; R <= Rounds; ++R) {
        TChildRun Single, Every;
        if (R % 2 == 1) {
            Single = Batch(true);
            Every = Batch(false);
        } else {
            Every = Batch(false);
            Single = Batch(true);
        }
        Ok = Ok && Single.Status == 0 && Every.Status == 0;
        One.push_back(Single.Wall);
        All.push_back(Every.Wall);
        std::printf("%6d %12.2f %12.2f %8.2f\n", R, Single.Wall, Every.Wall, Every.Wall / Single.Wall);
    }
    std::printf("%6s %12.2f %12.2f %8.2f\n", "median", Median(One), Median(All), Median(All) / Median(One));
    return Ok;
}

}  // namespace

int main(int argc, char** argv) {
    std::string Seed = "20261216";
    std::vector<int> PageCounts = {10, 99};
    int Rounds = 5;
    for (int I = 1; I + 1 < argc; I += 2) {
        if (std::strcmp(argv[I], "--seed") == 0) Seed = argv[I + 1];
        else if (std::strcmp(argv[I], "--pages") == 0) PageCounts = ParsePages(argv[I + 1]);
        else if (std::strcmp(argv[I], "--rounds") == 0) Rounds = std::atoi(argv[I + 1]);
    }
    const std::filesystem::path Folder = std::filesystem::temp_directory_path() / ("gridlark-print-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(Folder);
    // A batch PDF needs no display; keep the print system out of the measurement.
    setenv("CUPS_SERVER", (Folder / "no-cups.sock").c_str(), 1);
    unsetenv("QT_QPA_PLATFORM");

    std::printf("Batch PDF at 超難しい, %d puzzles a page, seed %s\n", PerPage, Seed.c_str());
    std::printf("%6s %8s %9s %9s %10s %11s %12s\n", "pages", "puzzles", "wall s", "cpu s", "PDF MB", "peak RSS MB",
                "generate s");
    int Failures = 0;
    for (const int Pages : PageCounts) {
        const std::string Pdf = (Folder / ("batch-" + std::to_string(Pages) + ".pdf")).string();
        const TChildRun Batch = Run({GRIDLARK_PROGRAM, "--print-pdf", Pdf, "--level", std::to_string(Level),
                                     "--per-page", std::to_string(PerPage), "--pages", std::to_string(Pages), "--seed",
                                     Seed});
        const TChildRun Generate = Run({GRIDLARK_ENGINE_PROGRAM, "generate", "--level", std::to_string(Level),
                                        "--count", std::to_string(Pages * PerPage), "--seed", Seed});
        std::error_code Error;
        const auto Size = std::filesystem::file_size(Pdf, Error);
        if (Batch.Status != 0) ++Failures;
        std::printf("%6d %8d %9.2f %9.2f %10.2f %11.1f %12.2f%s\n", Pages, Pages * PerPage, Batch.Wall, Batch.Cpu,
                    Error ? 0.0 : static_cast<double>(Size) / 1e6, static_cast<double>(Batch.PeakKb) / 1024.0,
                    Generate.Cpu, Batch.Status == 0 ? "" : "  (batch failed)");
    }
    if (Rounds > 0 && !CompareWorkers(Folder, Seed, Rounds)) ++Failures;
    std::filesystem::remove_all(Folder);
    return Failures == 0 ? 0 : 1;
}
