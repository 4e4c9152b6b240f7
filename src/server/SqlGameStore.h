// TSqlGameStore: the game store over Qt SQL, shared by the SQLite and PostgreSQL drivers.
//
// A Qt SQL connection may only be used by the thread that opened it, so every thread that calls
// the store gets a connection of its own, opened on first use and kept until the store goes. A
// connection that the database server dropped (a restart, a network failure) is noticed when a
// statement fails on it: the store opens a new one and runs the work again, once, when nothing of
// it can have been kept.
// Every statement that carries outside values is prepared and bound; no value is ever glued into
// SQL text.
#pragma once

#include <QMutex>
#include <QSqlDatabase>
#include <QStringList>
#include <functional>

#include "GameStore.h"

class QSqlQuery;

namespace gridlark {

class TSqlGameStore : public TGameStore {
public:
    ~TSqlGameStore() override;
    TSqlGameStore(const TSqlGameStore&) = delete;
    TSqlGameStore& operator=(const TSqlGameStore&) = delete;

    TPlayRank RecordPlay(const TPlayRecord& Play) override;
    std::vector<TPublishedGame> RecentGames(TDifficulty Level, int Count) override;
    qint64 PlayCount() override;

protected:
    /// Driver: the Qt SQL driver name ("QSQLITE", "QPSQL").
    explicit TSqlGameStore(const QString& Driver);

    /// Sets the database, host, user and options of a new connection before it opens.
    virtual void Configure(QSqlDatabase& Db) const = 0;
    /// Runs once on every newly opened connection (session settings).
    virtual void PrepareConnection(QSqlDatabase& Db) const { (void)Db; }
    /// The statements that create the tables and indexes when they are missing, run in order
    /// inside one transaction when the store opens.
    virtual QStringList SchemaStatements() const = 0;
    /// The tables and indexes, one text for every driver but for SerialKey, the type of a
    /// primary key that numbers the rows itself.
    static QStringList TableStatements(const QString& SerialKey);
    /// The statement opening a write transaction.
    virtual QString BeginWrite() const = 0;
    /// The statement that locks one grid's row until the end of the transaction (one bound
    /// value: the start grid), or empty when BeginWrite already serialises writers.
    virtual QString LockGrid() const = 0;

    /// Opens this thread's connection and creates the schema. Drivers call it from their
    /// constructors, once Configure can run. Throws EStorageError.
    void Open();

    /// This thread's open connection. Throws EStorageError when it cannot be opened.
    QSqlDatabase Connection();

    /// Runs Work on this thread's connection. When Work throws EStorageError and the connection
    /// turns out to be lost, opens a new one and runs Work once more; Work must then have left
    /// nothing behind (a transaction it began is rolled back with the lost connection). What the
    /// second run throws goes to the caller.
    void Retrying(const std::function<void(QSqlDatabase&)>& Work);

    /// The statements of one play inside an open write transaction: files the grid when new,
    /// ranks and adds the play, updates the record. Throws EStorageError; the caller rolls back.
    TPlayRank RecordInTransaction(QSqlDatabase& Db, const TPlayRecord& Play);

    /// Runs Sql on Db with Values bound in order; throws EStorageError naming What on failure.
    static void Run(QSqlQuery& Query, const QString& Sql, const QVariantList& Values, const char* What);
    /// Runs a statement that carries no value (BEGIN, COMMIT, a schema statement).
    static void RunPlain(QSqlDatabase& Db, const QString& Sql, const char* What);

private:
    /// The name of this thread's connection.
    QString ConnectionName() const;

    QString Driver;
    QString NamePrefix;
    QMutex NamesLock;
    QStringList Names;  ///< every connection opened, removed when the store goes
};

}  // namespace gridlark
