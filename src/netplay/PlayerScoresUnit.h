// TfrmPlayerScores: the battle scores window, highest score first.
#pragma once

#include <QDialog>

#include <vector>

#include "PlayerEntry.h"

class QTreeWidget;
class QTreeWidgetItem;

namespace gridlark {

class TfrmPlayerScores final : public QDialog {
    Q_OBJECT

public:
    explicit TfrmPlayerScores(QWidget* Parent = nullptr);

    /// Rebuilds lvScores: one row per entry, the name as caption (column 0), the score in decimal
    /// in the first sub-item (column 1) and as the row's data, in the order of RankStandings:
    /// highest first, rows of equal score in their list order.
    void ShowScores(const std::vector<TPlayerEntry>& Players);

    /// -1 when Item1's score is greater than Item2's, 1 when smaller, 0 when equal (CompareScores).
    static int lvScoresCompare(const QTreeWidgetItem& Item1, const QTreeWidgetItem& Item2);

    /// Score of a row, as stored in its data.
    static int RowScore(const QTreeWidgetItem& Item);

    /// The list: "Player" and "Score" columns, one row per player.
    QTreeWidget* const lvScores;
};

}  // namespace gridlark
