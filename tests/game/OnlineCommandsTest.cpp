// The window's online commands against a local server: playing a published game against its
// record, and publishing a solved grid from the game-complete dialog.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QUrl>

#include <functional>

#include "LocalHttpServer.h"
#include "LoopbackSupport.h"
#include "MainFixture.h"
#include "game/GameCompleteUnit.h"
#include "online/NetworkPrefsUnit.h"
#include "online/PublishedGamesUnit.h"

namespace gridlark::test {
namespace {

QString U(const char* Text) { return QString::fromUtf8(Text); }

// Builds one game element of the server's answer, with playcount fixed at 3. The arguments go into
// the attributes as they are, so Name may carry an entity such as R&#233;mi.
QByteArray Game(const QByteArray& StartGrid, const QByteArray& SolvedGrid, const char* Time, const char* Name) {
    return "<game startgrid=\"" + StartGrid + "\" solvedgrid=\"" + SolvedGrid + "\" besttime=\"" + Time +
           "\" bestname=\"" + Name + "\" playcount=\"3\"/>";
}

/// The grid string of a TGrid for comparisons.
QString Text(const TGrid& Grid) { return QString::fromStdString(GridToString(Grid)); }

class TOnlineCommands : public TMainFixture {
protected:
    void SetUp() override {
        TMainFixture::SetUp();
        // The publish address points at the local server under gridlark/, so both the
        // published-games query and publishing reach it.
        Main().Prefs.PublishUrl = Server.HostAndPath(QStringLiteral("gridlark/"));
    }

    /// Opens Published Games, picks Level (1..5 in the list), selects Row and presses Play.
    void PlayPublished(int Level, int Row) {
        // The handler runs once the browser is modal. When no row can be played, Play stays
        // disabled, so Close is clicked instead and the trigger returns either way.
        WhenModal<TfrmPublished>([Level, Row](TfrmPublished& Dialog) {
            Dialog.cboDifficulty->setCurrentIndex(Level);
            Dialog.grdGames->selectRow(Row);
            if (Dialog.btnPlay->isEnabled()) Dialog.btnPlay->click();
            else Dialog.btnClose->click();
        });
        Main().actPublishedGames->trigger();
    }

    TLocalHttpServer Server;
};

TEST_F(TOnlineCommands, APublishedGameIsPlayedAgainstItsRecord) {
    // Every request gets one game whose record is 95 seconds, held by an entity-encoded name.
    Server.AnswerAlways(TLocalHttpServer::Ok("<gridlark>" + Game(Puzzle, Solved, "95", "R&#233;mi") + "</gridlark>"));
    // A pencil mark set before play shows that starting the published game clears it.
    Main().Game().EditGrids().PencilMarks(0, 0, 3) = 1;  // a mark of the design in hand
    PlayPublished(4, 0);  // Hard

    EXPECT_TRUE(Dialogs.Questions.empty());  // an empty design needs no question
    EXPECT_EQ(Main().Game().State(), Playing);
    EXPECT_EQ(Main().Game().Type(), SinglePlayer);
    EXPECT_EQ(Main().SelectedDifficulty(), Hard);
    EXPECT_EQ(Text(Main().Game().Grids().Start), U(Puzzle));
    EXPECT_EQ(Text(Main().Game().Grids().Current), U(Puzzle));
    EXPECT_EQ(Text(Main().Game().Grids().Solution), U(Solved));
    EXPECT_EQ(Main().Game().Grids().PencilMarks, TCandidateCube{});
    EXPECT_EQ(Main().Game().Clock(), 0);
    EXPECT_EQ(Main().Game().BestTime(), 95);
    // The name arrives decoded, with the entity read as é.
    EXPECT_EQ(Main().Game().BestName(), U("Rémi"));
    EXPECT_TRUE(Main().Timer1->isActive());
    EXPECT_EQ(Main().StatusText(2), U("Best Time: 95"));

    // Solved faster than the record: the new-record form names the server's holder.
    SetCurrent(QString::fromLatin1(Solved).replace(2, 1, QLatin1Char('_')));
    // A clock of 80.5 is stored as a best time of 80, which beats the record of 95.
    Main().Game().SetClock(80.5);
    const QString Name = U("Ann");
    // Armed before the placement, so that it answers the dialog that finishing opens.
    AnswerGameComplete(true, &Name);
    Main().PlaceDigit(2, 0, SolvedDigit(2, 0));
    EXPECT_EQ(Main().Game().State(), Finished);
    EXPECT_TRUE(Main().GameComplete().lblMain->text().contains(U("was 95 seconds by Rémi.")));
    EXPECT_EQ(Main().Game().BestTime(), 80);
    EXPECT_EQ(Main().Game().BestName(), Name);
}

TEST_F(TOnlineCommands, AGameThatCannotBePlayedChangesNothing) {
    // Each row breaks one thing: a letter at index 5 of the start, a solution cut to 80
    // characters, or a solution with its first two digits swapped against a start whose first cell
    // is blank.
    QByteArray Letter = Puzzle;
    Letter[5] = 'x';
    QByteArray Clashing = Solved;
    std::swap(Clashing[0], Clashing[1]);
    // The third element is the list row that PlayPublished selects.
    const std::tuple<const char*, QByteArray, int> Rows[] = {
        {"letter in the start grid", Game(Letter, Solved, "5", "A"), 0},
        {"short solution", Game(Puzzle, QByteArray(Solved).left(80), "5", "A"), 0},
        {"solution that clashes", Game("_" + QByteArray(Puzzle).mid(1), Clashing, "5", "A"), 0},
        {"an n/a row before a game", "<other/>" + Game(Puzzle, Solved, "5", "A"), 0},
    };
    for (const auto& [Name, Children, Row] : Rows) {
        // Each row restarts a game at clock 42 and clears the dialog records, so the expectations
        // see only that row's attempt.
        StartGame();
        Main().Game().SetClock(42);
        Dialogs.Clear();
        Server.AnswerAlways(TLocalHttpServer::Ok("<gridlark>" + Children + "</gridlark>"));
        PlayPublished(1, Row);
        EXPECT_EQ(Dialogs.MessageTexts(), QStringList{U("This is not a valid grid string")}) << Name;
        EXPECT_TRUE(Dialogs.Questions.empty()) << Name;
        EXPECT_EQ(Main().Game().State(), Playing) << Name;
        EXPECT_EQ(Main().Game().Clock(), 42) << Name;
        EXPECT_EQ(Main().SelectedDifficulty(), Easy) << Name;
        EXPECT_EQ(Text(Main().Game().Grids().Solution), U(Solved)) << Name;
    }
}

TEST_F(TOnlineCommands, DecliningTheQuestionKeepsTheGameInProgress) {
    // The start grid is 81 blanks with a 5 in the first cell, so an accepted game has a
    // FilledCount of 1.
    Server.AnswerAlways(TLocalHttpServer::Ok("<gridlark>" + Game(QByteArray(81, '_').replace(0, 1, "5"), Solved, "5", "A") +
                                             "</gridlark>"));
    StartGame();
    Main().Game().SetClock(42);
    Dialogs.Answers = {TAnswer::No};
    PlayPublished(5, 0);
    EXPECT_EQ(Dialogs.QuestionTexts(), QStringList{U("新規で作成しますか?")});
    EXPECT_EQ(Dialogs.Questions[0].Icon, TMsgIcon::Warning);
    EXPECT_EQ(Text(Main().Game().Grids().Start), U(Puzzle));
    EXPECT_EQ(Main().Game().Clock(), 42);
    EXPECT_EQ(Main().SelectedDifficulty(), Easy);

    Dialogs.Clear();
    PlayPublished(5, 0);  // Yes this time
    EXPECT_EQ(Dialogs.QuestionTexts(), QStringList{U("新規で作成しますか?")});
    EXPECT_EQ(Main().Game().Grids().FilledCount(), 1);
    EXPECT_EQ(Main().SelectedDifficulty(), VeryHard);
    EXPECT_EQ(Main().Game().BestTime(), 5);
}

TEST_F(TOnlineCommands, ClosingTheBrowserChangesNothing) {
    StartGame();
    Server.AnswerAlways(TLocalHttpServer::Ok("<gridlark/>"));
    PlayPublished(2, 0);  // no games: Play stays disabled, the helper closes
    EXPECT_TRUE(Dialogs.Messages.empty());
    EXPECT_TRUE(Dialogs.Questions.empty());
    EXPECT_EQ(Text(Main().Game().Grids().Start), U(Puzzle));
}

TEST_F(TOnlineCommands, TheNetworkSettingsDecideWhereTheQueriesGo) {
    // A second server, so the test can tell whether the queries moved.
    TLocalHttpServer Moved;
    Moved.AnswerAlways(TLocalHttpServer::Ok("<gridlark/>"));
    Server.AnswerAlways(TLocalHttpServer::Ok("<gridlark/>"));
    // The command is looked up by its object name; the assertion stops the test if it is absent.
    QAction* Command = Main().findChild<QAction*>(QStringLiteral("mnuNetworkSettings"));
    ASSERT_TRUE(Command);
    // Types the moved address, then closes with OK or Cancel as Ok says.
    const auto TypeAddress = [&Moved](bool Ok) {
        WhenModal<TfrmNetworkPrefs>([&Moved, Ok](TfrmNetworkPrefs& Dialog) {
            Dialog.edtPublishUrl->setText(Moved.HostAndPath(QStringLiteral("moved/")));
            (Ok ? Dialog.btnOk : Dialog.btnCancel)->click();
        });
    };

    TypeAddress(false);
    Command->trigger();
    PlayPublished(1, 0);
    // Each opening of the browser sends one query, so one request here means the old address
    // served it.
    EXPECT_EQ(Server.Requests.size(), 1) << "Cancel keeps the old address";
    EXPECT_TRUE(Moved.Requests.isEmpty());

    TypeAddress(true);
    Command->trigger();
    PlayPublished(1, 0);
    // The count is still 1: the second query went only to the moved server.
    EXPECT_EQ(Server.Requests.size(), 1);
    ASSERT_EQ(Moved.Requests.size(), 1);
    // The query keeps the typed path and carries count=10 and a difficulty.
    EXPECT_TRUE(Moved.Requests[0].Target.startsWith("/moved/querygames.pl?count=10&difficulty="));
    EXPECT_TRUE(Dialogs.Messages.empty());
    EXPECT_TRUE(Dialogs.Questions.empty());
}

/// Publishing from the game-complete dialog: the answer, the messages, the dialog's fate.
struct TPublishRow {
    const char* Name;
    double BestTime;  ///< the record before the game; -1 none
    const char* Typed;  ///< typed into the name field; nullptr when the field is hidden
    // What the server answers to every request in this row.
    TLocalHttpServer::TResponse Response;
    const char* Message;
    bool Closed;  ///< the dialog closed with Ok
    // The name as the request body should carry it, percent-encoded; for example "Ann Lee" goes
    // out as Ann%20Lee.
    const char* SentName;
};

/// Rows print as their names in test listings.
inline void PrintTo(const TPublishRow& Row, std::ostream* Out) { *Out << Row.Name; }

class TPublishing : public TOnlineCommands, public ::testing::WithParamInterface<TPublishRow> {};

TEST_P(TPublishing, PublishSendsTheGameAndTellsTheOutcome) {
    const TPublishRow& Row = GetParam();
    Server.AnswerAlways(Row.Response);
    StartGame();
    Main().SelectDifficulty(Medium);
    // A BestTime of -1 stays -1 after the cast.
    Main().Game().SetBestTime(static_cast<int>(Row.BestTime));
    Main().Game().SetBestName(U("Old"));
    Main().LastUserName = U("Carol");
    Main().Game().SetClock(61.7);
    SetCurrent(QString::fromLatin1(Solved).replace(2, 1, QLatin1Char('_')));
    bool StillOpen = false;
    const char* Typed = Row.Typed;
    // Types the name when the field is shown, then presses Publish. If the dialog is still open
    // afterwards, OK is clicked so that PlaceDigit can return.
    WhenModal<TfrmGameComplete>([&StillOpen, Typed](TfrmGameComplete& Dialog) {
        if (Typed) Dialog.txtName->setText(U(Typed));
        // A screenshot of the dialog is saved only when GRIDLARK_SHOT_DIR is set.
        if (qEnvironmentVariableIsSet("GRIDLARK_SHOT_DIR"))
            Dialog.grab().save(qEnvironmentVariable("GRIDLARK_SHOT_DIR") + QStringLiteral("/game-complete.png"));
        Dialog.btnPublish->click();
        StillOpen = Dialog.isVisible();
        if (StillOpen) Dialog.btnOk->click();
    });
    Main().PlaceDigit(2, 0, SolvedDigit(2, 0));

    EXPECT_EQ(Dialogs.MessageTexts(), QStringList{U(Row.Message)});
    ASSERT_EQ(Dialogs.Messages.size(), 1u);
    // A published game shows an information message, and a failure shows an error.
    EXPECT_EQ(Dialogs.Messages[0].Icon, Row.Closed ? TMsgIcon::Information : TMsgIcon::Error);
    EXPECT_EQ(StillOpen, !Row.Closed);
    ASSERT_EQ(Server.Requests.size(), 1);
    const auto& Request = Server.Requests[0];
    EXPECT_EQ(Request.Method, "POST");
    EXPECT_EQ(Request.Target, "/gridlark/publishgame.pl");
    // The clock of 61.7 is sent as playertime=61, and the Medium difficulty chosen above is sent
    // as difficulty=2.
    EXPECT_EQ(Request.Body, QByteArray("startgrid=") + Puzzle + "&solvedgrid=" + Solved +
                                "&playertime=61&difficulty=2&playername=" + Row.SentName);
    if (Row.Typed && Row.Closed) {
        // For example, Ann%20Lee decodes to "Ann Lee", the name the dialog keeps.
        EXPECT_EQ(Main().Game().BestName(), QUrl::fromPercentEncoding(Row.SentName));  // stored as OK stores it
    }
}

// With 61 seconds played, a record of 10 is not beaten, so the name field is hidden and the last
// user name Carol is sent. A record of 100 is beaten. A name of two spaces is sent as Unknown.
INSTANTIATE_TEST_SUITE_P(
    GameComplete, TPublishing,
    ::testing::Values(
        TPublishRow{"FirstPlayer", -1, "Ann", TLocalHttpServer::Ok("1\r\n1\r\n"),
                    "グリッド の発行に成功しました。 あなたが\r\nこのグリッドで遊ぶ最初の人です", true, "Ann"},
        TPublishRow{"Ranked", 100, "Ann Lee", TLocalHttpServer::Ok("3\r\n17\r\n"),
                    "グリッド の発行に成功しました。あなたのランキングは 3人/17人中です。", true, "Ann%20Lee"},
        TPublishRow{"NoRecordSendsTheLastName", 10, nullptr, TLocalHttpServer::Ok("1\r\n5\r\n"),
                    "グリッド の発行に成功しました。あなたのランキングは 1人/5人中です。", true, "Carol"},
        TPublishRow{"EmptyNameIsUnknown", -1, "  ", TLocalHttpServer::Ok("2\r\n2\r\n"),
                    "グリッド の発行に成功しました。あなたのランキングは 2人/2人中です。", true, "Unknown"},
        TPublishRow{"ServerRefuses", -1, "Ann", TLocalHttpServer::Reply(400, "Bad Request", "bad grid\n"),
                    "グリッドエラーが発生しました: The server answered HTTP 400 Bad Request", false, "Ann"},
        TPublishRow{"EmptyAnswer", -1, "Ann", TLocalHttpServer::Ok(""),
                    "グリッドエラーが発生しました: The answer needs two lines, rank and total, but has 0", false, "Ann"},
        TPublishRow{"NotANumber", -1, "Ann", TLocalHttpServer::Ok("first\r\n1\r\n"),
                    "グリッドエラーが発生しました: 'first' is not a valid integer value", false, "Ann"}),
    [](const ::testing::TestParamInfo<TPublishRow>& Info) { return std::string(Info.param.Name); });

}  // namespace
}  // namespace gridlark::test
