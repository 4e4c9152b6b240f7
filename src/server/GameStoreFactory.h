// Opening the store named on the command line.
#pragma once

#include <memory>

#include "GameStore.h"

namespace gridlark {

/// The store for Target: a postgresql:// (or postgres://) URL opens TPostgresGameStore, anything
/// else is the file name of a TSqliteGameStore. Throws EStorageError.
std::unique_ptr<TGameStore> OpenGameStore(const QString& Target);

/// The SQLite file used when no --db is given: published.sqlite in the user's data folder for
/// gridlark-server, created on demand.
QString DefaultDatabaseFile();

}  // namespace gridlark
