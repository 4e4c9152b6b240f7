#include "HintLadder.h"

#include <QCoreApplication>
#include <QStringList>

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

// The words the texts are made of.
constexpr const char* RowWord = QT_TRANSLATE_NOOP("HintLadder", "%1 行目");
constexpr const char* ColWord = QT_TRANSLATE_NOOP("HintLadder", "%1 列目");
constexpr const char* BoxWord = QT_TRANSLATE_NOOP("HintLadder", "ボックス %1");
constexpr const char* CellWord = QT_TRANSLATE_NOOP("HintLadder", "%1 %2");                // row, column
constexpr const char* NamedDigits = QT_TRANSLATE_NOOP("HintLadder", "%1: %2");            // technique, digits
constexpr const char* InUnits = QT_TRANSLATE_NOOP("HintLadder", "%1 (%2)");               // what, where
// The deduction, its cells, what it removes.
constexpr const char* Eliminates = QT_TRANSLATE_NOOP("HintLadder", "%1 %2 → %3 を消去");
constexpr const char* RemovedFrom = QT_TRANSLATE_NOOP("HintLadder", "%1 から %2");        // cells, digits
constexpr const char* BothLines = QT_TRANSLATE_NOOP("HintLadder", "%1 と %2");
constexpr const char* XWingLines = QT_TRANSLATE_NOOP("HintLadder", "%1 × %2");  // the lines, the crossing lines
constexpr const char* CellIs = QT_TRANSLATE_NOOP("HintLadder", "%1 は %2");
constexpr const char* MissingMark = QT_TRANSLATE_NOOP("HintLadder", "%1 のメモに %2 がありません");
constexpr const char* ListSeparator = QT_TRANSLATE_NOOP("HintLadder", ", ");
constexpr const char* GroupSeparator = QT_TRANSLATE_NOOP("HintLadder", "、");
constexpr const char* StepSeparator = QT_TRANSLATE_NOOP("HintLadder", " / ");

/// A word of the texts in the interface language.
QString Word(const char* Text) { return QCoreApplication::translate("HintLadder", Text); }

QString DigitText(int N) { return QString::number(N + 1); }

/// "2, 5" for the digits of a mask.
QString DigitsText(TDigitMask Digits) {
    QStringList Parts;
    for (int N = 0; N < 9; ++N)
        if (Digits & DigitBit(N)) Parts << DigitText(N);
    return Parts.join(Word(ListSeparator));
}

QString CellsText(const std::vector<int>& Cells) {
    QStringList Parts;
    for (int Cell : Cells) Parts << HintCellName(Cell);
    return Parts.join(Word(ListSeparator));
}

/// "3 行目 2 列目, 3 行目 6 列目 から 2、3 行目 7 列目 から 2, 5": the cells that lose the same
/// digits together, in the order they first appear.
QString RemovedText(const std::vector<TRemoval>& Removed) {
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
    for (const auto& Group : Groups) Parts << Word(RemovedFrom).arg(CellsText(Group.second), DigitsText(Group.first));
    return Parts.join(Word(GroupSeparator));
}

/// Where a deduction works, for its text: the unit of a subset; the box and the line of a
/// pointing, the line and the box of a claiming; the lines and the crossing lines of an X-wing.
QString WhereText(const TDeduction& Found) {
    switch (Found.Step) {
        case TSolveStep::PointingReduction:
        case TSolveStep::ClaimingReduction:
            return HintUnitName(Found.Unit) + Word(ListSeparator) + HintUnitName(Found.Across);
        case TSolveStep::XWing:
            return Word(XWingLines)
                .arg(HintUnitName(Found.Lines[0]) + Word(ListSeparator) + HintUnitName(Found.Lines[1]),
                     HintUnitName(Found.Crossings[0]) + Word(ListSeparator) + HintUnitName(Found.Crossings[1]));
        default: return HintUnitName(Found.Unit);
    }
}

bool IsSingle(const TDeduction& Found) {
    return Found.Step == TSolveStep::NakedSingleScan || Found.Step == TSolveStep::HiddenSingles;
}

}  // namespace

QString HintUnitName(int Unit) {
    const QString Number = QString::number(NumberOfUnit(Unit) + 1);
    switch (KindOfUnit(Unit)) {
        case TUnitKind::Row: return Word(RowWord).arg(Number);
        case TUnitKind::Col: return Word(ColWord).arg(Number);
        case TUnitKind::Box: break;
    }
    return Word(BoxWord).arg(Number);
}

QString HintCellName(int Cell) {
    return Word(CellWord).arg(HintUnitName(RowUnit(RowOf(Cell))), HintUnitName(ColUnit(ColOf(Cell))));
}

QString HintTechniqueName(const TDeduction& Found) {
    const bool Subset = Found.Step == TSolveStep::NakedSubsets || Found.Step == TSolveStep::IdenticalSubsets;
    for (const TTechniqueName& Name : TechniqueNames)
        if (Subset ? Name.Step == TSolveStep::NakedSubsets && Name.Cells == static_cast<int>(Found.Cells.size())
                   : Name.Step == Found.Step)
            return Word(Name.Name);
    return {};
}

QString HintDeductionText(const TDeduction& Found) {
    const QString Named = Word(NamedDigits).arg(HintTechniqueName(Found), DigitsText(Found.Digits));
    if (IsSingle(Found)) return Named;
    return Word(Eliminates)
        .arg(Word(InUnits).arg(Named, WhereText(Found)), CellsText(Found.Cells), RemovedText(Found.Removed));
}

QString HintLadderText(const TExplainedStep& Step, int Rung) {
    const TDeduction& First = Step.First();
    switch (Rung) {
        case 1:
            switch (First.Step) {
                case TSolveStep::NakedSingleScan: return HintCellName(Step.Cell);
                case TSolveStep::XWing:
                    return Word(BothLines).arg(HintUnitName(First.Lines[0]), HintUnitName(First.Lines[1]));
                default: return HintUnitName(First.Unit);
            }
        case 2: {
            if (Step.Eliminations.empty()) return HintDeductionText(Step.Single);
            QStringList Parts;
            for (const TDeduction& Found : Step.Eliminations) Parts << HintDeductionText(Found);
            return Parts.join(Word(StepSeparator));
        }
        case 3: {
            const QString Solved = Word(CellIs).arg(HintCellName(Step.Cell), DigitText(Step.N));
            if (Step.Eliminations.empty()) return Solved;
            // After eliminations, the single they leave is told with the cell.
            QString Single = HintTechniqueName(Step.Single);
            if (Step.Single.Step == TSolveStep::HiddenSingles)
                Single += Word(ListSeparator) + HintUnitName(Step.Single.Unit);
            return Word(InUnits).arg(Solved, Single);
        }
        default: return {};
    }
}

QString HintMissingMarkText(int Cell, int N) { return Word(MissingMark).arg(HintCellName(Cell), DigitText(N)); }

}  // namespace gridlark
