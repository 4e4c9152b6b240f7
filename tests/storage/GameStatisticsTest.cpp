// The statistics of finished games: the summary and CSV forms over tables of cases, and the store
// over real SQLite files in a temporary folder, sound, broken, newer or out of reach.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QVariant>

#include <ctime>
#include <functional>
#include <vector>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "SamplePuzzle.h"
#include "engine/Grid.h"
#include "resources/MessageFormat.h"
#include "resources/Messages.h"
#include "storage/GameStatistics.h"

namespace gridlark {
namespace {

using test::Puzzle;

/// The process's local time zone set to Zone (an IANA name) for the life of the guard, so that
/// "local" days and offsets are the same on every machine.
class TLocalZone {
public:
    // The old TZ and whether it was set are saved, so the destructor can restore it or unset it;
    // tzset makes the C library read the new value at once.
    explicit TLocalZone(const char* Zone) : Before(qgetenv("TZ")), HadBefore(qEnvironmentVariableIsSet("TZ")) {
        qputenv("TZ", Zone);
        tzset();
    }
    ~TLocalZone() {
        if (HadBefore) qputenv("TZ", Before);
        else qunsetenv("TZ");
        tzset();
    }

private:
    QByteArray Before;
    bool HadBefore;
};

/// A time in Tokyo, "2026-12-17 21:05".
QDateTime Tokyo(const char* Text) {
    // The text is parsed without a zone, and its date and time are re-attached to Tokyo, so the
    // same wall-clock time is meant on any machine.
    QDateTime Local = QDateTime::fromString(QString::fromLatin1(Text), QStringLiteral("yyyy-MM-dd HH:mm"));
    return QDateTime(Local.date(), Local.time(), QTimeZone("Asia/Tokyo"));
}

// By default a game is solved, with no hints or checks, at the Easy level.
TGameRecord Game(const char* At, int Seconds, int Hints = 0, int Checks = 0, bool GaveUp = false, int Level = Easy) {
    TGameRecord Record;
    Record.PlayedAt = Tokyo(At);
    Record.Level = Level;
    Record.StartGrid = QString::fromLatin1(Puzzle);
    Record.Seconds = Seconds;
    Record.Hints = Hints;
    Record.Checks = Checks;
    Record.GaveUp = GaveUp;
    return Record;
}

// A fixed today keeps current streaks independent of the day the tests run.
const QDate Today(2026, 12, 17);

// TLocalZone makes local days Tokyo days, so the day boundaries in the rows fall at Tokyo
// midnight.
TEST(StatisticsSummary, FiguresOfOneLevel) {
    const TLocalZone Zone("Asia/Tokyo");
    struct TRow {
        const char* Name;
        QList<TGameRecord> Games;
        int Played, Solved, Unaided;
        std::optional<int> Best;
        std::optional<double> Median;
        std::optional<int> Latest;
        int Current, Longest;
    };
    // Times 120, 200 and 300 give the median 200, and the latest time is 300, from the latest game
    // by clock though it is listed first; 40, 95, 96 and 500 give (95 + 96) / 2 = 95.5. A given-up
    // game counts as played, but its 10 seconds enter no time. 23:50 and 00:10 local fall on one
    // UTC day yet make two local days, a streak of 2. Three days, a gap, then two days up to today
    // give longest 3 and current 2.
    const TRow Rows[] = {
        {"no games", {}, 0, 0, 0, {}, {}, {}, 0, 0},
        {"odd count: the middle time; latest by the clock, not by order",
         {Game("2026-12-17 09:00", 300), Game("2026-12-15 09:00", 120), Game("2026-12-16 09:00", 200)},
         3, 3, 3, 120, 200.0, 300, 3, 3},
        {"even count: the mean of the middle two",
         {Game("2026-12-17 08:00", 95), Game("2026-12-17 09:00", 40), Game("2026-12-17 10:00", 96),
          Game("2026-12-17 11:00", 500)},
         4, 4, 4, 40, 95.5, 500, 1, 1},
        {"a given-up game is played, not solved, and has no time",
         {Game("2026-12-17 09:00", 10, 0, 0, true), Game("2026-12-17 10:00", 200)}, 2, 1, 1, 200, 200.0, 200, 1, 1},
        {"a hint or a check is help",
         {Game("2026-12-17 09:00", 100, 1, 0), Game("2026-12-17 10:00", 110, 0, 2), Game("2026-12-17 11:00", 120)},
         3, 3, 1, 100, 110.0, 120, 1, 1},
        {"across midnight in local time (one UTC day) are two days",
         {Game("2026-12-16 23:50", 100), Game("2026-12-17 00:10", 100)}, 2, 2, 2, 100, 100.0, 100, 2, 2},
        {"a gap day breaks the run",
         {Game("2026-12-12 10:00", 100), Game("2026-12-13 10:00", 100), Game("2026-12-14 10:00", 100),
          Game("2026-12-16 10:00", 100), Game("2026-12-17 10:00", 100)},
         5, 5, 5, 100, 100.0, 100, 2, 3},
        {"a run that ends yesterday is still current",
         {Game("2026-12-15 10:00", 100), Game("2026-12-16 22:00", 100)}, 2, 2, 2, 100, 100.0, 100, 2, 2},
        {"a run that ended the day before yesterday is not",
         {Game("2026-12-14 10:00", 100), Game("2026-12-15 10:00", 100)}, 2, 2, 2, 100, 100.0, 100, 0, 2},
        {"days with only a given-up game count for no run",
         {Game("2026-12-15 10:00", 100), Game("2026-12-16 10:00", 100, 0, 0, true), Game("2026-12-17 10:00", 100)},
         3, 2, 2, 100, 100.0, 100, 1, 1},
        {"several solves on one day are one day",
         {Game("2026-12-16 10:00", 100), Game("2026-12-16 11:00", 90), Game("2026-12-17 10:00", 80)},
         3, 3, 3, 80, 90.0, 80, 2, 2},
    };
    for (const TRow& Row : Rows) {
        SCOPED_TRACE(Row.Name);
        // The rows are indexed by level, with the row over all levels last.
        const std::vector<TLevelSummary> Summary = SummariseGames(Row.Games, Today);
        const TLevelSummary& Level = Summary[Easy];
        EXPECT_EQ(Level.Level, Easy);
        EXPECT_EQ(Level.Played, Row.Played);
        EXPECT_EQ(Level.Solved, Row.Solved);
        EXPECT_EQ(Level.SolvedUnaided, Row.Unaided);
        EXPECT_EQ(Level.BestSeconds, Row.Best);
        EXPECT_EQ(Level.MedianSeconds, Row.Median);
        EXPECT_EQ(Level.LatestSeconds, Row.Latest);
        EXPECT_EQ(Level.CurrentStreak, Row.Current);
        EXPECT_EQ(Level.LongestStreak, Row.Longest);
        // One level played: the row over every level says the same.
        TLevelSummary All = Summary.back();
        EXPECT_EQ(All.Level, AllLevels);
        // Level is set to Easy so that the whole summary can be compared in one EXPECT_EQ.
        All.Level = Easy;
        EXPECT_EQ(All, Level);
    }
}

// Without a NotRated game there are five level rows and the all-levels row at index 5; a NotRated
// game adds its row at index 5 and moves the all-levels row to 6.
TEST(StatisticsSummary, RowsPerLevelAndTheNotRatedRowOnlyWithItsGames) {
    const TLocalZone Zone("Asia/Tokyo");
    const QList<TGameRecord> Rated{Game("2026-12-16 10:00", 300, 0, 0, false, VeryHard),
                                   Game("2026-12-17 10:00", 60, 0, 0, false, VeryEasy)};
    std::vector<TLevelSummary> Rows = SummariseGames(Rated, Today);
    ASSERT_EQ(Rows.size(), 6u);
    // Each of the first five rows sits at the index of its level.
    for (int Level = VeryEasy; Level <= VeryHard; ++Level) EXPECT_EQ(Rows[static_cast<std::size_t>(Level)].Level, Level);
    EXPECT_EQ(Rows[VeryEasy].Played, 1);
    EXPECT_EQ(Rows[VeryHard].BestSeconds, 300);
    EXPECT_EQ(Rows[Medium].Played, 0);
    // Each level has a one-day run; over every level the two days make one of two.
    EXPECT_EQ(Rows[VeryHard].CurrentStreak, 1);
    EXPECT_EQ(Rows[5].Level, AllLevels);
    EXPECT_EQ(Rows[5].Played, 2);
    // The two single days, one per level, are consecutive, so the all-levels streak is 2 while
    // each level's is 1; its best is the faster 60.
    EXPECT_EQ(Rows[5].CurrentStreak, 2);
    EXPECT_EQ(Rows[5].BestSeconds, 60);

    QList<TGameRecord> WithNotRated = Rated;
    WithNotRated << Game("2026-12-17 11:00", 900, 0, 0, false, NotRated);
    Rows = SummariseGames(WithNotRated, Today);
    ASSERT_EQ(Rows.size(), 7u);
    EXPECT_EQ(Rows[5].Level, NotRated);
    EXPECT_EQ(Rows[5].Played, 1);
    EXPECT_EQ(Rows[6].Played, 3);
}

// A field is quoted only when it holds a comma, a double quote, CR or LF. Inner quotes are
// doubled, and other text, empty text included, passes unchanged.
TEST(StatisticsCsv, FieldsAreQuotedOnlyWhenTheyMustBe) {
    struct TRow {
        QString Field, Written;
    };
    const TRow Rows[] = {
        {QStringLiteral("plain"), QStringLiteral("plain")},
        {QString(), QString()},
        {QStringLiteral("a,b"), QStringLiteral("\"a,b\"")},
        {QStringLiteral("say \"hi\""), QStringLiteral("\"say \"\"hi\"\"\"")},
        {QStringLiteral("two\r\nlines"), QStringLiteral("\"two\r\nlines\"")},
        {QStringLiteral("line\nfeed"), QStringLiteral("\"line\nfeed\"")},
        {QStringLiteral("難しい"), QStringLiteral("難しい")},
    };
    for (const TRow& Row : Rows) EXPECT_EQ(CsvField(Row.Field), Row.Written) << Row.Field.toStdString();
}

TEST(StatisticsCsv, OneRowPerGameInLocalTimeWithItsOffset) {
    const TLocalZone Zone("Asia/Tokyo");
    TGameRecord Solved = Game("2026-12-17 21:05", 312, 1, 0, false, Hard);
    Solved.NewRecord = true;
    const TGameRecord GivenUp = Game("2026-12-18 00:10", 45, 0, 2, true, NotRated);
    // The header comes first, then one row per game with CRLF line ends. The time is written in
    // local time with its +09:00 offset, followed by the level number, the level's name, the start
    // grid, the figures, the outcome word and new_record as 1 or 0.
    const QByteArray Expected = QStringLiteral(
        "played_at,level,level_name,start_grid,seconds,hints,checks,outcome,new_record\r\n"
        "2026-12-17T21:05:00+09:00,3,難しい,%1,312,1,0,solved,1\r\n"
        "2026-12-18T00:10:00+09:00,5,不明,%1,45,0,2,gave_up,0\r\n").arg(QString::fromLatin1(Puzzle)).toUtf8();
    EXPECT_EQ(GamesToCsv({Solved, GivenUp}), Expected);
}

// Each test gets its own temporary folder; the statistics file lies two folders below it, and
// those folders do not exist until the store makes them.
class TStatisticsStore : public ::testing::Test {
protected:
    QString FilePath() const { return Dir.filePath(QStringLiteral("data/GridLark/statistics.sqlite")); }

    /// The files of the folder whose names start with the statistics file's and ".broken-".
    QStringList BrokenFiles() const {
        // The tests expect one such file after a broken file and none after a newer one.
        return QDir(QFileInfo(FilePath()).absolutePath())
            .entryList({QStringLiteral("statistics.sqlite.broken-*")}, QDir::Files, QDir::Name);
    }

    /// A real statistics file of one game, doubled Doublings times.
    void MakeFile(int Doublings) {
        {
            // The store writes the first game and with it the table; the store is closed at the
            // end of this scope, before a second connection opens the file.
            TGameStatistics Store(FilePath());
            ASSERT_TRUE(Store.Record(Game("2026-12-01 10:00", 1)));
        }
        {
            QSqlDatabase Db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fill"));
            Db.setDatabaseName(FilePath());
            ASSERT_TRUE(Db.open());
            // Each round copies every row into the table again and so doubles it: 9 rounds turn 1
            // game into 512.
            for (int Round = 0; Round < Doublings; ++Round) {
                ASSERT_TRUE(QSqlQuery(Db).exec(QStringLiteral(
                    "INSERT INTO games (played_at, level, start_grid, seconds, hints, checks, gave_up, new_record) "
                    "SELECT played_at, level, start_grid, seconds, hints, checks, gave_up, new_record FROM games")));
            }
            // The connection is closed and its handle leaves scope before removeDatabase, which
            // needs no handle to the named connection still in use.
            Db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("fill"));
    }

    static QByteArray Read(const QString& Path) {
        QFile File(Path);
        return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
    }
    static void Write(const QString& Path, const QByteArray& Bytes) {
        QDir().mkpath(QFileInfo(Path).absolutePath());
        QFile File(Path);
        // Truncate makes a shorter write replace the whole old file.
        ASSERT_TRUE(File.open(QIODevice::WriteOnly | QIODevice::Truncate));
        File.write(Bytes);
    }

    QTemporaryDir Dir;
};

TEST_F(TStatisticsStore, GamesComeBackFromTheFileWithItsSchemaVersion) {
    TGameRecord First = Game("2026-12-16 23:59", 250, 2, 1, false, Medium);
    First.NewRecord = true;
    const TGameRecord Second = Game("2026-12-17 07:30", 75, 0, 0, true, NotRated);
    {
        TGameStatistics Store(FilePath());  // its folder does not exist yet
        EXPECT_TRUE(Store.Record(First));
        EXPECT_TRUE(Store.Record(Second));
        // A successful write leaves no notice.
        EXPECT_EQ(Store.TakeNotice(), QString());
    }
    TGameStatistics Again(FilePath());
    const QList<TGameRecord> Games = Again.Games();
    ASSERT_EQ(Games.size(), 2);
    // Games come back in the order they were recorded, with every compared field equal, NewRecord
    // and GaveUp included.
    EXPECT_EQ(Games[0], First);
    EXPECT_EQ(Games[1], Second);
    EXPECT_EQ(Again.TakeNotice(), QString());

    QSqlDatabase Db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("schema-check"));
    Db.setDatabaseName(FilePath());
    ASSERT_TRUE(Db.open());
    {
        // user_version holds the schema version the store wrote, which is 1.
        QSqlQuery Version(QStringLiteral("PRAGMA user_version"), Db);
        ASSERT_TRUE(Version.next());
        EXPECT_EQ(Version.value(0).toInt(), 1);
    }
    // The handle is dropped before removeDatabase, and the query ended with its scope, so the
    // connection is not in use when it is removed.
    Db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("schema-check"));
}

TEST_F(TStatisticsStore, ABrokenFileIsKeptAsideAndAFreshOneStartedWithOneNotice) {
    struct TRow {
        const char* Name;
        bool Garbage;     ///< garbage bytes; otherwise a real file cut in half
        bool ReadFirst;   ///< the dialog's reading meets it first, not a game's end
    };
    const TRow Rows[] = {
        {"garbage, met by a game's end", true, false},
        {"garbage, met by the dialog", true, true},
        {"truncated, met by a game's end", false, false},
        {"truncated, met by the dialog", false, true},
    };
    for (const TRow& Row : Rows) {
        SCOPED_TRACE(Row.Name);
        // Each row starts from a missing folder, so a file set aside in the row before does not
        // count.
        QDir(QFileInfo(FilePath()).absolutePath()).removeRecursively();
        if (Row.Garbage) {
            QByteArray Garbage;
            // 5000 bytes in a fixed pattern, the same on each run.
            for (int Index = 0; Index < 5000; ++Index) Garbage += static_cast<char>((Index * 7919 + 13) % 251);
            Write(FilePath(), Garbage);
        } else {
            // Nine doublings give 512 rows, enough for the file to span many pages.
            MakeFile(9);  // 512 games, some dozens of pages
            const QByteArray Whole = Read(FilePath());
            ASSERT_GT(Whole.size(), 8192);
            // Keeping half the file plus 100 bytes leaves its beginning intact but loses the later
            // pages.
            Write(FilePath(), Whole.left(Whole.size() / 2 + 100));
        }
        // The broken bytes, to be found unchanged in the file set aside.
        const QByteArray Old = Read(FilePath());

        TGameStatistics Store(FilePath());
        // When Games meets the broken file first it returns nothing; in either order exactly one
        // file has been set aside once Record has written.
        if (Row.ReadFirst) {
            EXPECT_TRUE(Store.Games().isEmpty());
        }
        EXPECT_TRUE(Store.Record(Game("2026-12-17 10:00", 99)));
        const QStringList Broken = BrokenFiles();
        ASSERT_EQ(Broken.size(), 1);
        const QString Aside = QFileInfo(FilePath()).absolutePath() + u'/' + Broken.constFirst();
        EXPECT_EQ(Read(Aside), Old);
        // The notice names the file set aside, in native separators, and is handed out once; later
        // calls give empty text.
        EXPECT_EQ(Store.TakeNotice(),
                  FormatMsg(Msg::StatsBroken, {QDir::toNativeSeparators(Aside)}));
        EXPECT_EQ(Store.TakeNotice(), QString());
        const QList<TGameRecord> Games = Store.Games();
        ASSERT_EQ(Games.size(), 1);
        // The fresh file holds only the game just recorded.
        EXPECT_EQ(Games[0].Seconds, 99);
        EXPECT_EQ(Store.TakeNotice(), QString());
    }
}

// The data folder is a plain file, so neither the folder nor the file can be made; Record returns
// false with a notice and does not end the run.
TEST_F(TStatisticsStore, AFileThatCannotBeWrittenIsReportedAndTheCallReturns) {
    // A plain file where the data folder should be: nothing can be made beneath it.
    const QString Blocker = Dir.filePath(QStringLiteral("data"));
    Write(Blocker, "not a folder");
    TGameStatistics Store(FilePath());
    EXPECT_FALSE(Store.Record(Game("2026-12-17 10:00", 99)));
    const QString Notice = Store.TakeNotice();
    // The notice is compared by its start only, so the cause text filled into the message is left
    // out of the check.
    EXPECT_TRUE(Notice.startsWith(FormatMsg(Msg::StatsNotWritten, {QString()}))) << Notice.toStdString();
    EXPECT_TRUE(Store.Games().isEmpty());
    // Reading fails too and leaves its own notice.
    EXPECT_TRUE(Store.TakeNotice().startsWith(FormatMsg(Msg::StatsNotRead, {QString()})));
    // The blocking file is left untouched.
    EXPECT_EQ(Read(Blocker), QByteArray("not a folder"));
}

/// For the life of the guard, file permissions bind this thread even when it runs as root: the
/// capabilities that override them leave its effective set, and come back afterwards.
class TPermissionsBind {
public:
    // As root, CAP_DAC_OVERRIDE and CAP_DAC_READ_SEARCH make file permissions ignored. The guard
    // clears both from the effective set only; the permitted set keeps them, which lets the
    // destructor raise them again. If the process is not root, or capget fails, nothing changes.
    TPermissionsBind() {
        if (geteuid() != 0 || syscall(SYS_capget, &Header, Saved) != 0) return;
        __user_cap_data_struct Lowered[2] = {Saved[0], Saved[1]};
        // With version 3 the capabilities span two 32-bit words: capability C is bit C % 32 of
        // word C / 32.
        for (const int Capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH})
            Lowered[Capability / 32].effective &= ~(1u << (Capability % 32));
        Lowered_ = syscall(SYS_capset, &Header, Lowered) == 0;
    }
    ~TPermissionsBind() {
        if (Lowered_) syscall(SYS_capset, &Header, Saved);
    }
    TPermissionsBind(const TPermissionsBind&) = delete;
    TPermissionsBind& operator=(const TPermissionsBind&) = delete;

    // False only when running as root with capabilities that could not be lowered, where the
    // permission rows could not fail.
    bool Binds() const { return geteuid() != 0 || Lowered_; }

private:
    // Pid 0 means the calling thread; Linux keeps capabilities per thread.
    __user_cap_header_struct Header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct Saved[2]{};
    bool Lowered_ = false;
};

// Each row makes one fault. Record must fail, and the notice must be StatsNotWritten filled with
// the cause's message, which is itself filled with the folder or the file path.
TEST_F(TStatisticsStore, WhyAGameCouldNotBeWrittenIsSaidInTheInterfaceLanguage) {
    const QString Folder = QFileInfo(FilePath()).absolutePath();
    struct TRow {
        const char* Name;
        std::function<void()> Prepare;  ///< makes the fault; the folder is empty at the start
        const char* Cause;              ///< the message of the cause, filled with the file or the folder
        bool OfFolder;
        std::function<void()> Undo;
    };
    // Holder is declared before the table so that the busy row's Prepare and Undo share one
    // connection.
    QSqlDatabase Holder;
    const TRow Rows[] = {
        {"a read-only file", [&] {
             MakeFile(0);
             // The file is read-only for everyone, owner included, so opening it for writing
             // fails.
             ASSERT_TRUE(QFile::setPermissions(FilePath(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
         }, Msg::StatsFileReadOnly, false, [&] { QFile::setPermissions(FilePath(), QFile::ReadOwner | QFile::WriteOwner); }},
        {"a plain file where the folder should be", [&] {
             QDir(Folder).removeRecursively();
             Write(Folder, "not a folder");
         }, Msg::StatsFolderNotMade, true, [&] { QFile::remove(Folder); }},
        {"a folder that cannot be written", [&] {
             // The owner can read and search the folder but not write it, so a file inside can be
             // looked up but none can be created.
             ASSERT_TRUE(QFile::setPermissions(Folder, QFile::ReadOwner | QFile::ExeOwner));
         }, Msg::StatsFolderReadOnly, true, [&] {
             QFile::setPermissions(Folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
         }},
        {"another program writing in the file", [&] {
             MakeFile(0);
             Holder = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("holder"));
             Holder.setDatabaseName(FilePath());
             ASSERT_TRUE(Holder.open());
             // An exclusive transaction held open keeps the file locked, so the store's write
             // finds it busy.
             ASSERT_TRUE(QSqlQuery(Holder).exec(QStringLiteral("BEGIN EXCLUSIVE")));
         }, Msg::StatsFileBusy, false, [&] {
             Holder.close();
             Holder = QSqlDatabase();
             QSqlDatabase::removeDatabase(QStringLiteral("holder"));
         }},
    };
    for (const TRow& Row : Rows) {
        SCOPED_TRACE(Row.Name);
        QDir(Folder).removeRecursively();
        QDir().mkpath(Folder);
        Row.Prepare();
        QString Notice;
        {
            // The capabilities are lowered only around the store's calls; Prepare runs before this
            // and Undo after, with them restored.
            const TPermissionsBind Bind;
            if (!Bind.Binds()) {
                // The fault is undone before skipping, as GTEST_SKIP leaves the test at once.
                Row.Undo();
                GTEST_SKIP() << "root's capabilities cannot be lowered here";
            }
            TGameStatistics Store(FilePath());
            EXPECT_FALSE(Store.Record(Game("2026-12-17 10:00", 99)));
            Notice = Store.TakeNotice();
        }
        // Permissions are restored so that the next row and the removal of the temporary folder
        // can work in it.
        Row.Undo();
        // The cause names the folder for a folder fault and the file otherwise, in native
        // separators.
        const QString Where = QDir::toNativeSeparators(Row.OfFolder ? Folder : FilePath());
        // They are compared as standard strings so that a mismatch prints readably.
        EXPECT_EQ(Notice.toStdString(), FormatMsg(Msg::StatsNotWritten, {FormatMsg(Row.Cause, {Where})}).toStdString());
    }
}

// A file whose user_version is above the store's 1 is neither written nor set aside, and its
// notice comes once.
TEST_F(TStatisticsStore, AFileOfANewerSchemaIsLeftAsItIs) {
    MakeFile(0);
    {
        QSqlDatabase Db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("newer"));
        Db.setDatabaseName(FilePath());
        ASSERT_TRUE(Db.open());
        // The QSqlQuery constructor runs the statement at once.
        QSqlQuery(QStringLiteral("PRAGMA user_version = 2"), Db);
        Db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("newer"));
    const QByteArray Before = Read(FilePath());

    TGameStatistics Store(FilePath());
    EXPECT_FALSE(Store.Record(Game("2026-12-17 10:00", 99)));
    EXPECT_EQ(Store.TakeNotice(), FormatMsg(Msg::StatsNewerFile, {QDir::toNativeSeparators(FilePath())}));
    EXPECT_FALSE(Store.Record(Game("2026-12-17 11:00", 98)));
    EXPECT_EQ(Store.TakeNotice(), QString());  // told once
    // Not a byte of the file changes, and nothing is moved aside.
    EXPECT_EQ(Read(FilePath()), Before);
    EXPECT_TRUE(BrokenFiles().isEmpty());
}

}  // namespace
}  // namespace gridlark
