// TGameView: the window's side of the game, which the session tells what changed and asks what
// only the window knows. A session without a view (its tests, the fuzzer) runs the same rules and
// shows nothing.
#pragma once

namespace gridlark {

class TGameView {
public:
    virtual ~TGameView() = default;
    /// The board changed: draw it again; Check: with the digits that differ from the solution
    /// shown as wrong.
    virtual void ShowBoard(bool Check) = 0;
    /// The state changed: the commands' flags, Play's caption, the paused panel, the clock and the
    /// status bar as TGameSession::Commands has them.
    virtual void ShowState() = 0;
    /// Only the commands' flags changed.
    virtual void ShowCommands() = 0;
    /// The status bar again (count, clock, record, state).
    virtual void ShowStatus() = 0;
    /// The digit or the marks of (Col, Row) changed.
    virtual void CellChanged(int Col, int Row) = 0;
    /// An entry was refused.
    virtual void Beep() = 0;
    /// Whether a placed digit clears itself from the marks of its row, column and box (a help the
    /// player chooses).
    virtual bool AutoClearsMarks() const = 0;
    /// The board was completed and the game has ended (Finished): the outcome is reported.
    virtual void GameCompleted() = 0;
    /// The player gave up a game in play with Solve.
    virtual void GameGivenUp() = 0;
};

}  // namespace gridlark
