// The deductions the rungs report, and the next step explained from them: what each rung says
// it did must be what it did and must hold on the candidates it saw; reporting changes no
// result; the step explained is the ladder's first and ends in a cell the hint may reveal.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iostream>
#include <optional>
#include <sstream>

#include "EngineFixtures.h"
#include "ExplainFixtures.h"
#include "engine/ExplainStep.h"
#include "engine/GridGenerator.h"
#include "engine/RandomSource.h"
#include "engine/Techniques.h"

namespace gridlark {
namespace {

using namespace fixtures;

std::string CellText(int Cell) { return "r" + std::to_string(RowOf(Cell) + 1) + "c" + std::to_string(ColOf(Cell) + 1); }

// Units are numbered 0 to 26, nine to a kind, in the order of Kinds: 0–8 rows, 9–17 columns, 18–26
// boxes. For example, unit 20 gives Kinds[20 / 9] = "box" and 20 % 9 + 1 = 3, so the text is
// "box3".
std::string UnitText(int Unit) {
    static const char* const Kinds[] = {"row", "col", "box"};
    return Kinds[Unit / 9] + std::to_string(Unit % 9 + 1);
}

// Digits are 0-based bits. They are written 1-based and in ascending order, so a mask holding
// digits 7 and 8 (0-based) reads "89". An empty mask gives "".
std::string DigitsText(TDigitMask Digits) {
    std::string Text;
    for (int N = 0; N < 9; ++N)
        if (Digits & DigitBit(N)) Text += static_cast<char>('1' + N);
    return Text;
}

/// A deduction in the notation of ExplainFixtures.h.
std::string DescribeDeduction(const TDeduction& Found) {
    std::ostringstream Out;
    // Each step writes its own head: the units it names, and for an x-wing both lines and both
    // crossings. The digits, cells and removals that follow use the same form for every step.
    switch (Found.Step) {
        case TSolveStep::NakedSingleScan: Out << "Single"; break;
        case TSolveStep::HiddenSingles: Out << "Hidden " << UnitText(Found.Unit); break;
        case TSolveStep::PointingReduction:
            Out << "Pointing " << UnitText(Found.Unit) << ">" << UnitText(Found.Across);
            break;
        case TSolveStep::ClaimingReduction:
            Out << "Claiming " << UnitText(Found.Unit) << ">" << UnitText(Found.Across);
            break;
        case TSolveStep::NakedSubsets: Out << "Naked " << UnitText(Found.Unit); break;
        case TSolveStep::IdenticalSubsets: Out << "Identical " << UnitText(Found.Unit); break;
        case TSolveStep::XWing:
            Out << "XWing " << UnitText(Found.Lines[0]) << "+" << UnitText(Found.Lines[1]) << ">"
                << UnitText(Found.Crossings[0]) << "+" << UnitText(Found.Crossings[1]);
            break;
    }
    // Cells come out in the order the deduction lists them. The "-" part appears only when
    // something is removed, which is why a naked single reads just "Single 5 [r3c5]".
    Out << " " << DigitsText(Found.Digits) << " [";
    for (std::size_t I = 0; I < Found.Cells.size(); ++I) Out << (I ? " " : "") << CellText(Found.Cells[I]);
    Out << "]";
    if (!Found.Removed.empty()) {
        Out << " -";
        for (std::size_t I = 0; I < Found.Removed.size(); ++I)
            Out << (I ? " " : "") << CellText(Found.Removed[I].Cell) << ":" << Found.Removed[I].N + 1;
    }
    return Out.str();
}

// Linear search of the unit's cell list. Used for rows, columns and boxes alike.
bool InUnit(int Cell, int Unit) {
    const auto& Cells = Units.Cells[Unit];
    return std::find(Cells.begin(), Cells.end(), Cell) != Cells.end();
}

/// The cells of Unit that hold N in Cube.
std::vector<int> PlacesOf(const TCandidateMasks& Cube, int Unit, int N) {
    std::vector<int> Places;
    for (int Cell : Units.Cells[Unit])
        if (Cube.Has(Cell, N)) Places.push_back(Cell);
    return Places;
}

/// What is wrong with Found as a deduction on the candidates Before, or "". Every removal must
/// be a candidate of Before that the technique clears (and, with a Solution, no digit of the
/// solution); with Whole, every candidate the technique clears must be removed.
std::string Fault(const TDeduction& Found, const TCandidateMasks& Before, const TGrid* Solution, bool Whole) {
    // Every problem found is appended rather than returning at the first. Clears is filled per
    // technique, and the removal checks below then test each removal against it.
    std::ostringstream Out;
    const auto Has = [&Found](int Cell) {
        return std::find(Found.Cells.begin(), Found.Cells.end(), Cell) != Found.Cells.end();
    };
    // Cells must ascend, because the comparisons below (against PlacesOf and the sorted corners)
    // are exact vector equality.
    if (!std::is_sorted(Found.Cells.begin(), Found.Cells.end())) Out << "cells not in order; ";
    // Where the technique clears: Clears[cell] are the digits it may take from the cell.
    std::array<TDigitMask, 81> Clears{};
    // N is only meaningful when OneDigit holds. For subsets Digits has several bits and N is not
    // used.
    const int N = LowestDigit(Found.Digits);
    const bool OneDigit = DigitCount(Found.Digits) == 1;
    switch (Found.Step) {
        case TSolveStep::NakedSingleScan:
            // A naked single's cell must have exactly the digit as its whole candidate mask.
            // Clears stays empty, so any removal it lists is reported as not the technique's.
            if (Found.Cells.size() != 1 || !OneDigit || Before.Mask[Found.Cells[0]] != Found.Digits)
                Out << "no naked single; ";
            break;
        case TSolveStep::HiddenSingles:
            // A hidden single's digit must have exactly one place in the unit, namely the cell. It
            // may then clear every other candidate of that cell.
            if (Found.Cells.size() != 1 || !OneDigit || PlacesOf(Before, Found.Unit, N) != Found.Cells)
                Out << "no hidden single; ";
            else
                Clears[Found.Cells[0]] = static_cast<TDigitMask>(AllDigits & ~Found.Digits);
            break;
        case TSolveStep::PointingReduction:
        case TSolveStep::ClaimingReduction: {
            const bool Pointing = Found.Step == TSolveStep::PointingReduction;
            // Pointing goes from a box (Unit) to a line (Across); claiming goes from a line to a
            // box. Box indices start at 18, which is what the next check relies on.
            const int Box = Pointing ? Found.Unit : Found.Across;
            const int Line = Pointing ? Found.Across : Found.Unit;
            if (Box < 18 || Line >= 18 || !OneDigit) {
                Out << "not a box and a line; ";
                break;
            }
            // Inside is the digit's places in the first unit that also lie in Across. They must
            // equal the listed cells and be at least two.
            std::vector<int> Inside;
            for (int Cell : PlacesOf(Before, Found.Unit, N))
                if (InUnit(Cell, Found.Across)) Inside.push_back(Cell);
            if (Inside != Found.Cells || Inside.size() < 2)
                Out << "cells are not the digit's places in the box and line; ";
            // If the first unit holds the digit anywhere outside the crossing, the reduction does
            // not hold.
            if (PlacesOf(Before, Found.Unit, N).size() != Inside.size())
                Out << "the digit is outside the line in the first unit; ";
            // The digit may be cleared from the Across unit's cells outside the first unit.
            for (int Cell : Units.Cells[Found.Across])
                if (!InUnit(Cell, Found.Unit)) Clears[Cell] = Found.Digits;
            break;
        }
        case TSolveStep::NakedSubsets:
        case TSolveStep::IdenticalSubsets: {
            // The union of the listed cells' candidates must be exactly the subset's digits, with
            // as many cells as digits and at least two. For example, three cells over the digits
            // 3, 8 and 9.
            TDigitMask Union = 0;
            for (int Cell : Found.Cells) Union |= Before.Mask[Cell];
            if (Union != Found.Digits || static_cast<int>(Found.Cells.size()) != DigitCount(Found.Digits) ||
                Found.Cells.size() < 2)
                Out << "no subset; ";
            for (int Cell : Found.Cells) {
                if (!InUnit(Cell, Found.Unit)) Out << "a cell outside the unit; ";
                // An identical group also needs every cell to carry the full set, not just
                // contribute to the union.
                if (Found.Step == TSolveStep::IdenticalSubsets && Before.Mask[Cell] != Found.Digits)
                    Out << "sets differ; ";
            }
            // The subset's digits may be cleared from every other cell of the unit.
            for (int Cell : Units.Cells[Found.Unit])
                if (!Has(Cell)) Clears[Cell] = Found.Digits;
            break;
        }
        case TSolveStep::XWing: {
            // Lines below 9 are rows. Both lines must be of one kind, both crossings of the other,
            // and neither pair may repeat a unit.
            const bool Rows = Found.Lines[0] < 9;
            if (!OneDigit || Found.Lines[0] == Found.Lines[1] || Found.Crossings[0] == Found.Crossings[1] ||
                (Found.Lines[1] < 9) != Rows || (Found.Crossings[0] < 9) == Rows || (Found.Crossings[1] < 9) == Rows) {
                Out << "lines are not an x-wing's; ";
                break;
            }
            std::vector<int> Corners;
            for (int Line : Found.Lines) {
                std::vector<int> Places = PlacesOf(Before, Line, N);
                // Each line must hold the digit in exactly two places. Each place must be in
                // exactly one crossing, and the two places must be in different crossings.
                if (Places.size() != 2 ||
                    !InUnit(Places[0], Found.Crossings[0]) == !InUnit(Places[0], Found.Crossings[1]) ||
                    !InUnit(Places[1], Found.Crossings[0]) == !InUnit(Places[1], Found.Crossings[1]) ||
                    InUnit(Places[0], Found.Crossings[0]) == InUnit(Places[1], Found.Crossings[0]))
                    Out << UnitText(Line) << " holds the digit elsewhere than at the crossings; ";
                // Corners are gathered even from a faulty line. They are sorted so they can be
                // compared with the ascending cell list.
                Corners.insert(Corners.end(), Places.begin(), Places.end());
            }
            std::sort(Corners.begin(), Corners.end());
            if (Corners != Found.Cells) Out << "cells are not the corners; ";
            // The digit may be cleared from the crossings' cells other than the four corners.
            for (int Cross : Found.Crossings)
                for (int Cell : Units.Cells[Cross])
                    if (!Has(Cell)) Clears[Cell] = Found.Digits;
            break;
        }
    }
    // Each removal is checked three ways: it was a candidate, the technique may clear it, and it
    // is not the solution's digit.
    for (const TRemoval& Removal : Found.Removed) {
        if (!Before.Has(Removal.Cell, Removal.N))
            Out << CellText(Removal.Cell) << ":" << Removal.N + 1 << " was no candidate; ";
        if (!(Clears[Removal.Cell] & DigitBit(Removal.N)))
            Out << CellText(Removal.Cell) << ":" << Removal.N + 1 << " is not the technique's to clear; ";
        if (Solution && (*Solution)(ColOf(Removal.Cell), RowOf(Removal.Cell)) == Removal.N)
            Out << CellText(Removal.Cell) << ":" << Removal.N + 1 << " is the solution's digit; ";
    }
    // Removals must be ordered by cell, then by digit within a cell.
    if (!std::is_sorted(Found.Removed.begin(), Found.Removed.end(), [](const TRemoval& A, const TRemoval& B) {
            return A.Cell != B.Cell ? A.Cell < B.Cell : A.N < B.N;
        }))
        Out << "removals not in order; ";
    // Every step but a naked single must remove something to count as a report.
    if (Found.Step != TSolveStep::NakedSingleScan && Found.Removed.empty()) Out << "reported without a removal; ";
    if (Whole) {
        // Clearable counts the candidates of Before that the technique may take. With Whole, that
        // count must match the number of removals listed.
        std::size_t Clearable = 0;
        for (int Cell = 0; Cell < 81; ++Cell)
            Clearable += static_cast<std::size_t>(DigitCount(Clears[Cell] & Before.Mask[Cell]));
        if (Clearable != Found.Removed.size())
            Out << "left " << Clearable - Found.Removed.size() << " candidates it clears; ";
    }
    const std::string Text = Out.str();
    // An empty text means no fault. Otherwise the deduction's own notation is prefixed so the
    // failure names it.
    return Text.empty() ? Text : DescribeDeduction(Found) + ": " + Text;
}

/// Replays a rung's reports on the cube it started from: each must hold on the candidates left
/// by those before it and remove exactly what it says, once.
class TReplay final : public TDeductionSink {
public:
    TReplay(const TCandidateMasks& Start, const TGrid* Solution) : Cube(Start), Solution(Solution) {}
    void Deduction(const TDeduction& Found) override {
        // Count is indexed by the step's enum value, seven slots, and tallies reports per
        // technique.
        ++Count[static_cast<int>(Found.Step)];
        if (const std::string Text = Fault(Found, Cube, Solution, true); !Text.empty() && Faults.size() < 5)
            Faults.push_back(Text);
        // Clearing after the check is what lets the next report be judged on the updated
        // candidates.
        for (const TRemoval& Removal : Found.Removed) Cube.Clear(Removal.Cell, DigitBit(Removal.N));
    }
    TCandidateMasks Cube;
    const TGrid* Solution;
    std::vector<std::string> Faults;
    std::array<long, 7> Count{};
};

/// Keeps the work grid and the candidates of every step of a solve.
class TStateRecorder final : public TSolveTracer {
public:
    // Only the work grid and candidate cube of each traced step are kept; the other arguments are
    // ignored.
    void Step(TSolveStep, bool, TDifficulty, const TWorkGrid& Work, const TCandidateMasks& Cube) override {
        States.emplace_back(Work, Cube);
    }
    std::vector<std::pair<TWorkGrid, TCandidateMasks>> States;
};

/// Puzzles of the generator at Level, each with its solution.
std::vector<std::pair<TGrid, TGrid>> Puzzles(int Level, int Count, std::uint64_t Seed) {
    std::vector<std::pair<TGrid, TGrid>> Result;
    TEngine Engine;
    TSeededRandom Random(Seed);
    TFixedLevelHost Host(Level);
    TGridGenerator Generator(Engine.Grids, Engine.Solver, Random, Host);
    while (static_cast<int>(Result.size()) < Count) {
        try {
            Generator.GenerateGrid();
            Result.emplace_back(Engine.Grids.Start, Engine.Grids.Solution);
        } catch (const EGridLarkError&) {
        }
    }
    return Result;
}

using TRung = std::function<bool(TCandidateMasks&, const TWorkGrid&, TDeductionSink*)>;

// The subset tables are built once on first call and shared by the NakedSubsets rung. The list
// order (hidden singles, pointing, claiming, naked subsets, x-wing, identical subsets) is what
// Rungs()[0..2] relies on below.
const std::vector<std::pair<TSolveStep, TRung>>& Rungs() {
    static const TSubsetTables Tables = [] {
        TSubsetTables Built;
        BuildSubsetTables(Built);
        return Built;
    }();
    static const std::vector<std::pair<TSolveStep, TRung>> List = {
        {TSolveStep::HiddenSingles, [](TCandidateMasks& Cube, const TWorkGrid&,
                                       TDeductionSink* Sink) { return HiddenSingles(Cube, nullptr, Sink); }},
        {TSolveStep::PointingReduction,
         [](TCandidateMasks& Cube, const TWorkGrid&, TDeductionSink* Sink) { return PointingReduction(Cube, Sink); }},
        {TSolveStep::ClaimingReduction,
         [](TCandidateMasks& Cube, const TWorkGrid&, TDeductionSink* Sink) { return ClaimingReduction(Cube, Sink); }},
        {TSolveStep::NakedSubsets,
         [](TCandidateMasks& Cube, const TWorkGrid& Work, TDeductionSink* Sink) {
             return NakedSubsets(Cube, Work, Tables, nullptr, Sink);
         }},
        {TSolveStep::XWing,
         [](TCandidateMasks& Cube, const TWorkGrid&, TDeductionSink* Sink) { return XWing(Cube, Sink); }},
        {TSolveStep::IdenticalSubsets, [](TCandidateMasks& Cube, const TWorkGrid&,
                                          TDeductionSink* Sink) { return IdenticalSubsets(Cube, nullptr, Sink); }},
    };
    return List;
}

// For every candidate cube a real solve passes through, each rung is run twice on copies, once
// plainly and once with a replaying sink. The return value, the resulting cube and the replayed
// reports must all agree.
TEST(DeductionReports, EveryRungReportsWhatItClearsAndClearsTheSameWithoutASink) {
    // The candidates of every step of the solves of generated puzzles: what each rung meets.
    std::array<long, 7> Reported{};
    int Cubes = 0;
    // Eight puzzles per level from Medium to VeryHard, with seed 4100 + Level.
    for (int Level = Medium; Level <= VeryHard; ++Level)
        for (const auto& [Puzzle, Solution] : Puzzles(Level, 8, 4100 + Level)) {
            TEngine Engine;
            TStateRecorder Recorder;
            Engine.Solver.SetTracer(&Recorder);
            Engine.Grids.Current = Puzzle;
            TDifficulty Rating;
            ASSERT_TRUE(Engine.Solver.Solve(NotRated, Rating));
            for (const auto& State : Recorder.States) {
                ++Cubes;
                for (const auto& Rung : Rungs()) {
                    TCandidateMasks Plain = State.second;
                    TCandidateMasks Reporting = State.second;
                    // The replay gets the solution, so a report that removes the solution's digit
                    // is flagged.
                    TReplay Replay(State.second, &Solution);
                    const bool PlainChanged = Rung.second(Plain, State.first, nullptr);
                    ASSERT_EQ(Rung.second(Reporting, State.first, &Replay), PlainChanged) << int(Rung.first);
                    // Reporting must not alter what a rung clears.
                    ASSERT_EQ(Reporting, Plain) << "rung " << int(Rung.first) << " cleared otherwise with a sink";
                    // Replaying only the reported removals must reproduce the cube the rung left.
                    // Any clearing it did not report shows up as a difference.
                    EXPECT_EQ(Replay.Cube, Reporting)
                        << "rung " << int(Rung.first) << " cleared what it did not report";
                    // A rung that changed the cube must have reported under its own step, and one
                    // that changed nothing must not have.
                    EXPECT_EQ(Replay.Count[static_cast<int>(Rung.first)] > 0, PlainChanged) << int(Rung.first);
                    for (const std::string& Text : Replay.Faults)
                        ADD_FAILURE() << Text << "\n  on " << GridToString(Puzzle);
                    // Totals across all cubes, used below to show each rung was exercised at least
                    // once.
                    for (int S = 0; S < 7; ++S) Reported[S] += Replay.Count[S];
                }
            }
        }
    // The puzzles reach every rung, so every report was checked somewhere.
    for (const auto& Rung : Rungs())
        EXPECT_GT(Reported[static_cast<int>(Rung.first)], 0)
            << "rung " << int(Rung.first) << " over " << Cubes << " cubes";
}

// The board has no naked single, and hidden singles, pointing and claiming find nothing. So the
// first report of NakedSubsets is the one the solver's ladder would meet first.
TEST(DeductionReports, ANakedTripleIsReportedWithItsCells) {
    TEngine Engine;
    const TWorkGrid Board([] {
        TGrid Grid;
        StringToGrid(NakedTripleBoard, Grid);
        return Grid;
    }());
    TCandidateMasks Cube = Board.Candidates();
    // The solver's ladder meets the triple first: nothing below it in the ladder finds anything.
    for (int Cell = 0; Cell < 81; ++Cell) ASSERT_FALSE(Board.IsEmpty(Cell) && DigitCount(Cube.Mask[Cell]) == 1);
    // R runs over Rungs()[0..2], i.e. hidden singles, pointing and claiming.
    for (std::size_t R = 0; R < 3; ++R) {
        TCandidateMasks Trial = Cube;
        ASSERT_FALSE(Rungs()[R].second(Trial, Board, nullptr)) << "rung " << int(Rungs()[R].first);
    }
    TDeductionList Found;
    ASSERT_TRUE(NakedSubsets(Cube, Board, Engine.Tables, nullptr, &Found));
    ASSERT_FALSE(Found.Found().empty());
    EXPECT_EQ(DescribeDeduction(Found.Found().front()), NakedTripleFirst);
}

// One sink is shared by every reporting solve and hint. It keeps accumulating and is checked for
// content at the end.
TEST(DeductionReports, LeaveRatingsAndHintsAsTheyWere) {
    TDeductionList Sink;
    for (int Level = VeryEasy; Level <= VeryHard; ++Level)
        for (const auto& [Puzzle, Solution] : Puzzles(Level, 6, 5200 + Level)) {
            TEngine Plain, Reporting;
            Reporting.Solver.SetDeductionSink(&Sink);
            for (TEngine* Engine : {&Plain, &Reporting}) Engine->Grids.Current = Puzzle;
            // Max runs from VeryEasy through NotRated, which assumes the difficulties are
            // consecutive enum values.
            for (int Max = VeryEasy; Max <= NotRated; ++Max) {
                TDifficulty PlainLevel = NotRated, ReportingLevel = NotRated;
                EXPECT_EQ(Plain.Solver.Solve(static_cast<TDifficulty>(Max), PlainLevel),
                          Reporting.Solver.Solve(static_cast<TDifficulty>(Max), ReportingLevel));
                EXPECT_EQ(PlainLevel, ReportingLevel) << GridToString(Puzzle) << " up to " << Max;
                EXPECT_EQ(Plain.Grids.Solution, Reporting.Grids.Solution) << GridToString(Puzzle) << " up to " << Max;
            }
            // Both engines get the known solution before hints are asked for, so their hints start
            // from the same state.
            for (TEngine* Engine : {&Plain, &Reporting}) Engine->Grids.Solution = Solution;
            for (int HintLevel = VeryEasy; HintLevel <= VeryHard; ++HintLevel)
                for (const bool Stop : {true, false}) {
                    TCandidateCube PlainCube, ReportingCube;
                    Plain.Solver.FindHint(static_cast<TDifficulty>(HintLevel), Stop, PlainCube);
                    Reporting.Solver.FindHint(static_cast<TDifficulty>(HintLevel), Stop, ReportingCube);
                    EXPECT_EQ(PlainCube, ReportingCube) << GridToString(Puzzle) << " at " << HintLevel;
                }
        }
    EXPECT_FALSE(Sink.Found().empty()) << "the solver passed its deductions on";
}

using TFlags = std::array<TDigitMask, 81>;

/// What an elimination clears on Cube when its technique holds there, written plainly from the
/// technique's definition and the deduction's units, digits and (for a subset) cells, whatever
/// cells it lists otherwise; nothing when it does not hold.
std::optional<TFlags> PlainClears(const TDeduction& Found, const TCandidateMasks& Cube) {
    TFlags Clears{};
    const int N = LowestDigit(Found.Digits);
    const auto Outside = [](int Unit, int Other) {
        std::vector<int> Cells;
        for (int Cell : Units.Cells[Unit])
            if (!InUnit(Cell, Other)) Cells.push_back(Cell);
        return Cells;
    };
    switch (Found.Step) {
        case TSolveStep::PointingReduction:
        case TSolveStep::ClaimingReduction:
            // Pointing or claiming holds when every place of the digit in Unit lies in Across.
            for (int Cell : PlacesOf(Cube, Found.Unit, N))
                if (!InUnit(Cell, Found.Across)) return std::nullopt;
            for (int Cell : Outside(Found.Across, Found.Unit)) Clears[Cell] = Found.Digits;
            break;
        case TSolveStep::NakedSubsets:
        case TSolveStep::IdenticalSubsets: {
            TDigitMask Union = 0;
            for (int Cell : Found.Cells) Union |= Cube.Mask[Cell];
            // Here the union may be a proper subset of the digits. The cell count must still equal
            // the digit count.
            if ((Union & ~Found.Digits) || static_cast<int>(Found.Cells.size()) != DigitCount(Found.Digits))
                return std::nullopt;
            for (int Cell : Units.Cells[Found.Unit])
                if (std::find(Found.Cells.begin(), Found.Cells.end(), Cell) == Found.Cells.end())
                    Clears[Cell] = Found.Digits;
            break;
        }
        case TSolveStep::XWing:
            // An x-wing holds when every place of the digit in both lines sits on one of the
            // crossings.
            for (int Line : Found.Lines)
                for (int Cell : PlacesOf(Cube, Line, N))
                    if (!InUnit(Cell, Found.Crossings[0]) && !InUnit(Cell, Found.Crossings[1])) return std::nullopt;
            for (int Cross : Found.Crossings)
                for (int Cell : Units.Cells[Cross])
                    if (!InUnit(Cell, Found.Lines[0]) && !InUnit(Cell, Found.Lines[1])) Clears[Cell] = Found.Digits;
            break;
        default: return std::nullopt;
    }
    // Masking with Cube keeps only candidates actually present. A technique that holds but clears
    // nothing yields all zeros.
    for (int Cell = 0; Cell < 81; ++Cell) Clears[Cell] &= Cube.Mask[Cell];
    return Clears;
}

/// True when Cube holds a single among the empty cells of Board: a cell with one candidate or,
/// WithHidden, a digit with one place in a unit.
bool HasSingle(const TGrid& Board, const TCandidateMasks& Cube, bool WithHidden) {
    // Only empty cells of Board count. Filled cells may still carry candidates, which must not
    // pass for singles.
    for (int Cell = 0; Cell < 81; ++Cell)
        if (Board.IsEmpty(ColOf(Cell), RowOf(Cell)) && DigitCount(Cube.Mask[Cell]) == 1) return true;
    // Hidden singles are only searched when WithHidden is set.
    for (int Unit = 0; WithHidden && Unit < 27; ++Unit)
        for (int N = 0; N < 9; ++N)
            if (const std::vector<int> Places = PlacesOf(Cube, Unit, N);
                Places.size() == 1 && Board.IsEmpty(ColOf(Places[0]), RowOf(Places[0])))
                return true;
    return false;
}

/// True when Single stands on Cube: its cell's one candidate, or its digit's one place in its unit.
bool Stands(const TDeduction& Single, const TCandidateMasks& Cube) {
    // A naked single stands when its cell's mask is exactly the digit. A hidden single stands when
    // the digit's only place in its unit is the cell.
    const int Cell = Single.Cells.front();
    if (Single.Step == TSolveStep::NakedSingleScan) return Cube.Mask[Cell] == Single.Digits;
    return PlacesOf(Cube, Single.Unit, LowestDigit(Single.Digits)) == std::vector<int>{Cell};
}

bool IsElimination(TSolveStep Step) { return Step != TSolveStep::NakedSingleScan && Step != TSolveStep::HiddenSingles; }

/// What is wrong with Step as the shortest lesson for the next digit on Board, or "": every
/// elimination holds where it is made and removes all it clears there, the single stands and
/// places the solution's digit; no elimination can be left out; no lesson of simpler techniques
/// exists; a lesson of two or more eliminations has no single elimination of the board that
/// alone leaves a single.
std::string LessonFault(const TExplainedStep& Step, const TGrid& Board, const TGrid& Solution) {
    std::ostringstream Out;
    if (Solution(Step.Col(), Step.Row()) != Step.N) Out << "the digit is not the solution's; ";
    if (Step.Single.Cells != std::vector<int>{Step.Cell} || Step.Single.Digits != DigitBit(Step.N))
        Out << "the single is not the cell's; ";
    if (IsElimination(Step.Single.Step)) Out << "no single; ";
    // Start is the board's own candidates; every check below begins from it.
    const TCandidateMasks Start = TWorkGrid(Board).Candidates();
    TCandidateMasks Cube = Start;
    // Eliminations are replayed in order. Each is judged whole on the candidates the earlier ones
    // left, with the solution.
    for (const TDeduction& Found : Step.Eliminations) {
        if (!IsElimination(Found.Step)) Out << "a single among the eliminations; ";
        Out << Fault(Found, Cube, &Solution, true);
        for (const TRemoval& Removal : Found.Removed) Cube.Clear(Removal.Cell, DigitBit(Removal.N));
    }
    // The single is checked without Whole, so it need not list every candidate it could clear.
    Out << Fault(Step.Single, Cube, &Solution, false);
    if (!Stands(Step.Single, Cube)) Out << "the single does not stand; ";

    // For each elimination, the others are redone on Start via PlainClears. If each still holds
    // and clears something, and the single stands afterwards, the left-out one was unnecessary.
    for (std::size_t Left = 0; Left < Step.Eliminations.size(); ++Left) {
        TCandidateMasks Without = Start;
        bool Holds = true;
        for (std::size_t I = 0; I < Step.Eliminations.size() && Holds; ++I) {
            if (I == Left) continue;
            const std::optional<TFlags> Clears = PlainClears(Step.Eliminations[I], Without);
            Holds = Clears && std::any_of(Clears->begin(), Clears->end(), [](TDigitMask M) { return M != 0; });
            // The Holds guard stops the loop before an empty optional is dereferenced.
            for (int Cell = 0; Holds && Cell < 81; ++Cell) Without.Clear(Cell, (*Clears)[Cell]);
        }
        if (Holds && Stands(Step.Single, Without)) Out << "elimination " << Left + 1 << " can be left out; ";
    }

    // The rungs simpler than the lesson's hardest, run until nothing more clears, leave no single.
    const int Hardest = HardestRank(Step);
    TCandidateMasks Simpler = Start;
    for (bool Changed = true; Changed;) {
        Changed = false;
        for (const auto& [RungStep, Rung] : Rungs())
            if (IsElimination(RungStep) && TeachingRank(RungStep) < Hardest)
                Changed |= Rung(Simpler, TWorkGrid(Board), nullptr);
    }
    // Hidden singles count only when the hardest rank exceeds 1. A lesson of rank 0 skips this
    // check.
    if (Hardest > 0 && HasSingle(Board, Simpler, Hardest > 1)) Out << "a lesson of simpler techniques exists; ";

    // A lesson of two or more eliminations is too long if a single elimination on the starting
    // board would already leave a single.
    if (Step.Eliminations.size() >= 2)
        for (const auto& [RungStep, Rung] : Rungs()) {
            if (!IsElimination(RungStep) || TeachingRank(RungStep) > Hardest) continue;
            TCandidateMasks Work = Start;
            TDeductionList Made;
            // Work is discarded; only the reports are used. Reports after the first were made on a
            // cube already changed, so each one is re-derived on Start, and those that do not hold
            // there are skipped.
            Rung(Work, TWorkGrid(Board), &Made);
            for (const TDeduction& Found : Made.Found()) {
                const std::optional<TFlags> Clears = PlainClears(Found, Start);
                if (!Clears) continue;
                TCandidateMasks Alone = Start;
                for (int Cell = 0; Cell < 81; ++Cell) Alone.Clear(Cell, (*Clears)[Cell]);
                if (HasSingle(Board, Alone, true))
                    Out << DescribeDeduction(Found) << " alone leaves a single; ";
            }
        }
    return Out.str();
}

// Each fixture is first checked for a valid solution that agrees with its board. The lesson is
// then compared in notation with the fixture and must pass LessonFault.
TEST(ExplainNextStep, TeachesEachTechniqueOfTheFixtures) {
    TEngine Engine;
    for (const TExplainFixture& Fixture : ExplainFixtures()) {
        SCOPED_TRACE(Fixture.Name);
        TGrid Board, Solution;
        StringToGrid(Fixture.Board, Board);
        StringToGrid(Fixture.Solution, Solution);
        ASSERT_TRUE(IsValidSolution(Solution));
        ASSERT_TRUE(Agrees(Solution, Board));
        const auto Step = ExplainNextStep(Board, Solution, Engine.Tables);
        ASSERT_TRUE(Step.has_value());
        EXPECT_EQ(Step->First().Step, Fixture.Technique);
        std::vector<std::string> Eliminations;
        for (const TDeduction& Found : Step->Eliminations) Eliminations.push_back(DescribeDeduction(Found));
        EXPECT_EQ(Eliminations, Fixture.Eliminations);
        EXPECT_EQ(DescribeDeduction(Step->Single), Fixture.Single);
        EXPECT_EQ(CellText(Step->Cell), Fixture.Cell);
        EXPECT_EQ(Step->N + 1, Fixture.Digit);
        EXPECT_EQ(LessonFault(*Step, Board, Solution), "");
    }
}

TEST(ExplainNextStep, GivesNothingWhenNoTechniqueProgressesOrWithoutTheSolution) {
    TEngine Engine;
    TGrid Board, Solution, Empty;
    // Fixture 2 is "pointing", a board known to have a lesson.
    const TExplainFixture& Pointing = ExplainFixtures()[2];
    StringToGrid(Pointing.Board, Board);
    StringToGrid(Pointing.Solution, Solution);
    ASSERT_TRUE(ExplainNextStep(Board, Solution, Engine.Tables).has_value());
    EXPECT_FALSE(ExplainNextStep(Board, Empty, Engine.Tables).has_value()) << "no solution";
    // A solution that is not the board's.
    TGrid Other = Solution;
    // Adding one modulo 9 to every 0-based digit relabels the solution. It stays a valid grid but
    // disagrees with every given of the board.
    for (int Col = 0; Col < 9; ++Col)
        for (int Row = 0; Row < 9; ++Row) Other(Col, Row) = static_cast<std::int8_t>((Solution(Col, Row) + 1) % 9);
    EXPECT_FALSE(ExplainNextStep(Board, Other, Engine.Tables).has_value()) << "another solution";
    // A solved board has no empty cell left to teach.
    EXPECT_FALSE(ExplainNextStep(Solution, Solution, Engine.Tables).has_value()) << "solved";
    // An empty board: no single and nothing any technique can clear.
    EXPECT_FALSE(ExplainNextStep(Empty, Solution, Engine.Tables).has_value()) << "empty board";
}

TEST(ExplainNextStep, TeachesGeneratedPuzzlesToTheirEndWithTheShortestLessons) {
    // Generated puzzles of each rated level walked from start to end with the lessons alone,
    // whatever the level: never stuck, and every lesson the shortest (see LessonFault).
    TEngine Engine;
    std::array<long, 7> Hardest{};
    long Steps = 0, Longer = 0;
    for (int Level = Medium; Level <= VeryHard; ++Level)
        for (const auto& [Puzzle, Solution] : Puzzles(Level, Level == VeryHard ? 30 : 10, 6300 + Level)) {
            TGrid Board = Puzzle;
            // Each step fills one cell, so at most 81 steps can be needed to reach the solution.
            for (int Left = 81; Left > 0; --Left) {
                if (Board == Solution) break;
                const auto Step = ExplainNextStep(Board, Solution, Engine.Tables);
                ASSERT_TRUE(Step.has_value()) << "stuck on " << GridToString(Board);
                ASSERT_EQ(LessonFault(*Step, Board, Solution), "") << GridToString(Board);
                ++Steps;
                // Lessons are tallied by hardest rank (seven slots) and by whether they need two
                // or more eliminations.
                ++Hardest[static_cast<std::size_t>(HardestRank(*Step))];
                Longer += Step->Eliminations.size() >= 2;
                // The taught digit is written into its cell before the next lesson is asked for.
                Board(Step->Col(), Step->Row()) = static_cast<std::int8_t>(Step->N);
            }
            EXPECT_EQ(Board, Solution);
        }
    std::cout << "[explain] " << Steps << " lessons, " << Longer << " of two or more eliminations; by hardest rank:";
    for (long Count : Hardest) std::cout << " " << Count;
    std::cout << "\n";
    // The subsets look at the board: the naked subsets take part.
    EXPECT_GT(Hardest[static_cast<std::size_t>(TeachingRank(TSolveStep::NakedSubsets))], 0);
    EXPECT_GT(Hardest[static_cast<std::size_t>(TeachingRank(TSolveStep::PointingReduction))], 0);
}

}  // namespace
}  // namespace gridlark
