/*
 * Implements TGridState's cell lists, counts and checks, and its text forms for saved games. Cell
 * lists use column-then-row texts, while WrongCells and the scratch string run rows outer. The
 * loaders validate text before writing, except that StringsToGrids reads three grids one after
 * another and stops at the first failure.
 */
#include "GridState.h"

#include "resources/Messages.h"

namespace gridlark {

namespace {

// Filled true keeps cells that are not empty, Filled false the empty ones; cell (4, 7) becomes
// "47".
std::vector<std::string> CellTexts(const TGrid& Grid, bool Filled) {
    std::vector<std::string> Texts;
    for (int Col = 0; Col < 9; ++Col)
        for (int Row = 0; Row < 9; ++Row)
            if (Grid.IsEmpty(Col, Row) != Filled)
                Texts.push_back({static_cast<char>('0' + Col), static_cast<char>('0' + Row)});
    return Texts;
}

}  // namespace

void TGridState::ClearGrid(std::uint8_t Mark) {
    Current.Clear();
    PencilMarks.Fill(Mark);
}

std::vector<std::string> TGridState::FilledCells() const { return CellTexts(Current, true); }

std::vector<std::string> TGridState::EmptyCells() const { return CellTexts(Current, false); }

int TGridState::FilledCount() const {
    int Count = 0;
    for (const auto& Column : Current.Cells)
        for (std::int8_t Value : Column) Count += Value != EmptyCell;
    return Count;
}

std::vector<int> TGridState::WrongCells() const {
    std::vector<int> Wrong;
    for (int Row = 0; Row < 9; ++Row)
        for (int Col = 0; Col < 9; ++Col)
            if (!Current.IsEmpty(Col, Row) && Current(Col, Row) != Solution(Col, Row)) Wrong.push_back(Row * 9 + Col);
    return Wrong;
}

// Rejects a filled cell first, so in the loop the cell itself is empty and never matches N; empty
// neighbours hold -1, which no N in 0..8 equals.
bool TGridState::CanPlace(int Col, int Row, int N) const {
    if (!Current.IsEmpty(Col, Row)) return false;
    const int Col0 = BoxCol(BoxOf(Col, Row));
    const int Row0 = BoxRow(BoxOf(Col, Row));
    for (int I = 0; I < 9; ++I) {
        if (Current(I, Row) == N || Current(Col, I) == N) return false;
        // I % 3 and I / 3 walk the box's nine cells from its top-left corner (Col0, Row0).
        if (Current(Col0 + I % 3, Row0 + I / 3) == N) return false;
    }
    return true;
}

void TGridState::StringsToGrids(std::string StartText, const std::string& CurrentText,
                                const std::string& SolutionText) {
    // StartText is taken by value so that it can be replaced here without touching the caller's
    // string.
    if (StartText.empty()) StartText = CurrentText;
    StringToGrid(SolutionText, Solution);
    StringToGrid(StartText, Start);
    StringToGrid(CurrentText, Current);
}

std::string TGridState::ScratchToString() const {
    std::string Text;
    Text.reserve(729);
    for (int Row = 0; Row < 9; ++Row)
        for (int Col = 0; Col < 9; ++Col)
            for (int N = 0; N < 9; ++N) Text.push_back(PencilMarks(Col, Row, N) ? 'Y' : 'N');
    return Text;
}

void TGridState::StringToScratch(const std::string& Text) {
    std::string Kept;
    for (char C : Text)
        if (C == 'Y' || C == 'N') Kept.push_back(C);
    // A text with no "Y" or "N" at all clears the marks rather than throwing.
    if (Kept.empty()) {
        PencilMarks.Fill(0);
        return;
    }
    // Thrown before any flag is written, so a bad string leaves the marks as they were.
    if (Kept.size() != 729) throw EGridLarkError(Msg::InvalidScratchString);
    std::size_t K = 0;
    for (int Row = 0; Row < 9; ++Row)
        for (int Col = 0; Col < 9; ++Col)
            for (int N = 0; N < 9; ++N) PencilMarks(Col, Row, N) = Kept[K++] == 'Y' ? 1 : 0;
}

}  // namespace gridlark
