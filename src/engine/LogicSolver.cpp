#include "LogicSolver.h"

#include <algorithm>
#include <array>
#include <bit>

#include "Techniques.h"

namespace gridlark {

namespace {

/// A set of cells: bit (Cell & 63) of word Cell >> 6.
struct TCellSet {
    std::uint64_t Words[2] = {0, 0};

    void Set(int Cell) { Words[Cell >> 6] |= Bit(Cell); }
    void Reset(int Cell) { Words[Cell >> 6] &= ~Bit(Cell); }
    /// The first cell at or after From, or -1.
    int Next(int From) const {
        for (int W = From >> 6; W < 2; ++W) {
            std::uint64_t Word = Words[W];
            if (W == From >> 6) Word &= ~0ull << (From & 63);
            if (Word) return W * 64 + std::countr_zero(Word);
        }
        return -1;
    }
    static std::uint64_t Bit(int Cell) { return 1ull << (Cell & 63); }
};

/// The 20 peers of every cell as a cell set.
inline constexpr auto PeerSets = [] {
    std::array<TCellSet, 81> Sets{};
    for (int Cell = 0; Cell < 81; ++Cell)
        for (std::uint8_t Peer : Units.Peers[Cell]) Sets[Cell].Words[Peer >> 6] |= 1ull << (Peer & 63);
    return Sets;
}();

/// What the naked-single scan keeps beside the cube: the empty cells of the work grid with
/// exactly one candidate, so the scan jumps from one single to the next in scan order, and the
/// cells where each digit may be a candidate, so a placement visits only the peers it can
/// change. After a rung has cleared flags, Where may still name cells that lost a digit; a
/// placement meeting such a peer finds nothing to clear and leaves its standing as it is.
class TSingleScan {
public:
    /// Writes the candidates of Work into Cube (as TWorkGrid::Candidates gives them): digit N
    /// is a candidate of every empty cell that no filled N sees.
    TSingleScan(const TWorkGrid& Work, TCandidateMasks& Cube) {
        std::array<TCellSet, 9> Seen{};
        for (int Cell = 0; Cell < 81; ++Cell) {
            const int N = Work.Cell[Cell];
            if (N == EmptyCell) {
                Empty.Set(Cell);
                continue;
            }
            Seen[N].Words[0] |= PeerSets[Cell].Words[0];
            Seen[N].Words[1] |= PeerSets[Cell].Words[1];
        }
        // The singles are the cells where exactly one digit may go.
        TCellSet Once;
        TCellSet More;
        for (int N = 0; N < 9; ++N)
            for (int W = 0; W < 2; ++W) {
                const std::uint64_t Free = Empty.Words[W] & ~Seen[N].Words[W];
                Where[N].Words[W] = Free;
                More.Words[W] |= Once.Words[W] & Free;
                Once.Words[W] |= Free;
            }
        for (int W = 0; W < 2; ++W) Singles.Words[W] = Once.Words[W] & ~More.Words[W];
        Cube = TCandidateMasks();
        for (int N = 0; N < 9; ++N)
            for (int W = 0; W < 2; ++W)
                for (std::uint64_t Left = Where[N].Words[W]; Left; Left &= Left - 1)
                    Cube.Mask[W * 64 + std::countr_zero(Left)] |= DigitBit(N);
    }

    /// Takes the singles from the cube again, after a rung changed it.
    void FindSingles(const TCandidateMasks& Cube) {
        Singles = TCellSet();
        for (int W = 0; W < 2; ++W)
            for (std::uint64_t Left = Empty.Words[W]; Left; Left &= Left - 1) {
                const int Cell = W * 64 + std::countr_zero(Left);
                const TDigitMask Mask = Cube.Mask[Cell];
                if (Mask && !(Mask & (Mask - 1))) Singles.Set(Cell);
            }
    }

    /// Places N at Cell and clears it from the cell's peers. The cell keeps N as its only flag.
    void Place(TCandidateMasks& Cube, TWorkGrid& Work, int Cell, int N) {
        Work.Place(Cell, N);
        Singles.Reset(Cell);
        Empty.Reset(Cell);
        const TDigitMask Bit = DigitBit(N);
        TCellSet& Of = Where[N];
        for (int W = 0; W < 2; ++W) {
            std::uint64_t Hit = Of.Words[W] & PeerSets[Cell].Words[W];
            Of.Words[W] &= ~Hit;
            for (; Hit; Hit &= Hit - 1) {
                const int Peer = W * 64 + std::countr_zero(Hit);
                Cube.Mask[Peer] = static_cast<TDigitMask>(Cube.Mask[Peer] & ~Bit);
                if (!Work.IsEmpty(Peer)) continue;
                const int Left = DigitCount(Cube.Mask[Peer]);
                if (Left == 1) Singles.Set(Peer);
                else if (Left == 0) Singles.Reset(Peer);
            }
        }
    }

    /// One scan in scan order over the updated cube; returns the digits placed.
    int Scan(TCandidateMasks& Cube, TWorkGrid& Work) {
        int Placed = 0;
        for (int Cell = Singles.Next(0); Cell >= 0; Cell = Cell < 80 ? Singles.Next(Cell + 1) : -1) {
            Place(Cube, Work, Cell, LowestDigit(Cube.Mask[Cell]));
            ++Placed;
        }
        return Placed;
    }

private:
    TCellSet Singles;
    TCellSet Empty;  ///< the empty cells of the work grid
    std::array<TCellSet, 9> Where{};
};

}  // namespace

void TLogicSolver::BuildCandidates(TCandidateMasks& Cube) const { Cube = TWorkGrid(Grids.Current).Candidates(); }

bool TLogicSolver::EliminateFromPeers(TCandidateMasks& Cube, int Col, int Row, int N) {
    bool Changed = false;
    for (std::uint8_t Peer : Units.Peers[CellIndex(Col, Row)]) Changed |= Cube.Clear(Peer, DigitBit(N));
    return Changed;
}

int TLogicSolver::FilledInRow(int Row) const {
    int Count = 0;
    for (int Col = 0; Col < 9; ++Col) Count += !Grids.Solution.IsEmpty(Col, Row);
    return Count;
}

int TLogicSolver::FilledInCol(int Col) const {
    int Count = 0;
    for (int Row = 0; Row < 9; ++Row) Count += !Grids.Solution.IsEmpty(Col, Row);
    return Count;
}

int TLogicSolver::FilledInBox(int Col, int Row) const {
    const int Box = BoxOf(Col, Row);
    int Count = 0;
    for (int P = 0; P < 9; ++P) Count += !Grids.Solution.IsEmpty(BoxCol(Box) + P % 3, BoxRow(Box) + P / 3);
    return Count;
}

TDifficulty TLogicSolver::StartLevel(int EmptyCells, int FewestInABox) {
    return FewestInABox < 2 ? Hard : EmptyCells > 40 ? Easy : VeryEasy;
}

bool TLogicSolver::TryRungs(TCandidateMasks& Cube, const TWorkGrid& Work, TDifficulty Level, TRungMemory& Memory) {
    struct TRung {
        TSolveStep Step;
        TDifficulty From;
    };
    static constexpr TRung Ladder[] = {
        {TSolveStep::HiddenSingles, Medium},    {TSolveStep::PointingReduction, Hard},
        {TSolveStep::ClaimingReduction, Hard},  {TSolveStep::NakedSubsets, VeryHard},
        {TSolveStep::XWing, VeryHard},          {TSolveStep::IdenticalSubsets, Hard},
    };
    for (const TRung& Rung : Ladder) {
        if (Rung.From > Level) continue;
        bool Changed = false;
        switch (Rung.Step) {
            case TSolveStep::HiddenSingles: Changed = HiddenSingles(Cube); break;
            case TSolveStep::PointingReduction: Changed = PointingReduction(Cube); break;
            case TSolveStep::ClaimingReduction: Changed = ClaimingReduction(Cube); break;
            case TSolveStep::NakedSubsets: Changed = NakedSubsets(Cube, Work, Tables, &Memory.Naked); break;
            case TSolveStep::XWing: Changed = XWing(Cube); break;
            case TSolveStep::IdenticalSubsets: Changed = IdenticalSubsets(Cube, &Memory.Identical); break;
            case TSolveStep::NakedSingleScan: break;
        }
        Trace(Rung.Step, Changed, Level, Work, Cube);
        if (Changed) return true;
    }
    return false;
}

bool TLogicSolver::Solve(TDifficulty MaxLevel, TDifficulty& Level) { return Run(MaxLevel, Level, -1) == TRunEnd::Solved; }

TSolveOutcome TLogicSolver::SolveWithout(int Col, int Row, TDifficulty MaxLevel, TSolveOutcome AsItStands) {
    std::int8_t& Cell = Grids.Current(Col, Row);
    const std::int8_t Kept = Cell;
    Cell = EmptyCell;
    TSolveOutcome Outcome;
    const TRunEnd End = Run(MaxLevel, Outcome.Level, CellIndex(Col, Row));
    Cell = Kept;
    if (End == TRunEnd::Refilled) return AsItStands;
    Outcome.Solved = End == TRunEnd::Solved;
    return Outcome;
}

TLogicSolver::TRunEnd TLogicSolver::Run(TDifficulty MaxLevel, TDifficulty& Level, int Watched) {
    TWorkGrid Work(Grids.Current);
    TCandidateMasks Cube;
    TSingleScan Singles(Work, Cube);
    TRungMemory Memory;

    int Empty = Work.EmptyCount();
    int FewestInABox = 9;
    for (int Box = 0; Box < 9; ++Box) FewestInABox = std::min(FewestInABox, Work.FilledInUnit(BoxUnit(Box)));
    Level = StartLevel(Empty, FewestInABox);

    bool Solved = Empty == 0;
    bool FirstPasses = true;  // no rung tried yet
    while (!Solved && Level <= MaxLevel && Level != NotRated) {
        bool Progress;
        do {
            const int Placed = Singles.Scan(Cube, Work);
            Empty -= Placed;
            Progress = Placed > 0;
            Trace(TSolveStep::NakedSingleScan, Progress, Level, Work, Cube);
            if (FirstPasses && Watched >= 0 && !Work.IsEmpty(Watched)) {
                Work.CopyTo(Grids.Solution);
                return TRunEnd::Refilled;
            }
            if (Empty == 0) break;
            if (!Progress) {
                FirstPasses = false;
                if (TryRungs(Cube, Work, Level, Memory)) {
                    Progress = true;
                    Singles.FindSingles(Cube);
                }
            }
        } while (Progress);
        Solved = Empty == 0;
        // The ladder goes on from where it stuck, one rung wider.
        if (!Solved) Level = static_cast<TDifficulty>(Level + 1);
    }
    Work.CopyTo(Grids.Solution);
    return Solved ? TRunEnd::Solved : TRunEnd::Stuck;
}

void TLogicSolver::FindHint(TDifficulty Level, bool StopAfterFirst, TCandidateCube& Cube) {
    TCandidateMasks Masks;
    BuildCandidates(Masks);
    const TWorkGrid Work(Grids.Solution);
    TRungMemory Memory;
    bool Progress = false;
    for (;;) {
        if (Progress && StopAfterFirst) break;
        Progress = false;
        // Singles are not placed: each keeps its candidate and only clears its peers.
        for (int Cell = 0; Cell < 81; ++Cell) {
            if (!Grids.Current.IsEmpty(ColOf(Cell), RowOf(Cell)) || DigitCount(Masks.Mask[Cell]) != 1) continue;
            Progress |= EliminateFromPeers(Masks, ColOf(Cell), RowOf(Cell), LowestDigit(Masks.Mask[Cell]));
        }
        Trace(TSolveStep::NakedSingleScan, Progress, Level, Work, Masks);
        if (!Progress) Progress = TryRungs(Masks, Work, Level, Memory);
        if (!Progress) break;
    }
    Cube = Masks.ToCube();
}

}  // namespace gridlark
