#include "PublishService.h"

#include <array>

#include "LogicSolver.h"
#include "resources/Messages.h"

namespace gridlark {

namespace {

/// True when no digit appears twice in a row, column or box of Grid.
bool HasNoClash(const TGrid& Grid) {
    for (int Unit = 0; Unit < 9; ++Unit) {
        std::array<int, 3> Seen{};  // bit masks of the digits met in row, column and box Unit
        for (int Place = 0; Place < 9; ++Place) {
            const int Cells[3][2] = {{Place, Unit}, {Unit, Place}, {BoxCol(Unit) + Place % 3, BoxRow(Unit) + Place / 3}};
            for (int Kind = 0; Kind < 3; ++Kind) {
                const int N = Grid(Cells[Kind][0], Cells[Kind][1]);
                if (N == EmptyCell) continue;
                if (Seen[Kind] & (1 << N)) return false;
                Seen[Kind] |= 1 << N;
            }
        }
    }
    return true;
}

TGrid ReadGrid(const QString& Text) {
    TGrid Grid;
    StringToGrid(Text.toStdString(), Grid);
    return Grid;
}

/// The grid string form kept in the store: "_" for an empty cell.
QString Canonical(const TGrid& Grid) { return QString::fromStdString(GridToString(Grid)); }

}  // namespace

TPublishService::TPublishService(TGameStore& Store) : Store(Store) { BuildSubsetTables(Tables); }

TDifficulty TPublishService::Rate(const QString& StartGrid, QString& Solution) const {
    TGridState Grids;
    Grids.Current = ReadGrid(StartGrid);
    if (!HasNoClash(Grids.Current)) throw EBadRequest(Msg::Server::ClashingGivens);
    TDifficulty Level = NotRated;
    TLogicSolver Solver(Grids, Tables);
    if (!Solver.Solve(NotRated, Level) || Level > VeryHard) throw EBadRequest(Msg::Server::NotSolvable);
    Solution = QString::fromStdString(SolutionToString(Grids.Solution));
    return Level;
}

TPlayRank TPublishService::Publish(const TPublishRequest& Request) {
    const TGrid Start = ReadGrid(Request.StartGrid);
    const TGrid Solved = ReadGrid(Request.SolvedGrid);
    if (!HasNoClash(Start)) throw EBadRequest(Msg::Server::ClashingGivens);
    bool Complete = true;
    for (int Col = 0; Col < 9; ++Col)
        for (int Row = 0; Row < 9; ++Row) {
            if (Solved.IsEmpty(Col, Row)) Complete = false;
            else if (!Start.IsEmpty(Col, Row) && Start(Col, Row) != Solved(Col, Row))
                throw EBadRequest(Msg::Server::SolutionDisagrees);
        }
    if (!Complete || !HasNoClash(Solved)) throw EBadRequest(Msg::Server::InvalidSolution);
    QString Solution;
    const TDifficulty Level = Rate(Request.StartGrid, Solution);
    const QString SolvedText = QString::fromStdString(SolutionToString(Solved));
    if (Solution != SolvedText) throw EBadRequest(Msg::Server::WrongSolution);
    return Store.RecordPlay({Canonical(Start), SolvedText, Level, Request.PlayerTime, Request.PlayerName});
}

std::vector<TPublishedGame> TPublishService::Recent(TDifficulty Level, int Count) {
    return Store.RecentGames(Level, Count);
}

}  // namespace gridlark
