// The client against the real gridlark-server, started here on 127.0.0.1 with its own SQLite
// file: publishing (the first player, ranks, ties), refusals, and the games listed per level.
#include <QComboBox>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

#include "RealServer.h"
#include "ScriptedDialogs.h"
#include "engine/PuzzleMaker.h"
#include "online/HttpClient.h"
#include "online/PublishRequest.h"
#include "online/PublishedGamesUnit.h"
#include "storage/GamePrefsUnit.h"

namespace gridlark {
namespace {

using test::TRealServer;
using test::TScriptedDialogs;

/// A puzzle the engine rates at Level, made from Seed, as grid strings.
std::pair<QString, QString> MakePuzzle(TDifficulty Level, std::uint64_t Seed) {
    const TPuzzleText Puzzle = MakeSeededPuzzle(Level, Seed);
    return {QString::fromStdString(Puzzle.Start), QString::fromStdString(Puzzle.Solution)};
}

// gtest builds a new fixture for each test, so each test starts its own server with no earlier
// publications, and the counts below start from zero.
class TServerEndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        // Port 0 means the server failed to start. The ASSERT in SetUp stops the test before its
        // body runs.
        ASSERT_NE(Server.Port, 0) << "gridlark-server did not start: " << Server.Trouble.toStdString();
        // Both PublishGame and the dialog read this URL, so every request goes to the local
        // server.
        Prefs.PublishUrl = Server.HostAndPath();
    }

    TPublishAnswer Publish(const std::pair<QString, QString>& Puzzle, int Time, const char* Name, int Level = 0) {
        return PublishGame(Client, Prefs.PublishUrl, {Puzzle.first, Puzzle.second, Time, Level, QString::fromUtf8(Name)});
    }

    TRealServer Server{QStringLiteral(GRIDLARK_SERVER_PATH)};
    THttpClient Client;
    TGamePrefs Prefs;
};

// Each publish answers with a rank of one plus the number of earlier plays that were strictly
// faster. Cy's 100 loses only to Bo's 50, giving rank 2. Eve's 90 loses to Bo's 50 and Dan's 70,
// giving rank 3. The total is 4 named plays plus 12 crowd plays plus Eve, which is 17.
TEST_F(TServerEndToEnd, PublishingRanksEveryPlayAndTiesShareARank) {
    const auto Puzzle = MakePuzzle(Medium, 7);
    EXPECT_EQ(Publish(Puzzle, 100, "Ann"), (TPublishAnswer{1, 1, true}));
    EXPECT_EQ(Publish(Puzzle, 50, "Bo"), (TPublishAnswer{1, 2, false}));
    EXPECT_EQ(Publish(Puzzle, 100, "Cy"), (TPublishAnswer{2, 3, false}));  // ties with Ann
    EXPECT_EQ(Publish(Puzzle, 70, "Dan"), (TPublishAnswer{2, 4, false}));
    for (int Play = 0; Play < 12; ++Play) Publish(Puzzle, 300 + Play, "Crowd");
    const TPublishAnswer Eve = Publish(Puzzle, 90, "Eve");
    EXPECT_EQ(Eve, (TPublishAnswer{3, 17, false}));
    EXPECT_EQ(PublishAnswerMessage(Eve), QString::fromUtf8("グリッド の発行に成功しました。あなたのランキングは 3人/17人中です。"));

    // A solution that breaks the givens is refused with the server's reason and counts nothing.
    QString Wrong = Puzzle.second;
    // Swapping the first two digits breaks the solution while keeping it a string of 81 digits, so
    // the server, not the client, refuses it.
    std::swap(Wrong[0], Wrong[1]);
    try {
        PublishGame(Client, Prefs.PublishUrl, {Puzzle.first, Wrong, 10, 2, QStringLiteral("Mallory")});
        ADD_FAILURE() << "a wrong solution was accepted";
    } catch (const EGridLarkError& Error) {
        EXPECT_TRUE(QString::fromUtf8(Error.what()).startsWith(QLatin1String("The server answered HTTP 400 Bad Request: ")))
            << Error.what();
    }
    // The total of 18 (17 earlier plus Zed) shows that the refused publish was not counted. Zed's
    // 1000 is slower than every other play.
    EXPECT_EQ(Publish(Puzzle, 1000, "Zed"), (TPublishAnswer{18, 18, false}));
}

TEST_F(TServerEndToEnd, TheBrowserListsTheGamesOfEachLevelWithTheirRecords) {
    const auto Easy1 = MakePuzzle(VeryEasy, 1);
    const auto Easy2 = MakePuzzle(VeryEasy, 2);
    const auto Hard1 = MakePuzzle(Hard, 3);
    Publish(Easy1, 40, "Ann");
    Publish(Easy1, 30, "Bo <&\"'>");
    Publish(Easy2, 55, "升目丸", 4);  // the level sent is only a hint; the server rates the grid
    Publish(Hard1, 600, "Cy", 3);

    TScriptedDialogs Dialogs;
    TfrmPublished Dialog(Dialogs, Client);
    Dialog.UsePrefs(Prefs);
    Dialog.show();
    // Collects the cells from colBestTime through colStartGrid. The expectations show their order:
    // time, name, play count, solution, start grid.
    const auto Row = [&Dialog](int R) {
        QStringList Cells;
        for (int Column = TfrmPublished::colBestTime; Column <= TfrmPublished::colStartGrid; ++Column)
            Cells << Dialog.grdGames->item(R, Column)->text();
        return Cells;
    };
    // Choosing a level fills the grid at once, as the row count checked next relies on. Easy2
    // comes first because it was published after Easy1, although it was sent with level 4.
    Dialog.cboDifficulty->setCurrentIndex(1);  // Very Easy: the latest first
    ASSERT_EQ(Dialog.grdGames->rowCount(), 2);
    EXPECT_EQ(Row(0), (QStringList{QStringLiteral("55 secs"), QString::fromUtf8("升目丸"), QStringLiteral("1"),
                                   Easy2.second, Easy2.first}));
    // The best of Easy1's two plays is shown with a count of 2. Bo's name with markup characters
    // comes back unchanged.
    EXPECT_EQ(Row(1), (QStringList{QStringLiteral("30 secs"), QStringLiteral("Bo <&\"'>"), QStringLiteral("2"),
                                   Easy1.second, Easy1.first}));
    EXPECT_TRUE(Dialog.btnPlay->isEnabled());

    Dialog.cboDifficulty->setCurrentIndex(4);  // Hard
    ASSERT_EQ(Dialog.grdGames->rowCount(), 1);
    EXPECT_EQ(Row(0), (QStringList{QStringLiteral("600 secs"), QStringLiteral("Cy"), QStringLiteral("1"), Hard1.second,
                                   Hard1.first}));

    // A level with no games still shows one row with an empty start grid, and Play is disabled for
    // it.
    Dialog.cboDifficulty->setCurrentIndex(3);  // Medium: none
    EXPECT_EQ(Dialog.grdGames->rowCount(), 1);
    EXPECT_EQ(Dialog.grdGames->item(0, TfrmPublished::colStartGrid)->text(), QString());
    EXPECT_FALSE(Dialog.btnPlay->isEnabled());
    // No message box was raised while the lists were loaded.
    EXPECT_TRUE(Dialogs.Messages.empty());
}

}  // namespace
}  // namespace gridlark
