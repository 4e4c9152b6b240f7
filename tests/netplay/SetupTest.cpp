// The set-up, hosting and name dialogs with real listeners on 127.0.0.1: the address list, the
// list of games and its expiry, waiting for a start that is cancelled or never comes, full games,
// ports all taken, and hosting with and without players.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include "LoopbackSupport.h"
#include "SamplePuzzle.h"
#include "ScriptedDialogs.h"
#include "engine/RandomSource.h"
#include "netplay/MultiPlayerSetupUnit.h"
#include "netplay/NameEntryUnit.h"
#include "netplay/PlayerScoresUnit.h"
#include "netplay/SetupHostingUnit.h"

namespace gridlark {
namespace {

using namespace test;

using test::Puzzle;
using test::Solved;

// Joining never builds a grid, so any call fails the test; ADD_FAILURE records the failure and
// lets the run go on to close the dialog.
const TGridMaker NoGrid = [](TGrid&, TGrid&) { ADD_FAILURE() << "a joining player generates no grid"; };

class TSetup : public ::testing::Test {
protected:
    // Points the set-up at the fixture's port range, which the hosts, peers and listeners of each
    // test share.
    TSetup() { Setup.Network = Range; }

    /// Lists 127.0.0.1 and looks for games once.
    void Locate() {
        Setup.txtIpAddr->setText(QStringLiteral("127.0.0.1"));
        Setup.btnAdd->click();
        // One tick sends a locate request to every port of the range on each listed address.
        Setup.Timer1Timer();
    }
    /// Runs Script inside the open set-up, which it must close.
    std::optional<TNetworkGame> RunSetup(const std::function<void()>& Script) {
        // The zero-delay timer fires only once control reaches the event loop, which happens
        // inside the modal RunSetup below, so Script runs with the dialog open; until Script
        // closes it, RunSetup keeps waiting.
        QTimer::singleShot(0, Script);
        return Setup.RunSetup(NoGrid);
    }
    /// Answers the name dialog with Name.
    static void AnswerName(const QString& Name) {
        // Name is captured by value because the handler runs later, when the dialog opens, after
        // this call has returned.
        WhenModal<TfrmEnterName>([Name](TfrmEnterName& Dialog) {
            Dialog.txtName->setText(Name);
            Dialog.btnOk->click();
        });
    }

    // Members are built in declaration order: Range, Random, Dialogs and Scores must exist before
    // Setup, which is constructed from three of them and given Range in the constructor.
    TModalWatchdog Watchdog;
    TUdpConfig Range = FreeLoopbackRange();
    TSeededRandom Random{5};
    TScriptedDialogs Dialogs;
    TfrmPlayerScores Scores;
    TfrmMultiplayerSetup Setup{Dialogs, Scores, Random};
};

TEST_F(TSetup, TheAddressListAddsSelectsAndRemoves) {
    // The edit box starts out filled with the loopback address.
    EXPECT_EQ(Setup.txtIpAddr->text(), QStringLiteral("127.0.0.1"));
    // Text of spaces only counts as empty and disables Add; the next step shows that surrounding
    // spaces are trimmed before the address is listed.
    Setup.txtIpAddr->setText(QStringLiteral("   "));
    EXPECT_FALSE(Setup.btnAdd->isEnabled());
    Setup.txtIpAddr->setText(QStringLiteral(" 127.0.0.1 "));
    ASSERT_TRUE(Setup.btnAdd->isEnabled());
    Setup.btnAdd->click();
    // Adding lists the trimmed text, selects the new row and empties the edit box.
    ASSERT_EQ(Setup.lvAddresses->topLevelItemCount(), 1);
    EXPECT_EQ(Setup.lvAddresses->topLevelItem(0)->text(0), QStringLiteral("127.0.0.1"));
    EXPECT_TRUE(Setup.lvAddresses->topLevelItem(0)->isSelected());
    EXPECT_EQ(Setup.txtIpAddr->text(), QString());
    Setup.txtIpAddr->setText(QStringLiteral("127.0.0.1"));
    EXPECT_FALSE(Setup.btnAdd->isEnabled());  // listed already

    // The selection drives the edit box and Del: with no row selected the box is empty and Del is
    // off; selecting the row copies its address back into the box.
    Setup.lvAddresses->clearSelection();
    EXPECT_FALSE(Setup.btnDel->isEnabled());
    EXPECT_EQ(Setup.txtIpAddr->text(), QString());
    Setup.lvAddresses->topLevelItem(0)->setSelected(true);
    EXPECT_TRUE(Setup.btnDel->isEnabled());
    EXPECT_EQ(Setup.txtIpAddr->text(), QStringLiteral("127.0.0.1"));
    Setup.btnDel->click();
    EXPECT_EQ(Setup.lvAddresses->topLevelItemCount(), 0);
    EXPECT_FALSE(Setup.btnDel->isEnabled());
}

TEST_F(TSetup, LocateRequestsGoToEveryPortOfEveryListedAddress) {
    // Every port of the range but the first, where the set-up's own listener binds.
    std::vector<std::unique_ptr<TRawPeer>> Ports;
    // Raw peers bind the upper ports so the set-up's listener can take only the first port, and
    // each peer counts what reaches it.
    for (int Port = Range.FirstPort + 1; Port <= Range.LastPort; ++Port) {
        Ports.push_back(std::make_unique<TRawPeer>(static_cast<std::uint16_t>(Port)));
        // A failed bind would leave a port unwatched and make the counts below meaningless.
        ASSERT_TRUE(Ports.back()->Bound);
    }
    RunSetup([&] {
        ASSERT_EQ(Setup.Listener()->LocalPort(), Range.FirstPort);
        for (const char* Address : {"127.0.0.1", "::1"}) {  // ::1 cannot be reached from an IPv4 socket
            Setup.txtIpAddr->setText(QString::fromLatin1(Address));
            Setup.btnAdd->click();
        }
        // Two ticks, so each peer must end with exactly two requests: one per tick, none caused by
        // the second address.
        for (std::size_t Tick = 1; Tick <= 2; ++Tick) {
            Setup.Timer1Timer();  // a failed send to the second address is no error
            for (const auto& Port : Ports) {
                ASSERT_TRUE(Port->WaitForCount(Tick));
                EXPECT_EQ(Port->Received().back(), TDatagram({Range.FirstPort, 0, TLocateRequest{}}));
            }
        }
        QTest::qWait(50);
        // The pause lets any stray datagram arrive; counting undecodable ones too means nothing
        // else reached any port, not even data the peer could not read.
        for (const auto& Port : Ports) EXPECT_EQ(Port->Received().size() + static_cast<std::size_t>(Port->Undecodable), 2u);
        // The unreachable address produces no message box.
        EXPECT_TRUE(Dialogs.Messages.empty());
        Setup.reject();
    });
}

/// A host name is looked up when it is added, without holding the dialog, and the locate requests
/// go to its address; a name that stands for nothing is refused with a message and left for the
/// player to correct.
TEST_F(TSetup, AHostNameIsResolvedWhenItIsAdded) {
    // The same peers as the test above, without the bind check.
    std::vector<std::unique_ptr<TRawPeer>> Ports;
    for (int Port = Range.FirstPort + 1; Port <= Range.LastPort; ++Port)
        Ports.push_back(std::make_unique<TRawPeer>(static_cast<std::uint16_t>(Port)));
    RunSetup([&] {
        Setup.txtIpAddr->setText(QStringLiteral(" localhost "));
        Setup.btnAdd->click();  // the system's own resolver; localhost is the loopback address
        // The row appears only after the lookup answers, so the test waits for it; the list shows
        // the name trimmed, not the address it resolved to.
        ASSERT_TRUE(QTest::qWaitFor([this] { return Setup.lvAddresses->topLevelItemCount() == 1; }, NetWaitMs));
        EXPECT_EQ(Setup.lvAddresses->topLevelItem(0)->text(0), QStringLiteral("localhost"));
        // The requests now reach the peers' ports on the loopback address the name resolved to.
        Setup.Timer1Timer();
        for (const auto& Port : Ports) {
            ASSERT_TRUE(Port->WaitForCount(1));
            EXPECT_EQ(Port->Received().back(), TDatagram({Range.FirstPort, 0, TLocateRequest{}}));
        }

        // The lookup answers later; meanwhile the edit box and Add wait and nothing is listed.
        QStringList Asked;
        std::function<void(const QHostAddress&)> Answer;
        // Replaces the resolver with one that only records the name and keeps the callback, so the
        // test decides when and how the lookup answers.
        Setup.Resolve = [&Asked, &Answer](const QString& Name, std::function<void(const QHostAddress&)> Done) {
            Asked << Name;
            Answer = std::move(Done);
        };
        Setup.txtIpAddr->setText(QStringLiteral("nobody.invalid"));
        Setup.btnAdd->click();
        ASSERT_TRUE(Answer);
        EXPECT_TRUE(Setup.txtIpAddr->isReadOnly());
        // While a lookup is pending the box is read-only and Add is off, so a second click starts
        // no second lookup.
        EXPECT_FALSE(Setup.btnAdd->isEnabled());
        Setup.btnAdd->click();
        EXPECT_EQ(Asked.size(), 1) << "one lookup at a time";
        EXPECT_TRUE(Dialogs.Messages.empty());
        // A null QHostAddress stands for a failed lookup: the box and Add come back, nothing is
        // listed, the name stays for correction and one error message is shown.
        Answer(QHostAddress());
        EXPECT_FALSE(Setup.txtIpAddr->isReadOnly());
        EXPECT_TRUE(Setup.btnAdd->isEnabled());
        EXPECT_EQ(Setup.lvAddresses->topLevelItemCount(), 1);
        EXPECT_EQ(Setup.txtIpAddr->text(), QStringLiteral("nobody.invalid"));
        EXPECT_EQ(Dialogs.MessageTexts(), QStringList(QString::fromUtf8("ホスト nobody.invalid が見つかりませんでした")));
        EXPECT_EQ(Dialogs.Messages.back().Icon, TMsgIcon::Error);
        Setup.txtIpAddr->setText(QStringLiteral("::1"));  // numbers are no name to look up
        Setup.btnAdd->click();
        // The numeric address is listed at once and never passed to Resolve.
        EXPECT_EQ(Setup.lvAddresses->topLevelItemCount(), 2);
        EXPECT_EQ(Asked, QStringList(QStringLiteral("nobody.invalid")));
        Setup.reject();
    });
}

TEST_F(TSetup, AGameIsListedRefreshedAndLeavesTheListWhenItsHostFallsSilent) {
    // Built before RunSetup opens its own listener, so the host takes the first port of the range
    // and the set-up's listener a later one.
    TUdpThread Host(Random, Range);
    Host.StartHosting(HeadToHead, QString::fromUtf8("ハナ"));
    QDateTime Clock(QDate(2026, 12, 16), QTime(10, 0, 0));
    // The set-up reads the time through Now, so the test moves the clock by hand and expiry does
    // not depend on real time.
    Setup.Now = [&Clock] { return Clock; };
    TRawPeer Guest;
    // Years since 1980 go from bit 25, month from bit 21, day from 16, hour from 11, minutes are 0
    // and halved seconds fill the low bits; Packed(4) differs from Packed(0) only by 2 in that
    // lowest field.
    const auto Packed = [](int Seconds) {  // 10:00:Seconds on 2026-12-16, packed, 2-second steps
        return QString::number((2026u - 1980u) << 25 | 12u << 21 | 16u << 16 | 10u << 11 | static_cast<unsigned>(Seconds / 2));
    };
    const auto Game = RunSetup([&] {
        Locate();
        ASSERT_TRUE(QTest::qWaitFor([this] { return Setup.lvGames->topLevelItemCount() == 1; }, NetWaitMs));
        const QTreeWidgetItem* Row = Setup.lvGames->topLevelItem(0);
        EXPECT_EQ(Row->text(0), QString::fromUtf8("ハナ"));
        // Columns hold the host's name, player count, game type name with its number under
        // UserRole, the packed stamp of the last answer, the host address and the port in
        // upper-case hex; column 0 keeps the game id under UserRole.
        EXPECT_EQ(Row->text(1), QStringLiteral("1"));
        EXPECT_EQ(Row->text(2), QStringLiteral("Sudoku head to head"));
        EXPECT_EQ(Row->data(2, Qt::UserRole).toInt(), HeadToHead);
        EXPECT_EQ(Row->text(3), Packed(0));
        EXPECT_EQ(Row->text(4), QStringLiteral("127.0.0.1"));
        EXPECT_EQ(Row->text(5), QString::number(Host.LocalPort(), 16).toUpper());
        EXPECT_EQ(Row->data(0, Qt::UserRole).toUInt(), Host.GameId());
        // Join needs a current row; a listed game alone does not enable it.
        EXPECT_FALSE(Setup.btnJoin->isEnabled());
        Setup.lvGames->setCurrentItem(Setup.lvGames->topLevelItem(0));
        EXPECT_TRUE(Setup.btnJoin->isEnabled());

        // A second player joins; the next answer says so and stamps the row anew.
        Guest.Send(Host.GameId(), TJoinRequest{QStringLiteral("Gus")}, Host.LocalPort());
        // Waits for the host to count the guest, so the next answer already carries 2.
        ASSERT_TRUE(QTest::qWaitFor([&Host] { return Host.PlayerCount() == 2; }, NetWaitMs));
        Clock = Clock.addSecs(4);
        Setup.Timer1Timer();
        ASSERT_TRUE(QTest::qWaitFor([this] { return Setup.lvGames->topLevelItem(0)->text(1) == QStringLiteral("2"); }, NetWaitMs));
        EXPECT_EQ(Setup.lvGames->topLevelItem(0)->text(3), Packed(4));

        Host.StopHosting();  // silent from now on
        QTest::qWait(50);    // answers already on their way come in before the clock moves
        Clock = Clock.addSecs(5);
        Setup.Timer1Timer();
        EXPECT_EQ(Setup.lvGames->topLevelItemCount(), 1);  // 5 seconds old: not more than 5
        // At +11 s the last stamp, taken at +4 s, is 7 s old, past the limit, so the row goes and
        // Join with it.
        Clock = Clock.addSecs(2);
        Setup.Timer1Timer();
        EXPECT_EQ(Setup.lvGames->topLevelItemCount(), 0);
        EXPECT_FALSE(Setup.btnJoin->isEnabled());
        Setup.reject();
    });
    // Cancel returns no game.
    EXPECT_FALSE(Game.has_value());
    EXPECT_EQ(Setup.Listener(), nullptr);  // Cancel leaves no listener behind
}

/// Join acts on the game the player selected: when that game leaves the list, no other game
/// takes its place and Join is disabled, also when it leaves while a join waits.
TEST_F(TSetup, JoinIsEnabledOnlyWhileTheChosenGameIsListed) {
    // Two hosts in one range, so the list holds two rows and the test can check that losing one
    // does not move the choice to the other.
    TUdpThread First(Random, Range);
    TUdpThread Second(Random, Range);
    First.StartHosting(Battle, QStringLiteral("Ann"));
    Second.StartHosting(HeadToHead, QStringLiteral("Bo"));
    QDateTime Clock(QDate(2026, 12, 16), QTime(10, 0, 0));
    Setup.Now = [&Clock] { return Clock; };
    // A short join wait, so the wait for a start that never comes ends quickly.
    Setup.JoinWait = 300;
    // Finds a row by host name in column 0; null when that game is not listed.
    const auto Row = [this](const char* Host) {
        const QList<QTreeWidgetItem*> Found = Setup.lvGames->findItems(QString::fromLatin1(Host), Qt::MatchExactly);
        return Found.isEmpty() ? nullptr : Found.constFirst();
    };
    /// Ticks Seconds on and looks for games; waits until the games still hosted have answered.
    const auto Tick = [&](int Seconds) {
        Clock = Clock.addSecs(Seconds);
        Setup.Timer1Timer();
        // Builds the stamp the same way as Packed; since minutes stay 0, the clock must stay under
        // 60 s past its start, and the ticks here add up to 12.
        const QString Stamp = QString::number((2026u - 1980u) << 25 | 12u << 21 | 16u << 16 | 10u << 11 |
                                              static_cast<unsigned>(Clock.time().second() / 2));
        // Returns once Bo's row carries the new stamp, meaning its answer to this tick is in;
        // after Bo stops hosting, nothing is awaited.
        return QTest::qWaitFor([&] { return !Second.Hosting() || (Row("Bo") && Row("Bo")->text(3) == Stamp); }, NetWaitMs);
    };
    RunSetup([&] {
        Locate();
        ASSERT_TRUE(QTest::qWaitFor([this] { return Setup.lvGames->topLevelItemCount() == 2; }, NetWaitMs));
        Setup.lvGames->setCurrentItem(Row("Ann"));
        ASSERT_TRUE(Setup.btnJoin->isEnabled());

        First.StopHosting();  // Ann's game falls silent and leaves the list; Bo's stays
        // Ann's last stamp is from 0 s: at 4 s the row stays, at 6 s it is 6 s old and goes, while
        // Bo answers each tick and keeps a fresh stamp.
        ASSERT_TRUE(Tick(4));
        ASSERT_TRUE(Tick(2));
        EXPECT_EQ(Row("Ann"), nullptr);
        ASSERT_NE(Row("Bo"), nullptr);
        // The selection is cleared rather than passed on to Bo's row.
        EXPECT_TRUE(Setup.lvGames->selectedItems().isEmpty());
        EXPECT_FALSE(Setup.btnJoin->isEnabled());

        // Bo's game leaves the list while the join waits for its start, which never comes.
        Setup.lvGames->setCurrentItem(Row("Bo"));
        AnswerName(QStringLiteral("Mia"));
        // Runs once the waiting panel shows, that is while the join waits inside the click below.
        WhenReady([this] { return Setup.panWaitingGameStart->isVisible(); },
                  [&] {
                      Second.StopHosting();
                      // Bo's last stamp is from 6 s; at 12 s it is 6 s old and the list empties
                      // while the join still waits.
                      ASSERT_TRUE(Tick(6));
                      EXPECT_EQ(Setup.lvGames->topLevelItemCount(), 0);
                  });
        // Returns only after the wait gives up; with nothing listed, Join stays off.
        Setup.btnJoin->click();
        EXPECT_FALSE(Setup.btnJoin->isEnabled());
        Setup.reject();
    });
    // The join that lost its game ends with the same message as a start that never comes.
    EXPECT_EQ(Dialogs.MessageTexts(), QStringList(QString::fromUtf8("ゲームは時間通り開始できませんでした")));
}

TEST_F(TSetup, TheHostCancellingWhileAPlayerWaitsIsReported) {
    TUdpThread Host(Random, Range);
    Host.StartHosting(Battle, QStringLiteral("Hana"));
    const auto Game = RunSetup([&] {
        Locate();
        ASSERT_TRUE(QTest::qWaitFor([this] { return Setup.lvGames->topLevelItemCount() == 1; }, NetWaitMs));
        Setup.lvGames->setCurrentItem(Setup.lvGames->topLevelItem(0));
        // The surrounding spaces are dropped: the host's entry and PlayerName both show the
        // trimmed name.
        AnswerName(QStringLiteral("  Mia "));
        WhenReady([this] { return Setup.panWaitingGameStart->isVisible(); },
                  [&Host] {
                      ASSERT_TRUE(QTest::qWaitFor([&Host] { return Host.PlayerCount() == 2; }, NetWaitMs));
                      // The joiner is the second entry, after the host, and ends with its address
                      // and name.
                      EXPECT_TRUE(Host.Hosting()->Players.at(1).endsWith(QStringLiteral("127.0.0.1=Mia")));
                      // Cancelling while the guest waits ends its wait inside the click below.
                      Host.SendGameCancelled();
                  });
        Setup.btnJoin->click();  // returns once the wait is over
        // The set-up stays open for another choice; only the waiting panel closes.
        EXPECT_TRUE(Setup.isVisible());
        EXPECT_FALSE(Setup.panWaitingGameStart->isVisible());
        EXPECT_EQ(Setup.PlayerName, QStringLiteral("Mia"));
        Setup.reject();
    });
    EXPECT_FALSE(Game.has_value());
    ASSERT_EQ(Dialogs.Messages.size(), 1u);
    EXPECT_EQ(Dialogs.Messages[0].Text, QString::fromUtf8("ゲームはホストによって終了しました"));
    EXPECT_EQ(Dialogs.Messages[0].Icon, TMsgIcon::Error);
    EXPECT_EQ(Setup.Listener(), nullptr);
}

TEST_F(TSetup, AStartThatNeverComesEndsTheWait) {
    TUdpThread Host(Random, Range);
    Host.StartHosting(Battle, QStringLiteral("Hana"));
    Setup.JoinWait = 300;
    const auto Game = RunSetup([&] {
        Locate();
        ASSERT_TRUE(QTest::qWaitFor([this] { return Setup.lvGames->topLevelItemCount() == 1; }, NetWaitMs));
        Setup.lvGames->setCurrentItem(Setup.lvGames->topLevelItem(0));
        AnswerName(QStringLiteral("Mia"));
        // The name is answered but no start comes, so this click returns once the join wait runs
        // out.
        Setup.btnJoin->click();
        EXPECT_TRUE(Setup.isVisible());
        EXPECT_TRUE(Setup.btnJoin->isEnabled());  // the controls come back
        // A start after the wait gave up does not count.
        Host.SendGameStart(TGrid(), TGrid());
        QTest::qWait(100);
        EXPECT_FALSE(Setup.GameStarted);
        Setup.reject();
    });
    EXPECT_FALSE(Game.has_value());
    EXPECT_EQ(Dialogs.MessageTexts(), QStringList(QString::fromUtf8("ゲームは時間通り開始できませんでした")));
}

TEST_F(TSetup, AGameHoldsSevenPlayersAndAFullGameIsRefusedBeforeTheName) {
    TUdpThread Host(Random, Range);
    Host.StartHosting(Battle, QStringLiteral("Hana"));
    std::vector<std::unique_ptr<TRawPeer>> Guests;
    // Seven raw guests, each on its own port, so the host sees seven different address and port
    // pairs.
    for (int K = 0; K < 7; ++K) Guests.push_back(std::make_unique<TRawPeer>());
    /// Joins as guest K and waits until the host has dealt with it (its locate answer comes back).
    const auto Join = [&](int K) {
        TRawPeer& Guest = *Guests[static_cast<std::size_t>(K)];
        const std::size_t Answers = Guest.Received().size();
        Guest.Send(Host.GameId(), TJoinRequest{QStringLiteral("G%1").arg(K)}, Host.LocalPort());
        // Sent after the join from the same socket, so its answer reflects the count after the
        // join.
        Guest.Send(0, TLocateRequest{}, Host.LocalPort());
        EXPECT_TRUE(Guest.WaitForCount(Answers + 1));
        // Reads the count from the newest datagram, which must be a locate answer; std::get throws
        // if it holds anything else.
        return std::get<TLocateAnswer>(Guest.Received().back().Message).PlayerCount;
    };
    EXPECT_EQ(Join(0), 2);
    EXPECT_EQ(Join(0), 2);  // the same address and port again is no new player
    // The count includes the host: guests G1 to G5 bring it from 3 to 7.
    for (int K = 1; K < 6; ++K) EXPECT_EQ(Join(K), K + 2);
    EXPECT_EQ(Join(6), 7);  // the eighth is turned away
    EXPECT_EQ(Host.PlayerCount(), 7);

    RunSetup([&] {
        Locate();
        ASSERT_TRUE(QTest::qWaitFor([this] { return Setup.lvGames->topLevelItemCount() == 1; }, NetWaitMs));
        // The list shows the full count of 7.
        EXPECT_EQ(Setup.lvGames->topLevelItem(0)->text(1), QStringLiteral("7"));
        Setup.lvGames->setCurrentItem(Setup.lvGames->topLevelItem(0));
        Setup.btnJoin->click();  // refused at once: no name dialog opens
        EXPECT_FALSE(Setup.EnterName().isVisible());
        Setup.reject();
    });
    EXPECT_EQ(Dialogs.MessageTexts(), QStringList(QString::fromUtf8("７人までしかプレーできません")));
    // The refusal came before any name, so no join reached the host.
    EXPECT_EQ(Host.PlayerCount(), 7);
}

TEST_F(TSetup, ARangeWithEveryPortTakenIsReported) {
    // Every port of the range is held, the first included, so the listener finds none.
    std::vector<std::unique_ptr<TRawPeer>> Taken;
    for (int Port = Range.FirstPort; Port <= Range.LastPort; ++Port)
        Taken.push_back(std::make_unique<TRawPeer>(static_cast<std::uint16_t>(Port)));
    const QString Expected = QStringLiteral("Network play needs a free UDP port from %1 to %2, and other programs hold "
                                            "every one of them")
                                 .arg(Range.FirstPort)
                                 .arg(Range.LastPort);
    // RunSetup must throw before the dialog opens; reaching the next line means no error came.
    try {
        Setup.RunSetup(NoGrid);
        ADD_FAILURE() << "no error";
    } catch (const EGridLarkError& Error) {
        EXPECT_EQ(QString::fromUtf8(Error.what()), Expected);
    }
    // The failed bind leaves no listener and no visible dialog.
    EXPECT_EQ(Setup.Listener(), nullptr);
    EXPECT_FALSE(Setup.isVisible());
}

TEST_F(TSetup, TwoListenersTakeTheFirstTwoFreePorts) {
    // Two listeners in one range take the first port and the next, in the order they are built.
    TUdpThread First(Random, Range);
    TUdpThread Second(Random, Range);
    EXPECT_EQ(First.LocalPort(), Range.FirstPort);
    EXPECT_EQ(Second.LocalPort(), Range.FirstPort + 1);
    // A fresh listener counts no players.
    EXPECT_EQ(First.PlayerCount(), 0);
    try {
        // Asking for the game type of a listener that hosts nothing throws.
        First.HostedGameType();
        ADD_FAILURE() << "no error";
    } catch (const EGridLarkError& Error) {
        EXPECT_EQ(QString::fromUtf8(Error.what()), QString::fromUtf8("ホスト情報がありません"));
    }
}

TEST_F(TSetup, TheNameMustNotBeEmptyAndIsKeptTrimmed) {
    // A reference to the set-up's own name dialog, which AskName opens modally.
    TfrmEnterName& Names = Setup.EnterName();
    // The spaces around this name are trimmed before the dialog shows it.
    QString Name = QStringLiteral("  Mia ");
    WhenModal<TfrmEnterName>([this](TfrmEnterName& Dialog) {
        EXPECT_EQ(Dialog.windowTitle(), QString::fromUtf8("名前を入力"));
        EXPECT_EQ(Dialog.lblName->text(), QString::fromUtf8("名前を入力して下さい"));
        EXPECT_EQ(Dialog.txtName->text(), QStringLiteral("Mia"));
        // Spaces only count as empty: OK keeps the dialog open and shows one message.
        Dialog.txtName->setText(QStringLiteral("   "));
        Dialog.btnOk->click();
        EXPECT_TRUE(Dialog.isVisible());
        EXPECT_EQ(Dialogs.MessageTexts(), QStringList(QString::fromUtf8("何も記述されませんでした")));
        Dialog.txtName->clear();
        QTest::keyClicks(Dialog.txtName, QString(70, QLatin1Char('x')));  // at most 64 bytes go in
        EXPECT_EQ(Dialog.txtName->text(), QString(64, QLatin1Char('x')));
        // Accepted with spaces around it, stored trimmed.
        Dialog.txtName->setText(QString::fromUtf8(" オレ "));
        Dialog.btnOk->click();
    });
    EXPECT_TRUE(Names.AskName(Name));
    EXPECT_EQ(Name, QString::fromUtf8("オレ"));
    // Cancel returns false and leaves Name as the last accepted value.
    WhenModal<TfrmEnterName>([](TfrmEnterName& Dialog) { Dialog.btnCancel->click(); });
    EXPECT_FALSE(Names.AskName(Name));
    EXPECT_EQ(Name, QString::fromUtf8("オレ"));
}

// Adds a listener for hosting on the same port range and counts how often the grid maker runs.
class THosting : public TSetup {
protected:
    /// Hosts as "Hana" with Script run on the open hosting dialog.
    bool Host(const std::function<void(TfrmSetupHosting&)>& Script) {
        // Registers Script for the hosting dialog that HostGame opens; HostGame returns whether
        // the game started and writes the chosen type into GameType.
        WhenModal<TfrmSetupHosting>(Script);
        return Setup.SetupHosting().HostGame(Listener, GameType, QStringLiteral("Hana"), [this](TGrid& P, TGrid& S) {
            // Fills in the fixed sample puzzle and its solution so the start message can be
            // checked against known grids.
            ++Generated;
            StringToGrid(Puzzle, P);
            StringToGrid(Solved, S);
        });
    }

    TUdpThread Listener{Random, Range};
    // Starts at -1 so the tests can see that HostGame wrote a value.
    int GameType = -1;
    int Generated = 0;
};

TEST_F(THosting, WithNobodyJoinedThereIsNoCountdownAndCancelSendsNothing) {
    const bool Started = Host([this](TfrmSetupHosting& Dialog) {
        // Before a type is chosen there is no hosting and Start is off.
        EXPECT_EQ(Dialog.lblCountdown->text(), QString::fromUtf8("ゲームタイプが選択されていません"));
        EXPECT_FALSE(Dialog.btnStart->isEnabled());
        EXPECT_EQ(Listener.Hosting(), nullptr);
        // Choosing index 2 starts hosting as HeadToHead with the host as its only player and locks
        // the combo box.
        Dialog.cboGameType->setCurrentIndex(2);
        ASSERT_NE(Listener.Hosting(), nullptr);
        EXPECT_EQ(Listener.HostedGameType(), HeadToHead);
        EXPECT_EQ(Listener.Hosting()->Players,
                  QStringList(LoopbackEntry(Listener.LocalPort(), QStringLiteral("Hana"))));
        EXPECT_FALSE(Dialog.cboGameType->isEnabled());
        // Three ticks with nobody joined leave the countdown at 60 and Start off.
        for (int Tick = 0; Tick < 3; ++Tick) Dialog.Timer1Timer();
        EXPECT_EQ(Dialog.lblCountdown->text(), QString::fromUtf8("参加者を待っています"));
        EXPECT_EQ(Dialog.Countdown, 60);
        EXPECT_FALSE(Dialog.btnStart->isEnabled());
        Dialog.btnCancel->click();
    });
    // Cancel returns false and a type of 0 after the grid maker ran once, stops hosting and leaves
    // no join handler on the listener.
    EXPECT_FALSE(Started);
    EXPECT_EQ(GameType, 0);
    EXPECT_EQ(Generated, 1);
    EXPECT_EQ(Listener.Hosting(), nullptr);
    EXPECT_FALSE(Listener.OnPlayerJoined);
}

TEST_F(THosting, APlayerJoiningStartsTheCountdownAndTheStartReachesThem) {
    TRawPeer Guest;
    const bool Started = Host([&](TfrmSetupHosting& Dialog) {
        // Index 1 starts hosting as Battle.
        Dialog.cboGameType->setCurrentIndex(1);
        Guest.Send(Listener.GameId(), TJoinRequest{QStringLiteral("Gus")}, Listener.LocalPort());
        ASSERT_TRUE(QTest::qWaitFor([&Dialog] { return Dialog.lvPlayers->topLevelItemCount() == 1; }, NetWaitMs));
        const QTreeWidgetItem* Row = Dialog.lvPlayers->topLevelItem(0);
        // The players list shows name, address and the port in decimal, unlike the hex port of the
        // games list.
        EXPECT_EQ(QStringList({Row->text(0), Row->text(1), Row->text(2)}),
                  QStringList({QStringLiteral("Gus"), QStringLiteral("127.0.0.1"), QString::number(Guest.Port())}));
        // The first tick after a join counts 60 down to 59 and enables Start.
        Dialog.Timer1Timer();
        EXPECT_TRUE(Dialog.btnStart->isEnabled());
        EXPECT_EQ(Dialog.lblCountdown->text(), QString::fromUtf8("ゲームは59秒後に開始されます"));
        // Setting 1 lets the next tick reach 0 and start the game without waiting out the count.
        Dialog.Countdown = 1;
        Dialog.Timer1Timer();  // reaches 0: the game starts
    });
    EXPECT_TRUE(Started);
    EXPECT_EQ(GameType, Battle);
    ASSERT_TRUE(Guest.WaitForCount(1));
    // The start is the first datagram the guest gets, tagged with the host's game id.
    const TDatagram& Sent = Guest.Received().front();
    EXPECT_EQ(Sent.GameId, Listener.GameId());
    TGrid P, S;
    StringToGrid(Puzzle, P);
    StringToGrid(Solved, S);
    // The list sent has the host first, then the guest, each as its loopback entry.
    const QStringList Players = {LoopbackEntry(Listener.LocalPort(), QStringLiteral("Hana")),
                                 LoopbackEntry(Guest.Port(), QStringLiteral("Gus"))};
    // The start carries the sample puzzle and solution from the grid maker.
    EXPECT_EQ(Sent.Message, TNetMessage(THostStart{1, P, S, Players}));
    EXPECT_TRUE(Listener.GameStarted());
}

}  // namespace
}  // namespace gridlark
