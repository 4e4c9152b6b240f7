/*
 * Sends every play through one writer thread: RecordPlay queues the play with a promise and blocks
 * on its future. WriteLoop takes up to MaxPlaysPerCommit plays at a time and Commit records them
 * in one transaction, each under its own savepoint. Reads keep the base class's per-thread
 * connections.
 */
#include "SqliteGameStore.h"

#include <QSqlQuery>
#include <optional>

namespace gridlark {

TSqliteGameStore::TSqliteGameStore(const QString& FileName) : TSqlGameStore(QStringLiteral("QSQLITE")), FileName(FileName) {
    // Open runs before the writer starts, so the tables exist before any play is taken; it uses
    // the constructing thread's connection.
    Open();
    Writer = std::thread([this] { WriteLoop(); });
}

TSqliteGameStore::~TSqliteGameStore() {
    {
        std::lock_guard Lock(QueueLock);
        Stopping = true;
    }
    QueueChanged.notify_all();
    // The writer returns only once the queue is empty, so every queued play is answered before the
    // store goes.
    Writer.join();
}

QString TSqliteGameStore::Describe() const { return QStringLiteral("SQLite file ") + FileName; }

void TSqliteGameStore::Configure(QSqlDatabase& Db) const {
    Db.setDatabaseName(FileName);
    // Readers and the writer queue for the file's locks instead of failing at once.
    Db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=10000"));
}

void TSqliteGameStore::PrepareConnection(QSqlDatabase& Db) const {
    // Write-ahead logging lets the readers' connections read while the writer commits.
    RunPlain(Db, QStringLiteral("PRAGMA journal_mode=WAL"), "switch to write-ahead logging");
    // FULL: a commit is on disk before the publish is answered, even if the machine goes down.
    RunPlain(Db, QStringLiteral("PRAGMA synchronous=FULL"), "set synchronous commits");
    RunPlain(Db, QStringLiteral("PRAGMA foreign_keys=ON"), "enable foreign keys");
}

QStringList TSqliteGameStore::SchemaStatements() const {
    return TableStatements(QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT"));
}

TPlayRank TSqliteGameStore::RecordPlay(const TPlayRecord& Play) {
    auto Pending = std::make_unique<TPendingPlay>();
    Pending->Play = Play;
    std::future<TPlayRank> Answer = Pending->Answer.get_future();
    {
        std::lock_guard Lock(QueueLock);
        // After the destructor has begun, a new play is refused instead of waiting on a writer
        // that may already have left.
        if (Stopping) throw EStorageError("the store is closing");
        Queue.push_back(std::move(Pending));
    }
    QueueChanged.notify_one();
    return Answer.get();
}

void TSqliteGameStore::WriteLoop() {
    for (;;) {
        std::vector<std::unique_ptr<TPendingPlay>> Batch;
        {
            std::unique_lock Lock(QueueLock);
            QueueChanged.wait(Lock, [this] { return Stopping || !Queue.empty(); });
            if (Queue.empty()) return;  // stopping, and nothing left to record
            while (!Queue.empty() && int(Batch.size()) < MaxPlaysPerCommit) {
                Batch.push_back(std::move(Queue.front()));
                Queue.pop_front();
            }
        }
        Commit(Batch);
    }
}

void TSqliteGameStore::Commit(std::vector<std::unique_ptr<TPendingPlay>>& Batch) {
    std::vector<std::optional<TPlayRank>> Ranks(Batch.size());
    std::vector<std::exception_ptr> Failures(Batch.size());
    try {
        QSqlDatabase Db = Connection();
        RunPlain(Db, BeginWrite(), "begin a transaction");
        try {
            for (std::size_t I = 0; I < Batch.size(); ++I) {
                // Each play has its own savepoint, so one play that fails is undone alone and the
                // others of the batch are still committed.
                RunPlain(Db, QStringLiteral("SAVEPOINT play"), "open a savepoint");
                try {
                    Ranks[I] = RecordInTransaction(Db, Batch[I]->Play);
                    RunPlain(Db, QStringLiteral("RELEASE play"), "release a savepoint");
                } catch (const EStorageError&) {
                    // The failure is kept for this play's caller; the loop goes on with the next
                    // play.
                    Failures[I] = std::current_exception();
                    RunPlain(Db, QStringLiteral("ROLLBACK TO play"), "undo a failed play");
                    RunPlain(Db, QStringLiteral("RELEASE play"), "release a savepoint");
                }
            }
            RunPlain(Db, QStringLiteral("COMMIT"), "commit the plays");
        } catch (...) {
            QSqlQuery(QStringLiteral("ROLLBACK"), Db);
            throw;
        }
    } catch (...) {
        // Nothing of this batch was kept: every play learns the failure.
        for (auto& Pending : Batch) Pending->Answer.set_exception(std::current_exception());
        return;
    }
    for (std::size_t I = 0; I < Batch.size(); ++I) {
        // Only after the commit succeeded does each caller get its rank or its own play's failure.
        if (Failures[I]) Batch[I]->Answer.set_exception(Failures[I]);
        else Batch[I]->Answer.set_value(*Ranks[I]);
    }
}

}  // namespace gridlark
