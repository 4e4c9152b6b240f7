/*
 * Stores finished games in an SQLite file and turns lists of them into per-level summaries and CSV
 * text. A TGameStatistics object owns one named Qt connection and opens the file lazily: Record
 * and Games each run EnsureOpen first. EnsureOpen creates the table in an empty file, renames a
 * corrupt file aside with its journal files and starts afresh, and refuses a file of a newer
 * schema for the rest of the object's life. Problems are not thrown; they gather as text in
 * PendingNotice until TakeNotice hands them over. SummariseGames and GamesToCsv need no database
 * and work on any list of records.
 */
#include "GameStatistics.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QVariant>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <set>
#include <utility>

#include "engine/Grid.h"
#include "resources/MessageFormat.h"
#include "resources/Messages.h"

namespace gridlark {

namespace {

/// The schema this program writes: one table of games.
constexpr int SchemaVersion = 1;

// Each object takes the next number for its connection name, so objects made on different threads
// still get distinct names.
std::atomic<int> NextConnection{0};

/// SQLite's primary result codes.
enum TSqliteCode {
    SqlitePerm = 3,
    SqliteBusy = 5,
    SqliteLocked = 6,
    SqliteReadOnly = 8,
    SqliteIoErr = 10,
    SqliteCorrupt = 11,
    SqliteFull = 13,
    SqliteCantOpen = 14,
    SqliteAuth = 23,
    SqliteNotADatabase = 26,
};

/// The primary result code of Error; 0 when it has none.
int PrimaryCode(const QSqlError& Error) {
    bool Ok = false;
    // nativeErrorCode is SQLite's code as decimal text. An extended code such as 1034 keeps its
    // primary code 10 (SqliteIoErr) in the low byte, and text that is not a number gives 0, which
    // no case of Cause matches.
    const int Code = Error.nativeErrorCode().toInt(&Ok) & 0xFF;  // extended codes keep the primary in the low byte
    return Ok ? Code : 0;
}

/// Whether Error means the file is no (sound) database.
bool MeansBroken(const QSqlError& Error) {
    const int Code = PrimaryCode(Error);
    return Code == SqliteCorrupt || Code == SqliteNotADatabase;
}

/// The files SQLite keeps beside a database while it writes.
const char* const Companions[] = {"-journal", "-wal", "-shm"};

/// Local time with its offset from UTC, "2026-12-17T21:05:09+09:00".
QString LocalIsoTime(const QDateTime& When) {
    // The offset is in seconds and its sign is written separately: -12600 gives 210 minutes and
    // "-03:30". Leftover seconds of an offset are dropped.
    const QDateTime Local = When.toLocalTime();
    const int Offset = Local.offsetFromUtc();
    const int Minutes = std::abs(Offset) / 60;
    return Local.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) + (Offset < 0 ? u'-' : u'+') +
           QStringLiteral("%1:%2").arg(Minutes / 60, 2, 10, QLatin1Char('0')).arg(Minutes % 60, 2, 10, QLatin1Char('0'));
}

/// The streaks of a set of days: the longest run of consecutive days, and the run that reaches
/// Today or, while Today has none, yesterday.
void CountStreaks(const std::set<QDate>& Days, const QDate& Today, TLevelSummary& Summary) {
    // std::set keeps the days sorted and unique, so only neighbours in the loop can be
    // consecutive. Days 1, 2, 3 and 5 give runs 1, 2, 3, 1 and a longest streak of 3.
    int Run = 0;
    QDate Previous;
    for (const QDate& Day : Days) {
        Run = Previous.isValid() && Previous.addDays(1) == Day ? Run + 1 : 1;
        Summary.LongestStreak = std::max(Summary.LongestStreak, Run);
        Previous = Day;
    }
    // A streak not yet extended today still counts: with Today on day 6 and no game that day, the
    // walk starts at day 5 and finds a current streak of 1.
    QDate Day = Days.count(Today) ? Today : Today.addDays(-1);
    while (Days.count(Day)) {
        ++Summary.CurrentStreak;
        Day = Day.addDays(-1);
    }
}

TLevelSummary SummariseLevel(const QList<TGameRecord>& Games, int Level, const QDate& Today) {
    TLevelSummary Summary;
    Summary.Level = Level;
    std::vector<int> Times;
    std::set<QDate> Days;
    QDateTime LatestAt;
    for (const TGameRecord& Game : Games) {
        // AllLevels takes every game; any other level takes only its own games.
        if (Level != AllLevels && Game.Level != Level) continue;
        ++Summary.Played;
        // Played counts given-up games too; only solved games add a time, a day for the streaks
        // and a latest result.
        if (Game.GaveUp) continue;
        ++Summary.Solved;
        if (Game.Hints == 0 && Game.Checks == 0) ++Summary.SolvedUnaided;
        Times.push_back(Game.Seconds);
        Days.insert(Game.PlayedAt.toLocalTime().date());
        // With >=, the later of two games with the same time in the list wins.
        if (!LatestAt.isValid() || Game.PlayedAt >= LatestAt) {
            LatestAt = Game.PlayedAt;
            Summary.LatestSeconds = Game.Seconds;
        }
    }
    if (!Times.empty()) {
        std::sort(Times.begin(), Times.end());
        const std::size_t Middle = Times.size() / 2;
        Summary.BestSeconds = Times.front();
        // An even count averages the two middle times: 100, 120, 150 and 200 seconds give 135.0.
        Summary.MedianSeconds = Times.size() % 2 ? Times[Middle] : (Times[Middle - 1] + Times[Middle]) / 2.0;
    }
    CountStreaks(Days, Today, Summary);
    return Summary;
}

}  // namespace

std::vector<TLevelSummary> SummariseGames(const QList<TGameRecord>& Games, const QDate& Today) {
    std::vector<TLevelSummary> Rows;
    // Rows come in level order from VeryEasy through VeryHard. A NotRated row follows only when
    // some game is unrated, and a row over every game comes last.
    for (int Level = VeryEasy; Level <= VeryHard; ++Level) Rows.push_back(SummariseLevel(Games, Level, Today));
    if (std::any_of(Games.begin(), Games.end(), [](const TGameRecord& Game) { return Game.Level == NotRated; }))
        Rows.push_back(SummariseLevel(Games, NotRated, Today));
    Rows.push_back(SummariseLevel(Games, AllLevels, Today));
    return Rows;
}

QString CsvField(const QString& Text) {
    // A field is quoted only when it holds a comma, a quote, CR or LF. Inside the quotes each
    // quote is doubled, so He said "hi" becomes "He said ""hi""".
    if (!Text.contains(u',') && !Text.contains(u'"') && !Text.contains(u'\n') && !Text.contains(u'\r')) return Text;
    QString Quoted = Text;
    Quoted.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + Quoted + u'"';
}

QByteArray GamesToCsv(const QList<TGameRecord>& Games) {
    // Lines end in CRLF, the header included, and the text is returned as UTF-8.
    QString Text = QStringLiteral("played_at,level,level_name,start_grid,seconds,hints,checks,outcome,new_record\r\n");
    for (const TGameRecord& Game : Games) {
        // A level outside VeryEasy to NotRated keeps its number but gets an empty name.
        const bool Rated = Game.Level >= VeryEasy && Game.Level <= NotRated;
        const QStringList Fields{
            LocalIsoTime(Game.PlayedAt),
            QString::number(Game.Level),
            Rated ? MsgText(DifficultyName(static_cast<TDifficulty>(Game.Level))) : QString(),
            Game.StartGrid,
            QString::number(Game.Seconds),
            QString::number(Game.Hints),
            QString::number(Game.Checks),
            Game.GaveUp ? QStringLiteral("gave_up") : QStringLiteral("solved"),
            Game.NewRecord ? QStringLiteral("1") : QStringLiteral("0"),
        };
        QStringList Quoted;
        for (const QString& Field : Fields) Quoted << CsvField(Field);
        Text += Quoted.join(u',') + QStringLiteral("\r\n");
    }
    return Text.toUtf8();
}

QString DefaultStatisticsFile() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/statistics.sqlite");
}

// Only names the file and the connection; nothing touches the disk until the first Record or Games
// call.
TGameStatistics::TGameStatistics(QString FileName)
    : File(std::move(FileName)), Connection(QStringLiteral("gridlark-statistics-%1").arg(NextConnection++)) {}

TGameStatistics::~TGameStatistics() { Close(); }

// Returns the notices gathered so far and leaves none behind.
QString TGameStatistics::TakeNotice() { return std::exchange(PendingNotice, QString()); }

void TGameStatistics::Notice(const QString& Text) {
    // Several notices gathered before one TakeNotice are separated by CRLF.
    if (!PendingNotice.isEmpty()) PendingNotice += QStringLiteral("\r\n");
    PendingNotice += Text;
}

void TGameStatistics::Close() {
    // Opened is cleared first, so the next EnsureOpen reopens even when no connection existed.
    Opened = false;
    if (!QSqlDatabase::contains(Connection)) return;
    // The handle that database returns, without opening the connection, is a temporary gone at the
    // end of this statement, so no handle remains when removeDatabase runs.
    QSqlDatabase::database(Connection, false).close();
    QSqlDatabase::removeDatabase(Connection);
}

QString TGameStatistics::Cause(const QSqlError& Error) const {
    const QFileInfo Info(File);
    const QString Path = QDir::toNativeSeparators(Info.absoluteFilePath());
    const QString Folder = QDir::toNativeSeparators(Info.absolutePath());
    const int Code = PrimaryCode(Error);
    switch (Code) {
        case SqliteFull: return MsgText(Msg::StatsDiskFull);
        case SqliteBusy:
        case SqliteLocked: return FormatMsg(Msg::StatsFileBusy, {Path});
        case SqlitePerm:
        case SqliteAuth:
        case SqliteReadOnly:
        case SqliteCantOpen:
        case SqliteIoErr:
            // SQLite says what it could not do; the file and its folder say why, tried as this
            // process is allowed (permission bits alone do not tell what root may do).
            if (!QFileInfo(Info.absolutePath()).isDir()) return FormatMsg(Msg::StatsFolderNotMade, {Folder});
            if (Info.exists() && !QFile(File).open(QIODevice::ReadWrite | QIODevice::ExistingOnly))
                return FormatMsg(Msg::StatsFileReadOnly, {Path});
            // The probe file goes when the temporary QTemporaryFile is destroyed at the end of the
            // condition.
            if (!QTemporaryFile(Info.absolutePath() + QStringLiteral("/XXXXXX.probe")).open())
                return FormatMsg(Msg::StatsFolderReadOnly, {Folder});
            if (Code == SqliteCantOpen) return FormatMsg(Msg::StatsFileNotOpened, {Path});
            if (Code == SqliteIoErr) return FormatMsg(Msg::StatsDiskError, {Path});
            return FormatMsg(Msg::StatsFileReadOnly, {Path});
        default: return FormatMsg(Msg::StatsDatabaseError, {OneLine(Error.text())});
    }
}

TGameStatistics::TOpenResult TGameStatistics::TryOpen() {
    // Closing first removes any connection of the same name, so addDatabase below starts from
    // nothing.
    Close();
    const QString Folder = QFileInfo(File).absolutePath();
    if (!QDir().mkpath(Folder)) return {TOpen::Failed, FormatMsg(Msg::StatsFolderNotMade, {QDir::toNativeSeparators(Folder)})};
    QSqlDatabase Db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), Connection);
    if (!Db.isValid()) return {TOpen::Failed, Cause(Db.lastError())};
    Db.setDatabaseName(File);
    // Another copy of the game may be writing: wait for it a little rather than fail.
    Db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=3000"));
    if (!Db.open()) return {TOpen::Failed, Cause(Db.lastError())};
    // SQLite reads a file lazily: the check makes garbage or a truncated file show now.
    QSqlQuery Check(Db);
    if (!Check.exec(QStringLiteral("PRAGMA quick_check")))
        return {MeansBroken(Check.lastError()) ? TOpen::Broken : TOpen::Failed, Cause(Check.lastError())};
    // quick_check answers a single row "ok" for a sound file. Any other answer describes damage,
    // and the file counts as Broken with no reason text.
    if (!Check.next() || Check.value(0).toString() != QLatin1String("ok")) return {TOpen::Broken, QString()};
    QSqlQuery Version(Db);
    if (!Version.exec(QStringLiteral("PRAGMA user_version")) || !Version.next())
        return {MeansBroken(Version.lastError()) ? TOpen::Broken : TOpen::Failed, Cause(Version.lastError())};
    // user_version is 0 in a file this program has not set up, such as a newly created one, and
    // SchemaVersion once the table exists.
    const int Found = Version.value(0).toInt();
    // A version above SchemaVersion is reported as Newer and the file is left untouched.
    if (Found > SchemaVersion) return {TOpen::Newer, QString()};
    if (Found == SchemaVersion) return {TOpen::Ready, QString()};
    // A new file: the table and the version in one transaction.
    if (!Db.transaction()) return {TOpen::Failed, Cause(Db.lastError())};
    QSqlQuery Create(Db);
    const bool Made =
        Create.exec(QStringLiteral(
            "CREATE TABLE IF NOT EXISTS games (id INTEGER PRIMARY KEY, played_at TEXT NOT NULL, "
            "level INTEGER NOT NULL CHECK (level BETWEEN 0 AND 5), start_grid TEXT NOT NULL, "
            "seconds INTEGER NOT NULL CHECK (seconds >= 0), hints INTEGER NOT NULL CHECK (hints >= 0), "
            "checks INTEGER NOT NULL CHECK (checks >= 0), gave_up INTEGER NOT NULL, new_record INTEGER NOT NULL)")) &&
        Create.exec(QStringLiteral("PRAGMA user_version = %1").arg(SchemaVersion));
    if (!Made || !Db.commit()) {
        // When both statements ran, the failure was the commit's. The error is taken before the
        // rollback, which could replace it.
        const QSqlError Error = Made ? Db.lastError() : Create.lastError();
        Db.rollback();
        return {MeansBroken(Error) ? TOpen::Broken : TOpen::Failed, Cause(Error)};
    }
    return {TOpen::Ready, QString()};
}

bool TGameStatistics::MoveAside() {
    Close();
    const QString Stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    // The stamp has one-second resolution; a name already taken gets "-2", then "-3" and so on
    // after the stamp.
    QString Aside = File + QStringLiteral(".broken-") + Stamp;
    for (int Number = 2; QFileInfo::exists(Aside); ++Number)
        Aside = File + QStringLiteral(".broken-") + Stamp + u'-' + QString::number(Number);
    QFile Broken(File);
    if (!Broken.rename(Aside)) {
        Notice(FormatMsg(Msg::StatsNotRead, {WithReason(QDir::toNativeSeparators(File), Broken.errorString())}));
        return false;
    }
    // A journal left beside the old file belongs to it, not to the new one.
    for (const char* Suffix : Companions) {
        const QString Companion = File + QLatin1String(Suffix);
        // Each journal file follows under the same new name; a failed rename of one is not
        // reported.
        if (QFileInfo::exists(Companion)) QFile::rename(Companion, Aside + QLatin1String(Suffix));
    }
    Notice(FormatMsg(Msg::StatsBroken, {QDir::toNativeSeparators(Aside)}));
    return true;
}

bool TGameStatistics::EnsureOpen(QString& Problem) {
    if (Opened) return true;
    // Refused stays set after a Newer file, so its notice is given once and this object never
    // reopens the file.
    if (Refused) return false;
    TOpenResult Result = TryOpen();
    if (Result.Outcome == TOpen::Broken) {
        // A failed MoveAside has already given its notice, so Problem stays empty.
        if (!MoveAside()) return false;
        // There is only one retry: a fresh file that is Broken again falls through to the failure
        // below.
        Result = TryOpen();
    }
    if (Result.Outcome == TOpen::Newer) {
        Close();
        Refused = true;
        // Problem stays empty here, so Record and Games add no second notice.
        Notice(FormatMsg(Msg::StatsNewerFile, {QDir::toNativeSeparators(File)}));
        return false;
    }
    if (Result.Outcome != TOpen::Ready) {
        Close();
        // A result with no reason text, such as Broken, reports the file's path as the problem.
        Problem = Result.Reason.isEmpty() ? QDir::toNativeSeparators(File) : Result.Reason;
        return false;
    }
    Opened = true;
    return true;
}

std::optional<QSqlError> TGameStatistics::Insert(const TGameRecord& Game) {
    QSqlDatabase Db = QSqlDatabase::database(Connection, false);
    // The insert runs in its own transaction and is rolled back on any failure.
    if (!Db.transaction()) return Db.lastError();
    QSqlQuery Query(Db);
    Query.prepare(QStringLiteral(
        "INSERT INTO games (played_at, level, start_grid, seconds, hints, checks, gave_up, new_record) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
    // Times are stored as UTC ISO text and read back by Select with Qt::ISODate.
    Query.addBindValue(Game.PlayedAt.toUTC().toString(Qt::ISODate));
    Query.addBindValue(Game.Level);
    // A null QString would be bound as SQL NULL and fail the NOT NULL column, so it becomes an
    // empty string.
    Query.addBindValue(Game.StartGrid.isNull() ? QStringLiteral("") : Game.StartGrid);
    Query.addBindValue(Game.Seconds);
    Query.addBindValue(Game.Hints);
    Query.addBindValue(Game.Checks);
    Query.addBindValue(Game.GaveUp ? 1 : 0);
    Query.addBindValue(Game.NewRecord ? 1 : 0);
    if (!Query.exec()) {
        const QSqlError Error = Query.lastError();
        Db.rollback();
        return Error;
    }
    if (!Db.commit()) {
        const QSqlError Error = Db.lastError();
        Db.rollback();
        return Error;
    }
    return std::nullopt;
}

bool TGameStatistics::Record(const TGameRecord& Game) {
    QString Problem;
    std::optional<QSqlError> Error;
    if (EnsureOpen(Problem)) {
        Error = Insert(Game);
        // A file that went bad since it was opened goes aside as one found bad at the opening.
        if (Error && MeansBroken(*Error) && MoveAside() && EnsureOpen(Problem)) Error = Insert(Game);
        if (!Error) return true;
        // Cause turns the SQLite error into the message; an EnsureOpen failure has already put its
        // text in Problem.
        Problem = Cause(*Error);
    }
    // A Newer file or a failed MoveAside leaves Problem empty, because their notices were already
    // given.
    if (!Problem.isEmpty()) Notice(FormatMsg(Msg::StatsNotWritten, {Problem}));
    return false;
}

QList<TGameRecord> TGameStatistics::Games() {
    QString Problem;
    QList<TGameRecord> Games;
    if (!EnsureOpen(Problem)) {
        if (!Problem.isEmpty()) Notice(FormatMsg(Msg::StatsNotRead, {Problem}));
        return Games;
    }
    const std::optional<QSqlError> Error = Select(Games);
    if (!Error) return Games;
    Games.clear();
    // The query is gone before the file is moved: the connection closes with nothing using it.
    if (MeansBroken(*Error)) {
        // A corrupt file found while reading goes aside and a fresh one is opened. The caller gets
        // an empty list, and the notice from MoveAside says where the old file went.
        if (MoveAside()) EnsureOpen(Problem);
    } else {
        Notice(FormatMsg(Msg::StatsNotRead, {Cause(*Error)}));
    }
    return Games;
}

std::optional<QSqlError> TGameStatistics::Select(QList<TGameRecord>& Games) {
    QSqlQuery Query(QSqlDatabase::database(Connection, false));
    // Forward-only lets the rows be read once without being cached.
    Query.setForwardOnly(true);
    if (!Query.exec(QStringLiteral("SELECT played_at, level, start_grid, seconds, hints, checks, gave_up, new_record "
                                   "FROM games ORDER BY id")))
        return Query.lastError();
    while (Query.next()) {
        TGameRecord Game;
        Game.PlayedAt = QDateTime::fromString(Query.value(0).toString(), Qt::ISODate);
        Game.Level = Query.value(1).toInt();
        Game.StartGrid = Query.value(2).toString();
        Game.Seconds = Query.value(3).toInt();
        Game.Hints = Query.value(4).toInt();
        Game.Checks = Query.value(5).toInt();
        Game.GaveUp = Query.value(6).toInt() != 0;
        Game.NewRecord = Query.value(7).toInt() != 0;
        // Rows that fail these checks, such as an unparsable time, a level outside VeryEasy to
        // NotRated or a grid not 81 characters long, are skipped without a notice.
        const bool Valid = Game.PlayedAt.isValid() && Game.Level >= VeryEasy && Game.Level <= NotRated &&
                           Game.StartGrid.size() == 81 && Game.Seconds >= 0 && Game.Hints >= 0 && Game.Checks >= 0;
        if (Valid) Games.push_back(Game);
    }
    // An error met while stepping through the rows, such as damage found midway, ends next() and
    // shows here. Games then discards the rows read so far.
    if (Query.lastError().isValid()) return Query.lastError();
    return std::nullopt;
}

}  // namespace gridlark
