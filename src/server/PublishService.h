// TPublishService: the decisions of the publishing server. It checks a published grid against
// the engine (clashes, the solution, the rating by the logic solver's own Solve) and lets the
// store record the play; it lists the grids of a level.
#pragma once

#include <QString>
#include <stdexcept>

#include "GameStore.h"
#include "engine/SubsetTables.h"

namespace gridlark {

/// A request that breaks a rule; what() is the one-line reason answered with HTTP 400.
class EBadRequest : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A publish whose fields are well-formed (the edge read the grids and checked the ranges).
struct TPublishRequest {
    TGrid StartGrid;     ///< the givens, as sent
    TGrid SolvedGrid;    ///< complete, as sent
    int PlayerTime;      ///< 0..10,000,000
    TDifficulty Hint;    ///< the level the client believes in; only a hint
    QString PlayerName;  ///< checked by the edge
};

class TPublishService {
public:
    /// Store must outlive the service. Safe to call from several threads at once.
    explicit TPublishService(TGameStore& Store);

    /// Checks the grid, rates it with Solve(NotRated), records the play and answers its rank.
    /// Throws EBadRequest for clashing givens, a solution that is not a complete valid grid
    /// keeping the givens, a grid the solver cannot finish or whose logical solution differs;
    /// EStorageError when the store fails. Nothing is recorded when it throws.
    TPlayRank Publish(const TPublishRequest& Request);

    /// Up to Count (1..50) grids of Level, the most recently played first. Throws EStorageError.
    std::vector<TPublishedGame> Recent(TDifficulty Level, int Count);

private:
    /// The rating of Start (givens that do not clash) by the solver, 0..4, and its solution.
    /// Throws EBadRequest when the solver cannot finish the grid.
    TDifficulty Rate(const TGrid& Start, TGrid& Solution) const;

    TGameStore& Store;
    TSubsetTables Tables;
};

}  // namespace gridlark
