#include "session/HintLadder.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <utility>
#include <vector>

namespace gridlark {

namespace {

/// The names of the techniques, in one place. A subset, naked or identical, is named by its
/// number of cells.
struct TTechniqueName {
    TSolveStep Step;  ///< for a subset, NakedSubsets (IdenticalSubsets takes the same names)
    int Cells;        ///< a subset's number of cells; 0 for the others
    const char* Name;
};
constexpr TTechniqueName TechniqueNames[] = {
    {TSolveStep::NakedSingleScan, 0, QT_TRANSLATE_NOOP("HintLadder", "ネイキッドシングル")},
    {TSolveStep::HiddenSingles, 0, QT_TRANSLATE_NOOP("HintLadder", "隠れたシングル")},
    {TSolveStep::PointingReduction, 0, QT_TRANSLATE_NOOP("HintLadder", "ポインティング")},
    {TSolveStep::ClaimingReduction, 0, QT_TRANSLATE_NOOP("HintLadder", "クレーミング")},
    {TSolveStep::XWing, 0, QT_TRANSLATE_NOOP("HintLadder", "X-Wing")},
    {TSolveStep::NakedSubsets, 2, QT_TRANSLATE_NOOP("HintLadder", "ペア")},
    {TSolveStep::NakedSubsets, 3, QT_TRANSLATE_NOOP("HintLadder", "トリプル")},
    {TSolveStep::NakedSubsets, 4, QT_TRANSLATE_NOOP("HintLadder", "クアッド")},
    {TSolveStep::NakedSubsets, 5, QT_TRANSLATE_NOOP("HintLadder", "クインタプル")},
    {TSolveStep::NakedSubsets, 6, QT_TRANSLATE_NOOP("HintLadder", "セクスタプル")},
    {TSolveStep::NakedSubsets, 7, QT_TRANSLATE_NOOP("HintLadder", "セプタプル")},
    {TSolveStep::NakedSubsets, 8, QT_TRANSLATE_NOOP("HintLadder", "オクタプル")},
};

// The words the texts are made of; the places in full and short (THintWording).
constexpr const char* RowWord[] = {QT_TRANSLATE_NOOP("HintLadder", "%1 行目"), QT_TRANSLATE_NOOP("HintLadder", "%1行")};
constexpr const char* ColWord[] = {QT_TRANSLATE_NOOP("HintLadder", "%1 列目"), QT_TRANSLATE_NOOP("HintLadder", "%1列")};
constexpr const char* BoxWord[] = {QT_TRANSLATE_NOOP("HintLadder", "ボックス %1"), QT_TRANSLATE_NOOP("HintLadder", "B%1")};
constexpr const char* CellWord[] = {QT_TRANSLATE_NOOP("HintLadder", "%1 %2"),  // row, column
                                    QT_TRANSLATE_NOOP("HintLadder", "%1%2")};
constexpr const char* ListSeparator[] = {QT_TRANSLATE_NOOP("HintLadder", ", "), QT_TRANSLATE_NOOP("HintLadder", ",")};
constexpr const char* NamedDigits = QT_TRANSLATE_NOOP("HintLadder", "%1: %2");            // technique, digits
constexpr const char* InUnits = QT_TRANSLATE_NOOP("HintLadder", "%1 (%2)");               // what, where
// The deduction, its cells, what it removes.
constexpr const char* Eliminates = QT_TRANSLATE_NOOP("HintLadder", "%1 %2 → %3 を消去");
constexpr const char* RemovedFrom = QT_TRANSLATE_NOOP("HintLadder", "%1 から %2");        // cells, digits
constexpr const char* BothLines = QT_TRANSLATE_NOOP("HintLadder", "%1 と %2");
constexpr const char* XWingLines = QT_TRANSLATE_NOOP("HintLadder", "%1 × %2");  // the lines, the crossing lines
constexpr const char* CellIs = QT_TRANSLATE_NOOP("HintLadder", "%1 は %2");
constexpr const char* MissingMark = QT_TRANSLATE_NOOP("HintLadder", "%1 のメモに %2 がありません");
constexpr const char* CellGroupSeparator = QT_TRANSLATE_NOOP("HintLadder", " ");  // short: "3行1,4列 5行2列"
constexpr const char* EliminatesAcross = QT_TRANSLATE_NOOP("HintLadder", "%1%2 → %3 を消去");  // no cells: %2 empty
constexpr const char* OnlyOneDigit = QT_TRANSLATE_NOOP("HintLadder", "%1: %2 に入る数字は 1 つだけ");  // technique, cell
constexpr const char* GroupSeparator = QT_TRANSLATE_NOOP("HintLadder", "、");

/// A word of the texts in the interface language.
QString Word(const char* Text) { return QCoreApplication::translate("HintLadder", Text); }

QString Word(const char* const (&Forms)[2], THintWording Wording) { return Word(Forms[static_cast<int>(Wording)]); }

QString DigitText(int N) { return QString::number(N + 1); }

/// "2, 5" for the digits of a mask.
QString DigitsText(TDigitMask Digits, THintWording Wording) {
    QStringList Parts;
    for (int N = 0; N < 9; ++N)
        if (Digits & DigitBit(N)) Parts << DigitText(N);
    return Parts.join(Word(ListSeparator, Wording));
}

/// The cells in full; short, the cells of one row ("3行1,4列") or one column ("2,5行4列")
/// that follow one another in the list together, a space between such groups.
QString CellsText(const std::vector<int>& Cells, THintWording Wording) {
    QStringList Parts;
    if (Wording == THintWording::Full) {
        for (int Cell : Cells) Parts << HintCellName(Cell, Wording);
        return Parts.join(Word(ListSeparator, Wording));
    }
    const QString Separator = Word(ListSeparator, Wording);
    for (std::size_t I = 0; I < Cells.size();) {
        // The longest run from I in one row, or else in one column.
        std::size_t InRow = I + 1, InCol = I + 1;
        while (InRow < Cells.size() && RowOf(Cells[InRow]) == RowOf(Cells[I])) ++InRow;
        while (InCol < Cells.size() && ColOf(Cells[InCol]) == ColOf(Cells[I])) ++InCol;
        const bool ByRow = InRow >= InCol;
        const std::size_t End = ByRow ? InRow : InCol;
        QStringList Numbers;
        for (std::size_t J = I; J < End; ++J) Numbers << QString::number((ByRow ? ColOf(Cells[J]) : RowOf(Cells[J])) + 1);
        const QString Rows = ByRow ? QString::number(RowOf(Cells[I]) + 1) : Numbers.join(Separator);
        const QString Cols = ByRow ? Numbers.join(Separator) : QString::number(ColOf(Cells[I]) + 1);
        Parts << Word(CellWord, Wording).arg(Word(RowWord, Wording).arg(Rows), Word(ColWord, Wording).arg(Cols));
        I = End;
    }
    return Parts.join(Word(CellGroupSeparator));
}

/// "3 行目 2 列目, 3 行目 6 列目 から 2、3 行目 7 列目 から 2, 5": the cells that lose the same
/// digits together, in the order they first appear.
QString RemovedText(const std::vector<TRemoval>& Removed, THintWording Wording) {
    std::vector<std::pair<TDigitMask, std::vector<int>>> Cells;  // per cell, the digits it loses
    for (const TRemoval& Removal : Removed) {
        if (Cells.empty() || Cells.back().second.front() != Removal.Cell) Cells.push_back({0, {Removal.Cell}});
        Cells.back().first |= DigitBit(Removal.N);
    }
    std::vector<std::pair<TDigitMask, std::vector<int>>> Groups;  // per set of digits, its cells
    for (const auto& Cell : Cells) {
        auto Group = Groups.begin();
        while (Group != Groups.end() && Group->first != Cell.first) ++Group;
        if (Group == Groups.end()) {
            Groups.push_back({Cell.first, {}});
            Group = Groups.end() - 1;
        }
        Group->second.push_back(Cell.second.front());
    }
    QStringList Parts;
    for (const auto& Group : Groups)
        Parts << Word(RemovedFrom).arg(CellsText(Group.second, Wording), DigitsText(Group.first, Wording));
    return Parts.join(Word(GroupSeparator));
}

/// Where a deduction works, for its text: the unit of a subset; the box and the line of a
/// pointing, the line and the box of a claiming; the lines and the crossing lines of an X-wing.
QString WhereText(const TDeduction& Found, THintWording Wording) {
    const auto Two = [Wording](int A, int B) -> QString {
        return HintUnitName(A, Wording) + Word(ListSeparator, Wording) + HintUnitName(B, Wording);
    };
    switch (Found.Step) {
        case TSolveStep::PointingReduction:
        case TSolveStep::ClaimingReduction: return Two(Found.Unit, Found.Across);
        case TSolveStep::XWing:
            return Word(XWingLines)
                .arg(Two(Found.Lines[0], Found.Lines[1]), Two(Found.Crossings[0], Found.Crossings[1]));
        default: return HintUnitName(Found.Unit, Wording);
    }
}

bool IsSingle(const TDeduction& Found) {
    return Found.Step == TSolveStep::NakedSingleScan || Found.Step == TSolveStep::HiddenSingles;
}

}  // namespace

QString HintUnitName(int Unit, THintWording Wording) {
    const QString Number = QString::number(NumberOfUnit(Unit) + 1);
    switch (KindOfUnit(Unit)) {
        case TUnitKind::Row: return Word(RowWord, Wording).arg(Number);
        case TUnitKind::Col: return Word(ColWord, Wording).arg(Number);
        case TUnitKind::Box: break;
    }
    return Word(BoxWord, Wording).arg(Number);
}

QString HintCellName(int Cell, THintWording Wording) {
    return Word(CellWord, Wording)
        .arg(HintUnitName(RowUnit(RowOf(Cell)), Wording), HintUnitName(ColUnit(ColOf(Cell)), Wording));
}

QString HintTechniqueName(const TDeduction& Found) {
    const bool Subset = Found.Step == TSolveStep::NakedSubsets || Found.Step == TSolveStep::IdenticalSubsets;
    for (const TTechniqueName& Name : TechniqueNames)
        if (Subset ? Name.Step == TSolveStep::NakedSubsets && Name.Cells == static_cast<int>(Found.Cells.size())
                   : Name.Step == Found.Step)
            return Word(Name.Name);
    return {};
}

QString HintDeductionText(const TDeduction& Found, THintWording Wording) {
    const QString Named = Word(NamedDigits).arg(HintTechniqueName(Found), DigitsText(Found.Digits, Wording));
    if (IsSingle(Found)) return Named;
    // Short, an X-wing's corners go without saying: they are where its lines cross the others.
    const bool Corners = Wording == THintWording::Full || Found.Step != TSolveStep::XWing;
    return Word(Corners ? Eliminates : EliminatesAcross)
        .arg(Word(InUnits).arg(Named, WhereText(Found, Wording)), Corners ? CellsText(Found.Cells, Wording) : QString(),
             RemovedText(Found.Removed, Wording));
}

int HintLastTextRung(const TExplainedStep& Step) {
    return 2 + std::max<int>(1, static_cast<int>(Step.Eliminations.size()));
}

QString HintLadderText(const TExplainedStep& Step, int Rung, THintWording Wording) {
    const int Last = HintLastTextRung(Step);
    if (Rung < HintFirstTextRung || Rung > Last) return {};
    if (Rung == HintFirstTextRung) {
        const TDeduction& First = Step.First();
        switch (First.Step) {
            case TSolveStep::NakedSingleScan: return HintCellName(Step.Cell, Wording);
            case TSolveStep::XWing:
                return Word(BothLines).arg(HintUnitName(First.Lines[0], Wording), HintUnitName(First.Lines[1], Wording));
            default: return HintUnitName(First.Unit, Wording);
        }
    }
    if (Rung < Last) {
        if (!Step.Eliminations.empty())
            return HintDeductionText(Step.Eliminations[static_cast<std::size_t>(Rung - 2)], Wording);
        // A naked single on its own: rung 1 named the cell, the last rung tells the digit.
        if (Step.Single.Step == TSolveStep::NakedSingleScan)
            return Word(OnlyOneDigit).arg(HintTechniqueName(Step.Single), HintCellName(Step.Cell, Wording));
        return HintDeductionText(Step.Single, Wording);
    }
    const QString Solved = Word(CellIs).arg(HintCellName(Step.Cell, Wording), DigitText(Step.N));
    if (Step.Eliminations.empty()) return Solved;
    // After eliminations, the single they leave is told with the cell.
    QString Single = HintTechniqueName(Step.Single);
    if (Step.Single.Step == TSolveStep::HiddenSingles)
        Single += Word(ListSeparator, Wording) + HintUnitName(Step.Single.Unit, Wording);
    return Word(InUnits).arg(Solved, Single);
}

QString HintMissingMarkText(int Cell, int N, THintWording Wording) {
    return Word(MissingMark).arg(HintCellName(Cell, Wording), DigitText(N));
}

}  // namespace gridlark
