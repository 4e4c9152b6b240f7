#include "PostgresGameStore.h"

#include <QUrlQuery>

namespace gridlark {

TPostgresGameStore::TPostgresGameStore(const QUrl& Url) : TSqlGameStore(QStringLiteral("QPSQL")) {
    if (!Url.isValid() || (Url.scheme() != QStringLiteral("postgresql") && Url.scheme() != QStringLiteral("postgres")))
        throw EStorageError("not a postgresql:// URL");
    Host = Url.host();
    // -1 when the URL has no port; Configure then sets no port, so the driver's default applies.
    Port = Url.port(-1);
    // Drops the path's leading slash: "/scores" gives "scores".
    Database = Url.path().mid(1);
    User = Url.userName();
    Password = Url.password();
    const QUrlQuery Query(Url);
    // A host item replaces the URL's host; given twice, the later one wins.
    for (const auto& [Key, Value] : Query.queryItems(QUrl::FullyDecoded)) {
        if (Key == QStringLiteral("host")) {
            Host = Value;
        } else {
            // libpq takes "key=value"; Qt hands the list over separated by ";".
            if (Key.contains(QLatin1Char(';')) || Value.contains(QLatin1Char(';')) || Key.contains(QLatin1Char('=')))
                throw EStorageError("a connection option holds \";\" or \"=\"");
            Options.append(Key + QLatin1Char('=') + Value);
        }
    }
    if (Database.isEmpty()) throw EStorageError("the postgresql:// URL names no database");
    Open();
}

QString TPostgresGameStore::Describe() const {
    return QStringLiteral("PostgreSQL database %1 on %2").arg(Database, Host.isEmpty() ? QStringLiteral("the default host") : Host);
}

void TPostgresGameStore::Configure(QSqlDatabase& Db) const {
    Db.setHostName(Host);
    // Only a positive port is passed on.
    if (Port > 0) Db.setPort(Port);
    Db.setDatabaseName(Database);
    Db.setUserName(User);
    Db.setPassword(Password);
    Db.setConnectOptions(Options.join(QLatin1Char(';')));
}

QStringList TPostgresGameStore::SchemaStatements() const {
    return QStringList{
               // Servers starting together create the tables one after the other.
               QStringLiteral("SELECT pg_advisory_xact_lock(8642)"),
               // Without the notice "relation … already exists, skipping" at every start.
               QStringLiteral("SET LOCAL client_min_messages = warning"),
           } +
           TableStatements(QStringLiteral("BIGSERIAL PRIMARY KEY"));
}

}  // namespace gridlark
