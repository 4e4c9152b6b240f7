// The answers of the publishing server read without any window: the published-games document,
// the check of a chosen game, the publish form and its two-line answer.
#include <gtest/gtest.h>

#include "SamplePuzzle.h"
#include "ScriptedDialogs.h"
#include "engine/Grid.h"
#include "online/PublishRequest.h"
#include "online/PublishedGame.h"
#include "resources/MessageFormat.h"
#include "resources/Messages.h"

namespace gridlark {
namespace {

using test::Puzzle;
using test::Solved;

// Converts a UTF-8 literal to QString so that expected texts with accented or Japanese characters
// compare equal to what the parsers return.
QString U(const char* Text) { return QString::fromUtf8(Text); }

/// The error text of Run, or "" when it succeeds.
template <typename F>
QString ErrorOf(F Run) {
    // Only EGridLarkError is caught. Any other exception leaves ErrorOf and fails the test. A Run
    // that returns normally yields an empty QString.
    try {
        Run();
    } catch (const EGridLarkError& Error) {
        return U(Error.what());
    }
    return QString();
}

// BestTime, Name and Count are pasted in raw, so a caller that needs markup characters passes them
// already escaped, as the "escaped name" row does with &lt; and &amp;.
QByteArray Game(const char* BestTime, const char* Name = "Ann", const char* Count = "4") {
    return QByteArray("<game startgrid=\"") + Puzzle + "\" solvedgrid=\"" + Solved + "\" besttime=\"" + BestTime +
           "\" bestname=\"" + Name + "\" playcount=\"" + Count + "\"/>";
}

/// The rows as "G<besttime>/<name>/<count>" for a game and "-" for anything else.
QStringList Summary(const TParsedGames& Parsed) {
    // Builds one text per parsed row. For example, a game with time 95, name Ann and count 4
    // becomes "G95/Ann/4". PlayCount is kept as text, so a count of "x" survives as "G-3/Cy/x".
    QStringList Rows;
    for (const TPublishedRow& Row : Parsed.Rows)
        Rows << (Row.IsGame ? QStringLiteral("G%1/%2/%3").arg(Row.BestTime).arg(Row.BestName, Row.PlayCount)
                            : QStringLiteral("-"));
    return Rows;
}

TEST(ParsePublishedGames, OneRowPerChildOfTheDocumentElement) {
    struct TRow {
        const char* Name;
        QByteArray Answer;
        int Children;
        QStringList Rows;
        const char* Error;
    };
    // The third game has a negative time and a non-numeric count. It checks that only the time
    // must be an integer and that the count is passed through untouched.
    const QByteArray Three = Game("95", "Ann", "4") + "\n  " + Game("120", "Bo", "7") + "\n\t" + Game("-3", "Cy", "x");
    // ChildCount counts text, comments, processing instructions and foreign elements, each giving
    // a "-" row. White space between elements counts for nothing: three games give 3, and a root
    // holding only a newline gives 0. A bad time does not throw. It sets Error and stops the rows
    // there: "second time not an integer" keeps G5 but drops the game after 12x, while ChildCount
    // stays 3. 2147483648 is one past the largest 32-bit int.
    const TRow Rows[] = {
        {"three games, white space between", "<gridlark>\n  " + Three + "\n</gridlark>", 3,
         {U("G95/Ann/4"), U("G120/Bo/7"), U("G-3/Cy/x")}, ""},
        {"comment last", "<gridlark>" + Game("5") + "<!-- more later --></gridlark>", 2, {U("G5/Ann/4"), U("-")}, ""},
        {"other nodes first", "<gridlark>text<?pi x?><other/>" + Game("5") + "</gridlark>", 4,
         {U("-"), U("-"), U("-"), U("G5/Ann/4")}, ""},
        {"no children", "<?xml version=\"1.0\"?>\n<gridlark>\n</gridlark>\n", 0, {}, ""},
        {"escaped name", "<gridlark>" + Game("7", "&lt;A&amp;B&quot;C&apos;D&gt;") + "</gridlark>", 1,
         {U("G7/<A&B\"C'D>/4")}, ""},
        {"declared Latin-1", QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><gridlark>") +
                                 Game("7", "Ren\xE9") + "</gridlark>",
         1, {U("G7/René/4")}, ""},
        {"UTF-8 name", "<gridlark>" + Game("7", "升目丸") + "</gridlark>", 1, {U("G7/升目丸/4")}, ""},
        {"second time not an integer", "<gridlark>" + Game("5") + Game("12x") + Game("6") + "</gridlark>", 3,
         {U("G5/Ann/4")}, "'12x' is not a valid integer value"},
        {"time missing", "<gridlark><game startgrid=\"x\"/></gridlark>", 1, {}, "'' is not a valid integer value"},
        {"time too large", "<gridlark>" + Game("2147483648") + "</gridlark>", 1, {},
         "'2147483648' is not a valid integer value"},
    };
    for (const TRow& Row : Rows) {
        const TParsedGames Parsed = ParsePublishedGames(Row.Answer);
        EXPECT_EQ(Parsed.ChildCount, Row.Children) << Row.Name;
        EXPECT_EQ(Summary(Parsed), Row.Rows) << Row.Name;
        EXPECT_EQ(Parsed.Error, U(Row.Error)) << Row.Name;
    }
    // value(0) gives a default row when Rows is empty, so a failed parse fails the comparisons
    // below rather than crashing.
    const TPublishedRow First = ParsePublishedGames("<gridlark>" + Game("95") + "</gridlark>").Rows.value(0);
    EXPECT_EQ(First.StartGrid, U(Puzzle));
    EXPECT_EQ(First.SolvedGrid, U(Solved));
    // BestTimeText keeps the attribute exactly as sent, next to the parsed BestTime.
    EXPECT_EQ(First.BestTimeText, U("95"));
}

TEST(ParsePublishedGames, AnswersThatAreNoGridlarkDocumentAreRefused) {
    // These answers throw instead of filling Error. An expected text that begins with '(' is a
    // fragment that the XML syntax error must contain, since such errors carry a line position.
    // Other texts must match exactly. The root name is matched case-sensitively, so <GridLark/> is
    // refused.
    const std::pair<QByteArray, const char*> Rows[] = {
        {"<games>" + Game("5") + "</games>", Msg::NoGridlarkElement},
        {"<GridLark/>", Msg::NoGridlarkElement},
        {"<html><body>404</body></html>", Msg::NoGridlarkElement},
        {"", "(line"},
        {"not xml at all", "(line 1"},
        {"<gridlark><game besttime=\"1\"></gridlark>", "(line 1"},
        {"<gridlark/><second/>", "(line 1"},
    };
    for (const auto& [Answer, Expected] : Rows) {
        // The init-capture is needed because a structured binding cannot be captured by a lambda
        // before C++20.
        const QString Error = ErrorOf([&Text = Answer] { ParsePublishedGames(Text); });
        EXPECT_TRUE(Error == U(Expected) || (Expected[0] == '(' && Error.contains(U(Expected))))
            << Answer.toStdString() << " gave " << Error.toStdString();
    }
}

TEST(TextToInt, DecimalIntegersOfThirtyTwoBitsOnly) {
    // A leading sign and leading zeros are accepted. 2147483647 is the largest 32-bit int.
    const std::pair<const char*, int> Good[] = {{"0", 0}, {"-5", -5}, {"+7", 7}, {"2147483647", 2147483647}, {"007", 7}};
    for (const auto& [Text, Value] : Good) EXPECT_EQ(TextToInt(U(Text)), Value) << Text;
    // Surrounding spaces, fractions, hex, exponents, a doubled sign and one past the int range are
    // all refused with the same NotAnInteger message, filled with the text as given.
    for (const char* Text : {"", " 1", "1 ", "1.5", "abc", "0x10", "2147483648", "--1", "1e3"})
        EXPECT_EQ(ErrorOf([&] { TextToInt(U(Text)); }), FormatMsg(Msg::NotAnInteger, {U(Text)})) << Text;
}

TEST(IsPlayableGame, BothStringsWholeAndTheSolutionRightAndAgreeing) {
    QString Swapped = U(Solved);  // two digits of the first row exchanged: columns clash
    std::swap(Swapped[0], Swapped[1]);
    QString Contradicting = U(Puzzle);  // a given that is not the solution's digit
    Contradicting[0] = QLatin1Char('4');
    // A start grid must be exactly 81 characters of digits, with '_' or '0' for blanks. A solution
    // must be 81 digits with no blank. In the "solution clashes" row the first two givens are
    // blanked, so only the clash inside the swapped solution can cause the refusal, not a
    // disagreement with givens.
    const std::tuple<const char*, QString, QString, bool> Rows[] = {
        {"as sent", U(Puzzle), U(Solved), true},
        {"zeros for blanks", U(Puzzle).replace(QLatin1Char('_'), QLatin1Char('0')), U(Solved), true},
        {"no givens", QString(81, QLatin1Char('_')), U(Solved), true},
        {"start short", U(Puzzle).left(80), U(Solved), false},
        {"start long", U(Puzzle) + QLatin1Char('_'), U(Solved), false},
        {"letter in start", U(Puzzle).replace(2, 1, QLatin1Char('x')), U(Solved), false},
        {"blank in start", U(Puzzle).replace(2, 1, QLatin1Char(' ')), U(Solved), false},
        {"empty strings (an n/a row)", QString(), QString(), false},
        {"solution incomplete", U(Puzzle), U(Solved).replace(80, 1, QLatin1Char('0')), false},
        {"solution with a blank", U(Puzzle), U(Solved).replace(80, 1, QLatin1Char('_')), false},
        {"solution clashes", U(Puzzle).replace(0, 2, QStringLiteral("__")), Swapped, false},
        {"given disagrees", Contradicting, U(Solved), false},
    };
    for (const auto& [Name, StartGrid, SolvedGrid, Playable] : Rows)
        EXPECT_EQ(IsPlayableGame(StartGrid, SolvedGrid), Playable) << Name;
}

TEST(PublishRequest, FormBodyPairsInOrderWithEncodedValues) {
    TPublication Publication{U(Puzzle), U(Solved), 95, 3, U("Ann & Bo=升")};
    // The pairs keep this order. Only the name needs encoding: the space becomes %20 rather than
    // '+', & becomes %26, = becomes %3D, and 升 is sent as its three UTF-8 bytes.
    EXPECT_EQ(PublishFormBody(Publication),
              QByteArray("startgrid=") + Puzzle + "&solvedgrid=" + Solved +
                  "&playertime=95&difficulty=3&playername=Ann%20%26%20Bo%3D%E5%8D%87");
}

TEST(PublishRequest, TheAnswerGivesRankAndTotal) {
    // Lines may end in \r\n, \n or a lone \r. Lines after the second are ignored. The "01" row
    // gives rank 1 of 1 but First false, so the first-player flag is not taken from the parsed
    // numbers alone. It picks the first-player message instead of the rank message.
    const std::tuple<const char*, int, int, bool, const char*> Good[] = {
        {"1\r\n1\r\n", 1, 1, true, "グリッド の発行に成功しました。 あなたが\r\nこのグリッドで遊ぶ最初の人です"},
        {"3\r\n17\r\n", 3, 17, false, "グリッド の発行に成功しました。あなたのランキングは 3人/17人中です。"},
        {"1\n5", 1, 5, false, "グリッド の発行に成功しました。あなたのランキングは 1人/5人中です。"},
        {"1\r1\rmore\r\nlines", 1, 1, true, "グリッド の発行に成功しました。 あなたが\r\nこのグリッドで遊ぶ最初の人です"},
        {"01\r\n1\r\n", 1, 1, false, "グリッド の発行に成功しました。あなたのランキングは 1人/1人中です。"},
    };
    for (const auto& [Answer, Rank, Total, First, Message] : Good) {
        const TPublishAnswer Parsed = ParsePublishAnswer(Answer);
        EXPECT_EQ(Parsed, (TPublishAnswer{Rank, Total, First})) << Answer;
        EXPECT_EQ(PublishAnswerMessage(Parsed), U(Message)) << Answer;
    }
    // A trailing line break does not make an empty extra line, so "3\r\n" has one line.
    // "3\r\n\r\n" does have an empty second line, and it fails as an integer. Trailing spaces are
    // not trimmed.
    const std::pair<const char*, const char*> Bad[] = {
        {"", "The answer needs two lines, rank and total, but has 0"},
        {"3\r\n", "The answer needs two lines, rank and total, but has 1"},
        {"three\r\n17\r\n", "'three' is not a valid integer value"},
        {"3\r\n\r\n", "'' is not a valid integer value"},
        {"3\r\n17 \r\n", "'17 ' is not a valid integer value"},
    };
    for (const auto& [Answer, Error] : Bad)
        EXPECT_EQ(ErrorOf([&Text = Answer] { ParsePublishAnswer(Text); }), U(Error)) << Answer;
}

}  // namespace
}  // namespace gridlark
