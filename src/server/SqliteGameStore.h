// TSqliteGameStore: the embedded default. One database file in write-ahead-log mode, synced to
// disk at every commit, so a crash, even of the machine, loses nothing that was answered.
//
// One writer thread records every play. Plays that arrive while a commit is on its way to disk
// wait and then go into the next transaction together (group commit), each inside a savepoint
// of its own: a play that fails is undone alone, and no play is answered before the commit that
// holds it is on disk. One disk sync thus serves many publishers. Reads run on the callers'
// threads beside the writer.
#pragma once

#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>

#include "SqlGameStore.h"

namespace gridlark {

class TSqliteGameStore final : public TSqlGameStore {
public:
    /// The most plays one transaction takes.
    static constexpr int MaxPlaysPerCommit = 256;

    /// Opens or creates the database file FileName (its folder must exist) and its tables, and
    /// starts the writer. Throws EStorageError.
    explicit TSqliteGameStore(const QString& FileName);
    /// Records what is queued, then stops the writer.
    ~TSqliteGameStore() override;

    /// Queues Play for the writer and waits until its transaction is committed (or failed).
    TPlayRank RecordPlay(const TPlayRecord& Play) override;
    QString Describe() const override;

protected:
    void Configure(QSqlDatabase& Db) const override;
    void PrepareConnection(QSqlDatabase& Db) const override;
    QStringList SchemaStatements() const override;
    QString BeginWrite() const override { return QStringLiteral("BEGIN IMMEDIATE"); }
    QString LockGrid() const override { return {}; }

private:
    struct TPendingPlay {
        TPlayRecord Play;
        std::promise<TPlayRank> Answer;
    };

    /// The writer thread: takes what is queued and commits it as one transaction, until stopped.
    void WriteLoop();
    /// One transaction for Batch; every play gets its rank or its failure.
    void Commit(std::vector<std::unique_ptr<TPendingPlay>>& Batch);

    QString FileName;
    std::mutex QueueLock;
    std::condition_variable QueueChanged;
    std::deque<std::unique_ptr<TPendingPlay>> Queue;
    bool Stopping = false;
    std::thread Writer;
};

}  // namespace gridlark
