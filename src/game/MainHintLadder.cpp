// TfrmMain: the teaching hint. Each press on the same board climbs one rung of the ladder for
// the simplest step there is: where to look, the technique, the cell, then the digit placed.
#include <QAction>
#include <QFontMetrics>
#include <QStatusBar>

#include "HintLadder.h"
#include "MainUnit.h"
#include "engine/Units.h"
#include "resources/MessageFormat.h"
#include "resources/Messages.h"

namespace gridlark {

namespace {

/// The rung that places the digit.
constexpr int PlacingRung = HintLastTextRung + 1;

std::bitset<81> UnitCells(int Unit) {
    std::bitset<81> Cells;
    for (const std::uint8_t Cell : Units.Cells[static_cast<std::size_t>(Unit)]) Cells.set(Cell);
    return Cells;
}

/// What rung 1 points at: the cell of a naked single, both lines of an X-wing, else the unit.
std::bitset<81> WhereToLook(const TExplainedStep& Step) {
    const TDeduction& First = Step.First();
    std::bitset<81> Cells;
    switch (First.Step) {
        case TSolveStep::NakedSingleScan: Cells.set(static_cast<std::size_t>(Step.Cell)); break;
        case TSolveStep::XWing: Cells = UnitCells(First.Lines[0]) | UnitCells(First.Lines[1]); break;
        default: Cells = UnitCells(First.Unit); break;
    }
    return Cells;
}

/// What each rung points at: where to look; the cells that eliminate, or the single's own
/// place; the cell solved.
std::bitset<81> RungCells(const TExplainedStep& Step, int Rung) {
    std::bitset<81> Cells;
    switch (Rung) {
        case 1: return WhereToLook(Step);
        case 2:
            if (Step.Eliminations.empty()) return WhereToLook(Step);
            for (const TDeduction& Found : Step.Eliminations)
                for (const int Cell : Found.Cells) Cells.set(static_cast<std::size_t>(Cell));
            return Cells;
        default: Cells.set(static_cast<std::size_t>(Step.Cell)); return Cells;
    }
}

}  // namespace

std::bitset<81> TfrmMain::LadderHighlight() const {
    if (State != Playing || Grids.Current != LadderBoard) return {};
    return LadderCells;
}

void TfrmMain::ShowLadder(const QString& Text, const std::bitset<81>& Cells) {
    LadderShownText = Text;
    LadderCells = Cells;
    LadderBoard = Grids.Current;
    if (Text.isEmpty()) {
        StatusBar1->clearMessage();
    } else {
        const QFontMetrics Metrics(StatusBar1->font());
        StatusBar1->showMessage(Metrics.elidedText(Text, Qt::ElideRight, StatusBar1->width() - 16));
    }
    StatusBar1->setToolTip(Text);
    PaintBoard(AutoCheckActive());
}

void TfrmMain::DropStaleLadder() {
    const bool Shows = !LadderShownText.isEmpty() || LadderCells.any() || LadderStep;
    if (!Shows || (State == Playing && Grids.Current == LadderBoard)) return;
    LadderStep.reset();
    LadderRung = 0;
    ShowLadder({}, {});
}

void TfrmMain::actExplainHintExecute() {
    UpdateUndoEnabled();
    if (!actExplainHint->isEnabled()) return;
    ++HintsUsed;
    if (LadderStep && Grids.Current == LadderBoard) {
        if (++LadderRung < PlacingRung) {
            ShowLadder(HintLadderText(*LadderStep, LadderRung), RungCells(*LadderStep, LadderRung));
            return;
        }
        const int Col = LadderStep->Col(), Row = LadderStep->Row();
        const TBoardSnapshot Before(Grids);
        Grids.Current(Col, Row) = Grids.Solution(Col, Row);
        RecordStep(Before);
        LadderStep.reset();
        LadderRung = 0;
        ShowLadder({}, {});  // repaints the board with the digit
        DrawDigitOverBoard(Col, Row, Grids.Current(Col, Row), Prefs.HintNumbers);
        UpdateHintEnabled();
        // The digit placed may be the last one, as a digit entered may.
        CheckCompletion();
        return;
    }

    // A new step. A wrong digit comes first: the step would rest on it.
    LadderStep.reset();
    LadderRung = 0;
    for (int Cell = 0; Cell < 81; ++Cell) {
        const int Col = Cell % 9, Row = Cell / 9;
        if (Grids.Current.IsEmpty(Col, Row) || Grids.Current(Col, Row) == Grids.Solution(Col, Row)) continue;
        ShowLadder(MsgText(Msg::HintWrongDigit), std::bitset<81>().set(static_cast<std::size_t>(Cell)));
        DrawWrongDigitOverBoard(Col, Row);
        return;
    }
    LadderStep = ExplainNextStep(Grids.Current, Grids.Solution, static_cast<TDifficulty>(SelectedDifficulty()),
                                 SubsetTables);
    if (!LadderStep) {
        ShowLadder(MsgText(Msg::HintNone), {});
        return;
    }
    // Pencil marks where the player is to look that leave out the right digit would hide the
    // step: they are named first.
    const std::bitset<81> Look = WhereToLook(*LadderStep);
    for (int Cell = 0; Cell < 81; ++Cell) {
        const int Col = Cell % 9, Row = Cell / 9;
        if (!Look.test(static_cast<std::size_t>(Cell)) || !Grids.Current.IsEmpty(Col, Row)) continue;
        bool Marked = false;
        for (int N = 0; N < 9; ++N) Marked = Marked || Grids.PencilMarks(Col, Row, N);
        const int Right = Grids.Solution(Col, Row);
        if (!Marked || Grids.PencilMarks(Col, Row, Right)) continue;
        ShowLadder(HintMissingMarkText(Cell, Right), std::bitset<81>().set(static_cast<std::size_t>(Cell)));
        return;
    }
    LadderRung = HintFirstTextRung;
    ShowLadder(HintLadderText(*LadderStep, LadderRung), RungCells(*LadderStep, LadderRung));
}

}  // namespace gridlark
