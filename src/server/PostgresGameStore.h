// TPostgresGameStore: for several server instances sharing one database. Writers of one grid are
// serialised by a row lock; writers of different grids run side by side.
#pragma once

#include <QUrl>

#include "SqlGameStore.h"

namespace gridlark {

class TPostgresGameStore final : public TSqlGameStore {
public:
    /// Url: postgresql://[user[:password]@][host][:port]/database[?host=/socket/folder&key=value…].
    /// A host starting with "/" (also given as the query's host) is a Unix socket folder; other
    /// query items go to libpq as connection options (sslmode, connect_timeout, …). A password is
    /// best left out of the URL and kept in ~/.pgpass or PGPASSFILE, which libpq reads itself.
    /// Connects and creates the tables. Throws EStorageError.
    explicit TPostgresGameStore(const QUrl& Url);
    ~TPostgresGameStore() override = default;

    QString Describe() const override;

protected:
    void Configure(QSqlDatabase& Db) const override;
    QStringList SchemaStatements() const override;
    QString BeginWrite() const override { return QStringLiteral("BEGIN"); }
    QString LockGrid() const override {
        return QStringLiteral("SELECT 1 FROM published_grids WHERE start_grid = ? FOR UPDATE");
    }

private:
    QString Host;
    int Port = -1;
    QString Database;
    QString User;
    QString Password;
    QStringList Options;
};

}  // namespace gridlark
