/*
 * Chooses a store driver from the target string and gives the default SQLite path when none is
 * named.
 */
#include "GameStoreFactory.h"

#include <QDir>
#include <QStandardPaths>
#include <QUrl>

#include "PostgresGameStore.h"
#include "SqliteGameStore.h"

namespace gridlark {

std::unique_ptr<TGameStore> OpenGameStore(const QString& Target) {
    // The prefix comparison is case-sensitive, so any other spelling is taken as an SQLite file
    // name.
    if (Target.startsWith(QStringLiteral("postgresql://")) || Target.startsWith(QStringLiteral("postgres://")))
        return std::make_unique<TPostgresGameStore>(QUrl(Target, QUrl::StrictMode));
    return std::make_unique<TSqliteGameStore>(Target);
}

QString DefaultDatabaseFile() {
    QString Folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // Falls back to the home folder when the platform reports no writable data location.
    if (Folder.isEmpty()) Folder = QDir::homePath();
    Folder += QStringLiteral("/gridlark-server");
    // Creates the folder and its parents so the SQLite file can be made there.
    QDir().mkpath(Folder);
    return Folder + QStringLiteral("/published.sqlite");
}

}  // namespace gridlark
