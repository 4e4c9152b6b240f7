// TGameStore: where the publishing server keeps the published grids and every play of them.
// The service decides what to record; a store only keeps it, behind one small interface with a
// driver per database.
#pragma once

#include <QString>
#include <stdexcept>
#include <vector>

#include "engine/Grid.h"

namespace gridlark {

/// A database failure (cannot open, a statement failed, a commit failed). what() is one line.
class EStorageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One play to record: a grid already checked and rated by the service.
struct TPlayRecord {
    QString StartGrid;   ///< 81 characters, "1".."9" and "_"
    QString SolvedGrid;  ///< 81 digits "1".."9"
    TDifficulty Level;   ///< the rating of StartGrid, 0..4
    int PlayerTime;      ///< whole seconds, 0..10,000,000
    QString PlayerName;  ///< at most 64 characters, no control characters
};

/// Where a recorded play stands among all plays of its grid.
struct TPlayRank {
    qint64 Rank;   ///< 1 + the number of plays of the grid with a strictly better (lower) time
    qint64 Total;  ///< the number of plays of the grid, the new one included
};

/// A published grid as the browser lists it.
struct TPublishedGame {
    QString StartGrid;
    QString SolvedGrid;
    qint64 BestTime;
    QString BestName;
    qint64 PlayCount;
};

class TGameStore {
public:
    virtual ~TGameStore() = default;

    /// Records Play in one transaction: files the grid under Play.Level with Play's givens and
    /// solution when it is new (the first publisher fixes them), adds the play, makes it the
    /// grid's record when its time is strictly better than the record, and answers its rank.
    /// Nothing is kept when it throws EStorageError. Safe to call from several threads, and from
    /// several servers sharing one database.
    virtual TPlayRank RecordPlay(const TPlayRecord& Play) = 0;

    /// Up to Count (1..50) grids filed under Level, the grid played most recently first.
    virtual std::vector<TPublishedGame> RecentGames(TDifficulty Level, int Count) = 0;

    /// The number of plays recorded, all grids together.
    virtual qint64 PlayCount() = 0;

    /// A one-line description for the start-up message ("SQLite file …"); never a password.
    virtual QString Describe() const = 0;
};

}  // namespace gridlark
