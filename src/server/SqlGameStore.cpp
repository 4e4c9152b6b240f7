/*
 * Gives each calling thread its own Qt SQL connection, named after the store and the thread, and
 * wraps each unit of work in Retrying, which reconnects and runs the work once more only when the
 * failed connection no longer answers. Open creates the schema in one transaction. RecordPlay runs
 * RecordInTransaction between BeginWrite and COMMIT. A failed COMMIT becomes ECommitUncertain,
 * which is never retried. RecentGames and PlayCount are plain reads through the same retry path.
 */
#include "SqlGameStore.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QVariant>

#include <atomic>

#include "resources/MessageFormat.h"

namespace gridlark {

namespace {

// Each store gets its own number in its connection name prefix, so two stores in one process never
// share a connection name.
std::atomic<int> NextStoreId{0};

/// A commit that failed: whether the database kept it cannot be known, so it is never repeated.
class ECommitUncertain : public EStorageError {
public:
    using EStorageError::EStorageError;
};

/// Whether Db still reaches its database, after a statement failed on it.
bool IsAlive(QSqlDatabase& Db) {
    // If SELECT 1 still works, the earlier failure was the statement's own and not a lost
    // connection.
    QSqlQuery Probe(Db);
    return Probe.exec(QStringLiteral("SELECT 1"));
}

EStorageError Failure(const char* What, const QSqlError& Error) {
    return EStorageError(OneLine(WithReason(QString::fromLatin1(What), Error.text())).toStdString());
}

/// Text as a bound value: a null QString would bind as SQL NULL, an empty one as "".
QVariant TextValue(const QString& Text) { return Text.isNull() ? QVariant(QStringLiteral("")) : QVariant(Text); }

}  // namespace

// published_grids holds one row per start grid with its best play. plays references it. The index
// on (start_grid, player_time) serves the rank count, and the index on (level, last_play) serves
// the list of recent grids.
QStringList TSqlGameStore::TableStatements(const QString& SerialKey) {
    return {
        QStringLiteral("CREATE TABLE IF NOT EXISTS published_grids (start_grid TEXT PRIMARY KEY, "
                       "solved_grid TEXT NOT NULL, level INTEGER NOT NULL, best_time INTEGER NOT NULL, "
                       "best_name TEXT NOT NULL, play_count BIGINT NOT NULL, last_play BIGINT NOT NULL)"),
        QStringLiteral("CREATE TABLE IF NOT EXISTS plays (id %1, "
                       "start_grid TEXT NOT NULL REFERENCES published_grids (start_grid), "
                       "player_time INTEGER NOT NULL, player_name TEXT NOT NULL)")
            .arg(SerialKey),
        QStringLiteral("CREATE INDEX IF NOT EXISTS plays_by_grid ON plays (start_grid, player_time)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS grids_by_level ON published_grids (level, last_play)"),
    };
}

TSqlGameStore::TSqlGameStore(const QString& Driver)
    : Driver(Driver), NamePrefix(QStringLiteral("gridlark-store-%1-").arg(NextStoreId++)) {}

TSqlGameStore::~TSqlGameStore() {
    QMutexLocker Lock(&NamesLock);
    for (const QString& Name : Names) QSqlDatabase::removeDatabase(Name);
}

void TSqlGameStore::Open() {
    QSqlDatabase Db = Connection();
    // Every schema statement runs in one transaction, so the tables are created all together or
    // not at all.
    RunPlain(Db, BeginWrite(), "begin a transaction");
    for (const QString& Statement : SchemaStatements()) {
        QSqlQuery Query(Db);
        if (!Query.exec(Statement)) {
            const QSqlError Error = Query.lastError();
            QSqlQuery(QStringLiteral("ROLLBACK"), Db);
            throw Failure("create the tables", Error);
        }
    }
    RunPlain(Db, QStringLiteral("COMMIT"), "commit the tables");
}

QString TSqlGameStore::ConnectionName() const {
    // The thread's address, in hex, follows the store's prefix, so each thread of each store has
    // its own name.
    return NamePrefix + QString::number(reinterpret_cast<quintptr>(QThread::currentThread()), 16);
}

QSqlDatabase TSqlGameStore::Connection() {
    const QString Name = ConnectionName();
    if (QSqlDatabase::contains(Name)) {
        QSqlDatabase Db = QSqlDatabase::database(Name, false);
        if (Db.isValid() && Db.isOpen()) return Db;
        // A connection left by a thread that has ended and whose address a new thread reuses.
        Db = QSqlDatabase();
        QSqlDatabase::removeDatabase(Name);
    }
    QSqlDatabase Db = QSqlDatabase::addDatabase(Driver, Name);
    if (!Db.isValid()) {
        Db = QSqlDatabase();
        QSqlDatabase::removeDatabase(Name);
        throw EStorageError("the Qt SQL driver " + Driver.toStdString() + " is not installed");
    }
    Configure(Db);
    if (!Db.open()) {
        const QSqlError Error = Db.lastError();
        Db = QSqlDatabase();
        QSqlDatabase::removeDatabase(Name);
        throw Failure("open the database", Error);
    }
    PrepareConnection(Db);
    QMutexLocker Lock(&NamesLock);
    // A name that was removed and opened again is already in the list, so it is appended only
    // once.
    if (!Names.contains(Name)) Names.append(Name);
    return Db;
}

void TSqlGameStore::Run(QSqlQuery& Query, const QString& Sql, const QVariantList& Values, const char* What) {
    if (!Query.prepare(Sql)) throw Failure(What, Query.lastError());
    for (const QVariant& Value : Values) Query.addBindValue(Value);
    if (!Query.exec()) throw Failure(What, Query.lastError());
}

void TSqlGameStore::RunPlain(QSqlDatabase& Db, const QString& Sql, const char* What) {
    QSqlQuery Query(Db);
    if (!Query.exec(Sql)) throw Failure(What, Query.lastError());
}

void TSqlGameStore::Retrying(const std::function<void(QSqlDatabase&)>& Work) {
    {
        // The first try sits in its own scope, so this handle is gone before the second
        // Connection() may remove and re-add the same name.
        QSqlDatabase Db = Connection();
        try {
            Work(Db);
            return;
        } catch (const ECommitUncertain&) {
            // The play may already be stored, so running it again could record it twice.
            throw;
        } catch (const EStorageError& Error) {
            // On a live connection the failure is passed on unchanged; only a dead connection
            // earns the second run.
            if (IsAlive(Db)) throw;
            qWarning("The database connection was lost (%s); opening a new one", Error.what());
            // A closed connection fails the isOpen test in Connection(), which then replaces it.
            Db.close();  // Connection() then opens a new one
        }
    }
    QSqlDatabase Db = Connection();
    Work(Db);
}

TPlayRank TSqlGameStore::RecordPlay(const TPlayRecord& Play) {
    TPlayRank Result{};
    Retrying([&](QSqlDatabase& Db) {
        RunPlain(Db, BeginWrite(), "begin a transaction");
        try {
            Result = RecordInTransaction(Db, Play);
        } catch (...) {
            QSqlQuery(QStringLiteral("ROLLBACK"), Db);
            throw;
        }
        QSqlQuery Commit(Db);
        if (!Commit.exec(QStringLiteral("COMMIT"))) {
            const EStorageError Failed = Failure("commit the play", Commit.lastError());
            QSqlQuery(QStringLiteral("ROLLBACK"), Db);
            // Rethrown as ECommitUncertain so that Retrying passes it on instead of running the
            // play again.
            throw ECommitUncertain(Failed.what());
        }
    });
    return Result;
}

TPlayRank TSqlGameStore::RecordInTransaction(QSqlDatabase& Db, const TPlayRecord& Play) {
    TPlayRank Result{};
    QSqlQuery Query(Db);
    // The first play of a grid files it with that play as the best, with play_count and last_play
    // at 0 until the update below. A later play of the same grid changes nothing here.
    Run(Query,
        QStringLiteral("INSERT INTO published_grids (start_grid, solved_grid, level, best_time, best_name, "
                       "play_count, last_play) VALUES (?, ?, ?, ?, ?, 0, 0) ON CONFLICT (start_grid) DO NOTHING"),
        {Play.StartGrid, Play.SolvedGrid, int(Play.Level), Play.PlayerTime, TextValue(Play.PlayerName)}, "file the grid");
    if (!LockGrid().isEmpty()) Run(Query, LockGrid(), {Play.StartGrid}, "lock the grid");
    // The rank counts only strictly faster plays. With stored times 50, 60 and 60, a new 60 counts
    // 1 and gets rank 2.
    Run(Query, QStringLiteral("SELECT count(*) FROM plays WHERE start_grid = ? AND player_time < ?"),
        {Play.StartGrid, Play.PlayerTime}, "rank the play");
    if (!Query.next()) throw EStorageError("rank the play: no answer");
    Result.Rank = Query.value(0).toLongLong() + 1;
    // The play is inserted after the count, so it does not count itself.
    Run(Query, QStringLiteral("INSERT INTO plays (start_grid, player_time, player_name) VALUES (?, ?, ?) RETURNING id"),
        {Play.StartGrid, Play.PlayerTime, TextValue(Play.PlayerName)}, "record the play");
    if (!Query.next()) throw EStorageError("record the play: no id");
    const qint64 PlayId = Query.value(0).toLongLong();
    // last_play gets the new play's id, not a clock time, so ordering by last_play orders grids by
    // their most recent play. The best name and time change only on a strictly faster time, so on
    // a tie the earlier holder keeps the record.
    Run(Query,
        QStringLiteral("UPDATE published_grids SET play_count = play_count + 1, last_play = ?, "
                       "best_name = CASE WHEN ? < best_time THEN ? ELSE best_name END, "
                       "best_time = CASE WHEN ? < best_time THEN ? ELSE best_time END "
                       "WHERE start_grid = ? RETURNING play_count"),
        {PlayId, Play.PlayerTime, TextValue(Play.PlayerName), Play.PlayerTime, Play.PlayerTime, Play.StartGrid},
        "update the record");
    if (!Query.next()) throw EStorageError("update the record: the grid is missing");
    // Total is the play count including this play; a grid's first play answers 1.
    Result.Total = Query.value(0).toLongLong();
    return Result;
}

std::vector<TPublishedGame> TSqlGameStore::RecentGames(TDifficulty Level, int Count) {
    std::vector<TPublishedGame> Games;
    Retrying([&](QSqlDatabase& Db) {
        QSqlQuery Query(Db);
        Query.setForwardOnly(true);
        Run(Query,
            QStringLiteral("SELECT start_grid, solved_grid, best_time, best_name, play_count FROM published_grids "
                           "WHERE level = ? ORDER BY last_play DESC LIMIT ?"),
            {int(Level), Count}, "list the grids");
        // Retrying may run this work twice, so rows from a failed first run are dropped.
        Games.clear();
        while (Query.next())
            Games.push_back({Query.value(0).toString(), Query.value(1).toString(), Query.value(2).toLongLong(),
                             Query.value(3).toString(), Query.value(4).toLongLong()});
    });
    return Games;
}

qint64 TSqlGameStore::PlayCount() {
    qint64 Count = 0;
    Retrying([&](QSqlDatabase& Db) {
        QSqlQuery Query(Db);
        Run(Query, QStringLiteral("SELECT count(*) FROM plays"), {}, "count the plays");
        if (!Query.next()) throw EStorageError("count the plays: no answer");
        Count = Query.value(0).toLongLong();
    });
    return Count;
}

}  // namespace gridlark
