/*
 * Checks a published play and stores it: the givens must not clash, the solved grid must agree
 * with the start and solve it, and the logic solver must reach that same grid. Every rejection is
 * an EBadRequest carrying a message id. The solver's level goes to the store with the play, and
 * the store's rank comes back.
 */
#include "PublishService.h"

#include "engine/GridCheck.h"
#include "engine/LogicSolver.h"
#include "resources/Messages.h"

namespace gridlark {

namespace {

/// The grid string form kept in the store: "_" for an empty cell.
QString Canonical(const TGrid& Grid) { return QString::fromStdString(GridToString(Grid)); }

}  // namespace

// The subset tables are built once here; Rate only reads them.
TPublishService::TPublishService(TGameStore& Store) : Store(Store) { BuildSubsetTables(Tables); }

TDifficulty TPublishService::Rate(const TGrid& Start, TGrid& Solution) const {
    TGridState Grids;
    Grids.Current = Start;
    TDifficulty Level = NotRated;
    TLogicSolver Solver(Grids, Tables);
    // A puzzle the solver cannot finish, or rates above VeryHard, counts as not solvable.
    if (!Solver.Solve(NotRated, Level) || Level > VeryHard) throw EBadRequest(Msg::Server::NotSolvable);
    Solution = Grids.Solution;
    return Level;
}

TPlayRank TPublishService::Publish(const TPublishRequest& Request) {
    const TGrid& Start = Request.StartGrid;
    const TGrid& Solved = Request.SolvedGrid;
    if (FirstClash(Start)) throw EBadRequest(Msg::Server::ClashingGivens);
    if (!GridsAgree(Start, Solved)) throw EBadRequest(Msg::Server::SolutionDisagrees);
    if (!IsSolutionOf(Solved, Start)) throw EBadRequest(Msg::Server::InvalidSolution);
    TGrid Solution;
    const TDifficulty Level = Rate(Start, Solution);
    // Solved already fits Start; it must also equal the grid the solver reached.
    if (Solution != Solved) throw EBadRequest(Msg::Server::WrongSolution);
    const QString SolvedText = QString::fromStdString(SolutionToString(Solved));
    return Store.RecordPlay({Canonical(Start), SolvedText, Level, Request.PlayerTime, Request.PlayerName});
}

std::vector<TPublishedGame> TPublishService::Recent(TDifficulty Level, int Count) {
    return Store.RecentGames(Level, Count);
}

}  // namespace gridlark
