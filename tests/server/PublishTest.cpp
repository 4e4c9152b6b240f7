// Publishing and browsing through the real server on a loopback port: ranks, ties, records, the
// level the engine gives, the document the browser reads.
#include <gtest/gtest.h>

#include <QXmlStreamReader>

#include "ServerFixtures.h"

namespace gridlark::test {
namespace {

// Attributes stay the strings the document holds, so tests compare exact text such as "50" for a
// best time.
struct TListedGame {
    QString StartGrid, SolvedGrid, BestTime, BestName, PlayCount;
};

/// The games of a querygames.pl answer; fails the test on anything but <gridlark> with <game>s.
std::vector<TListedGame> ReadGames(const std::string& Xml) {
    std::vector<TListedGame> Games;
    QXmlStreamReader Reader(QByteArray::fromStdString(Xml));
    // The root must be <gridlark>; each child is then taken as a <game>, and skipCurrentElement
    // steps past its content so the next readNextStartElement reaches the following sibling.
    EXPECT_TRUE(Reader.readNextStartElement());
    EXPECT_EQ(Reader.name(), QStringLiteral("gridlark"));
    while (Reader.readNextStartElement()) {
        EXPECT_EQ(Reader.name(), QStringLiteral("game"));
        const QXmlStreamAttributes A = Reader.attributes();
        Games.push_back({A.value(QStringLiteral("startgrid")).toString(), A.value(QStringLiteral("solvedgrid")).toString(),
                         A.value(QStringLiteral("besttime")).toString(), A.value(QStringLiteral("bestname")).toString(),
                         A.value(QStringLiteral("playcount")).toString()});
        Reader.skipCurrentElement();
    }
    // readNextStartElement returns false both at the root's end and on broken XML, so the error is
    // checked after the loop.
    EXPECT_FALSE(Reader.hasError()) << Reader.errorString().toStdString();
    return Games;
}

class PublishTest : public ::testing::Test {
protected:
    // The answer body is "rank\r\nplay count\r\n", as the expectations below trace; anything but
    // status 200 fails the test.
    std::string Publish(const TPuzzle& Puzzle, int Time, const QByteArray& Name, int Hint = 0) {
        const auto Result = Client->Post("/gridlark/publishgame.pl", PublishBody(Puzzle, Time, Name, Hint).toStdString(),
                                         "application/x-www-form-urlencoded");
        EXPECT_TRUE(Result);
        // With no answer at all, callers get an empty body instead of a dereferenced empty result.
        if (!Result) return {};
        EXPECT_EQ(Result->status, 200) << Result->body;
        return Result->body;
    }
    std::vector<TListedGame> Query(const std::string& Target) {
        const auto Result = Client->Get(Target.c_str());
        EXPECT_TRUE(Result);
        if (!Result) return {};
        EXPECT_EQ(Result->status, 200) << Result->body;
        EXPECT_EQ(Result->get_header_value("Content-Type"), "text/xml; charset=utf-8");
        return ReadGames(Result->body);
    }

    // Server is declared before Client, so it is built first and its port exists when Client is
    // made from it.
    TServerUnderTest Server;
    std::unique_ptr<httplib::Client> Client = Server.Client();
};

TEST_F(PublishTest, FirstPlayerThenRanksTiesAndTheRecord) {
    const TPuzzle Puzzle = MakePuzzle(Medium);
    EXPECT_EQ(Publish(Puzzle, 200, "Ann"), "1\r\n1\r\n");
    // Fifteen more plays: 50 and 60 will beat Bob's 100 and thirteen are slower, so Bob ranks 3
    // among 17 plays.
    for (int Time : {50, 60, 300, 301, 302, 303, 304, 305, 306, 307, 308, 309, 310, 311, 312})
        Publish(Puzzle, Time, "P" + QByteArray::number(Time));
    EXPECT_EQ(Publish(Puzzle, 100, "Bob"), "3\r\n17\r\n");
    // Cy equals Bob and also ranks 3: only strictly faster times, here 50 and 60, come ahead.
    EXPECT_EQ(Publish(Puzzle, 100, "Cy"), "3\r\n18\r\n") << "an equal time is not better";
    // Dee ties the record of 50 and ranks 1, yet the record keeps its first holder, as the query
    // below checks.
    EXPECT_EQ(Publish(Puzzle, 50, "Dee"), "1\r\n19\r\n") << "a tie with the record ranks first";

    const auto Games = Query("/gridlark/querygames.pl?count=10&difficulty=2");
    ASSERT_EQ(Games.size(), 1u);
    EXPECT_EQ(Games[0].StartGrid, Puzzle.Start);
    EXPECT_EQ(Games[0].SolvedGrid, Puzzle.Solution);
    EXPECT_EQ(Games[0].BestTime, QStringLiteral("50"));
    EXPECT_EQ(Games[0].BestName, QStringLiteral("P50")) << "a tie does not take the record";
    EXPECT_EQ(Games[0].PlayCount, QStringLiteral("19"));

    // 49 beats 50 strictly, so Eve takes both the rank and the record name.
    EXPECT_EQ(Publish(Puzzle, 49, "Eve"), "1\r\n20\r\n");
    EXPECT_EQ(Query("/gridlark/querygames.pl?difficulty=2")[0].BestName, QStringLiteral("Eve"));
}

TEST_F(PublishTest, GridsAreFiledUnderTheEnginesLevelAndListedPerLevel) {
    std::vector<TPuzzle> Puzzles;
    // Puzzles[Level] indexes by the level itself, which needs VeryEasy to be 0; each grid's time
    // 100 + Level tells them apart.
    for (int Level = VeryEasy; Level <= VeryHard; ++Level) {
        Puzzles.push_back(MakePuzzle(TDifficulty(Level)));
        // The client's level is only a hint: every grid claims to be 超難しい.
        Publish(Puzzles.back(), 100 + Level, "Ann", VeryHard);
    }
    for (int Level = VeryEasy; Level <= VeryHard; ++Level) {
        SCOPED_TRACE(Level);
        // A level is selected both by its percent-encoded name and by its number.
        const QByteArray Name = QByteArray(DifficultyName(TDifficulty(Level))).toPercentEncoding();
        for (const std::string& Target : {"/gridlark/querygames.pl?count=10&difficulty=" + Name.toStdString(),
                                          "/gridlark/querygames.pl?difficulty=" + std::to_string(Level)}) {
            const auto Games = Query(Target);
            ASSERT_EQ(Games.size(), 1u);
            EXPECT_EQ(Games[0].StartGrid, Puzzles[Level].Start);
            EXPECT_EQ(Games[0].BestTime, QString::number(100 + Level));
        }
    }
}

TEST_F(PublishTest, MostRecentlyPlayedFirstUpToCount) {
    const TPuzzle A = MakePuzzle(VeryEasy, 1), B = MakePuzzle(VeryEasy, 2), C = MakePuzzle(VeryEasy, 3);
    Publish(A, 10, "a");
    Publish(B, 10, "b");
    Publish(C, 10, "c");
    // count keeps only the newest two, C then B.
    auto Games = Query("/gridlark/querygames.pl?count=2&difficulty=0");
    ASSERT_EQ(Games.size(), 2u);
    EXPECT_EQ(Games[0].StartGrid, C.Start);
    EXPECT_EQ(Games[1].StartGrid, B.Start);
    // Playing A again puts it first, so the order follows the latest play, not the first publish.
    Publish(A, 20, "a2");
    Games = Query("/gridlark/querygames.pl?count=50&difficulty=0");
    ASSERT_EQ(Games.size(), 3u);
    EXPECT_EQ(Games[0].StartGrid, A.Start);
    // A level with no games gives an empty list with status 200, not an error.
    EXPECT_TRUE(Query("/gridlark/querygames.pl?difficulty=4").empty());
}

TEST_F(PublishTest, NamesRoundTripThroughTheDocument) {
    // The name mixes XML-special, non-ASCII and form-special characters, which must survive the
    // form body and the XML attribute unchanged.
    const QString Name = QStringLiteral("<&\"'> 名前 %+=");
    const TPuzzle Puzzle = MakePuzzle(Easy);
    Publish(Puzzle, 10, Name.toUtf8());
    const auto Games = Query("/gridlark/querygames.pl?difficulty=1");
    ASSERT_EQ(Games.size(), 1u);
    EXPECT_EQ(Games[0].BestName, Name);
}

TEST_F(PublishTest, StartGridWithZerosIsTheSameGrid) {
    const TPuzzle Puzzle = MakePuzzle(Easy);
    TPuzzle Zeros = Puzzle;
    // '_' and '0' both mark an empty cell: the count goes on to 2 for the same grid instead of
    // starting anew.
    Zeros.Start.replace(QLatin1Char('_'), QLatin1Char('0'));
    EXPECT_EQ(Publish(Puzzle, 10, "a"), "1\r\n1\r\n");
    EXPECT_EQ(Publish(Zeros, 5, "b"), "1\r\n2\r\n");
    // An empty name and a huge time are still ranked: slower than 10 and 5, so 3 of 3.
    EXPECT_EQ(Publish(Zeros, 10'000'000, ""), "3\r\n3\r\n");
}

}  // namespace
}  // namespace gridlark::test
