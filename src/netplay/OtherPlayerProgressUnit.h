// TfrmOtherPlayerProgress: a small window that follows another player's grid.
#pragma once

#include <QWidget>

#include "Grid.h"

class QLabel;
class QStatusBar;

namespace gridlark {

class TfrmOtherPlayerProgress final : public QWidget {
    Q_OBJECT

public:
    /// PlayerName: shown in the status line. Solution: the grid of the game.
    TfrmOtherPlayerProgress(const QString& PlayerName, const TGrid& Solution, QWidget* Parent = nullptr);

    /// Sets the other player's whole grid and redraws.
    void SetPlayerGrid(const TGrid& Grid);
    /// The other player placed Value (0..8, or -1 for an erase) at (Col, Row). Cells outside the
    /// board are ignored.
    void PlacePiece(int Col, int Row, int Value);
    /// Empties the player's grid (every cell -1), so that a finish is not reported twice.
    void ClearPlayerGrid();

    /// True when the player's grid equals the solution, cell by cell.
    bool HasFinished() const { return PlayerGrid == Solution; }
    const TGrid& Grid() const { return PlayerGrid; }

private:
    void Redraw();

    TGrid PlayerGrid;
    TGrid Solution;
    QString PlayerName;
    QLabel* imgGrid = nullptr;
    QStatusBar* StatusBar1 = nullptr;
};

}  // namespace gridlark
