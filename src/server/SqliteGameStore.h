// TSqliteGameStore: the embedded default. One database file in write-ahead-log mode; every publish
// is one IMMEDIATE transaction synced to disk before it is acknowledged, so a crash loses nothing
// that was answered.
#pragma once

#include "SqlGameStore.h"

namespace gridlark {

class TSqliteGameStore final : public TSqlGameStore {
public:
    /// Opens or creates the database file FileName (its folder must exist) and its tables.
    /// Throws EStorageError.
    explicit TSqliteGameStore(const QString& FileName);
    ~TSqliteGameStore() override = default;

    QString Describe() const override;

protected:
    void Configure(QSqlDatabase& Db) const override;
    void PrepareConnection(QSqlDatabase& Db) const override;
    QStringList SchemaStatements() const override;
    QString BeginWrite() const override { return QStringLiteral("BEGIN IMMEDIATE"); }
    QString LockGrid() const override { return {}; }

private:
    QString FileName;
};

}  // namespace gridlark
