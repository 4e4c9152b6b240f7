// The game store, the same tests on every driver: SQLite on a file in a temporary folder, and
// PostgreSQL when GRIDLARK_TEST_POSTGRES names a server (with-postgres.sh starts one for ctest;
// each test gets a database of its own, and GRIDLARK_TEST_POSTGRES_RESTART restarts the server).
#include <gtest/gtest.h>

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUrl>
#include <QUrlQuery>
#include <QCoreApplication>
#include <atomic>
#include <set>
#include <thread>

#include "ServerFixtures.h"
#include "server/GameStoreFactory.h"

namespace gridlark::test {
namespace {

/// A grid string that only the stores see: they keep what the service hands them.
QString Grid(int N) { return QString::number(N).rightJustified(3, QLatin1Char('1')) + QString(78, QLatin1Char('_')); }
// Pads N on the left with nines to 81 characters; Solution(77) is 79 nines and then "77".
QString Solution(int N) { return QString::number(N).rightJustified(81, QLatin1Char('9')); }

// Grid(1) is "111" followed by 78 underscores, and its solution is 80 nines then "1".
TPlayRecord Play(int GridNo, int Time, const QString& Name, TDifficulty Level = Easy) {
    return {Grid(GridNo), Solution(GridNo), Level, Time, Name};
}

enum class TDriver { Sqlite, Postgres };

// Lets gtest print the driver by name in failure messages instead of as raw bytes.
void PrintTo(TDriver Driver, std::ostream* Out) { *Out << (Driver == TDriver::Sqlite ? "Sqlite" : "Postgres"); }

class StoreTest : public ::testing::TestWithParam<TDriver> {
protected:
    void SetUp() override {
        // The SQLite file lies in Folder, which is new for each test because gtest builds a new
        // fixture for each.
        if (GetParam() == TDriver::Sqlite) {
            Target = Folder.filePath(QStringLiteral("store.sqlite"));
            return;
        }
        // A fresh database per test on the server the test command started.
        static int Serial = 0;
        // Serial is static, so the tests of one process get distinct names, and the pid keeps
        // apart processes sharing one server, e.g. gridlark_t4242_3.
        const QString Name = QStringLiteral("gridlark_t%1_%2").arg(QCoreApplication::applicationPid()).arg(++Serial);
        // The URL from GRIDLARK_TEST_POSTGRES gives the admin database (its path without the
        // leading slash), the user, and the host query item.
        QUrl Url(qEnvironmentVariable("GRIDLARK_TEST_POSTGRES"));
        {
            // A connection named "admin" leaves Qt's default connection alone. The block ends
            // Admin's lifetime before removeDatabase, which Qt expects to run after every handle
            // to the connection is gone.
            QSqlDatabase Admin = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("admin"));
            Admin.setDatabaseName(Url.path().mid(1));
            Admin.setUserName(Url.userName());
            Admin.setHostName(QUrlQuery(Url).queryItemValue(QStringLiteral("host")));
            ASSERT_TRUE(Admin.open());
            QSqlQuery Create(Admin);
            // A fatal failure here ends SetUp, and gtest then does not run the test body.
            ASSERT_TRUE(Create.exec(QStringLiteral("CREATE DATABASE ") + Name));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("admin"));
        // The same URL with the new database's path, so the store keeps the user and host.
        Url.setPath(QLatin1Char('/') + Name);
        Target = Url.toString();
    }
    // Each call opens a new store on the same target; tests reopen it to check what persisted.
    std::unique_ptr<TGameStore> Open() { return OpenGameStore(Target); }

    QTemporaryDir Folder;
    QString Target;
};

// Rank is one plus the number of strictly better times: 30 is 1 of 1, 20 is 1 of 2, the second 20
// is still 1 of 3, 25 is 3 of 4 behind the two 20s, and 40 is 5 of 5. Because "c" only ties, "b"
// keeps the record.
TEST_P(StoreTest, RanksCountStrictlyBetterTimesAndTheRecordMovesOnlyWhenBeaten) {
    const auto Store = Open();
    const std::pair<int, const char*> Plays[] = {{30, "a"}, {20, "b"}, {20, "c"}, {25, "d"}, {40, "e"}};
    const std::pair<qint64, qint64> Expected[] = {{1, 1}, {1, 2}, {1, 3}, {3, 4}, {5, 5}};
    for (int I = 0; I < 5; ++I) {
        const TPlayRank Rank = Store->RecordPlay(Play(1, Plays[I].first, QString::fromLatin1(Plays[I].second)));
        EXPECT_EQ(Rank.Rank, Expected[I].first) << I;
        EXPECT_EQ(Rank.Total, Expected[I].second) << I;
    }
    const auto Games = Store->RecentGames(Easy, 10);
    ASSERT_EQ(Games.size(), 1u);
    EXPECT_EQ(Games[0].BestTime, 20);
    EXPECT_EQ(Games[0].BestName, QStringLiteral("b"));
    EXPECT_EQ(Games[0].PlayCount, 5);
    EXPECT_EQ(Store->PlayCount(), 5);
}

TEST_P(StoreTest, TheFirstPublisherFixesTheGridItsSolutionAndLevel) {
    const auto Store = Open();
    Store->RecordPlay(Play(1, 30, QStringLiteral("a"), Easy));
    TPlayRecord Later = Play(1, 10, QStringLiteral("b"), Hard);
    Later.SolvedGrid = Solution(77);
    // The later play still counts and sets the best time, but the level and solution stay those of
    // the first play.
    EXPECT_EQ(Store->RecordPlay(Later).Total, 2);
    EXPECT_TRUE(Store->RecentGames(Hard, 10).empty());
    const auto Games = Store->RecentGames(Easy, 10);
    ASSERT_EQ(Games.size(), 1u);
    EXPECT_EQ(Games[0].StartGrid, Grid(1));
    EXPECT_EQ(Games[0].SolvedGrid, Solution(1));
    EXPECT_EQ(Games[0].BestName, QStringLiteral("b"));
}

// Grids 1 to 5 are played in order, then grid 9 at another level, then grid 2 again. The most
// recent come first (2, 5, 4), the count caps the list, and levels stay apart.
TEST_P(StoreTest, RecentGamesAreOneLevelsMostRecentlyPlayedUpToCount) {
    const auto Store = Open();
    for (int N = 1; N <= 5; ++N) Store->RecordPlay(Play(N, 10, QStringLiteral("x"), VeryEasy));
    Store->RecordPlay(Play(9, 10, QStringLiteral("x"), VeryHard));
    Store->RecordPlay(Play(2, 11, QStringLiteral("y"), VeryEasy));
    const auto Three = Store->RecentGames(VeryEasy, 3);
    ASSERT_EQ(Three.size(), 3u);
    EXPECT_EQ(Three[0].StartGrid, Grid(2));
    EXPECT_EQ(Three[1].StartGrid, Grid(5));
    EXPECT_EQ(Three[2].StartGrid, Grid(4));
    EXPECT_EQ(Store->RecentGames(VeryEasy, 50).size(), 5u);
    EXPECT_EQ(Store->RecentGames(VeryHard, 50).size(), 1u);
    EXPECT_TRUE(Store->RecentGames(Medium, 50).empty());
}

TEST_P(StoreTest, TextIsKeptExactlyAndNeverRunAsSql) {
    const auto Store = Open();
    // The name mixes quotes, a SQL comment, non-ASCII text and markup characters. It must come
    // back unchanged, with the table still there and holding one play.
    const QString Name = QStringLiteral("x'); DROP TABLE plays; -- \"名前\" <&>");
    Store->RecordPlay(Play(1, 10, Name));
    EXPECT_EQ(Store->RecentGames(Easy, 1).at(0).BestName, Name);
    EXPECT_EQ(Store->PlayCount(), 1);
}

TEST_P(StoreTest, WhatWasAcknowledgedIsThereAfterReopening) {
    {
        const auto Store = Open();
        Store->RecordPlay(Play(1, 10, QStringLiteral("a")));
        Store->RecordPlay(Play(1, 5, QStringLiteral("b")));
    }
    const auto Store = Open();
    EXPECT_EQ(Store->PlayCount(), 2);
    // A time of 7 ranks 2 because only the stored 5 is better, which shows both plays survived the
    // reopening.
    EXPECT_EQ(Store->RecordPlay(Play(1, 7, QStringLiteral("c"))).Rank, 2);
    EXPECT_EQ(Store->RecentGames(Easy, 1).at(0).BestName, QStringLiteral("b"));
}

TEST_P(StoreTest, ConcurrentPublishersLoseNothingAndSeeEveryTotalOnce) {
    const auto Store = Open();
    constexpr int Threads = 8, PerThread = 24;
    std::vector<std::vector<std::pair<int, TPlayRank>>> Seen(Threads);
    std::vector<std::thread> Workers;
    for (int T = 0; T < Threads; ++T)
        Workers.emplace_back([&, T] {
            for (int I = 0; I < PerThread; ++I)
                Seen[T].emplace_back(1 + I % 2, Store->RecordPlay(Play(1 + I % 2, 1000 - T * PerThread - I, QStringLiteral("w"))));
        });
    for (auto& W : Workers) W.join();
    EXPECT_EQ(Store->PlayCount(), Threads * PerThread);
    std::set<std::pair<int, qint64>> Totals;
    for (const auto& List : Seen)
        for (const auto& [GridNo, R] : List) {
            EXPECT_GE(R.Rank, 1);
            EXPECT_LE(R.Rank, R.Total);
            // No total can exceed 96, the plays of one grid.
            EXPECT_LE(R.Total, Threads * PerThread / 2);
            Totals.insert({GridNo, R.Total});
        }
    // 192 distinct (grid, total) pairs mean each total from 1 to 96 of each grid was returned
    // exactly once, so no two concurrent plays saw the same count.
    EXPECT_EQ(Totals.size(), std::size_t(Threads * PerThread)) << "every total of each grid answered exactly once";
    for (const TPublishedGame& Game : Store->RecentGames(Easy, 10)) EXPECT_EQ(Game.PlayCount, Threads * PerThread / 2);
}

TEST_P(StoreTest, OpeningExistingTablesAgainSaysNothing) {
    Open()->RecordPlay(Play(1, 10, QStringLiteral("a")));
    // The capture starts after the first Open, so only what reopening the existing tables writes
    // is caught, e.g. the database server's notices. Text ends the capture before the comparison.
    TStandardErrorCapture Err;
    EXPECT_EQ(Open()->PlayCount(), 1);
    EXPECT_EQ(Err.Text(), QByteArray());
}

TEST_P(StoreTest, ADatabaseRestartCostsNoRequest) {
    if (GetParam() != TDriver::Postgres) GTEST_SKIP() << "a database server that restarts";
    const QByteArray Restart = qgetenv("GRIDLARK_TEST_POSTGRES_RESTART");
    ASSERT_FALSE(Restart.isEmpty());
    const auto Store = Open();
    // Each thread keeps its connection across the restart.
    constexpr int Threads = 4;
    // Ready counts the threads whose connection has served a play; the restart waits for all of
    // them, and Restarted releases them. Each wait is capped at 6000 × 10 ms, one minute.
    std::atomic<int> Ready{0}, Failures{0};
    std::atomic<bool> Restarted{false};
    std::vector<std::thread> Workers;
    for (int T = 0; T < Threads; ++T)
        Workers.emplace_back([&, T] {
            Store->RecordPlay(Play(T + 1, 10, QStringLiteral("before")));
            ++Ready;
            for (int Wait = 0; Wait < 6000 && !Restarted; ++Wait) std::this_thread::sleep_for(std::chrono::milliseconds(10));
            try {
                EXPECT_EQ(Store->RecentGames(Easy, 10).size(), std::size_t(Threads));
                // Each thread plays again on its own grid, and 5 beats the earlier 10, so it ranks
                // 1.
                EXPECT_EQ(Store->RecordPlay(Play(T + 1, 5, QStringLiteral("after"))).Rank, 1);
            } catch (const EStorageError& Error) {
                ++Failures;
                ADD_FAILURE() << Error.what();
            }
        });
    for (int Wait = 0; Wait < 6000 && Ready < Threads; ++Wait) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // The restart command's result is checked only after the join, so the workers are always
    // joined.
    const int Restarting = std::system(Restart.constData());
    Restarted = true;
    for (auto& W : Workers) W.join();
    ASSERT_EQ(Restarting, 0);
    EXPECT_EQ(Failures, 0);
    // Four plays before the restart and four after.
    EXPECT_EQ(Store->PlayCount(), 2 * Threads);
}

std::vector<TDriver> Drivers() {
    // PostgreSQL joins the drivers only when the variable names a server.
    if (qEnvironmentVariableIsEmpty("GRIDLARK_TEST_POSTGRES")) return {TDriver::Sqlite};
    return {TDriver::Sqlite, TDriver::Postgres};
}

// Names each instance after its driver.
INSTANTIATE_TEST_SUITE_P(Drivers, StoreTest, ::testing::ValuesIn(Drivers()), [](const auto& Info) {
    return std::string(Info.param == TDriver::Sqlite ? "Sqlite" : "Postgres");
});

TEST(StoreFactory, RefusesWhatItCannotOpen) {
    EXPECT_THROW(OpenGameStore(QStringLiteral("/nonexistent-folder/x/y.sqlite")), EStorageError);
    // A server on port 1 with no database named in the path.
    EXPECT_THROW(OpenGameStore(QStringLiteral("postgresql://user@localhost:1/")), EStorageError) << "no database";
}

}  // namespace
}  // namespace gridlark::test
