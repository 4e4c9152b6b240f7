#include "SqliteGameStore.h"

namespace gridlark {

TSqliteGameStore::TSqliteGameStore(const QString& FileName) : TSqlGameStore(QStringLiteral("QSQLITE")), FileName(FileName) {
    Open();
}

QString TSqliteGameStore::Describe() const { return QStringLiteral("SQLite file ") + FileName; }

void TSqliteGameStore::Configure(QSqlDatabase& Db) const {
    Db.setDatabaseName(FileName);
    // Writers queue for the file's lock instead of failing at once.
    Db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=10000"));
}

void TSqliteGameStore::PrepareConnection(QSqlDatabase& Db) const {
    RunPlain(Db, QStringLiteral("PRAGMA journal_mode=WAL"), "switch to write-ahead logging");
    // FULL: a commit is on disk before the publish is answered, even if the machine goes down.
    RunPlain(Db, QStringLiteral("PRAGMA synchronous=FULL"), "set synchronous commits");
    RunPlain(Db, QStringLiteral("PRAGMA foreign_keys=ON"), "enable foreign keys");
}

QStringList TSqliteGameStore::SchemaStatements() const {
    return {
        QStringLiteral("CREATE TABLE IF NOT EXISTS published_grids (start_grid TEXT PRIMARY KEY, "
                       "solved_grid TEXT NOT NULL, level INTEGER NOT NULL, best_time INTEGER NOT NULL, "
                       "best_name TEXT NOT NULL, play_count INTEGER NOT NULL, last_play INTEGER NOT NULL)"),
        QStringLiteral("CREATE TABLE IF NOT EXISTS plays (id INTEGER PRIMARY KEY AUTOINCREMENT, "
                       "start_grid TEXT NOT NULL REFERENCES published_grids (start_grid), "
                       "player_time INTEGER NOT NULL, player_name TEXT NOT NULL)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS plays_by_grid ON plays (start_grid, player_time)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS grids_by_level ON published_grids (level, last_play)"),
    };
}

}  // namespace gridlark
