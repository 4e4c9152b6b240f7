// TfrmOtherPlayerProgress: a small window that follows another player's grid, judging each of
// that player's pieces by the rules that player's own game applies.
#pragma once

#include <QWidget>

#include "session/PieceRules.h"
#include "engine/GameTypes.h"
#include "engine/Grid.h"

class QLabel;
class QStatusBar;

namespace gridlark {

class TfrmOtherPlayerProgress final : public QWidget {
    Q_OBJECT

public:
    /// PlayerName: shown in the status line. Type: the kind of game. Start and Solution: the
    /// game's givens and solution; the player's grid starts as Start.
    TfrmOtherPlayerProgress(const QString& PlayerName, TGameType Type, const TGrid& Start, const TGrid& Solution,
                            QWidget* Parent = nullptr);

    /// Sets the other player's whole grid and redraws; pieces count again after a finish.
    void SetPlayerGrid(const TGrid& Grid);
    /// The other player placed Value (0..8, or -1 for an erase) at (Col, Row): judged by
    /// JudgePiece against the player's grid, and put in when accepted. Refused besides: cells
    /// outside the board, values outside -1..8, and every piece once the player's grid is
    /// complete or its finish was reported, since a finished game sends no more.
    TPieceVerdict PlacePiece(int Col, int Row, int Value);
    /// Empties the player's grid (every cell -1), so that a finish is not reported twice.
    void ClearPlayerGrid();

    /// True when the player's grid equals the solution, cell by cell.
    bool HasFinished() const { return PlayerGrid == Solution; }
    const TGrid& Grid() const { return PlayerGrid; }

private:
    void Redraw();

    TGameType Type;
    TGrid Start;
    TGrid PlayerGrid;
    TGrid Solution;
    bool FinishReported = false;
    QString PlayerName;
    QLabel* imgGrid = nullptr;
    QStatusBar* StatusBar1 = nullptr;
};

}  // namespace gridlark
