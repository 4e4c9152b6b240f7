// Writing and reading saved-game files.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "SamplePuzzle.h"
#include "engine/Grid.h"
#include "resources/MessageFormat.h"
#include "resources/Messages.h"
#include "storage/SavedGameFile.h"

namespace gridlark {
namespace {

using test::Puzzle;

// Every field differs from what a read of an empty file gives (InPlay false, Timer 0, BestTime -1,
// BestName "Unknown", Difficulty 0, empty grids), so each test can tell a written key from a
// default; CurrentGrid differs from StartGrid only in its last cell.
TSavedGame SampleGame() {
    TSavedGame Game;
    Game.InPlay = true;
    // 12.349 shows truncation: the file must hold "12.34", not the rounded "12.35".
    Game.Timer = 12.349;
    Game.BestTime = 95;
    Game.BestName = QStringLiteral("山田");
    Game.Difficulty = 3;
    Game.StartGrid = QString(81, u'_');
    Game.CurrentGrid = QString(80, u'_') + u'5';
    Game.SolvedGrid = QString(81, u'0');
    Game.ScratchData = QString(729, u'N');
    return Game;
}

// The three kinds nest: a design writes only [Grids] with StartGrid; a game without scratch puts
// [Game] before it and adds CurrentGrid and SolvedGrid; a game with scratch also appends
// ScratchData. Every line ends in CR LF, and a blank line parts the sections.
TEST(SavedGameFile, WritesTheKeysOfEachKindInOrder) {
    const TSavedGame Game = SampleGame();
    const QByteArray GameKeys = "[Game]\r\nInPlay=1\r\nTimer=12.34\r\nBestTime=95\r\nBestName=\xE5\xB1\xB1\xE7\x94\xB0\r\n"
                                "Difficulty=3\r\n\r\n[Grids]\r\nStartGrid=" +
                                Game.StartGrid.toUtf8() + "\r\n";
    const QByteArray GameGrids =
        "CurrentGrid=" + Game.CurrentGrid.toUtf8() + "\r\nSolvedGrid=" + Game.SolvedGrid.toUtf8() + "\r\n";
    EXPECT_EQ(FormatSavedGame(Game, GridDesign), "[Grids]\r\nStartGrid=" + Game.StartGrid.toUtf8() + "\r\n");
    EXPECT_EQ(FormatSavedGame(Game, GameWithoutScratch), GameKeys + GameGrids);
    EXPECT_EQ(FormatSavedGame(Game, GameWithScratch),
              GameKeys + GameGrids + "ScratchData=" + Game.ScratchData.toUtf8() + "\r\n");
}

// History goes after a blank line into a [GridLark] section, under numbered keys starting at
// History1, and comes back whole; a design drops it.
TEST(SavedGameFile, TheUndoHistoryFollowsInASectionOfItsOwnAndAnyLengthComesBack) {
    TSavedGame Game = SampleGame();
    const QByteArray Plain = FormatSavedGame(Game, GameWithScratch);
    Game.History = QStringLiteral("2:") + QString(4500, u'7');
    EXPECT_EQ(FormatSavedGame(Game, GridDesign), FormatSavedGame(SampleGame(), GridDesign)) << "a design has no history";
    for (TSaveKind Kind : {GameWithoutScratch, GameWithScratch}) {
        const QByteArray Text = FormatSavedGame(Game, Kind);
        // The section is appended after the output of a game without history, so that output stays
        // a prefix.
        EXPECT_TRUE(Text.startsWith(FormatSavedGame(SampleGame(), Kind))) << "the other keys stay as they were";
        const TSavedGame Read = ParseSavedGame(Text);
        EXPECT_EQ(Read.History, Game.History) << Kind;
        EXPECT_EQ(Read.CurrentGrid, Game.CurrentGrid);
        EXPECT_EQ(Read.ScratchData, Kind == GameWithScratch ? Game.ScratchData : QString());
    }
    EXPECT_TRUE(FormatSavedGame(Game, GameWithScratch).contains("\r\n\r\n[GridLark]\r\nHistory1=2:777"));
    EXPECT_EQ(ParseSavedGame(Plain).History, QString());
    // Keys are read from History1 onward, so a section holding only History2 gives an empty
    // history.
    EXPECT_EQ(ParseSavedGame(Plain + "\r\n[GridLark]\r\nHistory2=1:3400007000\r\n").History, QString())
        << "parts are read from the first on";
}

// Hints and Checks join History in the [GridLark] section, in the order History1, Hints, Checks,
// and the section is written only when at least one of them is non-zero or non-empty.
TEST(SavedGameFile, TheHelpsAskedForFollowInTheOwnSectionOnlyWhenThereAreAny) {
    struct TRow {
        int Hints, Checks;
        const char* History;
        const char* Section;  ///< what follows the keys of a game without them
    };
    // The middle rows show each counter alone; the last shows all three keys and their order.
    const TRow Rows[] = {
        {0, 0, "", ""},
        {2, 0, "", "\r\n[GridLark]\r\nHints=2\r\n"},
        {0, 3, "", "\r\n[GridLark]\r\nChecks=3\r\n"},
        {1, 1, "1:3400007000", "\r\n[GridLark]\r\nHistory1=1:3400007000\r\nHints=1\r\nChecks=1\r\n"},
    };
    for (const TRow& Row : Rows) {
        TSavedGame Game = SampleGame();
        Game.Hints = Row.Hints;
        Game.Checks = Row.Checks;
        Game.History = QString::fromLatin1(Row.History);
        const QByteArray Text = FormatSavedGame(Game, GameWithScratch);
        EXPECT_EQ(Text, FormatSavedGame(SampleGame(), GameWithScratch) + Row.Section) << Row.Section;
        const TSavedGame Read = ParseSavedGame(Text);
        EXPECT_EQ(Read.Hints, Row.Hints);
        EXPECT_EQ(Read.Checks, Row.Checks);
        EXPECT_EQ(FormatSavedGame(Game, GridDesign), FormatSavedGame(SampleGame(), GridDesign)) << "a design has none";
    }
    const QByteArray Plain = FormatSavedGame(SampleGame(), GameWithScratch);
    // A negative count and a non-number both read back as 0.
    EXPECT_EQ(ParseSavedGame(Plain + "\r\n[GridLark]\r\nHints=-4\r\nChecks=x\r\n").Hints, 0);
    EXPECT_EQ(ParseSavedGame(Plain + "\r\n[GridLark]\r\nHints=-4\r\nChecks=x\r\n").Checks, 0);
}

// FormatTimer cuts after two decimals and drops trailing zeros: 59.999 gives "59.99", not "60";
// 7.5 gives "7.5", and 0 gives "0".
TEST(SavedGameFile, TimerKeepsTwoDecimalsTruncated) {
    const std::pair<double, const char*> Cases[] = {
        {12.349, "12.34"}, {7.5, "7.5"}, {0, "0"}, {59.999, "59.99"}, {3600.1, "3600.1"}, {0.1 * 3, "0.3"}};
    for (const auto& [Seconds, Text] : Cases) EXPECT_EQ(FormatTimer(Seconds), QLatin1String(Text)) << Seconds;
}

// Each kind reads back with HasGridKeys set and the same StartGrid; keys a kind leaves out come
// back as the read defaults.
TEST(SavedGameFile, RoundTripOfEveryKind) {
    QTemporaryDir Dir;
    const QString Name = Dir.filePath(QStringLiteral("game.glg"));
    const TSavedGame Game = SampleGame();
    for (TSaveKind Kind : {GridDesign, GameWithoutScratch, GameWithScratch}) {
        WriteSavedGameFile(Name, FormatSavedGame(Game, Kind));
        const TSavedGame Read = ReadSavedGameFile(Name);
        const bool IsGame = Kind != GridDesign;
        EXPECT_TRUE(Read.HasGridKeys);
        EXPECT_EQ(Read.StartGrid, Game.StartGrid);
        EXPECT_EQ(Read.InPlay, IsGame) << Kind;
        // The file holds "12.34", so the read value is the truncated one.
        EXPECT_DOUBLE_EQ(Read.Timer, IsGame ? 12.34 : 0) << Kind;
        EXPECT_EQ(Read.BestTime, IsGame ? 95 : -1) << Kind;
        EXPECT_EQ(Read.BestName, IsGame ? Game.BestName : QStringLiteral("Unknown")) << Kind;
        EXPECT_EQ(Read.Difficulty, IsGame ? 3 : 0) << Kind;
        EXPECT_EQ(Read.SolvedGrid, IsGame ? Game.SolvedGrid : QString()) << Kind;
        EXPECT_EQ(Read.ScratchData, Kind == GameWithScratch ? Game.ScratchData : QString()) << Kind;
    }
}

// Only values from 0 up to 999999999.99 are kept; anything above (1e9, 2147483646.99, 1e300), any
// negative, even -0.01, and nan read as 0.
TEST(SavedGameFile, TimersNoGameCanTakeReadAsZero) {
    QTemporaryDir Dir;
    const QString Name = Dir.filePath(QStringLiteral("t.glg"));
    const std::pair<const char*, double> Cases[] = {
        {"83.5", 83.5},        {"0", 0},         {"999999999.99", 999999999.99}, {"1e9", 0},
        {"2147483646.99", 0},  {"2147483647", 0}, {"1e300", 0},                   {"-5", 0},
        {"-0.01", 0},          {"-1e12", 0},      {"nan", 0}};
    for (const auto& [Text, Expected] : Cases) {
        WriteSavedGameFile(Name, QByteArray("[Game]\r\nTimer=") + Text + "\r\n");
        EXPECT_DOUBLE_EQ(ReadSavedGameFile(Name).Timer, Expected) << Text;
    }
}

TEST(SavedGameFile, NoValueBreaksItsLine) {
    // A record holder's name pasted with line breaks must not add lines, sections or keys.
    TSavedGame Game = SampleGame();
    // The name holds LF, a CR LF pair, a lone CR, U+2028, a tab and a trailing control character;
    // on reading, each CR, LF, U+2028 and tab stands as one space, and the control character is
    // gone.
    Game.BestName = QStringLiteral("Eve\n[Grids]\r\nStartGrid=\rX\u2028Y\tZ\x01");
    const QByteArray Text = FormatSavedGame(Game, GameWithScratch);
    // Twelve CR LF pairs are exactly the unchanged layout: [Game] with five keys, a blank line,
    // and [Grids] with four keys, so no break inside the name reached the file.
    EXPECT_EQ(Text.count('\n'), 12) << Text.constData();
    EXPECT_EQ(Text.count('\r'), 12) << Text.constData();
    QTemporaryDir Dir;
    const QString Name = Dir.filePath(QStringLiteral("eve.glg"));
    WriteSavedGameFile(Name, Text);
    const TSavedGame Read = ReadSavedGameFile(Name);
    EXPECT_EQ(Read.BestName, QStringLiteral("Eve [Grids]  StartGrid= X Y Z"));
    // The keys after the name are still read from their own lines, unaffected by the "[Grids]" and
    // "StartGrid=" text inside it.
    EXPECT_EQ(Read.StartGrid, Game.StartGrid);
    EXPECT_EQ(Read.SolvedGrid, Game.SolvedGrid);
    EXPECT_EQ(Read.Difficulty, Game.Difficulty);
}

// A FIFO and a directory are refused as not regular files, and a file one byte over
// MaxSavedGameSize as too large, by both ReadSavedGameFile and ReadFirstLine; a file of exactly
// the limit is read.
TEST(SavedGameFile, SpecialAndOversizedFilesAreRefusedUnread) {
    QTemporaryDir Dir;
    const QString Fifo = Dir.filePath(QStringLiteral("fifo.glg"));
    ASSERT_EQ(mkfifo(QFile::encodeName(Fifo).constData(), 0600), 0);
    const QString Big = Dir.filePath(QStringLiteral("big.glg"));
    const QString Limit = Dir.filePath(QStringLiteral("limit.glg"));
    const QByteArray Head = "[Grids]\r\nStartGrid=" + QByteArray(Puzzle) + "\r\n";
    {
        QFile File(Big);
        ASSERT_TRUE(File.open(QIODevice::WriteOnly));
        // Head plus filler comes to MaxSavedGameSize + 1 bytes; the ';' filler adds no key.
        File.write(Head + QByteArray(MaxSavedGameSize + 1 - Head.size(), ';'));
        QFile Exact(Limit);
        ASSERT_TRUE(Exact.open(QIODevice::WriteOnly));
        Exact.write(Head + QByteArray(MaxSavedGameSize - Head.size(), ';'));
    }
    // Were the loader to open the FIFO it would wait for a writer: this one comes every 50 ms
    // (for at most 10 s) and ends each wait, so a wrong loader fails instead of hanging.
    std::atomic<bool> Done = false;
    std::atomic<bool> ReaderSeen = false;
    std::thread Writer([&] {
        for (int Try = 0; Try < 200 && !Done; ++Try) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            // With O_NONBLOCK, opening a FIFO for writing fails at once unless a reader has it
            // open, so a success proves the loader opened it.
            const int Fd = ::open(QFile::encodeName(Fifo).constData(), O_WRONLY | O_NONBLOCK);
            if (Fd >= 0) {
                ReaderSeen = true;
                ::close(Fd);
            }
        }
    });
    // Gives the message of the EGridLarkError that Read throws, or an empty string when it throws
    // none, so a read that wrongly succeeds fails the comparisons below.
    const auto Refusal = [](const std::function<void()>& Read) -> QString {
        try {
            Read();
        } catch (const EGridLarkError& Error) {
            return QString::fromUtf8(Error.what());
        }
        return QString();
    };
    const QString FifoRefusal = Refusal([&] { ReadSavedGameFile(Fifo); });
    const QString FifoLineRefusal = Refusal([&] { ReadFirstLine(Fifo); });
    // Done stops the writer's loop, so join does not wait out the rest of its 200 tries.
    Done = true;
    Writer.join();
    EXPECT_FALSE(ReaderSeen) << "the FIFO was opened";
    EXPECT_EQ(FifoRefusal, FormatMsg(Msg::NotARegularFile, {Fifo}));
    EXPECT_EQ(FifoLineRefusal, FifoRefusal);
    EXPECT_EQ(Refusal([&] { ReadSavedGameFile(Dir.path()); }), FormatMsg(Msg::NotARegularFile, {Dir.path()}));
    EXPECT_EQ(Refusal([&] { ReadSavedGameFile(Big); }), FormatMsg(Msg::FileTooLarge, {Big}));
    EXPECT_EQ(Refusal([&] { ReadFirstLine(Big); }), FormatMsg(Msg::FileTooLarge, {Big}));
    EXPECT_EQ(ReadSavedGameFile(Limit).StartGrid, QLatin1String(Puzzle)) << "1 MiB itself is taken";
}

// A missing file is no error for ReadSavedGameFile, which gives the defaults with HasGridKeys
// false, but ReadFirstLine throws a "Cannot open file" error naming the path; an empty file gives
// an empty first line.
TEST(SavedGameFile, MissingAndEmptyFilesReadAsNoKeys) {
    QTemporaryDir Dir;
    const QString Missing = Dir.filePath(QStringLiteral("missing.glg"));
    const TSavedGame Read = ReadSavedGameFile(Missing);
    EXPECT_FALSE(Read.HasGridKeys);
    EXPECT_EQ(Read.BestTime, -1);
    EXPECT_EQ(Read.BestName, QStringLiteral("Unknown"));
    try {
        ReadFirstLine(Missing);
        // Reached only when ReadFirstLine threw nothing.
        ADD_FAILURE();
    } catch (const EGridLarkError& Error) {
        EXPECT_TRUE(QString::fromUtf8(Error.what()).startsWith(QStringLiteral("Cannot open file \"") + Missing))
            << Error.what();
    }
    const QString Empty = Dir.filePath(QStringLiteral("empty.txt"));
    QFile(Empty).open(QIODevice::WriteOnly);
    EXPECT_EQ(ReadFirstLine(Empty), QString());
}

// The first line ends at CR LF, LF, a lone CR or the end of the file, and never includes the line
// end.
TEST(SavedGameFile, FirstLineOfAPlainTextFile) {
    struct TRow {
        const char* Name;
        const char* Content;
    };
    const TRow Rows[] = {
        {"CR LF line ends", "53__7____\r\nsecond line\r\n"},
        {"LF line ends", "53__7____\nsecond line\n"},
        {"CR line ends", "53__7____\rsecond line\r"},
        {"no line end", "53__7____"},
    };
    QTemporaryDir Dir;
    const QString Name = Dir.filePath(QStringLiteral("grid.txt"));
    for (const TRow& Row : Rows) {
        QFile File(Name);
        ASSERT_TRUE(File.open(QIODevice::WriteOnly | QIODevice::Truncate)) << Row.Name;
        File.write(Row.Content);
        File.close();
        EXPECT_EQ(ReadFirstLine(Name), QStringLiteral("53__7____")) << Row.Name;
    }
}

// A save that fails partway through must keep the old file's bytes, leave no other file in the
// folder and report "Unable to write to" with the name.
TEST(SavedGameFile, AFailedSaveLeavesTheOldFileWhole) {
    QTemporaryDir Dir;
    const QString Name = Dir.filePath(QStringLiteral("game.glg"));
    const QByteArray Old = FormatSavedGame(SampleGame(), GridDesign);
    WriteSavedGameFile(Name, Old);

    // The write stops halfway: the process may not grow any file past 64 bytes.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit Saved{};
    getrlimit(RLIMIT_FSIZE, &Saved);
    rlimit Small = Saved;
    // The new text is far longer than 64 bytes (ScratchData alone has 729 characters), so its
    // write must fail partway.
    Small.rlim_cur = 64;
    setrlimit(RLIMIT_FSIZE, &Small);
    std::string Message;
    try {
        WriteSavedGameFile(Name, FormatSavedGame(SampleGame(), GameWithScratch));
    } catch (const EGridLarkError& Error) {
        Message = Error.what();
    }
    // The limit is restored before the checks, so the rest of the test and later tests write
    // without the 64-byte cap.
    setrlimit(RLIMIT_FSIZE, &Saved);

    EXPECT_TRUE(QString::fromStdString(Message).startsWith(QStringLiteral("Unable to write to ") + Name + u':'))
        << Message;
    QFile File(Name);
    ASSERT_TRUE(File.open(QIODevice::ReadOnly));
    EXPECT_EQ(File.readAll(), Old);
    // Only game.glg is left: nothing the failed save wrote remains beside it.
    EXPECT_EQ(QDir(Dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("game.glg")}) << "no leftovers";

    // A path in a folder that does not exist is a failed save too.
    EXPECT_THROW(WriteSavedGameFile(Dir.filePath(QStringLiteral("no/such/folder.glg")), Old), EGridLarkError);
}

}  // namespace
}  // namespace gridlark
