// The Multiplayer command: the window hosts a battle or joins a head-to-head game over real UDP
// on 127.0.0.1, plays it to its end, and a set-up left without a game changes nothing.
#include <QAction>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

#include "LoopbackSupport.h"
#include "MainFixture.h"
#include "netplay/MultiPlayerSetupUnit.h"
#include "netplay/NameEntryUnit.h"
#include "netplay/NetMessages.h"
#include "netplay/OtherPlayerProgressUnit.h"
#include "netplay/PlayerScoresUnit.h"

namespace gridlark::test {
namespace {

class TMultiplayer : public TMainFixture {
protected:
    void SetUp() override {
        TMainFixture::SetUp();
        Main().MultiplayerSetup().Network = Range;
        Main().SelectDifficulty(VeryEasy);
    }
    TfrmMultiplayerSetup& Net() { return Main().MultiplayerSetup(); }

    static void AnswerName(const QString& Name) {
        WhenModal<TfrmEnterName>([Name](TfrmEnterName& Dialog) {
            Dialog.txtName->setText(Name);
            Dialog.btnOk->click();
        });
    }
    /// The empty cells of Start.
    std::vector<std::pair<int, int>> EmptyCells() {
        std::vector<std::pair<int, int>> Cells;
        for (int Row = 0; Row < 9; ++Row)
            for (int Col = 0; Col < 9; ++Col)
                if (Main().Game().Grids().Start.IsEmpty(Col, Row)) Cells.emplace_back(Col, Row);
        return Cells;
    }

    /// The window hosts a battle as "Hana" that Guest joins as "Mia"; Received gets the start
    /// the guest receives.
    void HostBattle(TUdpThread& Guest, std::optional<THostStart>& Received) {
        QObject::connect(&Guest, &TUdpThread::GameStartReceived, [&Received](const THostStart& Start) { Received = Start; });
        std::uint16_t HostPort = 0;
        std::uint32_t HostGame = 0;
        QObject::connect(&Guest, &TUdpThread::GameLocated,
                         [&](const QString&, std::uint16_t Port, std::uint32_t Id, const TLocateAnswer&) {
                             HostPort = Port;
                             HostGame = Id;
                         });
        WhenModal<TfrmMultiplayerSetup>([](TfrmMultiplayerSetup& Dialog) {
            AnswerName(QStringLiteral("Hana"));
            Dialog.BtnHost->click();
        });
        WhenReady([] { return qobject_cast<TfrmSetupHosting*>(QApplication::activeModalWidget()) != nullptr; },
                  [&] {
                      auto& Hosting = *qobject_cast<TfrmSetupHosting*>(QApplication::activeModalWidget());
                      Hosting.cboGameType->setCurrentIndex(Battle);
                      Guest.SendLocateRequest(QStringLiteral("127.0.0.1"));
                      ASSERT_TRUE(QTest::qWaitFor([&HostPort] { return HostPort != 0; }, NetWaitMs));
                      Guest.SendJoinRequest(HostGame, QStringLiteral("127.0.0.1"), QStringLiteral("Mia"), HostPort);
                      ASSERT_TRUE(QTest::qWaitFor([&Hosting] { return Hosting.lvPlayers->topLevelItemCount() == 1; }, NetWaitMs));
                      // Start is enabled by the countdown's next tick, now that somebody joined.
                      ASSERT_TRUE(QTest::qWaitFor([&Hosting] { return Hosting.btnStart->isEnabled(); }, NetWaitMs));
                      Hosting.btnStart->click();
                  });
        Main().actMulti->trigger();
    }

    TModalWatchdog Watchdog;
    TUdpConfig Range = FreeLoopbackRange();
    TSeededRandom PeerRandom{99};
};

TEST_F(TMultiplayer, TheWindowHostsABattleAndPlaysItToTheEnd) {
    TUdpThread Guest(PeerRandom, Range);
    std::optional<THostStart> Received;
    std::vector<TPiecePlaced> Pieces;
    QObject::connect(&Guest, &TUdpThread::PiecePlacedReceived, [&Pieces](const TPiecePlaced& Piece) { Pieces.push_back(Piece); });
    HostBattle(Guest, Received);

    EXPECT_EQ(Main().Game().State(), Playing);
    EXPECT_EQ(Main().Game().Type(), Battle);
    EXPECT_EQ(Main().Game().Grids().Current, Main().Game().Grids().Start);
    ASSERT_TRUE(QTest::qWaitFor([&Received] { return Received.has_value(); }, NetWaitMs));
    EXPECT_EQ(Received->Index, 1);
    EXPECT_EQ(Received->Puzzle, Main().Game().Grids().Start);
    EXPECT_EQ(Received->Solution, Main().Game().Grids().Solution);
    EXPECT_TRUE(Main().PlayerScores().isVisible());
    ASSERT_NE(Net().ProgressWindow(1), nullptr);
    EXPECT_TRUE(Net().ProgressWindow(1)->isVisible());

    // The guest's right digit scores for the guest and shows in its progress window.
    const std::vector<std::pair<int, int>> Empty = EmptyCells();
    const auto [GuestCol, GuestRow] = Empty.back();
    Guest.SendToPlayer(Received->Players[0], PiecePlacedBody(1, GuestCol, GuestRow, Main().Game().Grids().Solution(GuestCol, GuestRow)));
    ASSERT_TRUE(QTest::qWaitFor([this] { return Net().Players[1].Score == 1; }, NetWaitMs));
    EXPECT_FALSE(Net().ProgressWindow(1)->Grid().IsEmpty(GuestCol, GuestRow));

    // The host fills the grid: every digit goes to the guest, the last one ends the battle.
    for (const auto& [Col, Row] : Empty) Main().PlaceDigit(Col, Row, Main().Game().Grids().Solution(Col, Row));
    EXPECT_EQ(Main().Game().State(), Finished);
    const int Points = static_cast<int>(Empty.size());
    EXPECT_EQ(Dialogs.MessageTexts(),
              QStringList(QStringLiteral("The game is complete. Hana wins with %1 points.\r\nThe game lasted 0 seconds.").arg(Points)));
    EXPECT_EQ(Net().Thread(), nullptr);
    EXPECT_FALSE(Main().PlayerScores().isVisible());
    ASSERT_TRUE(QTest::qWaitFor([&] { return static_cast<int>(Pieces.size()) == Points; }, NetWaitMs));
    EXPECT_EQ(Pieces.back().Index, 0);
}

/// The guest's pieces count at the host exactly as the host's own game counts the same entries:
/// the same moves, refused ones among them, give the same score and the same grid.
TEST_F(TMultiplayer, AnotherPlayersPiecesCountAsTheWindowsOwnEntriesDo) {
    TUdpThread Guest(PeerRandom, Range);
    std::optional<THostStart> Received;
    HostBattle(Guest, Received);
    ASSERT_EQ(Main().Game().Type(), Battle);
    ASSERT_TRUE(QTest::qWaitFor([&Received] { return Received.has_value(); }, NetWaitMs));
    const QString Host = Received->Players[0];
    const TfrmOtherPlayerProgress& GuestGrid = *Net().ProgressWindow(1);

    // Moves anywhere on the board, givens included, mostly right digits so that cells lock and
    // are tried again. One open cell is kept out, so that neither grid can be completed; each
    // batch ends with a wrong digit there, whose showing tells that the batch has arrived.
    const std::vector<std::pair<int, int>> Empty = EmptyCells();
    const int MarkCol = Empty.front().first;
    const int MarkRow = Empty.front().second;
    const int MarkRight = Main().Game().Grids().Solution(MarkCol, MarkRow);
    TSeededRandom Moves(4711);
    std::vector<TPiecePlaced> Sequence;
    for (int Batch = 0; Batch < 8; ++Batch) {
        for (int Move = 0; Move < 40; ++Move) {
            int Col = 0, Row = 0;
            do {
                Col = Moves.Random(9);
                Row = Moves.Random(9);
            } while (Col == MarkCol && Row == MarkRow);
            const int Right = Main().Game().Grids().Solution(Col, Row);
            const int Kind = Moves.Random(10);
            const int Value = Kind < 6 ? Right : Kind < 8 ? (Right + 1 + Moves.Random(8)) % 9 : -1;
            Sequence.push_back({1, Col, Row, Value});
        }
        Sequence.push_back({1, MarkCol, MarkRow, (MarkRight + 1 + Batch % 2) % 9});
    }

    std::size_t Sent = 0;
    for (const TPiecePlaced& Piece : Sequence) {
        Guest.SendToPlayer(Host, PiecePlacedBody(1, Piece.Col, Piece.Row, Piece.Value));
        if (++Sent % 41 == 0) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return GuestGrid.Grid()(MarkCol, MarkRow) == Piece.Value; }, NetWaitMs)) << Sent;
        }
    }
    for (const TPiecePlaced& Piece : Sequence) Main().PlaceDigit(Piece.Col, Piece.Row, Piece.Value);

    ASSERT_EQ(Main().Game().State(), Playing);
    EXPECT_EQ(GuestGrid.Grid(), Main().Game().Grids().Current);
    EXPECT_EQ(Net().Players[1].Score, Net().Players[0].Score);
    EXPECT_GT(Net().Players[0].Score, 0);
}

/// Reset in a battle erases as the player's own erasures would: a digit already right stays
/// locked and cannot score twice, and the other players see every digit it takes away.
TEST_F(TMultiplayer, ResetInABattleKeepsTheLockedDigitsAndTellsTheOthers) {
    TUdpThread Guest(PeerRandom, Range);
    std::optional<THostStart> Received;
    std::vector<TPiecePlaced> Pieces;
    QObject::connect(&Guest, &TUdpThread::PiecePlacedReceived, [&Pieces](const TPiecePlaced& Piece) { Pieces.push_back(Piece); });
    HostBattle(Guest, Received);
    ASSERT_EQ(Main().Game().Type(), Battle);
    const std::vector<std::pair<int, int>> Empty = EmptyCells();
    const auto [RightCol, RightRow] = Empty[0];
    const auto [WrongCol, WrongRow] = Empty[1];
    const int Right = Main().Game().Grids().Solution(RightCol, RightRow);
    const int Wrong = (Main().Game().Grids().Solution(WrongCol, WrongRow) + 1) % 9;
    Main().PlaceDigit(RightCol, RightRow, Right);
    Main().PlaceDigit(WrongCol, WrongRow, Wrong);
    ASSERT_EQ(Net().Players[0].Score, 0) << "one point up, one down";
    ASSERT_TRUE(QTest::qWaitFor([&Pieces] { return Pieces.size() == 2; }, NetWaitMs));

    Main().actResetExecute();
    EXPECT_EQ(Main().Game().State(), Playing);
    EXPECT_EQ(Main().Game().Grids().Current(RightCol, RightRow), Right) << "a digit already right is locked";
    EXPECT_TRUE(Main().Game().Grids().Current.IsEmpty(WrongCol, WrongRow));
    ASSERT_TRUE(QTest::qWaitFor([&Pieces] { return Pieces.size() == 3; }, NetWaitMs));
    EXPECT_EQ(Pieces.back(), (TPiecePlaced{0, WrongCol, WrongRow, EmptyCell}));

    Main().PlaceDigit(RightCol, RightRow, Right);
    EXPECT_EQ(Dialogs.Beeps, 1) << "the locked cell refuses its digit again";
    EXPECT_EQ(Net().Players[0].Score, 0);
    QTest::qWait(100);
    EXPECT_EQ(Pieces.size(), 3U) << "nothing more was sent";
}

TEST_F(TMultiplayer, TheWindowJoinsAHeadToHeadGameAndStopsWhenTheHostFinishes) {
    StartGame();  // a game in hand: the New game question comes first
    TUdpThread Host(PeerRandom, Range);
    Host.StartHosting(HeadToHead, QStringLiteral("Hana"));
    TGrid Puzzle, Solution;
    StringToGrid(test::Puzzle, Puzzle);
    StringToGrid(test::Solved, Solution);
    WhenModal<TfrmMultiplayerSetup>([&](TfrmMultiplayerSetup& Dialog) {
        Dialog.txtIpAddr->setText(QStringLiteral("127.0.0.1"));
        Dialog.btnAdd->click();
        Dialog.Timer1Timer();
        ASSERT_TRUE(QTest::qWaitFor([&Dialog] { return Dialog.lvGames->topLevelItemCount() == 1; }, NetWaitMs));
        Dialog.lvGames->setCurrentItem(Dialog.lvGames->topLevelItem(0));
        AnswerName(QStringLiteral("Mia"));
        WhenReady([&Dialog] { return Dialog.panWaitingGameStart->isVisible(); },
                  [&] {
                      ASSERT_TRUE(QTest::qWaitFor([&Host] { return Host.PlayerCount() == 2; }, NetWaitMs));
                      Host.SendGameStart(Puzzle, Solution);
                  });
        Dialog.btnJoin->click();
    });
    Main().actMulti->trigger();
    EXPECT_EQ(Dialogs.QuestionTexts(), QStringList(QString::fromUtf8("新規で作成しますか?")));
    EXPECT_EQ(Main().Game().State(), Playing);
    EXPECT_EQ(Main().Game().Type(), HeadToHead);
    EXPECT_EQ(Main().Game().Grids().Start, Puzzle);
    EXPECT_EQ(Main().Game().Grids().Current, Puzzle);
    EXPECT_EQ(Main().Game().Grids().Solution, Solution);
    EXPECT_EQ(Net().OwnIndex, 1u);
    EXPECT_FALSE(Main().PlayerScores().isVisible());

    // The host finishes; the next digit here asks whether to go on, and No ends the game.
    const QString Guest = Host.Hosting()->Players[1];
    for (const auto& [Col, Row] : EmptyCells()) Host.SendToPlayer(Guest, PiecePlacedBody(0, Col, Row, Solution(Col, Row)));
    ASSERT_TRUE(QTest::qWaitFor([this] { return Net().ProgressWindow(0)->HasFinished(); }, NetWaitMs));
    Dialogs.Clear();
    Dialogs.Answers = {TAnswer::No};
    const auto [Col, Row] = EmptyCells().front();
    Main().PlaceDigit(Col, Row, Solution(Col, Row));
    EXPECT_EQ(Dialogs.QuestionTexts(), QStringList(QString::fromUtf8("Hana は終了しました. ゲームを続けますか?")));
    EXPECT_EQ(Main().Game().State(), Finished);
    EXPECT_TRUE(Dialogs.Messages.empty());
    EXPECT_EQ(Net().Thread(), nullptr);
}

/// While the host waits for players the new grid stays hidden, the status says what the window
/// waits for, and the game in hand is held; a cancel brings that game back as it was.
TEST_F(TMultiplayer, WhileHostingTheWindowShowsThatItWaitsForPlayers) {
    const QImage Blank = Main().Picture();  // the empty board of start-up
    StartGame();
    Main().Game().SetClock(12);
    const QImage Game = Main().Picture();
    WhenModal<TfrmMultiplayerSetup>([this, &Blank](TfrmMultiplayerSetup& Dialog) {
        AnswerName(QStringLiteral("Hana"));
        WhenModal<TfrmSetupHosting>([this, &Dialog, &Blank](TfrmSetupHosting& Hosting) {
            EXPECT_EQ(Main().StatusText(3), QString::fromUtf8("参加者を待っています"));
            EXPECT_EQ(Main().StatusText(0), QStringLiteral("Pieces: 0"));
            EXPECT_TRUE(Main().Picture() == Blank);
            EXPECT_FALSE(Main().Timer1->isActive());
            Hosting.cboGameType->setCurrentIndex(Battle);
            WhenReady([&Dialog] { return QApplication::activeModalWidget() == &Dialog; }, [&Dialog] { Dialog.btnCancel->click(); });
            Hosting.btnCancel->click();
        });
        Dialog.BtnHost->click();
    });
    Main().actMulti->trigger();
    EXPECT_EQ(Main().StatusText(3), QStringLiteral("Playing"));
    EXPECT_EQ(Main().StatusText(1), QStringLiteral("Time: 12"));
    EXPECT_TRUE(Main().Picture() == Game);
    EXPECT_TRUE(Main().Timer1->isActive());
    EXPECT_TRUE(Main().actHint->isEnabled());
}

TEST_F(TMultiplayer, ASetUpLeftWithoutAGameLeavesNoListenerAndTheGameAsItWas) {
    StartGame();
    const TGridState Before = Main().Game().Grids();
    Dialogs.Answers = {TAnswer::No};
    Main().actMulti->trigger();  // the New game question answered No: no set-up
    EXPECT_EQ(Net().Listener(), nullptr);

    // Hosting generates into the window's grids; cancelling it and the set-up puts them back.
    WhenModal<TfrmMultiplayerSetup>([](TfrmMultiplayerSetup& Dialog) {
        AnswerName(QStringLiteral("Hana"));
        WhenModal<TfrmSetupHosting>([&Dialog](TfrmSetupHosting& Hosting) {
            Hosting.cboGameType->setCurrentIndex(Battle);
            WhenReady([&Dialog] { return QApplication::activeModalWidget() == &Dialog; }, [&Dialog] { Dialog.btnCancel->click(); });
            Hosting.btnCancel->click();
        });
        Dialog.BtnHost->click();
    });
    Main().actMulti->trigger();
    EXPECT_EQ(Net().Listener(), nullptr);
    EXPECT_EQ(Main().Game().State(), Playing);
    EXPECT_EQ(Main().Game().Type(), SinglePlayer);
    EXPECT_EQ(Main().Game().Grids().Start, Before.Start);
    EXPECT_EQ(Main().Game().Grids().Current, Before.Current);
    EXPECT_EQ(Main().Game().Grids().Solution, Before.Solution);
}

}  // namespace
}  // namespace gridlark::test
