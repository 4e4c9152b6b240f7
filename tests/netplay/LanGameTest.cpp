// A network game over real UDP on 127.0.0.1: a hosting listener, two set-up windows that find
// and join its game, and a raw peer that joins by hand as a third player and then plays foul.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include "LoopbackSupport.h"
#include "SamplePuzzle.h"
#include "ScriptedDialogs.h"
#include "engine/RandomSource.h"
#include "netplay/MultiPlayerSetupUnit.h"
#include "netplay/NameEntryUnit.h"
#include "netplay/NetMessages.h"
#include "netplay/OtherPlayerProgressUnit.h"
#include "netplay/PlayerScoresUnit.h"

namespace gridlark {
namespace {

using namespace test;

using test::Puzzle;
using test::Solved;

TGrid Grid(const char* Text) {
    TGrid Result;
    StringToGrid(Text, Result);
    return Result;
}

int SolvedDigit(int Col, int Row) { return Solved[Row * 9 + Col] - '1'; }

/// The empty cells of Puzzle in row order.
std::vector<std::pair<int, int>> EmptyCells() {
    std::vector<std::pair<int, int>> Cells;
    for (int K = 0; K < 81; ++K)
        if (Puzzle[K] == '_') Cells.emplace_back(K % 9, K / 9);
    return Cells;
}

QString Entry(std::uint16_t Port, const char* Name) { return LoopbackEntry(Port, QString::fromUtf8(Name)); }

QStringList Texts(const std::vector<TPlayerEntry>& Players) {
    QStringList Result;
    for (const TPlayerEntry& Player : Players) Result << Player.Text;
    return Result;
}

/// A joining player's set-up window with what it needs.
struct TJoiner {
    explicit TJoiner(const TUdpConfig& Range) { Setup.Network = Range; }
    TScriptedDialogs Dialogs;
    TfrmPlayerScores Scores;
    TSeededRandom Random{11};
    TfrmMultiplayerSetup Setup{Dialogs, Scores, Random};
    std::uint16_t Port() const { return Setup.Listener()->LocalPort(); }
};

const TGridMaker NoGrid = [](TGrid&, TGrid&) { ADD_FAILURE() << "a joining player generates no grid"; };

/// Opens Setup, lists the game found at 127.0.0.1, asks to join it as Name and runs
/// WhileWaiting while the join waits. The set-up's result.
std::optional<TNetworkGame> JoinGame(TfrmMultiplayerSetup& Setup, const QString& Name,
                                     const std::function<void()>& WhileWaiting) {
    QTimer::singleShot(0, [&Setup, Name, WhileWaiting] {
        Setup.txtIpAddr->setText(QStringLiteral("127.0.0.1"));
        Setup.btnAdd->click();
        Setup.Timer1Timer();
        if (!QTest::qWaitFor([&Setup] { return Setup.lvGames->topLevelItemCount() > 0; }, NetWaitMs)) {
            ADD_FAILURE() << "no game listed";
            Setup.reject();
            return;
        }
        Setup.lvGames->setCurrentItem(Setup.lvGames->topLevelItem(0));
        WhenModal<TfrmEnterName>([Name](TfrmEnterName& Dialog) {
            Dialog.txtName->setText(Name);
            Dialog.btnOk->click();
        });
        WhenReady([&Setup] { return Setup.panWaitingGameStart->isVisible(); }, WhileWaiting);
        Setup.btnJoin->click();
    });
    return Setup.RunSetup(NoGrid);
}

/// With six other players the progress windows and the scores open on the screen that holds
/// the main window, wherever it stands there, and none covers another.
TEST(SideWindows, StayOnTheMainWindowsScreen) {
    TModalWatchdog Watchdog;
    const TUdpConfig Range = FreeLoopbackRange();
    QWidget Main;  // the main window's size and place
    Main.resize(523, 532);
    Main.show();
    const QRect Screen = Main.screen()->availableGeometry();
    const QSize Outer = Main.frameGeometry().size();
    const struct {
        const char* Name;
        QPoint Place;
    } Rows[] = {
        {"AtTheRightEdge", {Screen.right() + 1 - Outer.width(), Screen.top()}},
        {"AtTheLeftEdge", Screen.topLeft()},
        {"InTheBottomRightCorner", {Screen.right() + 1 - Outer.width(), Screen.bottom() + 1 - Outer.height()}},
    };
    for (const auto& Row : Rows) {
        SCOPED_TRACE(Row.Name);
        Main.move(Row.Place);
        TSeededRandom HostRandom{3};
        TUdpThread Host{HostRandom, Range};
        Host.StartHosting(Battle, QStringLiteral("Hana"));
        std::vector<std::unique_ptr<TRawPeer>> Peers;
        for (int K = 0; K < 5; ++K) {
            Peers.push_back(std::make_unique<TRawPeer>());
            Peers.back()->Send(Host.GameId(), TJoinRequest{QStringLiteral("P%1").arg(K)}, Host.LocalPort());
            ASSERT_TRUE(QTest::qWaitFor([&Host, K] { return Host.PlayerCount() == K + 2; }, NetWaitMs));
        }
        TScriptedDialogs Dialogs;
        TfrmPlayerScores Scores(&Main);
        Scores.setWindowFlag(Qt::Tool);
        TSeededRandom Random{11};
        TfrmMultiplayerSetup Setup(Dialogs, Scores, Random, &Main);
        Setup.Network = Range;
        const auto Game = JoinGame(Setup, QStringLiteral("Mia"), [&Host] {
            ASSERT_TRUE(QTest::qWaitFor([&Host] { return Host.PlayerCount() == 7; }, NetWaitMs));
            Host.SendGameStart(Grid(Puzzle), Grid(Solved));
        });
        ASSERT_TRUE(Game.has_value());
        QList<QRect> Frames;
        for (int Index = 0; Index < 6; ++Index) Frames << Setup.ProgressWindow(Index)->frameGeometry();
        Frames << Scores.frameGeometry();
        for (qsizetype K = 0; K < Frames.size(); ++K) {
            EXPECT_TRUE(Screen.contains(Frames[K])) << K;
            for (qsizetype L = 0; L < K; ++L) EXPECT_FALSE(Frames[K].intersects(Frames[L])) << K << " " << L;
        }
        Setup.StopMultiplayerGame();
    }
}

class TLanGame : public ::testing::Test {
protected:
    void SetUp() override {
        Host.StartHosting(Battle, QStringLiteral("Hana"));
        Game1 = JoinGame(J1.Setup, QStringLiteral("Mia"), [this] {
            ASSERT_TRUE(QTest::qWaitFor([this] { return Host.PlayerCount() == 2; }, NetWaitMs));
            Game2 = JoinGame(J2.Setup, QStringLiteral("Ole"), [this] {
                ASSERT_TRUE(QTest::qWaitFor([this] { return Host.PlayerCount() == 3; }, NetWaitMs));
                Peer.Send(Host.GameId(), TJoinRequest{QStringLiteral("Pat")}, Host.LocalPort());
                ASSERT_TRUE(QTest::qWaitFor([this] { return Host.PlayerCount() == 4; }, NetWaitMs));
                Host.SendGameStart(Grid(Puzzle), Grid(Solved));
            });
        });
        ASSERT_TRUE(Game1.has_value() && Game2.has_value());
        ASSERT_TRUE(Peer.WaitForCount(1));
    }

    /// A piece placed by the raw peer (player 3), as it would send it.
    QByteArray PeerPiece(int Index, int Col, int Row, int Value, std::uint32_t Id = 0) {
        return EncodeDatagram({Peer.Port(), Id ? Id : Host.GameId(), TPiecePlaced{Index, Col, Row, Value}});
    }

    TModalWatchdog Watchdog;
    TUdpConfig Range = FreeLoopbackRange();
    TSeededRandom HostRandom{3};
    TUdpThread Host{HostRandom, Range};
    TJoiner J1{Range};
    TJoiner J2{Range};
    TRawPeer Peer;
    TRawPeer Stranger;
    std::optional<TNetworkGame> Game1;
    std::optional<TNetworkGame> Game2;
};

TEST_F(TLanGame, TheStartGivesEveryPlayerItsIndexAndTheSameGame) {
    const TDatagram& Sent = Peer.Received().front();
    const auto* Start = std::get_if<THostStart>(&Sent.Message);
    ASSERT_NE(Start, nullptr);
    EXPECT_EQ(Sent.Port, Host.LocalPort());
    EXPECT_EQ(Sent.GameId, Host.GameId());
    EXPECT_EQ(Start->Index, 3);
    EXPECT_EQ(J1.Setup.OwnIndex, 1u);
    EXPECT_EQ(J2.Setup.OwnIndex, 2u);

    const QStringList Players = {Entry(Host.LocalPort(), "Hana"), Entry(J1.Port(), "Mia"), Entry(J2.Port(), "Ole"),
                                 Entry(Peer.Port(), "Pat")};
    EXPECT_EQ(Start->Players, Players);
    EXPECT_EQ(Texts(J1.Setup.Players), Players);
    EXPECT_EQ(Texts(J2.Setup.Players), Players);
    for (const TNetworkGame* Game : {&*Game1, &*Game2}) {
        EXPECT_EQ(Game->Type, Battle);
        EXPECT_EQ(Game->Puzzle, Grid(Puzzle));
        EXPECT_EQ(Game->Solution, Grid(Solved));
    }
    EXPECT_EQ(Start->Puzzle, Grid(Puzzle));
    EXPECT_EQ(Start->Solution, Grid(Solved));

    // One progress window per other player, none for oneself; the scores of all four, at 0.
    for (int Index = 0; Index < 4; ++Index) {
        EXPECT_EQ(J1.Setup.ProgressWindow(Index) != nullptr, Index != 1) << Index;
        EXPECT_EQ(J2.Setup.ProgressWindow(Index) != nullptr, Index != 2) << Index;
    }
    EXPECT_EQ(J1.Setup.ProgressWindow(0)->Grid(), Grid(Puzzle));
    EXPECT_TRUE(J1.Scores.isVisible());
    EXPECT_EQ(J1.Scores.lvScores->topLevelItemCount(), 4);
    EXPECT_EQ(J1.Setup.Listener(), J1.Setup.Thread());
}

TEST_F(TLanGame, PiecesTravelBothWaysAndKeepTheBattleScores) {
    std::vector<TPiecePlaced> AtHost;
    QObject::connect(&Host, &TUdpThread::PiecePlacedReceived, [&AtHost](const TPiecePlaced& Piece) { AtHost.push_back(Piece); });

    const int Right = SolvedDigit(2, 0);
    J1.Setup.SendPiecePlaced(2, 0, Right);
    ASSERT_TRUE(QTest::qWaitFor([this] { return J2.Setup.Players[1].Score == 1; }, NetWaitMs));
    EXPECT_EQ(J2.Setup.ProgressWindow(1)->Grid()(2, 0), Right);
    ASSERT_TRUE(Peer.WaitForCount(2));
    EXPECT_EQ(Peer.Received()[1], TDatagram({J1.Port(), Host.GameId(), TPiecePlaced{1, 2, 0, Right}}));
    ASSERT_TRUE(QTest::qWaitFor([&AtHost] { return !AtHost.empty(); }, NetWaitMs));
    EXPECT_EQ(AtHost.front(), TPiecePlaced({1, 2, 0, Right}));

    // The other way: a wrong digit at 0 stays 0, an erase costs nothing and empties the cell, a
    // right digit scores, a wrong one costs.
    const std::tuple<int, int, int, std::int8_t> Moves[] = {
        {3, (SolvedDigit(3, 0) + 1) % 9, 0, static_cast<std::int8_t>((SolvedDigit(3, 0) + 1) % 9)},
        {3, -1, 0, EmptyCell},
        {3, SolvedDigit(3, 0), 1, static_cast<std::int8_t>(SolvedDigit(3, 0))},
        {5, (SolvedDigit(5, 0) + 1) % 9, 0, static_cast<std::int8_t>((SolvedDigit(5, 0) + 1) % 9)},
    };
    for (const auto& [Col, Value, Score, Cell] : Moves) {
        J2.Setup.SendPiecePlaced(Col, 0, Value);
        ASSERT_TRUE(QTest::qWaitFor([&, Col = Col, Cell = Cell] { return J1.Setup.ProgressWindow(2)->Grid()(Col, 0) == Cell; }, NetWaitMs))
            << Value;
        EXPECT_EQ(J1.Setup.Players[2].Score, Score) << Value;
    }

    Host.SendToPlayer(Texts(J1.Setup.Players)[1], PiecePlacedBody(0, 6, 0, SolvedDigit(6, 0)));
    EXPECT_TRUE(QTest::qWaitFor([this] { return J1.Setup.Players[0].Score == 1; }, NetWaitMs));
    EXPECT_EQ(J1.Scores.lvScores->topLevelItem(0)->text(0), QStringLiteral("Hana"));
}

/// The peer's pieces at J1 count only as far as the peer's own game would have taken them: the
/// receiver judges them against the peer's grid, so a repeated, replayed or flooded piece adds
/// nothing an honest game could not.
TEST_F(TLanGame, APeersPiecesScoreOnlyWhatItsOwnGameWouldAllow) {
    // After each row the second player's next right digit shows at J1: the peer's pieces, sent
    // before it, have been dealt with.
    std::vector<std::pair<int, int>> Markers = EmptyCells();
    const auto Settle = [&] {
        const auto [Col, Row] = Markers.back();
        Markers.pop_back();
        J2.Setup.SendPiecePlaced(Col, Row, SolvedDigit(Col, Row));
        return QTest::qWaitFor([&, Col = Col, Row = Row] { return !J1.Setup.ProgressWindow(2)->Grid().IsEmpty(Col, Row); }, NetWaitMs);
    };
    const TfrmOtherPlayerProgress& Progress = *J1.Setup.ProgressWindow(3);
    const int Right = SolvedDigit(2, 0);
    const int Wrong = (Right + 1) % 9;
    const int WrongAt3 = (SolvedDigit(3, 0) + 1) % 9;
    struct TRow {
        const char* Name;
        std::vector<TPiecePlaced> Pieces;
        int Score;           // the peer's score after the row
        int Col, Row, Cell;  // a cell after the row
    };
    const TRow Rows[] = {
        {"ARightDigitOnAGiven", {{3, 0, 0, SolvedDigit(0, 0)}, {3, 1, 0, SolvedDigit(1, 0)}}, 0, 0, 0, SolvedDigit(0, 0)},
        {"AWrongDigitOnAGiven", {{3, 0, 0, Wrong}}, 0, 0, 0, SolvedDigit(0, 0)},
        {"AnEraseOfAGiven", {{3, 0, 0, -1}}, 0, 0, 0, SolvedDigit(0, 0)},
        {"TheSameRightPieceFiveTimes", std::vector<TPiecePlaced>(5, {3, 2, 0, Right}), 1, 2, 0, Right},
        {"AnEraseOfTheLockedCell", {{3, 2, 0, -1}}, 1, 2, 0, Right},
        {"AWrongDigitOnTheLockedCell", {{3, 2, 0, Wrong}, {3, 2, 0, Right}}, 1, 2, 0, Right},
        {"AWrongDigitElsewhereCosts", {{3, 3, 0, WrongAt3}}, 0, 3, 0, WrongAt3},
        {"ItsEraseCostsNothingAndTheRightDigitScores", {{3, 3, 0, -1}, {3, 3, 0, SolvedDigit(3, 0)}}, 1, 3, 0,
         SolvedDigit(3, 0)},
    };
    for (const TRow& Row : Rows) {
        SCOPED_TRACE(Row.Name);
        for (const TPiecePlaced& Piece : Row.Pieces) Peer.SendBytes(PeerPiece(Piece.Index, Piece.Col, Piece.Row, Piece.Value), J1.Port());
        ASSERT_TRUE(Settle());
        EXPECT_EQ(J1.Setup.Players[3].Score, Row.Score);
        EXPECT_EQ(Progress.Grid()(Row.Col, Row.Row), Row.Cell);
    }

    // A flood of right pieces, every cell many times over: each cell scores once, and the
    // score ends at what a whole game can give.
    const std::vector<std::pair<int, int>> Cells = EmptyCells();
    for (int Round = 0; Round < 20; ++Round) {
        for (const auto& [Col, Row] : Cells) Peer.SendBytes(PeerPiece(3, Col, Row, SolvedDigit(Col, Row)), J1.Port());
        ASSERT_TRUE(Settle());
    }
    ASSERT_TRUE(QTest::qWaitFor([&Progress] { return Progress.HasFinished(); }, NetWaitMs));
    const int Whole = static_cast<int>(Cells.size()) - 1;  // (3, 0) cost a point on the way
    EXPECT_EQ(J1.Setup.Players[3].Score, Whole);

    // Once its finish is reported, a finished game sends nothing more: its pieces count no longer.
    J1.Dialogs.Answers = {TAnswer::Yes};
    ASSERT_FALSE(J1.Setup.OtherPlayerFinished());
    for (const auto& [Col, Row] : Cells) Peer.SendBytes(PeerPiece(3, Col, Row, SolvedDigit(Col, Row)), J1.Port());
    ASSERT_TRUE(Settle());
    EXPECT_EQ(J1.Setup.Players[3].Score, Whole);
    EXPECT_EQ(Progress.Grid(), TGrid());
}

/// What a datagram could change at J1.
struct TGameSnapshot {
    std::vector<std::int32_t> Scores;
    std::vector<TGrid> Progress;
    int ListedGames = 0;
    bool operator==(const TGameSnapshot&) const = default;
};

TGameSnapshot Snapshot(const TJoiner& Joiner) {
    TGameSnapshot Result;
    for (const TPlayerEntry& Player : Joiner.Setup.Players) Result.Scores.push_back(Player.Score);
    for (int Index = 0; Index < Joiner.Setup.ProgressSlotCount(); ++Index)
        if (const TfrmOtherPlayerProgress* Window = Joiner.Setup.ProgressWindow(Index)) Result.Progress.push_back(Window->Grid());
    Result.ListedGames = Joiner.Setup.lvGames->topLevelItemCount();
    return Result;
}

TEST_F(TLanGame, HostileDatagramsChangeNothing) {
    const std::uint32_t Id = Host.GameId();
    const std::uint16_t P = Peer.Port();
    const int Right = SolvedDigit(2, 0);  // every foul piece is a right digit: it would score
    const QByteArray Fair = PeerPiece(3, 2, 0, Right);
    THostStart OtherGame{1, Grid(Solved), Grid(Solved), {Entry(P, "Pat"), Entry(J1.Port(), "Mia")}};
    struct TRow {
        const char* Name;
        TRawPeer* From;
        QByteArray Bytes;
    };
    const TRow Rows[] = {
        {"Malformed", &Peer, "hello\0"},
        {"NoClosingZero", &Peer, Fair.chopped(1)},
        {"Truncated", &Peer, Fair.left(30) + '\0'},
        {"Oversized", &Peer, Fair.chopped(1) + QByteArray(1100, '0') + '\0'},
        {"LowerCaseHeader", &Peer, Fair.toLower()},
        {"WrongGameId", &Peer, PeerPiece(3, 2, 0, Right, Id ^ 0x10)},
        {"TheReceiversOwnIndex", &Peer, PeerPiece(1, 2, 0, Right)},
        {"AnotherPlayersIndex", &Peer, PeerPiece(2, 2, 0, Right)},
        {"TheHostsIndex", &Peer, PeerPiece(0, 2, 0, Right)},
        {"IndexPastThePlayers", &Peer, PeerPiece(5, 2, 0, Right)},
        {"SpoofedPort", &Stranger, Fair},
        {"SpoofedHost", &Stranger, EncodeDatagram({Host.LocalPort(), Id, TPiecePlaced{0, 2, 0, Right}})},
        {"CancelFromAPlayer", &Peer, EncodeDatagram({P, Id, TGameCancelled{}})},
        {"StartFromAPlayer", &Peer, EncodeDatagram({P, Id, OtherGame})},
        {"StartFromAStranger", &Stranger, EncodeDatagram({Stranger.Port(), Id, OtherGame})},
        {"AnswerDuringTheGame", &Stranger, EncodeDatagram({Stranger.Port(), 1, TLocateAnswer{1, Battle, QStringLiteral("X")}})},
        {"JoinAtAPlayer", &Stranger, EncodeDatagram({Stranger.Port(), Id, TJoinRequest{QStringLiteral("Eve")}})},
    };
    const std::vector<std::pair<int, int>> Markers = EmptyCells();
    int Marker = 1;  // cell 0 is the one the foul pieces aim at
    for (const TRow& Row : Rows) {
        SCOPED_TRACE(Row.Name);
        TGameSnapshot Expected = Snapshot(J1);
        Row.From->SendBytes(Row.Bytes, J1.Port());
        // A fair move of the peer after it: once it shows, the row was dealt with.
        const auto [Col, RowOfCell] = Markers[static_cast<std::size_t>(Marker++)];
        Peer.SendBytes(PeerPiece(3, Col, RowOfCell, SolvedDigit(Col, RowOfCell)), J1.Port());
        ASSERT_TRUE(QTest::qWaitFor([&, Col = Col, R = RowOfCell] { return !J1.Setup.ProgressWindow(3)->Grid().IsEmpty(Col, R); }, NetWaitMs));
        ++Expected.Scores[3];
        Expected.Progress.back()(Col, RowOfCell) = static_cast<std::int8_t>(SolvedDigit(Col, RowOfCell));
        EXPECT_EQ(Snapshot(J1), Expected);
    }
    EXPECT_EQ(J1.Setup.OwnIndex, 1u);
    EXPECT_TRUE(J1.Dialogs.Messages.empty());
}

TEST_F(TLanGame, AFloodOfJunkLeavesListenerAndWindowResponsive) {
    const QByteArray Fair = PeerPiece(3, 2, 0, SolvedDigit(2, 0));
    const QByteArray Locate = FrameDatagram(Stranger.Port(), 0, EncodeBody(TLocateRequest{}));
    Peer.SendBytes(PeerPiece(3, 3, 0, SolvedDigit(3, 0)), J1.Port());
    ASSERT_TRUE(QTest::qWaitFor([this] { return !J1.Setup.ProgressWindow(3)->Grid().IsEmpty(3, 0); }, NetWaitMs));
    const TGameSnapshot Before = Snapshot(J1);
    TSeededRandom Random(424242);
    for (int Sent = 0; Sent < 100000; ++Sent) {
        QByteArray Bytes;
        switch (Sent % 4) {
            case 0:
                Bytes.resize(Random.Random(1200));
                for (char& Byte : Bytes) Byte = static_cast<char>(Random.Random(256));
                break;
            case 1:
                Bytes = Fair;
                Bytes[Random.Random(static_cast<int>(Bytes.size()))] = static_cast<char>(Random.Random(256));
                break;
            case 2: Bytes = Fair; break;  // a fair move, from the wrong port
            default: Bytes = Locate; break;
        }
        Stranger.SendBytes(Bytes, J1.Port());
        if (Sent % 1000 == 0) QCoreApplication::processEvents();
    }
    // Still responsive: the event loop runs. Still listening: the peer's next move shows. The
    // flood may have filled the socket's buffer, so the move is sent again until it shows; a
    // right digit, which scores once however often it comes, may come twice.
    bool Ticked = false;
    QTimer::singleShot(0, [&Ticked] { Ticked = true; });
    EXPECT_TRUE(QTest::qWaitFor([&Ticked] { return Ticked; }, NetWaitMs));
    bool Shown = false;
    for (int Try = 0; Try < 100 && !Shown; ++Try) {
        Peer.SendBytes(PeerPiece(3, 5, 0, SolvedDigit(5, 0)), J1.Port());
        Shown = QTest::qWaitFor([this] { return !J1.Setup.ProgressWindow(3)->Grid().IsEmpty(5, 0); }, 200);
    }
    ASSERT_TRUE(Shown);
    TGameSnapshot Expected = Before;
    Expected.Progress.back()(5, 0) = static_cast<std::int8_t>(SolvedDigit(5, 0));
    ++Expected.Scores[3];
    EXPECT_EQ(Snapshot(J1), Expected);
}

TEST_F(TLanGame, StoppingTheGameStopsTheListenerAndFreesItsPort) {
    const std::uint16_t Port = J1.Port();
    J1.Setup.StopMultiplayerGame();
    EXPECT_EQ(J1.Setup.Listener(), nullptr);
    EXPECT_EQ(J1.Setup.Thread(), nullptr);
    EXPECT_FALSE(J1.Scores.isVisible());
    EXPECT_EQ(J1.Setup.ProgressSlotCount(), 0);
    TRawPeer Probe(Port);
    EXPECT_TRUE(Probe.Bound);
}

}  // namespace
}  // namespace gridlark
