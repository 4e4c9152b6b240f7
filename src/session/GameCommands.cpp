// TGameSession: the player's commands on the board, and what the window is told of them.
#include "session/GameSession.h"

#include "engine/Candidates.h"
#include "engine/LogicSolver.h"
#include "engine/Units.h"
#include "session/HintLadder.h"

namespace gridlark {

namespace {

/// The view of a session that has none: nothing is shown, no help is chosen.
class TSilentView final : public TGameView {
public:
    void ShowBoard(bool) override {}
    void ShowState() override {}
    void ShowCommands() override {}
    void ShowStatus() override {}
    void CellChanged(int, int) override {}
    void Beep() override {}
    bool AutoClearsMarks() const override { return false; }
    void GameCompleted() override {}
    void GameGivenUp() override {}
};

TGameView& ViewOf(TGameView* View) {
    static TSilentView Silent;
    return View ? *View : Silent;
}

}  // namespace

void TGameSession::RecordAndTell(const TBoardSnapshot& Before) {
    for (const TCellChange& Change : RecordStep(Before)) ViewOf(View).CellChanged(Change.Col, Change.Row);
    ViewOf(View).ShowCommands();
}

void TGameSession::ClearMarksAround(int Col, int Row, int Digit) {
    if (Digit < 0 || !ViewOf(View).AutoClearsMarks()) return;
    for (const int Peer : Units.Peers[static_cast<std::size_t>(Row * 9 + Col)])
        GridsInHand.PencilMarks(Peer % 9, Peer / 9, Digit) = 0;
    // The digit's own cell needs its marks no more; they would stand around the digit.
    for (int N = 0; N < 9; ++N) GridsInHand.PencilMarks(Col, Row, N) = 0;
}

void TGameSession::PlaceDigit(int Col, int Row, int Value) {
    TGameView& Shown = ViewOf(View);
    const TBoardSnapshot Before(GridsInHand);
    if (GameState == Designing) {
        GridsInHand.Current(Col, Row) = static_cast<std::int8_t>(Value);
        RecordAndTell(Before);
        Shown.ShowBoard(false);
        return;
    }
    if (GameState != Playing) return;
    // A given, or in a battle a cell already right, refuses the entry; in a network game the
    // piece is scored and sent to the other players, who judge it by the same rules.
    if (!PlayDigit(Col, Row, Value).Accepted) {
        Shown.Beep();
        return;
    }
    ClearMarksAround(Col, Row, Value);
    RecordAndTell(Before);
    Shown.ShowBoard(AutoCheckActive());
    CheckCompletionNow();
    if (GameType == SinglePlayer) {
        UpdateHint();
        Shown.ShowCommands();
    }
}

void TGameSession::TogglePencilMark(int Col, int Row, int Value) {
    const TBoardSnapshot Before(GridsInHand);
    if (GameState == Designing) {
        GridsInHand.Current(Col, Row) = EmptyCell;  // the right button erases while designing
        RecordAndTell(Before);
        ViewOf(View).ShowBoard(false);
        return;
    }
    if (GameState != Playing) return;
    if (Value == -1) {
        for (int N = 0; N < 9; ++N) GridsInHand.PencilMarks(Col, Row, N) = 0;
    } else {
        std::uint8_t& Mark = GridsInHand.PencilMarks(Col, Row, Value);
        Mark = Mark ? 0 : 1;
    }
    RecordAndTell(Before);
    ViewOf(View).ShowBoard(AutoCheckActive());
}

void TGameSession::FillMarks() {
    if (GameState != Playing) return;
    const TBoardSnapshot Before(GridsInHand);
    const TCandidateCube Candidates = TWorkGrid(GridsInHand.Current).Candidates().ToCube();
    for (int Row = 0; Row < 9; ++Row)
        for (int Col = 0; Col < 9; ++Col)
            if (GridsInHand.Current.IsEmpty(Col, Row))
                for (int N = 0; N < 9; ++N) GridsInHand.PencilMarks(Col, Row, N) = Candidates(Col, Row, N);
    RecordAndTell(Before);
    ViewOf(View).ShowBoard(AutoCheckActive());
}

void TGameSession::AfterHistoryMove(bool Completes) {
    TGameView& Shown = ViewOf(View);
    if (GameState == Designing) {
        Shown.ShowBoard(false);
        return;
    }
    Shown.ShowBoard(AutoCheckActive());
    if (Completes) CheckCompletionNow();
    UpdateHint();
    Shown.ShowCommands();
}

bool TGameSession::UndoStep() {
    const bool Done = Undo();
    if (Done) AfterHistoryMove(false);
    ViewOf(View).ShowCommands();
    return Done;
}

bool TGameSession::RedoStep() {
    const bool Done = Redo();
    if (Done) AfterHistoryMove(true);
    ViewOf(View).ShowCommands();
    return Done;
}

void TGameSession::Check() {
    if (GameState == Playing) CountCheck();
    ViewOf(View).ShowBoard(true);
}

void TGameSession::ChangeAutoCheck(bool On) {
    SetAutoCheck(On);
    // Turned on during a game, it counts as a check.
    if (On && (GameState == Playing || GameState == Paused)) CountCheck();
    ViewOf(View).ShowBoard(AutoCheckActive() && GameState == Playing);
}

void TGameSession::Solve() {
    TGameView& Shown = ViewOf(View);
    const bool GivingUp = GameState == Playing;
    Enter(Finished);
    Shown.ShowState();
    GridsInHand.Current = GridsInHand.Solution;
    Shown.ShowBoard(false);
    if (GivingUp) Shown.GameGivenUp();
}

bool TGameSession::PauseOrResume() {
    TGameView& Shown = ViewOf(View);
    if (GameState == Playing) {
        GridsInHand.Backup = GridsInHand.Current;
        Enter(Paused);
        Shown.ShowState();
        return true;
    }
    if (GameState == Paused) {
        Enter(Playing);
        Shown.ShowState();
        GridsInHand.Current = GridsInHand.Backup;
        Shown.ShowBoard(AutoCheckActive());
        return true;
    }
    return false;
}

void TGameSession::TickClock(double Seconds) {
    Tick(Seconds);
    ViewOf(View).ShowStatus();
    if (GameState != Paused || !Random) return;
    // The paused board shows random digits, so that it cannot be studied while the clock rests.
    const int Col = Random->Random(9);
    const int Row = Random->Random(9);
    const int Digit = Random->Random(9);
    GridsInHand.Current(Col, Row) = static_cast<std::int8_t>(Digit);
    ViewOf(View).ShowBoard(false);
}

std::optional<int> TGameSession::WrongDigitToShow() {
    const std::vector<int> Wrong = GridsInHand.WrongCells();
    if (Wrong.empty()) return std::nullopt;
    return Wrong[static_cast<std::size_t>(Random ? Random->Random(static_cast<int>(Wrong.size())) : 0)];
}

std::optional<int> TGameSession::HintCell(const TSubsetTables& Tables) {
    TCandidateCube Cube;
    TLogicSolver Solver(GridsInHand, Tables);
    Solver.FindHint(static_cast<TDifficulty>(Difficulty), true, Cube);
    std::vector<int> Singles;
    for (int Row = 0; Row < 9; ++Row)
        for (int Col = 0; Col < 9; ++Col)
            if (Cube.CountAt(Col, Row) == 1 && GridsInHand.Start.IsEmpty(Col, Row)) Singles.push_back(Row * 9 + Col);
    if (Singles.empty()) return std::nullopt;
    return Singles[static_cast<std::size_t>(Random ? Random->Random(static_cast<int>(Singles.size())) : 0)];
}

void TGameSession::RevealDigit(int Col, int Row) {
    const TBoardSnapshot Before(GridsInHand);
    GridsInHand.Current(Col, Row) = GridsInHand.Solution(Col, Row);
    ClearMarksAround(Col, Row, GridsInHand.Current(Col, Row));
    RecordAndTell(Before);
}

TLessonPress TGameSession::PressTeachingHint(const TSubsetTables& Tables) {
    if (LessonStep && LessonStands()) {
        if (++Rung <= HintLastTextRung(*LessonStep)) return {.Kind = TLessonPress::RungShown, .Rung = Rung};
        const int Cell = LessonStep->Cell;
        RevealDigit(Cell % 9, Cell / 9);  // marks cleared around it as a digit entered clears them
        ForgetLesson();
        return {.Kind = TLessonPress::DigitPlaced, .Cell = Cell};
    }
    // A new lesson. A wrong digit comes first: the lesson would rest on it.
    ForgetLesson();
    if (const std::vector<int> Wrong = GridsInHand.WrongCells(); !Wrong.empty()) {
        CountHint();
        return {.Kind = TLessonPress::WrongDigit, .Cell = Wrong.front()};
    }
    LessonStep = ExplainNextStep(GridsInHand.Current, GridsInHand.Solution, Tables);
    if (!LessonStep) return {.Kind = TLessonPress::NoLesson};
    CountHint();
    // A pencil mark the lesson relies on that the player's marks lack would hide it: it is named
    // first (rung 0).
    if (std::optional<TRemoval> Missing = FirstMissingMark(*LessonStep, GridsInHand.Current, GridsInHand.PencilMarks))
        return {.Kind = TLessonPress::MissingMark, .Cell = Missing->Cell, .Missing = Missing};
    Rung = HintFirstTextRung;
    return {.Kind = TLessonPress::RungShown, .Rung = Rung};
}

void TGameSession::CheckCompletionNow() {
    const TCompletion Completion = CheckCompletion();  // ends a network game that ends
    if (!Completion.Ends) return;
    TGameView& Shown = ViewOf(View);
    Enter(Finished);
    Shown.ShowState();
    if (Completion.Complete) Shown.GameCompleted();
    Shown.ShowStatus();
}

}  // namespace gridlark
