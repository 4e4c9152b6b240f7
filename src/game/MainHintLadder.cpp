// TfrmMain: the teaching hint. Each press on the same board and marks climbs one rung of the
// shortest lesson there is: where to look, the technique, the cell, then the digit placed.
#include <QAction>
#include <QFontMetrics>
#include <QStatusBar>
#include <QStringList>

#include <algorithm>

#include "session/HintLadder.h"
#include "MainUnit.h"
#include "engine/Units.h"
#include "resources/MessageFormat.h"
#include "resources/Messages.h"

namespace gridlark {

namespace {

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

/// What each rung points at: where to look; the cells that eliminate, one elimination a rung,
/// or the single's own place; the cell solved.
std::bitset<81> RungCells(const TExplainedStep& Step, int Rung) {
    std::bitset<81> Cells;
    if (Rung == HintFirstTextRung || (Rung < HintLastTextRung(Step) && Step.Eliminations.empty()))
        return WhereToLook(Step);
    if (Rung < HintLastTextRung(Step)) {
        for (const int Cell : Step.Eliminations[static_cast<std::size_t>(Rung - 2)].Cells)
            Cells.set(static_cast<std::size_t>(Cell));
        return Cells;
    }
    Cells.set(static_cast<std::size_t>(Step.Cell));
    return Cells;
}

/// A text of the hint in each wording, the full one first.
template <typename MakeText>
QStringList Wordings(MakeText Make) {
    return {Make(THintWording::Full), Make(THintWording::Short)};
}

}  // namespace

bool TfrmMain::LadderBoardStands() const { return Session.LessonStands(); }

std::bitset<81> TfrmMain::LadderHighlight() const {
    if (!LadderBoardStands()) return {};
    return LadderCells;
}

void TfrmMain::ShowLadder(const QStringList& Texts, const std::bitset<81>& Cells) {
    const QString Text = Texts.value(0);
    LadderShownText = Text;
    LadderCells = Cells;
    Session.PinLesson();
    if (Text.isEmpty()) {
        StatusBar1->clearMessage();
    } else {
        // The first wording that fits the bar; the last one cut to it only when none does.
        const QFontMetrics Metrics(StatusBar1->font());
        const int Room = StatusBar1->width() - 16;
        auto Fits = std::find_if(Texts.begin(), Texts.end(),
                                 [&](const QString& Form) { return Metrics.horizontalAdvance(Form) <= Room; });
        StatusBar1->showMessage(Fits != Texts.end() ? *Fits : Metrics.elidedText(Texts.back(), Qt::ElideRight, Room));
    }
    StatusBar1->setToolTip(Text);
    PaintBoard(AutoCheckActive());
}

void TfrmMain::DropStaleLadder() {
    const bool Shows = !LadderShownText.isEmpty() || LadderCells.any() || Session.Lesson();
    if (!Shows || LadderBoardStands()) return;
    Session.ForgetLesson();
    ShowLadder({}, {});
}

void TfrmMain::actExplainHintExecute() {
    ShowCommands();
    if (!Session.Commands().ExplainHint) return;
    const TLessonPress Press = Session.PressTeachingHint(SubsetTables);
    const auto Cell = [&Press] { return std::bitset<81>().set(static_cast<std::size_t>(Press.Cell)); };
    switch (Press.Kind) {
        case TLessonPress::RungShown: {
            const TExplainedStep& Step = *Session.Lesson();
            ShowLadder(Wordings([&](THintWording Wording) { return HintLadderText(Step, Press.Rung, Wording); }),
                       RungCells(Step, Press.Rung));
            return;
        }
        case TLessonPress::DigitPlaced: {
            const int Col = Press.Cell % 9, Row = Press.Cell / 9;
            ShowLadder({}, {});  // repaints the board with the digit
            DrawDigitOverBoard(Col, Row, Grids().Current(Col, Row), Prefs.HintNumbers);
            UpdateHintEnabled();
            // The digit placed may be the last one, as a digit entered may.
            CheckCompletion();
            return;
        }
        case TLessonPress::WrongDigit:
            ShowLadder({MsgText(Msg::HintWrongDigit)}, Cell());
            DrawWrongDigitOverBoard(Press.Cell % 9, Press.Cell / 9);
            return;
        case TLessonPress::NoLesson:
            ShowLadder({MsgText(Msg::HintNone)}, {});
            return;
        case TLessonPress::MissingMark:
            ShowLadder(Wordings([&](THintWording Wording) {
                           return HintMissingMarkText(Press.Missing->Cell, Press.Missing->N, Wording);
                       }),
                       Cell());
            return;
    }
}

}  // namespace gridlark
