// Load benchmark of gridlark-server: the real server (SQLite store, HTTP on a loopback port) and
// a load generator in one process. Seeds the store with published grids, then measures queries/s
// and publishes/s with 1, 8 and 64 concurrent keep-alive clients, and after the publishers
// checks that every acknowledged play is in the database. Bounded in time and requests.
// With --static-port, the same query load also goes to a static copy of a query's answer that
// another server on 127.0.0.1 serves (nginx, say), as a yardstick of the HTTP layer alone.
//
//   server_load_bench [--grids 10000] [--seconds 3] [--max-requests 50000]
//                     [--static-port PORT --static-path /PATH]
#include <httplib.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <numeric>
#include <set>
#include <thread>

#include "engine/GridCheck.h"
#include "engine/PuzzleMaker.h"
#include "engine/RandomSource.h"
#include "server/DailyPuzzle.h"
#include "server/HttpEdge.h"
#include "server/HttpServer.h"
#include "server/PublishService.h"
#include "server/SqliteGameStore.h"

using namespace gridlark;
using Clock = std::chrono::steady_clock;

namespace {

struct TPuzzle {
    std::string Start, Solution;
};

/// One puzzle per level from the engine's generator.
std::vector<TPuzzle> BasePuzzles() {
    std::vector<TPuzzle> Result;
    for (int Level = VeryEasy; Level <= VeryHard; ++Level) {
        const TPuzzleText Puzzle = MakeSeededPuzzle(Level, 1000 + Level);
        Result.push_back({Puzzle.Start, Puzzle.Solution});
    }
    return Result;
}

/// A random permutation of 0..N-1.
std::vector<int> Permutation(TRandomSource& Random, int N) {
    std::vector<int> P(N);
    std::iota(P.begin(), P.end(), 0);
    for (int I = N - 1; I > 0; --I) std::swap(P[I], P[Random.Random(I + 1)]);
    return P;
}

/// Row or column order keeping the bands: bands shuffled, rows within each band shuffled.
std::vector<int> LineOrder(TRandomSource& Random) {
    std::vector<int> Order;
    for (int Band : Permutation(Random, 3))
        for (int Line : Permutation(Random, 3)) Order.push_back(Band * 3 + Line);
    return Order;
}

/// A puzzle of the same shape: digits relabelled, bands, stacks, rows and columns shuffled, maybe
/// transposed. Still a valid puzzle with its solution, and distinct for almost every draw.
TPuzzle Variant(const TPuzzle& Base, TRandomSource& Random) {
    const std::vector<int> Digits = Permutation(Random, 9), Rows = LineOrder(Random), Cols = LineOrder(Random);
    const bool Transpose = Random.Random(2) == 1;
    TPuzzle Out{std::string(81, '_'), std::string(81, '0')};
    for (int R = 0; R < 9; ++R)
        for (int C = 0; C < 9; ++C) {
            const int From = Transpose ? Cols[C] * 9 + Rows[R] : Rows[R] * 9 + Cols[C];
            const char S = Base.Start[From], V = Base.Solution[From];
            Out.Start[R * 9 + C] = S == '_' ? '_' : char('1' + Digits[S - '1']);
            Out.Solution[R * 9 + C] = char('1' + Digits[V - '1']);
        }
    return Out;
}

/// Tells the first few failed requests on standard error, so errors in the table have a reason.
bool Check(const httplib::Result& Answer, const char* Expected) {
    static std::atomic<int> Told{0};
    if (Answer && Answer->status == 200 && Answer->body.find(Expected) != std::string::npos) return true;
    if (Told++ < 5) {
        if (Answer) std::fprintf(stderr, "failed: HTTP %d %s", Answer->status, Answer->body.substr(0, 200).c_str());
        else std::fprintf(stderr, "failed: %s\n", httplib::to_string(Answer.error()).c_str());
    }
    return false;
}

std::string Form(const TPuzzle& P, int Time, int Player) {
    return "startgrid=" + P.Start + "&solvedgrid=" + P.Solution + "&playertime=" + std::to_string(Time) +
           "&difficulty=0&playername=player" + std::to_string(Player);
}

struct TResult {
    std::vector<double> LatenciesMs;
    long Acknowledged = 0;
    long Errors = 0;
    double Seconds = 0;
};

double Percentile(std::vector<double>& V, double P) {
    if (V.empty()) return 0;
    std::sort(V.begin(), V.end());
    return V[std::min(V.size() - 1, std::size_t(P * double(V.size())))];
}

/// Clients threads, each with one keep-alive connection, sending Request until Seconds pass or
/// MaxRequests have been sent in all.
template <class TSend>
TResult Load(int Port, int Clients, double Seconds, long MaxRequests, TSend Send) {
    std::atomic<long> Budget{MaxRequests};
    std::vector<TResult> Parts(Clients);
    std::vector<std::thread> Threads;
    const auto Start = Clock::now();
    const auto End = Start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(Seconds));
    for (int T = 0; T < Clients; ++T)
        Threads.emplace_back([&, T] {
            httplib::Client Client("127.0.0.1", Port);
            Client.set_keep_alive(true);
            Client.set_tcp_nodelay(true);
            Client.set_connection_timeout(10, 0);
            Client.set_read_timeout(30, 0);
            TSeededRandom Random(7919 * (T + 1) + Clients);
            for (long N = 0; Clock::now() < End && Budget.fetch_sub(1) > 0; ++N) {
                const auto Sent = Clock::now();
                const bool Ok = Send(Client, Random, T, N);
                Parts[T].LatenciesMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - Sent).count());
                (Ok ? Parts[T].Acknowledged : Parts[T].Errors)++;
            }
        });
    for (auto& Thread : Threads) Thread.join();
    TResult All;
    All.Seconds = std::chrono::duration<double>(Clock::now() - Start).count();
    for (TResult& Part : Parts) {
        All.LatenciesMs.insert(All.LatenciesMs.end(), Part.LatenciesMs.begin(), Part.LatenciesMs.end());
        All.Acknowledged += Part.Acknowledged;
        All.Errors += Part.Errors;
    }
    return All;
}

void Print(const char* Kind, int Clients, TResult& R) {
    std::printf("%-9s %4d clients %7ld ok %4ld errors %9.0f /s   p50 %7.2f ms   p99 %7.2f ms\n", Kind, Clients,
                R.Acknowledged, R.Errors, double(R.Acknowledged) / R.Seconds, Percentile(R.LatenciesMs, 0.50),
                Percentile(R.LatenciesMs, 0.99));
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication App(argc, argv);
    int Grids = 10000;
    double Seconds = 3;
    long MaxRequests = 50000;
    int StaticPort = 0;
    std::string StaticPath = "/";
    for (int I = 1; I + 1 < argc; I += 2) {
        const std::string Name = argv[I];
        if (Name == "--grids") Grids = std::max(1, std::atoi(argv[I + 1]));
        else if (Name == "--static-port") StaticPort = std::clamp(std::atoi(argv[I + 1]), 0, 65535);
        else if (Name == "--static-path") StaticPath = argv[I + 1];
        else if (Name == "--seconds") Seconds = std::clamp(std::atof(argv[I + 1]), 0.5, 60.0);
        else if (Name == "--max-requests") MaxRequests = std::clamp(std::atol(argv[I + 1]), 100L, 1000000L);
    }

    QTemporaryDir Folder;
    TSqliteGameStore Store(Folder.filePath(QStringLiteral("bench.sqlite")));
    TPublishService Service(Store);
    TDailyPuzzle Daily;
    const THttpEdge Edge(Service, Daily, QStringLiteral("/gridlark/"));
    THttpLimits Limits;
    Limits.MaxConnectionsPerAddress = 0;  // every client comes from 127.0.0.1
    THttpServer Server(Edge, 64, Limits);
    const int Port = Server.Bind(QStringLiteral("127.0.0.1"), 0);
    Server.Start();

    // Distinct valid puzzles of every level, published once each through the service.
    const std::vector<TPuzzle> Bases = BasePuzzles();
    TSeededRandom Random(42);
    std::vector<TPuzzle> Puzzles;
    std::set<std::string> Seen;
    while (int(Puzzles.size()) < Grids) {
        TPuzzle P = Variant(Bases[Puzzles.size() % Bases.size()], Random);
        if (Seen.insert(P.Start).second) Puzzles.push_back(std::move(P));
    }
    const auto SeedStart = Clock::now();
    std::vector<std::thread> Seeders;
    for (std::size_t T = 0; T < 8; ++T)
        Seeders.emplace_back([&, T] {
            for (std::size_t I = T; I < Puzzles.size(); I += 8)
                Service.Publish({*ReadGridString(Puzzles[I].Start, "_"), *ReadGridString(Puzzles[I].Solution, ""),
                                 int(100 + I % 900), VeryEasy, QStringLiteral("seed")});
        });
    for (auto& Seeder : Seeders) Seeder.join();
    std::printf("seeded %d grids through the service in %.1f s (8 threads); %lld plays in the store\n", Grids,
                std::chrono::duration<double>(Clock::now() - SeedStart).count(), Store.PlayCount());

    static const char* const LevelNames[5] = {"%E6%A5%BD%E5%8B%9D", "%E7%B0%A1%E5%8D%98", "%E6%99%AE%E9%80%9A",
                                              "%E9%9B%A3%E3%81%97%E3%81%84", "%E8%B6%85%E9%9B%A3%E3%81%97%E3%81%84"};
    auto Query = [](httplib::Client& Client, TRandomSource& R, int, long) {
        const std::string Target = std::string("/gridlark/querygames.pl?count=10&difficulty=") + LevelNames[R.Random(5)];
        const auto Answer = Client.Get(Target.c_str());
        return Check(Answer, "<gridlark");
    };
    auto Publish = [&Puzzles](httplib::Client& Client, TRandomSource& R, int Thread, long N) {
        const TPuzzle& P = Puzzles[std::size_t(R.Random(int(Puzzles.size())))];
        const auto Answer = Client.Post("/gridlark/publishgame.pl", Form(P, R.Random(5000), Thread * 100000 + int(N)),
                                        "application/x-www-form-urlencoded");
        return Check(Answer, "\r\n");
    };

    auto Static = [&StaticPath](httplib::Client& Client, TRandomSource&, int, long) {
        return Check(Client.Get(StaticPath.c_str()), "<gridlark");
    };

    bool CountsMatch = true;
    for (const int Clients : {1, 8, 64}) {
        if (StaticPort != 0) {
            TResult Answers = Load(StaticPort, Clients, Seconds, MaxRequests, Static);
            Print("static", Clients, Answers);
        }
        TResult Queries = Load(Port, Clients, Seconds, MaxRequests, Query);
        Print("queries", Clients, Queries);
        const qint64 Before = Store.PlayCount();
        TResult Publishes = Load(Port, Clients, Seconds, MaxRequests, Publish);
        Print("publishes", Clients, Publishes);
        const qint64 After = Store.PlayCount();
        const bool Match = After - Before == Publishes.Acknowledged;
        CountsMatch = CountsMatch && Match;
        std::printf("          plays in the store %lld -> %lld: +%lld for %ld acknowledged: %s\n", Before, After,
                    After - Before, Publishes.Acknowledged, Match ? "every acknowledged play is there" : "MISMATCH");
    }
    Server.Stop();
    return CountsMatch ? 0 : 1;
}
