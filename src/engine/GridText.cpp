#include "GridText.h"

#include <vector>

namespace gridlark {

namespace {

/// The next character of Text from Pos as a code point, Pos moved past it. A byte that begins no
/// well-formed UTF-8 sequence stands for itself (it is then no character the reader knows).
char32_t NextCodePoint(std::string_view Text, std::size_t& Pos) {
    const auto Lead = static_cast<unsigned char>(Text[Pos++]);
    const std::size_t Length = Lead >= 0xF5 ? 1 : Lead >= 0xF0 ? 4 : Lead >= 0xE0 ? 3 : Lead >= 0xC2 ? 2 : 1;
    if (Length == 1 || Pos + Length - 1 > Text.size()) return Lead;
    char32_t Code = Lead & (0x7F >> Length);
    for (std::size_t K = 0; K + 1 < Length; ++K) {
        const auto Next = static_cast<unsigned char>(Text[Pos + K]);
        if ((Next & 0xC0) != 0x80) return Lead;
        Code = (Code << 6) | (Next & 0x3F);
    }
    // An overlong form (a digit in three bytes) is no character.
    if (Code < (Length == 2 ? 0x80u : Length == 3 ? 0x800u : 0x10000u)) return Lead;
    Pos += Length - 1;
    return Code;
}

/// Full-width ASCII forms and the ideographic space as their ASCII forms.
char32_t Narrow(char32_t C) {
    if (C >= 0xFF01 && C <= 0xFF5E) return C - 0xFEE0;
    if (C == 0x3000) return U' ';
    return C;
}

bool IsSeparator(char32_t C) {
    return C == U' ' || C == U'\t' || C == U',' || C == U'|' || C == 0xFEFF || (C >= 0x2500 && C <= 0x257F);
}

bool IsBlank(char32_t C) { return C == U'.' || C == U'0' || C == U'_' || C == U'-' || C == U'*'; }

/// One line as the reader sees it.
struct TLineCells {
    std::vector<std::int8_t> Cells;  ///< digit - 1, or EmptyCell
    int Dashes = 0;                  ///< cells written "-"
    bool BorderMark = false;         ///< a "+" or "="
    bool Other = false;              ///< a character that is no cell, separator or border mark
    bool Digit = false;              ///< a cell "0".."9"
    bool Comment = false;            ///< "#" first

    bool IsBorder() const {
        return !Other && Dashes == static_cast<int>(Cells.size()) && (BorderMark || Cells.size() != 9);
    }
};

TLineCells ScanLine(std::string_view Line) {
    TLineCells Result;
    bool First = true;
    for (std::size_t Pos = 0; Pos < Line.size();) {
        const char32_t C = Narrow(NextCodePoint(Line, Pos));
        if (IsSeparator(C)) continue;
        if (First && C == U'#') Result.Comment = true;
        First = false;
        if (C >= U'1' && C <= U'9') {
            Result.Cells.push_back(static_cast<std::int8_t>(C - U'1'));
            Result.Digit = true;
        } else if (IsBlank(C)) {
            Result.Cells.push_back(EmptyCell);
            Result.Dashes += C == U'-';
            Result.Digit = Result.Digit || C == U'0';
        } else if (C == U'+' || C == U'=') {
            Result.BorderMark = true;
        } else {
            Result.Other = true;
        }
    }
    return Result;
}

bool HasEmptyCell(const TGrid& Grid) {
    for (int K = 0; K < 81; ++K)
        if (Grid.IsEmpty(K % 9, K / 9)) return true;
    return false;
}

/// The grids of a text as they are completed, and the choice among them.
class TGridCollector {
public:
    void Add(const TGrid& Grid) {
        if (Grids++ == 0) First = Grid;
        if (HasEmptyCell(Grid) && Puzzles++ == 0) Puzzle = Grid;
    }
    int Count() const { return Grids; }
    /// The one grid, or the one puzzle among several.
    std::optional<TGrid> Chosen() const {
        if (Grids == 1) return First;
        if (Puzzles == 1) return Puzzle;
        return std::nullopt;
    }

private:
    int Grids = 0;
    int Puzzles = 0;
    TGrid First;
    TGrid Puzzle;
};

TGridTextReading Fault(TGridTextFault Kind, int Line, int Count) { return {std::nullopt, Kind, Line, Count}; }

}  // namespace

TGridTextReading ReadGridText(std::string_view Text) {
    TGridCollector Grids;
    TGrid Open;  // the grid of nine rows being read
    int OpenRows = 0;
    int OpenFirstLine = 0;
    int TextBeforeOpen = 0;       // a line of text with digits right before the open grid's first row
    int LastText = 0;             // the last line read, when it was text with digits
    int FirstTextWithDigits = 0;
    // A grid of rows that ends short: when text with digits came right before it, that line was
    // meant as its first row.
    const auto Short = [&] {
        return TextBeforeOpen ? Fault(TGridTextFault::NotARow, TextBeforeOpen, 0)
                              : Fault(TGridTextFault::ShortGrid, OpenFirstLine, OpenRows);
    };
    int LineNumber = 0;
    for (std::size_t Start = 0; Start < Text.size();) {
        std::size_t End = Text.find_first_of("\r\n", Start);
        if (End == std::string_view::npos) End = Text.size();
        const TLineCells Line = ScanLine(Text.substr(Start, End - Start));
        Start = End + (Text.compare(End, 2, "\r\n") == 0 ? 2 : 1);
        ++LineNumber;

        if (Line.Comment || (!Line.Other && Line.Cells.empty()) || Line.IsBorder()) continue;
        const int Cells = static_cast<int>(Line.Cells.size());
        if (Line.Other || Line.BorderMark) {
            // A title or a label between grids; inside a grid a row spoilt by other characters.
            if (OpenRows > 0) return Fault(TGridTextFault::NotARow, LineNumber, 0);
            LastText = Line.Digit ? LineNumber : 0;
            if (FirstTextWithDigits == 0) FirstTextWithDigits = LastText;
            continue;
        }
        if (Cells == 9) {
            if (OpenRows == 0) {
                OpenFirstLine = LineNumber;
                TextBeforeOpen = LastText;
            }
            for (int Col = 0; Col < 9; ++Col) Open(Col, OpenRows) = Line.Cells[static_cast<std::size_t>(Col)];
            if (++OpenRows == 9) {
                Grids.Add(Open);
                OpenRows = 0;
            }
        } else if (Cells % 81 == 0) {
            if (OpenRows > 0) return Short();
            for (int Base = 0; Base < Cells; Base += 81) {
                TGrid Grid;
                for (int K = 0; K < 81; ++K) Grid(K % 9, K / 9) = Line.Cells[static_cast<std::size_t>(Base + K)];
                Grids.Add(Grid);
            }
        } else {
            return Fault(TGridTextFault::RowLength, LineNumber, Cells);
        }
        LastText = 0;
    }
    if (OpenRows > 0) return Short();
    if (Grids.Count() == 0)
        return FirstTextWithDigits ? Fault(TGridTextFault::NotARow, FirstTextWithDigits, 0)
                                   : Fault(TGridTextFault::NoCells, 0, 0);
    if (const std::optional<TGrid> Grid = Grids.Chosen()) return {Grid, TGridTextFault::None, 0, 0};
    return Fault(TGridTextFault::NoSinglePuzzle, 0, Grids.Count());
}

}  // namespace gridlark
