/*
 * Counts the completions of an 81-cell grid by backtracking. CountSolutions places every given
 * through Place and answers 0 at the first clash. It then runs one Search and reads Result, so the
 * calls must come in that order. TSolutionSearch keeps one 9-bit mask of used digits per row,
 * column and box, plus a filled flag per cell. Search always branches on the empty cell with the
 * fewest candidates and stops at Limit solutions or once Steps pass MaxSolutionSteps.
 */
#include "SolutionCounter.h"

#include <array>
#include <bit>

namespace gridlark::scangrid {

namespace {

/// Depth-first search over the empty cells, always at the cell with the fewest digits left.
class TSolutionSearch {
public:
    explicit TSolutionSearch(int Limit) : Limit(Limit) {}

    /// False when the givens clash.
    bool Place(int Cell, int Digit) {
        // Digit is 0..8 here, so '5' gives Digit 4 and Bit 0x10.
        const unsigned Bit = 1u << Digit;
        if ((Rows[Row(Cell)] | Cols[Col(Cell)] | Boxes[Box(Cell)]) & Bit) return false;
        Set(Cell, Bit);
        return true;
    }

    /// Counts the completions; stops at Limit or when the steps run out.
    void Search() {
        // Leaves without counting once the limit is met or the step budget is spent; Result later
        // tells these two cases apart.
        if (Found >= Limit || Steps > MaxSolutionSteps) return;
        // BestCount starts above the nine candidates a cell can have, so the first empty cell met
        // is always taken.
        int Best = -1, BestCount = 10;
        unsigned BestFree = 0;
        for (int Cell = 0; Cell < 81; ++Cell) {
            if (Filled[static_cast<size_t>(Cell)]) continue;
            // The candidates of the cell are the digits used nowhere in its row, column or box,
            // masked to the nine digit bits.
            const unsigned Free = ~(Rows[Row(Cell)] | Cols[Col(Cell)] | Boxes[Box(Cell)]) & 0x1FFu;
            const int Count = std::popcount(Free);
            if (Count < BestCount) Best = Cell, BestCount = Count, BestFree = Free;
            // Scanning stops at the first cell with at most one candidate. With none, the branch
            // loop below does nothing and this path ends; with one, the move is forced.
            if (Count <= 1) break;
        }
        // No empty cell is left, so the grid is complete and counts as one solution.
        if (Best < 0) {
            ++Found;
            return;
        }
        // Walks the set bits of BestFree from the lowest, since Free &= Free - 1 drops the lowest
        // bit. It stops early once Limit solutions are found.
        for (unsigned Free = BestFree; Free && Found < Limit; Free &= Free - 1) {
            ++Steps;
            // Free & -Free isolates the lowest set bit: 0b10100 gives 0b00100.
            const unsigned Bit = Free & -Free;
            Set(Best, Bit);
            Search();
            // Undoing the placement restores the masks, so the next candidate and the caller see
            // the state from before this step.
            Clear(Best, Bit);
        }
    }

    // Answers -1 only when the budget ran out before Limit solutions were found. With Limit 2 and
    // two found, it answers 2 even past the budget.
    int Result() const { return Steps > MaxSolutionSteps && Found < Limit ? -1 : Found; }

private:
    static size_t Row(int Cell) { return static_cast<size_t>(Cell / 9); }
    static size_t Col(int Cell) { return static_cast<size_t>(Cell % 9); }
    // Box index: row band times 3 plus column band. Cell 40 (row 4, column 4) gives 1 * 3 + 1 = 4.
    static size_t Box(int Cell) { return static_cast<size_t>(Cell / 27 * 3 + Cell % 9 / 3); }
    void Set(int Cell, unsigned Bit) {
        Rows[Row(Cell)] |= Bit, Cols[Col(Cell)] |= Bit, Boxes[Box(Cell)] |= Bit;
        Filled[static_cast<size_t>(Cell)] = true;
    }
    void Clear(int Cell, unsigned Bit) {
        Rows[Row(Cell)] &= ~Bit, Cols[Col(Cell)] &= ~Bit, Boxes[Box(Cell)] &= ~Bit;
        Filled[static_cast<size_t>(Cell)] = false;
    }

    // Bit d is set when digit d + 1 is used in that row, column or box.
    std::array<unsigned, 9> Rows{}, Cols{}, Boxes{};
    std::array<bool, 81> Filled{};
    int Limit;
    int Found = 0;
    long Steps = 0;
};

}  // namespace

// A Limit below 1 is raised to 1. Characters past the 81st are ignored, and a shorter grid leaves
// its remaining cells empty.
int CountSolutions(const std::string& Grid, int Limit) {
    TSolutionSearch Search(Limit < 1 ? 1 : Limit);
    for (int Cell = 0; Cell < 81 && Cell < static_cast<int>(Grid.size()); ++Cell) {
        const char C = Grid[static_cast<size_t>(Cell)];
        if (C >= '1' && C <= '9' && !Search.Place(Cell, C - '1')) return 0;
    }
    Search.Search();
    return Search.Result();
}

}  // namespace gridlark::scangrid
