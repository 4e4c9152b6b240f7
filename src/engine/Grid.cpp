/*
 * Turns grids into their text forms and back, names difficulty levels, counts a cell's candidate
 * flags, and scrambles or parses hexadecimal text. Grid strings run row by row, so character K is
 * the cell (K % 9, K / 9): K = 10 is column 1 of row 1. StringToGrid checks the whole text before
 * writing any cell, and ScrambleGridString reads each character through HexDigitValue.
 */
#include "Grid.h"

#include <algorithm>

#include "resources/Messages.h"

namespace gridlark {

namespace {

/// Value of one hexadecimal digit, or -1.
int HexDigitValue(char C) {
    if (C >= '0' && C <= '9') return C - '0';
    if (C >= 'A' && C <= 'F') return C - 'A' + 10;
    if (C >= 'a' && C <= 'f') return C - 'a' + 10;
    return -1;
}

/// A character that StringToGrid reads as a cell; it drops every other.
bool IsGridStringCell(char C) { return C == ' ' || C == '_' || (C >= '0' && C <= '9'); }

std::string NotAnInteger(const std::string& Text) { return "'" + Text + "' is not a valid integer value"; }

}  // namespace

int TCandidateCube::CountAt(int Col, int Row) const {
    int Count = 0;
    for (std::uint8_t Flag : Flags[Col][Row]) Count += Flag != 0;
    return Count;
}

const char* DifficultyName(TDifficulty D) {
    switch (D) {
        case VeryEasy: return Msg::DifficultyVeryEasy;
        case Easy: return Msg::DifficultyEasy;
        case Medium: return Msg::DifficultyMedium;
        case Hard: return Msg::DifficultyHard;
        case VeryHard: return Msg::DifficultyVeryHard;
        case NotRated: break;
    }
    return Msg::DifficultyNotRated;
}

std::string GridToString(const TGrid& Grid) {
    std::string Text(81, '_');
    for (int K = 0; K < 81; ++K) {
        const int Value = Grid(K % 9, K / 9);
        if (Value != EmptyCell) Text[K] = static_cast<char>('1' + Value);
    }
    return Text;
}

std::string SolutionToString(const TGrid& Grid) {
    std::string Text(81, '0');
    for (int K = 0; K < 81; ++K) Text[K] = static_cast<char>('0' + Grid(K % 9, K / 9) + 1);
    return Text;
}

bool IsGridString(std::string_view Text) {
    return std::count_if(Text.begin(), Text.end(), IsGridStringCell) == 81;
}

void StringToGrid(const std::string& Text, TGrid& Grid) {
    if (!IsGridString(Text)) throw EGridLarkError(Msg::InvalidGridString);
    int K = 0;
    for (char C : Text) {
        if (!IsGridStringCell(C)) continue;
        // Only "1".."9" become digits, so "0", " " and "_" all give an empty cell; K counts kept
        // characters only, so separators shift nothing.
        Grid(K % 9, K / 9) = (C >= '1' && C <= '9') ? static_cast<std::int8_t>(C - '1') : EmptyCell;
        ++K;
    }
}

std::string ScrambleGridString(const std::string& Key, const std::string& Text) {
    std::string KeyDigits;
    for (char C : Key)
        if (C >= '1' && C <= '9') KeyDigits.push_back(C);
    if (Text.empty()) return Text;
    // The empty check comes after the early return, so an empty Text passes with any key.
    if (KeyDigits.empty()) throw ERangeError("Range check error");

    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string Result = Text;
    std::size_t KeyIndex = 0;
    for (char& C : Result) {
        const int Value = HexDigitValue(C);
        if (Value < 0) throw EConvertError(NotAnInteger(std::string("$") + C));
        // A value 0..15 xored with a key digit 1..9 stays in 0..15, so the Hex index holds: "A"
        // (10) with key digit 3 gives 9, and 9 with 3 gives "A" again.
        C = Hex[Value ^ (KeyDigits[KeyIndex] - '0')];
        // The key index cycles: with key digits "27", the third character uses 2 again.
        KeyIndex = (KeyIndex + 1) % KeyDigits.size();
    }
    return Result;
}

int HexToInt(const std::string& Text) {
    // More than eight digits cannot fit 32 bits, so the length alone rejects them before any digit
    // is read.
    if (Text.empty() || Text.size() > 8) throw EConvertError(NotAnInteger(Text));
    std::uint32_t Value = 0;
    for (char C : Text) {
        const int Digit = HexDigitValue(C);
        if (Digit < 0) throw EConvertError(NotAnInteger(Text));
        Value = Value * 16 + static_cast<std::uint32_t>(Digit);
    }
    // Eight digits wrap into the sign bit as a 32-bit integer parser does.
    return static_cast<int>(Value);
}

}  // namespace gridlark
