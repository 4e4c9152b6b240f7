// TGridGenerator: makes a new puzzle rated exactly at the selected level.
//
// It fills a random complete grid, empties nine cells, then digs further holes with a
// randomised depth-first search that keeps a cell empty only while the solver still finishes
// the grid within the level, and accepts a puzzle whose rating is exactly the level.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "GridState.h"
#include "LogicSolver.h"
#include "RandomSource.h"

namespace gridlark {

/// What the generator asks of the window that runs it. The window shows the "読み込み中" panel
/// and "Generating" in its state panel, and the busy cursor; the engine stays free of any UI.
class TGeneratorHost {
public:
    virtual ~TGeneratorHost() = default;
    /// The level checked in the Level menu (0..4).
    virtual int SelectedDifficulty() const = 0;
    /// Shows the generating panel and status text, then lets pending window messages run once.
    virtual void ShowGenerating() = 0;
    /// Sets the hourglass cursor.
    virtual void SetBusyCursor() = 0;
    /// Hides the generating panel and restores the default cursor. Called however the
    /// generation ends.
    virtual void EndGenerating() = 0;
};

/// A host without a window, for the command-line tool, benchmarks and tests.
class TFixedLevelHost final : public TGeneratorHost {
public:
    explicit TFixedLevelHost(int Level) : Level(Level) {}
    int SelectedDifficulty() const override { return Level; }
    void ShowGenerating() override {}
    void SetBusyCursor() override {}
    void EndGenerating() override {}
    int Level;
};

/// A cell named by its column and row, the generator's form of a cell text ("47" is (4, 7)).
struct TCellName {
    std::uint8_t Col;
    std::uint8_t Row;
    bool operator==(const TCellName&) const = default;
};

class TGridGenerator {
public:
    /// The call bound of one attempt's search.
    static constexpr int MaxSearchCalls = 250;

    TGridGenerator(TGridState& Grids, TLogicSolver& Solver, TRandomSource& Random, TGeneratorHost& Host)
        : Grids(Grids), Solver(Solver), Rng(Random), Host(Host) {}

    /// Makes a puzzle at Host.SelectedDifficulty(). On return Current and Start hold the puzzle,
    /// Backup and Solution the complete grid, and every pencil mark is off. Throws
    /// EGridLarkError("Invalid difficulty detected") for a level outside 0..4 before touching
    /// any grid, and EGridLarkError("グリッドが見つかりませんでした") when every attempt failed
    /// (Start then keeps the previous puzzle).
    void GenerateGrid();

    /// One step of the fill: places a random digit among the fill candidates (PencilMarks) of
    /// the cell and clears it from the cell's row, column and box. False when none is left.
    bool PlaceRandomCandidate(int Col, int Row);

    /// n + 1 times, moves the entry at Random(n) to the front.
    void ShuffleCells(std::vector<TCellName>& List);

    /// The search: tries emptying each cell of List, then digs deeper from the cells whose
    /// emptying the solver still finishes within Level, preferring those rated exactly Level.
    /// Writes Level into Rating when some hole kept on the way is rated exactly Level. Digs no
    /// further once Depth equals Target or SearchCalls reaches MaxSearchCalls. Always true.
    /// Current must be the complete grid Backup with holes, as GenerateGrid keeps it.
    bool DigHoles(const std::vector<TCellName>& List, int Depth, TDifficulty& Rating, TDifficulty Level, int Target);

    /// DigHoles calls in the current attempt.
    int SearchCalls = 0;

private:
    /// DigHoles, told the outcome of Solve(Level) on Current when it is Known.
    bool Dig(const std::vector<TCellName>& List, int Depth, TDifficulty& Rating, TDifficulty Level, int Target,
             std::optional<TSolveOutcome> Known);
    /// The number of empty cells to aim at for Level.
    int TargetEmpty(TDifficulty Level);
    void FillCompleteGrid();

    TGridState& Grids;
    TLogicSolver& Solver;
    TRandomSource& Rng;
    TGeneratorHost& Host;
};

}  // namespace gridlark
