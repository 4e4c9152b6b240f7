#include "GridGenerator.h"

#include <array>
#include <bit>

#include "HoleScan.h"
#include "resources/Messages.h"

namespace gridlark {

namespace {

/// Ends a generation however it ends: hides the panel and restores the cursor.
class TGeneratingScope {
public:
    explicit TGeneratingScope(TGeneratorHost& Host) : Host(Host) {}
    ~TGeneratingScope() { Host.EndGenerating(); }
    TGeneratingScope(const TGeneratingScope&) = delete;
    TGeneratingScope& operator=(const TGeneratingScope&) = delete;

private:
    TGeneratorHost& Host;
};

}  // namespace

int TGridGenerator::TargetEmpty(TDifficulty Level) {
    switch (Level) {
        case VeryEasy: return 40 - Rng.Random(5);
        case Easy: return 45 - Rng.Random(5);
        case Medium: return 50 - Rng.Random(5);
        case Hard: return 60;
        default: return 81;  // never reached: digging goes on while cells can be emptied
    }
}

bool TGridGenerator::PlaceRandomCandidate(int Col, int Row) {
    int Digits[9];
    int Count = 0;
    for (int D = 0; D < 9; ++D)
        if (Grids.PencilMarks(Col, Row, D)) Digits[Count++] = D;
    if (Count == 0) return false;
    const int D = Digits[Rng.Random(Count)];
    for (int I = 0; I < 9; ++I) {
        Grids.PencilMarks(Col, Row, I) = 0;
        Grids.PencilMarks(I, Row, D) = 0;
        Grids.PencilMarks(Col, I, D) = 0;
        Grids.PencilMarks((Col / 3) * 3 + I % 3, (Row / 3) * 3 + I / 3, D) = 0;
    }
    Grids.Current(Col, Row) = static_cast<std::int8_t>(D);
    return true;
}

void TGridGenerator::FillCompleteGrid() {
    // PlaceRandomCandidate step by step, on one 9-bit mask per cell instead of 729 flags: the
    // same draws in the same order give the same grid. A complete fill clears every flag, so
    // the pencil marks end all off, as after the last PlaceRandomCandidate.
    std::array<std::array<std::uint16_t, 9>, 9> Marks;  // [col][row], bit d for digit d
    Grids.ClearGrid(0);
    for (;;) {
        for (auto& Column : Marks) Column.fill(0x1FF);
        bool Complete = true;
        for (int Col = 0; Col < 9 && Complete; ++Col)
            for (int Row = 0; Row < 9 && Complete; ++Row) {
                unsigned Left = Marks[Col][Row];
                Complete = Left != 0;
                if (!Complete) break;
                // The Random(count)-th digit of the cell, counted upwards.
                for (int Skip = Rng.Random(std::popcount(Left)); Skip > 0; --Skip) Left &= Left - 1;
                const int D = std::countr_zero(Left);
                const auto Keep = static_cast<std::uint16_t>(~(1u << D));
                Marks[Col][Row] = 0;
                for (int I = 0; I < 9; ++I) {
                    Marks[I][Row] &= Keep;
                    Marks[Col][I] &= Keep;
                    Marks[(Col / 3) * 3 + I % 3][(Row / 3) * 3 + I / 3] &= Keep;
                }
                Grids.Current(Col, Row) = static_cast<std::int8_t>(D);
            }
        if (Complete) return;
    }
}

void TGridGenerator::ShuffleCells(std::vector<TCellName>& List) {
    const int N = static_cast<int>(List.size());
    for (int Time = 0; Time <= N; ++Time) {
        const int I = Rng.Random(N);
        const TCellName Moved = List[I];
        List.erase(List.begin() + I);
        List.insert(List.begin(), Moved);
    }
}

bool TGridGenerator::DigHoles(const std::vector<TCellName>& List, int Depth, TDifficulty& Rating, TDifficulty Level,
                              int Target) {
    return Dig(List, Depth, Rating, Level, Target, std::nullopt);
}

bool TGridGenerator::Dig(const std::vector<TCellName>& List, int Depth, TDifficulty& Rating, TDifficulty Level,
                         int Target, std::optional<TSolveOutcome> Known) {
    ++SearchCalls;
    if (Depth == Target) return true;

    // Scan: the cells whose emptying alone leaves a grid the solver finishes within the level.
    std::vector<TRatedCell> Rated = THoleScan(Grids, Solver, Level, Known).Run(List);
    bool AnyExact = false;
    for (const TRatedCell& Entry : Rated) AnyExact |= Entry.Level == Level;

    // Window: the exact cells, moved to the front in reverse scan order, or else every cell.
    int Window = static_cast<int>(Rated.size());
    if (AnyExact) {
        Window = 0;
        for (std::size_t J = 0; J < Rated.size(); ++J) {
            if (Rated[J].Level != Level) continue;
            const TRatedCell Moved = Rated[J];
            Rated.erase(Rated.begin() + static_cast<std::ptrdiff_t>(J));
            Rated.insert(Rated.begin(), Moved);
            ++Window;
        }
    }

    bool Found = false;
    TGrid& Current = Grids.Current;
    std::vector<TCellName> Deeper;
    while (SearchCalls < MaxSearchCalls && !Found && Window > 0) {
        const int J = Rng.Random(Window);
        const TCellName Cell = Rated[J].Cell;
        TDifficulty L = Rated[J].Level;
        const std::int8_t Kept = Current(Cell.Col, Cell.Row);
        Current(Cell.Col, Cell.Row) = EmptyCell;
        Rated.erase(Rated.begin() + J);
        if (!Rated.empty()) {
            Deeper.clear();
            for (const TRatedCell& Entry : Rated) Deeper.push_back(Entry.Cell);
            // The grid below is the one just scanned with this cell emptied: its outcome is known.
            Dig(Deeper, Depth + 1, L, Level, Target, TSolveOutcome{true, L});
        }
        Found = L == Level;
        if (!Found) Current(Cell.Col, Cell.Row) = Kept;
        --Window;
    }
    if (Found) Rating = Level;
    return true;
}

void TGridGenerator::GenerateGrid() {
    Host.ShowGenerating();
    const int Selected = Host.SelectedDifficulty();
    if (Selected < VeryEasy || Selected > VeryHard) {
        Host.EndGenerating();  // the panel shown above must not stay over the board
        throw EGridLarkError(Msg::InvalidDifficulty);
    }
    const auto Level = static_cast<TDifficulty>(Selected);
    const int Target = TargetEmpty(Level);

    Host.SetBusyCursor();
    const TGeneratingScope Scope(Host);

    FillCompleteGrid();
    TGridState::CopyGrid(Grids.Current, Grids.Backup);

    // Nine first holes, one per row; Random(8) never picks the last column.
    for (int Row = 0; Row < 9; ++Row) Grids.Current(Rng.Random(8), Row) = EmptyCell;

    std::vector<TCellName> List;
    for (const std::string& Text : Grids.FilledCells())
        List.push_back({static_cast<std::uint8_t>(Text[0] - '0'), static_cast<std::uint8_t>(Text[1] - '0')});
    ShuffleCells(List);

    // Written here once per generation, and afterwards only by a successful search.
    TDifficulty Rating = VeryEasy;
    bool Found = false;
    do {
        const int I = Rng.Random(static_cast<int>(List.size()));
        const TCellName Cell = List[I];
        List.erase(List.begin() + I);
        const std::int8_t Kept = Grids.Current(Cell.Col, Cell.Row);
        Grids.Current(Cell.Col, Cell.Row) = EmptyCell;
        SearchCalls = 0;
        DigHoles(List, 81 - static_cast<int>(List.size()), Rating, Level, Target);
        Found = Rating == Level;
        if (!Found) Grids.Current(Cell.Col, Cell.Row) = Kept;
    } while (!Found && !List.empty());
    if (!Found) throw EGridLarkError(Msg::NoGridFound);

    TGridState::CopyGrid(Grids.Current, Grids.Start);
    TGridState::CopyGrid(Grids.Backup, Grids.Solution);
}

}  // namespace gridlark
