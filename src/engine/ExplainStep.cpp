#include "ExplainStep.h"

#include <algorithm>
#include <array>

#include "GridCheck.h"
#include "Techniques.h"

namespace gridlark {

namespace {

/// The elimination rungs of the ladder, simplest first (see TeachingRank).
constexpr TSolveStep EliminationRungs[] = {
    TSolveStep::PointingReduction, TSolveStep::ClaimingReduction, TSolveStep::IdenticalSubsets,
    TSolveStep::NakedSubsets,      TSolveStep::XWing,
};

constexpr int HiddenSingleRank = 1;

/// Lessons of up to this many eliminations are searched for whole, so that the one found has
/// the fewest there are, as long as the search looks at no more than SearchedBoards boards
/// (two eliminations always take fewer); a longer one is found along the ladder and cut down.
constexpr int SearchedDepth = 4;
constexpr int SearchedBoards = 4000;

/// Runs the elimination rung Step on Cube as the ladder does, every deduction going to Sink
/// (when given); true when it cleared something. Board tells the subsets which cells are empty.
bool RunRung(TSolveStep Step, TCandidateMasks& Cube, const TWorkGrid& Board, const TSubsetTables& Tables,
             TDeductionSink* Sink) {
    switch (Step) {
        case TSolveStep::PointingReduction: return PointingReduction(Cube, Sink);
        case TSolveStep::ClaimingReduction: return ClaimingReduction(Cube, Sink);
        case TSolveStep::NakedSubsets: return NakedSubsets(Cube, Board, Tables, nullptr, Sink);
        case TSolveStep::XWing: return XWing(Cube, Sink);
        case TSolveStep::IdenticalSubsets: return IdenticalSubsets(Cube, nullptr, Sink);
        case TSolveStep::HiddenSingles:
        case TSolveStep::NakedSingleScan: break;
    }
    return false;
}

bool InUnit(int Cell, int Unit) { return Units.UnitsOfCell[Cell][Unit / 9] == Unit; }

bool IsOwnCell(const TDeduction& Found, int Cell) {
    return std::find(Found.Cells.begin(), Found.Cells.end(), Cell) != Found.Cells.end();
}

bool IsSubset(TSolveStep Step) { return Step == TSolveStep::NakedSubsets || Step == TSolveStep::IdenticalSubsets; }

using TFlags = std::array<TDigitMask, 81>;

/// The candidates whose absence a deduction rests on: any other candidate of a naked single's
/// cell or of a subset's cells; the digit in the rest of a hidden single's unit, of a pointing's
/// box outside its line, of a claiming's line outside its box, of an X-wing's lines outside its
/// corners. Adds them to Needed.
void AddPremises(const TDeduction& Found, TFlags& Needed) {
    const auto Others = static_cast<TDigitMask>(AllDigits & ~Found.Digits);
    switch (Found.Step) {
        case TSolveStep::NakedSingleScan:
        case TSolveStep::NakedSubsets:
        case TSolveStep::IdenticalSubsets:
            for (int Cell : Found.Cells) Needed[Cell] |= Others;
            break;
        case TSolveStep::HiddenSingles:
            for (int Cell : Units.Cells[Found.Unit])
                if (!IsOwnCell(Found, Cell)) Needed[Cell] |= Found.Digits;
            break;
        case TSolveStep::PointingReduction:
        case TSolveStep::ClaimingReduction:
            for (int Cell : Units.Cells[Found.Unit])
                if (!InUnit(Cell, Found.Across)) Needed[Cell] |= Found.Digits;
            break;
        case TSolveStep::XWing:
            for (int Line : Found.Lines)
                for (int Cell : Units.Cells[Line])
                    if (!IsOwnCell(Found, Cell)) Needed[Cell] |= Found.Digits;
            break;
    }
}

/// The candidates an elimination clears wherever they are set: the digit in the rest of a
/// pointing's line, of a claiming's box, of an X-wing's crossing lines; a subset's digits in
/// the rest of its unit.
TFlags Reach(const TDeduction& Found) {
    TFlags Flags{};
    const auto Mark = [&](int Unit, auto Outside) {
        for (int Cell : Units.Cells[Unit])
            if (Outside(Cell)) Flags[Cell] |= Found.Digits;
    };
    switch (Found.Step) {
        case TSolveStep::PointingReduction:
        case TSolveStep::ClaimingReduction:
            Mark(Found.Across, [&](int Cell) { return !InUnit(Cell, Found.Unit); });
            break;
        case TSolveStep::NakedSubsets:
        case TSolveStep::IdenticalSubsets:
            Mark(Found.Unit, [&](int Cell) { return !IsOwnCell(Found, Cell); });
            break;
        case TSolveStep::XWing:
            for (int Cross : Found.Crossings) Mark(Cross, [&](int Cell) { return !IsOwnCell(Found, Cell); });
            break;
        case TSolveStep::NakedSingleScan:
        case TSolveStep::HiddenSingles: break;
    }
    return Flags;
}

/// The cells of Unit that hold digit N in Cube, ascending; with Within, only those also in it.
std::vector<int> PlacesOf(const TCandidateMasks& Cube, int Unit, int N, int Within = -1) {
    std::vector<int> Places;
    for (int Cell : Units.Cells[Unit])
        if (Cube.Has(Cell, N) && (Within < 0 || InUnit(Cell, Within))) Places.push_back(Cell);
    std::sort(Places.begin(), Places.end());
    return Places;
}

/// The elimination Found as it stands on Cube: its premises hold there, its cells are those of
/// Cube (the digit's places for a pointing, a claiming or an X-wing) and Removed what it clears
/// there. Nothing when it does not hold on Cube or clears nothing.
std::optional<TDeduction> OnCube(const TDeduction& Found, const TCandidateMasks& Cube) {
    TFlags Premises{};
    AddPremises(Found, Premises);
    for (int Cell = 0; Cell < 81; ++Cell)
        if (Cube.Mask[Cell] & Premises[Cell]) return std::nullopt;
    TDeduction Made = Found;
    const int N = LowestDigit(Found.Digits);
    switch (Found.Step) {
        case TSolveStep::PointingReduction:
        case TSolveStep::ClaimingReduction:
            Made.Cells = PlacesOf(Cube, Found.Unit, N, Found.Across);
            if (Made.Cells.size() < 2) return std::nullopt;
            break;
        case TSolveStep::XWing:
            Made.Cells = PlacesOf(Cube, Found.Lines[0], N);
            for (int Cell : PlacesOf(Cube, Found.Lines[1], N)) Made.Cells.push_back(Cell);
            std::sort(Made.Cells.begin(), Made.Cells.end());
            if (Made.Cells.size() != 4) return std::nullopt;
            break;
        default: break;
    }
    const TFlags Clears = Reach(Made);
    Made.Removed.clear();
    for (int Cell = 0; Cell < 81; ++Cell)
        for (unsigned Gone = Cube.Mask[Cell] & Clears[Cell]; Gone; Gone &= Gone - 1)
            Made.Removed.push_back({Cell, LowestDigit(static_cast<TDigitMask>(Gone))});
    if (Made.Removed.empty()) return std::nullopt;
    return Made;
}

void Apply(const TDeduction& Found, TCandidateMasks& Cube) {
    for (const TRemoval& Removal : Found.Removed) Cube.Clear(Removal.Cell, DigitBit(Removal.N));
}

/// True when A and B are the same deduction, whatever their removals; a subset is the same
/// subset whichever rung found it.
bool SamePattern(const TDeduction& A, const TDeduction& B) {
    const bool Steps = A.Step == B.Step || (IsSubset(A.Step) && IsSubset(B.Step));
    return Steps && A.Unit == B.Unit && A.Across == B.Across && A.Lines == B.Lines && A.Cells == B.Cells &&
           A.Digits == B.Digits;
}

/// The hidden single of digit N in Unit at Cell, with the other candidates of the cell removed.
TDeduction HiddenSingle(int Unit, int Cell, int N, const TCandidateMasks& Cube) {
    TDeduction Single;
    Single.Step = TSolveStep::HiddenSingles;
    Single.Unit = Unit;
    Single.Cells = {Cell};
    Single.Digits = DigitBit(N);
    for (unsigned Other = Cube.Mask[Cell] & ~DigitBit(N); Other; Other &= Other - 1)
        Single.Removed.push_back({Cell, LowestDigit(static_cast<TDigitMask>(Other))});
    return Single;
}

/// Calls Visit with every single of Cube among the empty cells of Board until it returns true:
/// the naked singles in cell order, then (WithHidden) the hidden singles of the other cells in
/// the order of the hidden-single rung (digit by digit: rows, columns, boxes).
template <typename TVisit>
void ForEachSingle(const TWorkGrid& Board, const TCandidateMasks& Cube, bool WithHidden, TVisit Visit) {
    for (int Cell = 0; Cell < 81; ++Cell)
        if (Board.IsEmpty(Cell) && DigitCount(Cube.Mask[Cell]) == 1) {
            TDeduction Single;
            Single.Cells = {Cell};
            Single.Digits = Cube.Mask[Cell];
            if (Visit(std::move(Single))) return;
        }
    if (!WithHidden) return;
    for (int N = 0; N < 9; ++N)
        for (int Unit = 0; Unit < 27; ++Unit) {
            int Place = -1, Count = 0;
            for (int Cell : Units.Cells[Unit])
                if (Cube.Has(Cell, N)) Place = Cell, ++Count;
            if (Count == 1 && Board.IsEmpty(Place) && DigitCount(Cube.Mask[Place]) > 1 &&
                Visit(HiddenSingle(Unit, Place, N, Cube)))
                return;
        }
}

/// The first single of Cube among the empty cells of Board (ForEachSingle's order).
std::optional<TDeduction> FirstSingle(const TWorkGrid& Board, const TCandidateMasks& Cube, bool WithHidden) {
    std::optional<TDeduction> First;
    ForEachSingle(Board, Cube, WithHidden, [&First](TDeduction Single) {
        First = std::move(Single);
        return true;
    });
    return First;
}

/// True when Single still stands on Cube: the cell's one candidate, or the digit's one place in
/// the unit.
bool Stands(const TDeduction& Single, const TCandidateMasks& Cube) {
    const int Cell = Single.Cells.front();
    if (Single.Step == TSolveStep::NakedSingleScan) return Cube.Mask[Cell] == Single.Digits;
    return PlacesOf(Cube, Single.Unit, LowestDigit(Single.Digits)) == std::vector<int>{Cell};
}

/// The lesson being looked for, and what it needs of the board.
struct TSearch {
    const TWorkGrid& Board;
    const TSubsetTables& Tables;
    int MaxRank;  ///< the hardest technique allowed
    mutable int BoardsLeft = SearchedBoards;

    struct TLesson {
        std::vector<TDeduction> Eliminations;
        TDeduction Single;
    };

    /// A lesson ending in a naked single beats one ending in a hidden single of the same length.
    static bool Better(const TLesson& A, const std::optional<TLesson>& B) {
        if (!B) return true;
        if (A.Eliminations.size() != B->Eliminations.size()) return A.Eliminations.size() < B->Eliminations.size();
        return A.Single.Step == TSolveStep::NakedSingleScan && B->Single.Step != TSolveStep::NakedSingleScan;
    }

    /// Every elimination allowed that holds on Cube and clears something, simplest first, each
    /// once. The rungs find them; each is then judged on Cube as it stands, since a rung makes
    /// its later deductions on what its earlier ones left.
    std::vector<TDeduction> Eliminations(const TCandidateMasks& Cube) const {
        std::vector<TDeduction> Found;
        for (TSolveStep Step : EliminationRungs) {
            if (TeachingRank(Step) > MaxRank) break;
            TCandidateMasks Work = Cube;
            TDeductionList Made;
            RunRung(Step, Work, Board, Tables, &Made);
            for (const TDeduction& Candidate : Made.Found()) {
                std::optional<TDeduction> Holds = OnCube(Candidate, Cube);
                if (!Holds) continue;
                const auto Same = [&](const TDeduction& Other) { return SamePattern(Other, *Holds); };
                if (std::none_of(Found.begin(), Found.end(), Same)) Found.push_back(std::move(*Holds));
            }
        }
        return Found;
    }

    /// Every lesson of exactly Depth more eliminations from Cube after Path, keeping the best in
    /// Best. Options are the eliminations of the cube before the last one of Path, and Taken the
    /// index of that last one among them: an option before it would have been taken first.
    void Explore(const TCandidateMasks& Cube, std::vector<TDeduction>& Path, int Depth,
                 const std::vector<TDeduction>* Options, std::size_t Taken, std::optional<TLesson>& Best) const {
        if (BoardsLeft-- <= 0) return;
        const std::vector<TDeduction> Here = Eliminations(Cube);
        for (std::size_t I = 0; I < Here.size() && BoardsLeft > 0; ++I) {
            if (Options) {
                const auto Same = [&](const TDeduction& Other) { return SamePattern(Other, Here[I]); };
                const auto Earlier = std::find_if(Options->begin(), Options->end(), Same);
                if (Earlier != Options->end() && static_cast<std::size_t>(Earlier - Options->begin()) < Taken) continue;
            }
            TCandidateMasks Next = Cube;
            Apply(Here[I], Next);
            Path.push_back(Here[I]);
            if (Depth == 1) {
                if (auto Single = FirstSingle(Board, Next, true)) {
                    TLesson Lesson{Path, std::move(*Single)};
                    if (Better(Lesson, Best)) Best = std::move(Lesson);
                }
            } else {
                Explore(Next, Path, Depth - 1, &Here, I, Best);
            }
            Path.pop_back();
            // Every lesson of this search is as long: none beats one ending in a naked single.
            if (Best && Best->Single.Step == TSolveStep::NakedSingleScan) return;
        }
    }

    /// Eliminations replayed in order from Start, each as it stands there; nothing when one no
    /// longer holds or clears nothing.
    static std::optional<std::vector<TDeduction>> Replay(const TCandidateMasks& Start,
                                                         const std::vector<TDeduction>& Chain, TCandidateMasks& End) {
        End = Start;
        std::vector<TDeduction> Made;
        for (const TDeduction& Found : Chain) {
            std::optional<TDeduction> Holds = OnCube(Found, End);
            if (!Holds) return std::nullopt;
            Apply(*Holds, End);
            Made.push_back(std::move(*Holds));
        }
        return Made;
    }

    /// Which deductions of Chain Single rests on, directly or through another of them: going
    /// back from the single, a deduction counts when it cleared a candidate whose absence the
    /// single, or a later deduction that counts, rests on.
    static std::vector<TDeduction> NeededBy(const TDeduction& Single, const std::vector<TDeduction>& Chain) {
        TFlags Needed{};
        AddPremises(Single, Needed);
        std::vector<bool> Keep(Chain.size(), false);
        for (std::size_t I = Chain.size(); I-- > 0;) {
            const bool Clears = std::any_of(Chain[I].Removed.begin(), Chain[I].Removed.end(), [&](const TRemoval& R) {
                return (Needed[R.Cell] & DigitBit(R.N)) != 0;
            });
            if (!Clears) continue;
            Keep[I] = true;
            AddPremises(Chain[I], Needed);
        }
        std::vector<TDeduction> Kept;
        for (std::size_t I = 0; I < Chain.size(); ++I)
            if (Keep[I]) Kept.push_back(Chain[I]);
        return Kept;
    }

    /// A lesson too long to search for: the ladder of MaxRank run from Start, simplest rung
    /// first, until a single stands; then, for every single standing, the deductions it rests
    /// on, each left out in turn while the single still stands without it.
    std::optional<TLesson> AlongTheLadder(const TCandidateMasks& Start) const {
        TCandidateMasks Cube = Start;
        std::vector<TDeduction> Chain;
        for (;;) {
            if (FirstSingle(Board, Cube, true)) break;
            bool Changed = false;
            for (TSolveStep Step : EliminationRungs) {
                if (TeachingRank(Step) > MaxRank) break;
                TDeductionList Made;
                if (!RunRung(Step, Cube, Board, Tables, &Made)) continue;
                Chain.insert(Chain.end(), Made.Found().begin(), Made.Found().end());
                Changed = true;
                break;
            }
            if (!Changed) return std::nullopt;
        }
        std::optional<TLesson> Best;
        std::vector<TDeduction> Singles;
        ForEachSingle(Board, Cube, true, [&Singles](TDeduction Single) {
            Singles.push_back(std::move(Single));
            return false;
        });
        for (const TDeduction& Single : Singles) {
            std::vector<TDeduction> Kept = NeededBy(Single, Chain);
            TCandidateMasks End;
            for (std::size_t I = 0; I < Kept.size();) {
                std::vector<TDeduction> Fewer = Kept;
                Fewer.erase(Fewer.begin() + static_cast<std::ptrdiff_t>(I));
                if (Replay(Start, Fewer, End) && Stands(Single, End)) Kept = std::move(Fewer);
                else ++I;
            }
            std::optional<std::vector<TDeduction>> Made = Replay(Start, Kept, End);
            if (!Made || !Stands(Single, End)) continue;
            TLesson Lesson{std::move(*Made), Single};
            if (Single.Step == TSolveStep::HiddenSingles)
                Lesson.Single = HiddenSingle(Single.Unit, Single.Cells.front(), LowestDigit(Single.Digits), End);
            if (Better(Lesson, Best)) Best = std::move(Lesson);
        }
        return Best;
    }

    std::optional<TLesson> Find(const TCandidateMasks& Start) const {
        std::optional<TLesson> Best;
        std::vector<TDeduction> Path;
        for (int Depth = 1; Depth <= SearchedDepth && !Best && BoardsLeft > 0; ++Depth)
            Explore(Start, Path, Depth, nullptr, 0, Best);
        return Best ? Best : AlongTheLadder(Start);
    }
};

/// The simplest rank whose techniques, run until nothing more clears, leave a single on the
/// board's candidates Start; -1 when none does.
int SimplestRank(const TWorkGrid& Board, const TCandidateMasks& Start, const TSubsetTables& Tables) {
    if (FirstSingle(Board, Start, false)) return 0;
    if (FirstSingle(Board, Start, true)) return HiddenSingleRank;
    TCandidateMasks Cube = Start;
    for (TSolveStep Top : EliminationRungs) {
        const int Rank = TeachingRank(Top);
        for (bool Changed = true; Changed && !FirstSingle(Board, Cube, true);) {
            Changed = false;
            for (TSolveStep Step : EliminationRungs) {
                if (TeachingRank(Step) > Rank) break;
                if (RunRung(Step, Cube, Board, Tables, nullptr)) {
                    Changed = true;
                    break;
                }
            }
        }
        if (FirstSingle(Board, Cube, true)) return Rank;
    }
    return -1;
}

}  // namespace

int TeachingRank(TSolveStep Step) {
    switch (Step) {
        case TSolveStep::NakedSingleScan: return 0;
        case TSolveStep::HiddenSingles: return HiddenSingleRank;
        case TSolveStep::PointingReduction: return 2;
        case TSolveStep::ClaimingReduction: return 3;
        case TSolveStep::IdenticalSubsets: return 4;
        case TSolveStep::NakedSubsets: return 5;
        case TSolveStep::XWing: return 6;
    }
    return 0;
}

int HardestRank(const TExplainedStep& Step) {
    int Rank = TeachingRank(Step.Single.Step);
    for (const TDeduction& Found : Step.Eliminations) Rank = std::max(Rank, TeachingRank(Found.Step));
    return Rank;
}

std::optional<TExplainedStep> ExplainNextStep(const TGrid& Current, const TGrid& Solution, const TSubsetTables& Tables) {
    if (!IsSolutionOf(Solution, Current)) return std::nullopt;
    const TWorkGrid Board(Current);
    const TCandidateMasks Start = Board.Candidates();
    const int Rank = SimplestRank(Board, Start, Tables);
    if (Rank < 0) return std::nullopt;

    TExplainedStep Step;
    if (Rank <= HiddenSingleRank) {
        Step.Single = *FirstSingle(Board, Start, Rank == HiddenSingleRank);
    } else {
        std::optional<TSearch::TLesson> Lesson = TSearch{Board, Tables, Rank}.Find(Start);
        if (!Lesson) return std::nullopt;
        Step.Eliminations = std::move(Lesson->Eliminations);
        Step.Single = std::move(Lesson->Single);
    }
    Step.Cell = Step.Single.Cells.front();
    Step.N = LowestDigit(Step.Single.Digits);
    if (Solution(Step.Col(), Step.Row()) != Step.N) return std::nullopt;
    return Step;
}

std::optional<TRemoval> FirstMissingMark(const TExplainedStep& Step, const TGrid& Current, const TCandidateCube& Marks) {
    TCandidateMasks Cube = TWorkGrid(Current).Candidates();
    const auto Missing = [&](const TDeduction& Found) -> std::optional<TRemoval> {
        for (int Cell : Found.Cells) {
            const int Col = ColOf(Cell), Row = RowOf(Cell);
            TDigitMask Marked = 0;
            for (int N = 0; N < 9; ++N)
                if (Marks(Col, Row, N)) Marked |= DigitBit(N);
            const auto Used = static_cast<TDigitMask>(Cube.Mask[Cell] & Found.Digits & ~Marked);
            if (Marked && Used) return TRemoval{Cell, LowestDigit(Used)};
        }
        return std::nullopt;
    };
    for (const TDeduction& Found : Step.Eliminations) {
        if (auto Mark = Missing(Found)) return Mark;
        Apply(Found, Cube);
    }
    return Missing(Step.Single);
}

}  // namespace gridlark
