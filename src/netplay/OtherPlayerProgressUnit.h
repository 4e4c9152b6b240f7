// TfrmOtherPlayerProgress: a small window that shows another player's board as the network game
// keeps it (TOtherPlayerBoards): a picture of the filled cells and a status line.
#pragma once

#include <QWidget>

#include "engine/Grid.h"
#include "session/OtherPlayerBoards.h"

class QLabel;
class QStatusBar;

namespace gridlark {

class TfrmOtherPlayerProgress final : public QWidget {
    Q_OBJECT

public:
    /// PlayerName: shown in the status line. Board: the player's board, which must outlive the
    /// window.
    TfrmOtherPlayerProgress(const QString& PlayerName, const TOtherPlayerBoard& Board, QWidget* Parent = nullptr);

    /// Draws the board as it stands now.
    void Redraw();

    /// The board shown.
    bool HasFinished() const { return Board.HasFinished(); }
    const TGrid& Grid() const { return Board.Grid; }

private:
    const TOtherPlayerBoard& Board;
    QString PlayerName;
    QLabel* imgGrid = nullptr;
    QStatusBar* StatusBar1 = nullptr;
};

}  // namespace gridlark
