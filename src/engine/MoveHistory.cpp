/*
 * Records each player action as per-cell before and after contents, and replays it either way on
 * Current and PencilMarks. TBoardSnapshot compares a saved copy of the board with the live one to
 * form a step. Record appends that step after the done steps, and Undo and Redo move Done back and
 * forth, writing the Before or After side of each change. Steps and Done are the only state:
 * Steps[0..Done) are done and the rest are undone. ToText writes that state, and FromText reads it
 * back and replays it against a copy of the board before accepting it.
 */
#include "MoveHistory.h"

#include <algorithm>
#include <charconv>
#include <string_view>

namespace gridlark {

namespace {

// These are the nine mark bits for digits 1 to 9, so any mark value read above this (e.g. hex 200)
// is refused.
constexpr std::uint16_t AllMarks = 0x1FF;

// '0' is written for EmptyCell and '1'..'9' for digits 0..8, because '1' plus -1 is '0'.
char DigitChar(std::int8_t Digit) { return static_cast<char>('1' + (Digit == EmptyCell ? -1 : Digit)); }

void AppendContent(std::string& Text, const TCellContent& Content) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    Text += DigitChar(Content.Digit);
    // For marks within nine bits, the first hex digit is only 0 or 1; for example, digits 1 and 9
    // marked (0x101) are written as "101".
    Text += Hex[(Content.Marks >> 8) & 0xF];
    Text += Hex[(Content.Marks >> 4) & 0xF];
    Text += Hex[Content.Marks & 0xF];
}

/// The content written at Text[0..3]; nothing when it is not a digit and three hexadecimal
/// digits of marks within the nine bits.
std::optional<TCellContent> ReadContent(std::string_view Text) {
    // This accepts '0' as EmptyCell and '1'..'9' as digits 0..8, the inverse of DigitChar.
    if (Text.size() != 4 || Text[0] < '0' || Text[0] > '9') return std::nullopt;
    unsigned Marks = 0;
    const auto [End, Error] = std::from_chars(Text.data() + 1, Text.data() + 4, Marks, 16);
    // from_chars stops at the first character that is not hex, so "70G0" parses "0" and then fails
    // the End check.
    if (Error != std::errc() || End != Text.data() + 4 || Marks > AllMarks) return std::nullopt;
    return TCellContent{static_cast<std::int8_t>(Text[0] == '0' ? EmptyCell : Text[0] - '1'),
                        static_cast<std::uint16_t>(Marks)};
}

std::optional<TCellChange> ReadChange(std::string_view Text) {
    // There are ten characters: a column and a row digit 0..8, then four for before and four for
    // after, as ToText writes them.
    if (Text.size() != 10 || Text[0] < '0' || Text[0] > '8' || Text[1] < '0' || Text[1] > '8') return std::nullopt;
    const auto Before = ReadContent(Text.substr(2, 4));
    const auto After = ReadContent(Text.substr(6, 4));
    // A change that leaves the cell as it was is refused, since StepTo never records one.
    if (!Before || !After || *Before == *After) return std::nullopt;
    return TCellChange{static_cast<std::uint8_t>(Text[0] - '0'), static_cast<std::uint8_t>(Text[1] - '0'), *Before, *After};
}

/// Text split at Separator; an empty text gives no parts.
std::vector<std::string_view> Split(std::string_view Text, char Separator) {
    std::vector<std::string_view> Parts;
    if (Text.empty()) return Parts;
    for (std::size_t Start = 0;;) {
        const std::size_t End = Text.find(Separator, Start);
        // A trailing separator gives a final empty part, so "a;" splits into "a" and "", and
        // FromText then refuses the empty step.
        Parts.push_back(Text.substr(Start, End == std::string_view::npos ? std::string_view::npos : End - Start));
        if (End == std::string_view::npos) return Parts;
        Start = End + 1;
    }
}

/// True when every cell Step changes holds Expected's side of the change on Board and is no
/// given; each cell at most once.
bool Fits(const TMoveStep& Step, const TGridState& Board, bool Before) {
    // Seen refuses a step that names a cell twice, so setting its changes in either order gives
    // the same board.
    bool Seen[9][9] = {};
    for (const TCellChange& Change : Step.Changes) {
        if (Seen[Change.Col][Change.Row] || !Board.Start.IsEmpty(Change.Col, Change.Row)) return false;
        Seen[Change.Col][Change.Row] = true;
        if (CellContent(Board, Change.Col, Change.Row) != (Before ? Change.Before : Change.After)) return false;
    }
    return true;
}

/// The content of (Col, Row) of a board held as Digits and Marks.
TCellContent ContentOf(const TGrid& Digits, const TCandidateCube& Marks, int Col, int Row) {
    TCellContent Content{Digits(Col, Row), 0};
    for (int N = 0; N < 9; ++N)
        if (Marks(Col, Row, N)) Content.Marks = static_cast<std::uint16_t>(Content.Marks | (1u << N));
    return Content;
}

}  // namespace

TCellContent CellContent(const TGridState& Grids, int Col, int Row) {
    return ContentOf(Grids.Current, Grids.PencilMarks, Col, Row);
}

void SetCellContent(TGridState& Grids, int Col, int Row, const TCellContent& Content) {
    Grids.Current(Col, Row) = Content.Digit;
    for (int N = 0; N < 9; ++N) Grids.PencilMarks(Col, Row, N) = (Content.Marks >> N) & 1u;
}

TMoveStep TBoardSnapshot::StepTo(const TGridState& Grids) const {
    TMoveStep Step;
    // Cells are visited row by row, so the changes come out in board order, and a cell that
    // differs in marks alone still gives one change.
    for (int Row = 0; Row < 9; ++Row)
        for (int Col = 0; Col < 9; ++Col) {
            const TCellContent Before = ContentOf(Current, Marks, Col, Row);
            const TCellContent After = CellContent(Grids, Col, Row);
            if (Before != After)
                Step.Changes.push_back({static_cast<std::uint8_t>(Col), static_cast<std::uint8_t>(Row), Before, After});
        }
    return Step;
}

void TMoveHistory::Record(TMoveStep Step) {
    if (Step.Changes.empty()) return;
    // This drops the undone steps, so a new action after some undos ends redo.
    Steps.resize(Done);
    // At MaxSteps the oldest step leaves the front and every other step shifts down, so the newest
    // MaxSteps steps are kept.
    if (Steps.size() == MaxSteps) Steps.erase(Steps.begin());  // the oldest step goes first
    Steps.push_back(std::move(Step));
    Done = Steps.size();
}

const TMoveStep& TMoveHistory::Undo(TGridState& Grids) {
    const TMoveStep& Step = Steps[--Done];
    // The newest change is undone first, the exact reverse of Redo's order.
    for (auto Change = Step.Changes.rbegin(); Change != Step.Changes.rend(); ++Change)
        SetCellContent(Grids, Change->Col, Change->Row, Change->Before);
    return Step;
}

const TMoveStep& TMoveHistory::Redo(TGridState& Grids) {
    const TMoveStep& Step = Steps[Done++];
    for (const TCellChange& Change : Step.Changes) SetCellContent(Grids, Change.Col, Change.Row, Change.After);
    return Step;
}

void TMoveHistory::Clear() {
    Steps.clear();
    Done = 0;
}

std::optional<std::size_t> TMoveHistory::FirstMistake(const TGrid& Solution) const {
    // This is true when any done step after From writes Erased's old digit back into the same
    // cell, whatever the steps in between did.
    const auto PutsBack = [this, &Solution](std::size_t From, const TCellChange& Erased) {
        for (std::size_t I = From; I < Done; ++I)
            for (const TCellChange& Change : Steps[I].Changes)
                if (Change.Col == Erased.Col && Change.Row == Erased.Row && Change.After.Digit == Erased.Before.Digit) return true;
        return false;
    };
    for (std::size_t I = 0; I < Done; ++I)
        for (const TCellChange& Change : Steps[I].Changes) {
            const std::int8_t Right = Solution(Change.Col, Change.Row);
            // A change of marks alone moves no digit.
            if (Change.After.Digit == Change.Before.Digit) continue;
            if (Change.After.Digit != EmptyCell && Change.After.Digit != Right) return I;
            // Example: step 2 clears a right 5 from a cell and step 4 enters 5 there again, so
            // step 2 is no mistake, and neither is step 4.
            if (Change.Before.Digit == Right && !PutsBack(I + 1, Change)) return I;
        }
    return std::nullopt;
}

TMoveHistory TMoveHistory::WithoutMarks() const {
    TMoveHistory Kept;
    for (std::size_t I = 0; I < Steps.size(); ++I) {
        TMoveStep Step;
        for (TCellChange Change : Steps[I].Changes) {
            // With both sides' marks zeroed, a change that only moved marks compares equal and is
            // dropped.
            Change.Before.Marks = Change.After.Marks = 0;
            if (Change.Before != Change.After) Step.Changes.push_back(Change);
        }
        if (Step.Changes.empty()) continue;
        Kept.Steps.push_back(std::move(Step));
        // Done becomes the number of kept steps among the first Done: steps digit, marks, digit
        // with Done 2 give two steps with Done 1.
        if (I < Done) Kept.Done = Kept.Steps.size();
    }
    return Kept;
}

TMoveHistory TMoveHistory::Trimmed(std::size_t MaxChars) const {
    // A step's text is 10 characters a change and a separator between changes, steps likewise.
    const auto Length = [](const TMoveStep& Step) { return Step.Changes.size() * 11 - 1; };
    // Total counts the done count and its colon ("12:" is three characters), then each step plus a
    // ';', and the last ';' is taken back below.
    std::size_t Total = std::to_string(Done).size() + 1;
    for (const TMoveStep& Step : Steps) Total += Length(Step) + 1;
    if (!Steps.empty()) --Total;
    // Dropping the oldest done steps keeps the done part ending at the present board, and dropping
    // the newest undone steps keeps the undone part starting there.
    std::size_t First = 0, Last = Steps.size();
    // Each step dropped takes its separator along; the count of steps done only gets shorter.
    while (Total > MaxChars && First < Done) Total -= Length(Steps[First++]) + 1;
    while (Total > MaxChars && Last > First) Total -= Length(Steps[--Last]) + 1;
    TMoveHistory Kept;
    Kept.Steps.assign(Steps.begin() + static_cast<std::ptrdiff_t>(First), Steps.begin() + static_cast<std::ptrdiff_t>(Last));
    // When every done step went, First equals Done and Last is at least Done, giving 0; otherwise
    // no undone step was dropped.
    Kept.Done = std::min(Done, Last) - First;
    return Kept;
}

std::string TMoveHistory::ToText() const {
    std::string Text = std::to_string(Done) + ':';
    for (std::size_t I = 0; I < Steps.size(); ++I) {
        if (I > 0) Text += ';';
        for (std::size_t C = 0; C < Steps[I].Changes.size(); ++C) {
            const TCellChange& Change = Steps[I].Changes[C];
            if (C > 0) Text += ',';
            Text += static_cast<char>('0' + Change.Col);
            Text += static_cast<char>('0' + Change.Row);
            AppendContent(Text, Change.Before);
            AppendContent(Text, Change.After);
        }
    }
    return Text;
}

std::optional<TMoveHistory> TMoveHistory::FromText(const std::string& Text, const TGridState& Grids) {
    const std::size_t Colon = Text.find(':');
    if (Colon == std::string::npos) return std::nullopt;
    std::size_t Done = 0;
    // Done is parsed from everything before the colon, so an empty count, a sign or a space there
    // is refused.
    const auto [End, Error] = std::from_chars(Text.data(), Text.data() + Colon, Done);
    if (Error != std::errc() || End != Text.data() + Colon) return std::nullopt;
    TMoveHistory History;
    for (const std::string_view StepText : Split(std::string_view(Text).substr(Colon + 1), ';')) {
        const std::vector<std::string_view> Parts = Split(StepText, ',');
        // A step with no change, with more than 81 changes, or beyond MaxSteps is refused.
        if (Parts.empty() || Parts.size() > 81 || History.Steps.size() == MaxSteps) return std::nullopt;
        TMoveStep Step;
        for (const std::string_view Part : Parts) {
            const auto Change = ReadChange(Part);
            if (!Change) return std::nullopt;
            Step.Changes.push_back(*Change);
        }
        History.Steps.push_back(std::move(Step));
    }
    if (Done > History.Steps.size()) return std::nullopt;
    // Walk back through the steps done and forward through those undone on a copy of the board.
    TGridState Board = Grids;
    // The last done step must match the board on its After side, and undoing it gives the board
    // against which the step before it is checked. For example, "1:4500007000" needs a 7 without
    // marks at column 4, row 5, with that cell empty in Start.
    for (std::size_t I = Done; I-- > 0;) {
        if (!Fits(History.Steps[I], Board, false)) return std::nullopt;
        for (const TCellChange& Change : History.Steps[I].Changes) SetCellContent(Board, Change.Col, Change.Row, Change.Before);
    }
    // The undone steps start from the present board, so the forward walk restarts from a fresh
    // copy, checking each step's Before side.
    Board = Grids;
    for (std::size_t I = Done; I < History.Steps.size(); ++I) {
        if (!Fits(History.Steps[I], Board, true)) return std::nullopt;
        for (const TCellChange& Change : History.Steps[I].Changes) SetCellContent(Board, Change.Col, Change.Row, Change.After);
    }
    History.Done = Done;
    return History;
}

}  // namespace gridlark
