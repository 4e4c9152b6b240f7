#include "Grid.h"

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

void StringToGrid(const std::string& Text, TGrid& Grid) {
    std::string Kept;
    Kept.reserve(81);
    for (char C : Text)
        if (C == ' ' || C == '_' || (C >= '0' && C <= '9')) Kept.push_back(C);
    if (Kept.size() != 81) throw EGridLarkError(Msg::InvalidGridString);
    for (int K = 0; K < 81; ++K) {
        const char C = Kept[K];
        Grid(K % 9, K / 9) = (C >= '1' && C <= '9') ? static_cast<std::int8_t>(C - '1') : EmptyCell;
    }
}

std::optional<TGrid> ReadGridText(std::string_view Text) {
    TGrid Grid;
    int Cells = 0;
    bool LineStart = true;
    bool Comment = false;
    for (const char C : Text) {
        if (C == '\n' || C == '\r') {
            LineStart = true;
            Comment = false;
            continue;
        }
        if (LineStart && C == '#') Comment = true;
        LineStart = false;
        if (Comment || C == ' ' || C == '\t') continue;
        const bool Digit = C >= '1' && C <= '9';
        if ((!Digit && C != '.' && C != '0') || Cells == 81) return std::nullopt;
        Grid(Cells % 9, Cells / 9) = Digit ? static_cast<std::int8_t>(C - '1') : EmptyCell;
        ++Cells;
    }
    if (Cells != 81) return std::nullopt;
    return Grid;
}

std::string ScrambleGridString(const std::string& Key, const std::string& Text) {
    std::string KeyDigits;
    for (char C : Key)
        if (C >= '1' && C <= '9') KeyDigits.push_back(C);
    if (Text.empty()) return Text;
    if (KeyDigits.empty()) throw ERangeError("Range check error");

    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string Result = Text;
    std::size_t KeyIndex = 0;
    for (char& C : Result) {
        const int Value = HexDigitValue(C);
        if (Value < 0) throw EConvertError(NotAnInteger(std::string("$") + C));
        C = Hex[Value ^ (KeyDigits[KeyIndex] - '0')];
        KeyIndex = (KeyIndex + 1) % KeyDigits.size();
    }
    return Result;
}

int HexToInt(const std::string& Text) {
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
