/*
 * Runs one gridlark-engine command over lines of standard input: rating grids, listing a hint
 * pass's candidates, explaining the next digit as JSON, or generating puzzles. RunEngineTool picks
 * the command from Args[0], and TOptions checks its --name value pairs before the command reads
 * anything. Rate and Hint share one TEngine across all lines, so each line overwrites the grids
 * left by the one before. A bad input line gets an error line on Out and the loop goes on. Usage
 * errors end with status 2 on Err, and a failed generation gives status 1.
 */
#include "EngineTool.h"

#include <chrono>
#include <istream>
#include <limits>
#include <optional>
#include <ostream>
#include <sstream>
#include <utility>

#include "engine/ExplainStep.h"
#include "engine/GridCheck.h"
#include "engine/LogicSolver.h"
#include "engine/PuzzleMaker.h"
#include "engine/RandomSource.h"
#include "engine/SubsetTables.h"

namespace gridlark {

namespace {

// Written whole to Out for --help, -h or help; a usage error only points the user to it.
constexpr const char* Usage =
    "Usage: gridlark-engine COMMAND [OPTIONS]\n"
    "\n"
    "Commands:\n"
    "  rate [--max-level L]   Rate the grid strings read from standard input, one per line.\n"
    "                         Prints '<solved 0|1> <level 0-5> <work grid>' per grid.\n"
    "                         L is 0..5 (default 5).\n"
    "  hint --level L         Read lines '<current grid> <solution grid>' and print the\n"
    "                         candidates left by one hint pass at level L (0..5) as a\n"
    "                         729-character scratch-data string.\n"
    "  explain                Read lines '<current grid> <solution grid>' and print the\n"
    "                         teaching hint's lesson for the next digit as one JSON object\n"
    "                         per line:\n"
    "                         {\"deductions\":[{\"technique\":T,\"digits\":[D...],\"cells\":[C...],\n"
    "                         \"removes\":[[C,D]...],\"unit\":U}...],\"cell\":C,\"digit\":D}\n"
    "                         or {\"none\":true} when no technique makes progress.\n"
    "                         Cells C are 0-80 row by row, digits D 1-9, units U 0-26 (rows,\n"
    "                         columns, boxes; given for singles, pointing, claiming and\n"
    "                         subsets; an X-Wing gives \"lines\":[U,U], the two lines that\n"
    "                         hold its digit only at its corners). The last deduction is\n"
    "                         the single that places the digit; each removes what it\n"
    "                         clears after those before it.\n"
    "                         Grids: 81 characters, '_', '.' or '0' for an empty cell.\n"
    "  generate --level L [--count N] [--seed S]\n"
    "                         Generate N puzzles (default 1) at level L (0..4), one line\n"
    "                         each: '<start grid> <solution grid>'. S fixes the random seed.\n"
    "  --help                 Show this text.\n"
    "\n"
    "Levels: 0 楽勝, 1 簡単, 2 普通, 3 難しい, 4 超難しい, 5 不明 (not rated).\n";

/// Bad command-line arguments; the message is shown with the usage hint.
struct TUsageError {
    std::string Message;
};

// Returns Text as a number in Min..Max, or throws TUsageError naming Option. std::stoll's own
// exceptions (no digits, out of range) are turned into the same message by treating them as
// nothing read.
long long ParseNumber(const std::string& Option, const std::string& Text, long long Min, long long Max) {
    std::size_t Used = 0;
    long long Value = 0;
    try {
        Value = std::stoll(Text, &Used);
    } catch (const std::exception&) {
        Used = 0;
    }
    // Used != Text.size() refuses trailing characters: for "3x", stoll reads 3 with Used 1, so the
    // text is rejected rather than taken as 3.
    if (Used == 0 || Used != Text.size() || Value < Min || Value > Max)
        throw TUsageError{Option + " takes a whole number from " + std::to_string(Min) + " to " + std::to_string(Max) +
                          ", not '" + Text + "'"};
    return Value;
}

/// The options of one command: --name value pairs, each allowed at most once.
class TOptions {
public:
    TOptions(const std::vector<std::string>& Args, std::vector<std::string> Allowed) {
        for (std::size_t I = 1; I < Args.size(); ++I) {
            const std::string& Name = Args[I];
            bool Known = false;
            for (const std::string& A : Allowed) Known |= A == Name;
            if (!Known) throw TUsageError{"unknown option '" + Name + "' for " + Args[0]};
            if (I + 1 >= Args.size()) throw TUsageError{Name + " needs a value"};
            for (const auto& [Seen, Value] : Values)
                if (Seen == Name) throw TUsageError{Name + " given twice"};
            Values.emplace_back(Name, Args[++I]);
        }
    }
    std::optional<std::string> Get(const std::string& Name) const {
        for (const auto& [Seen, Value] : Values)
            if (Seen == Name) return Value;
        return std::nullopt;
    }
    // Parses the option's value into Min..Max. When the option is absent, Default is returned, or
    // the option is reported as required if there is no default.
    long long Number(const std::string& Name, long long Min, long long Max, std::optional<long long> Default) const {
        const auto Text = Get(Name);
        if (!Text) {
            if (!Default) throw TUsageError{Name + " is required"};
            return *Default;
        }
        return ParseNumber(Name, *Text, Min, Max);
    }

private:
    // Kept in the order given; the constructor refuses repeats, so Get finds at most one match.
    std::vector<std::pair<std::string, std::string>> Values;
};

bool IsBlank(const std::string& Line) { return Line.find_first_not_of(" \t\r") == std::string::npos; }

/// The engine as the tool uses it: one grid state with its solver and tables.
struct TEngine {
    TSubsetTables Tables;
    TGridState Grids;
    TLogicSolver Solver{Grids, Tables};
    TEngine() { BuildSubsetTables(Tables); }
};

// One output line per non-blank input line. A grid that fails to parse gives "error <reason>" and
// does not stop the run; the status is always 0.
int Rate(const TOptions& Options, std::istream& In, std::ostream& Out) {
    const auto MaxLevel = static_cast<TDifficulty>(Options.Number("--max-level", 0, 5, 5));
    TEngine Engine;
    std::string Line;
    while (std::getline(In, Line)) {
        if (IsBlank(Line)) continue;
        try {
            StringToGrid(Line, Engine.Grids.Current);
        } catch (const EGridLarkError& Error) {
            Out << "error " << Error.what() << '\n';
            continue;
        }
        TDifficulty Level;
        // Solve reports through Level the rating it reached, capped by MaxLevel, and the line
        // prints the solver's Solution grid after the attempt.
        const bool Solved = Engine.Solver.Solve(MaxLevel, Level);
        Out << (Solved ? 1 : 0) << ' ' << static_cast<int>(Level) << ' ' << SolutionToString(Engine.Grids.Solution)
            << '\n';
    }
    return 0;
}

/// Calls Each(Current, Solution) with the two words of every line of In that is not blank;
/// both are empty for a line of other than two words.
template <typename TEach>
void ForEachGridPair(std::istream& In, TEach Each) {
    std::string Line;
    while (std::getline(In, Line)) {
        if (IsBlank(Line)) continue;
        std::istringstream Fields(Line);
        std::string CurrentText, SolutionText, Extra;
        Fields >> CurrentText >> SolutionText;
        // A line of one word, or of three or more, empties both words, so every callback's
        // empty-solution check reports it; "a b c" fails because Extra is read.
        if (SolutionText.empty() || (Fields >> Extra)) CurrentText.clear(), SolutionText.clear();
        Each(CurrentText, SolutionText);
    }
}

// --level has no default and so is required; it takes 0..5. Each pair overwrites the shared
// engine's current and solution grids before the hint pass.
int Hint(const TOptions& Options, std::istream& In, std::ostream& Out) {
    const auto Level = static_cast<TDifficulty>(Options.Number("--level", 0, 5, std::nullopt));
    TEngine Engine;
    ForEachGridPair(In, [&](const std::string& CurrentText, const std::string& SolutionText) {
        try {
            if (SolutionText.empty()) throw EGridLarkError("expected a current grid string and a solution grid string");
            StringToGrid(CurrentText, Engine.Grids.Current);
            StringToGrid(SolutionText, Engine.Grids.Solution);
        } catch (const EGridLarkError& Error) {
            Out << "error " << Error.what() << '\n';
            return;
        }
        TCandidateCube Cube;
        Engine.Solver.FindHint(Level, true, Cube);
        TGridState Marks;
        // A fresh TGridState serves only to format the hinted candidates through ScratchToString.
        Marks.PencilMarks = Cube;
        Out << Marks.ScratchToString() << '\n';
    });
    return 0;
}

/// The English name of a deduction's technique, subsets by their number of cells.
std::string TechniqueName(const TDeduction& Found) {
    // Indexed by cell count minus two: two cells give "Naked pair" and eight "Naked octuple"; any
    // other count falls back to "Naked subset".
    static const char* const SubsetNames[] = {"Naked pair", "Naked triple", "Naked quad", "Naked quint",
                                               "Naked sextuple", "Naked septuple", "Naked octuple"};
    // The five named steps return at once; both subset steps break out to be named by size.
    switch (Found.Step) {
        case TSolveStep::NakedSingleScan: return "Naked single";
        case TSolveStep::HiddenSingles: return "Hidden single";
        case TSolveStep::PointingReduction: return "Pointing";
        case TSolveStep::ClaimingReduction: return "Claiming";
        case TSolveStep::XWing: return "X-Wing";
        case TSolveStep::NakedSubsets:
        case TSolveStep::IdenticalSubsets: break;
    }
    const std::size_t Size = Found.Cells.size();
    return Size >= 2 && Size <= 8 ? SubsetNames[Size - 2] : "Naked subset";
}

// Writes one deduction as a JSON object. Digits are stored 0-based as bits and printed 1-9; each
// removal is printed as [cell, digit + 1].
void WriteDeduction(const TDeduction& Found, std::ostream& Out) {
    Out << "{\"technique\":\"" << TechniqueName(Found) << "\",\"digits\":[";
    const char* Comma = "";
    for (int N = 0; N < 9; ++N)
        if (Found.Digits & DigitBit(N)) Out << std::exchange(Comma, ",") << N + 1;
    Out << "],\"cells\":[";
    Comma = "";
    for (int Cell : Found.Cells) Out << std::exchange(Comma, ",") << Cell;
    Out << "],\"removes\":[";
    Comma = "";
    for (const TRemoval& Removal : Found.Removed)
        Out << std::exchange(Comma, ",") << '[' << Removal.Cell << ',' << Removal.N + 1 << ']';
    Out << ']';
    // An X-Wing gives its two lines instead of a unit; other steps add "unit" only when it is not
    // negative.
    if (Found.Step == TSolveStep::XWing) Out << ",\"lines\":[" << Found.Lines[0] << ',' << Found.Lines[1] << ']';
    else if (Found.Unit >= 0) Out << ",\"unit\":" << Found.Unit;
    Out << '}';
}

// Builds its own subset tables and works on grids read per line, without TEngine's shared state.
int Explain(std::istream& In, std::ostream& Out) {
    TSubsetTables Tables;
    BuildSubsetTables(Tables);
    ForEachGridPair(In, [&](const std::string& CurrentText, const std::string& SolutionText) {
        // The current grid accepts '_', '.' and '0' as empty, while the solution is read with no
        // empty-cell characters, matching the error's call for a complete grid.
        const std::optional<TGrid> Current = ReadGridString(CurrentText, "_.0");
        const std::optional<TGrid> Solution = ReadGridString(SolutionText, "");
        if (!Current || !Solution) {
            Out << "{\"error\":\"expected a current grid and a complete solution grid of 81 characters\"}" << std::endl;
            return;
        }
        const std::optional<TExplainedStep> Step = ExplainNextStep(*Current, *Solution, Tables);
        if (!Step) {
            Out << "{\"none\":true}" << std::endl;
            return;
        }
        Out << "{\"deductions\":[";
        // Each elimination is followed by a comma because the placing single is always written
        // last, so the array never ends in a trailing comma.
        for (const TDeduction& Found : Step->Eliminations) {
            WriteDeduction(Found, Out);
            Out << ',';
        }
        WriteDeduction(Step->Single, Out);
        Out << "],\"cell\":" << Step->Cell << ",\"digit\":" << Step->N + 1 << "}\n";
        // The lesson line is flushed, just like the error and "none" lines written with std::endl.
        Out.flush();  // a caller may walk a puzzle line by line
    });
    return 0;
}

// --level takes only 0..4 here, and --count takes 1..1000000 with 1 as the default. A --seed of
// 0..LLONG_MAX gives a repeatable run; otherwise the clock seeds it.
int Generate(const TOptions& Options, std::ostream& Out, std::ostream& Err) {
    const int Level = static_cast<int>(Options.Number("--level", 0, 4, std::nullopt));
    const long long Count = Options.Number("--count", 1, 1000000, 1);
    TSeededRandom Random = Options.Get("--seed")
                               ? TSeededRandom(static_cast<std::uint64_t>(Options.Number(
                                     "--seed", 0, std::numeric_limits<long long>::max(), 0)))
                               : TSeededRandom::FromClock();
    TPuzzleMaker Maker(Level, Random);
    int Status = 0;
    for (long long I = 0; I < Count; ++I) {
        try {
            // A puzzle that fails is reported on Err and the loop moves on, so fewer than Count
            // lines may appear; the status is then 1.
            const TGridState& Grids = Maker.Next();
            Out << GridToString(Grids.Start) << ' ' << SolutionToString(Grids.Solution) << '\n';
        } catch (const EGridLarkError& Error) {
            Err << Error.what() << '\n';
            Status = 1;
        }
    }
    return Status;
}

}  // namespace

int RunEngineTool(const std::vector<std::string>& Args, std::istream& In, std::ostream& Out, std::ostream& Err) {
    try {
        if (Args.empty()) throw TUsageError{"no command given"};
        const std::string& Command = Args[0];
        // Help is matched before any option parsing, so "help --anything" still prints the usage.
        if (Command == "--help" || Command == "-h" || Command == "help") {
            Out << Usage;
            return 0;
        }
        if (Command == "rate") return Rate(TOptions(Args, {"--max-level"}), In, Out);
        if (Command == "hint") return Hint(TOptions(Args, {"--level"}), In, Out);
        if (Command == "explain") {
            // Built only to throw for any option word, since explain takes none.
            TOptions(Args, {});  // takes none
            return Explain(In, Out);
        }
        if (Command == "generate") return Generate(TOptions(Args, {"--level", "--count", "--seed"}), Out, Err);
        throw TUsageError{"unknown command '" + Command + "'"};
    } catch (const TUsageError& Error) {
        Err << "gridlark-engine: " << Error.Message << "\nTry 'gridlark-engine --help'.\n";
        return 2;
    }
}

}  // namespace gridlark
