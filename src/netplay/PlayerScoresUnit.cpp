/*
 * Shows the battle scores as a two-column list in RankStandings order. Each row also keeps its
 * score as item data, so RowScore and lvScoresCompare order rows by number rather than by the
 * displayed text.
 */
#include "PlayerScoresUnit.h"

#include <QHeaderView>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace gridlark {

TfrmPlayerScores::TfrmPlayerScores(QWidget* Parent) : QDialog(Parent), lvScores(new QTreeWidget(this)) {
    setWindowTitle(tr("Scores"));
    setFont(QFont(QStringLiteral("Arial"), 8));
    setFixedSize(241, 214);
    auto* Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->addWidget(lvScores);
    lvScores->setRootIsDecorated(false);
    lvScores->setColumnCount(2);
    lvScores->setAccessibleName(tr("得点"));
    lvScores->setHeaderLabels({tr("Player"), tr("Score")});
    lvScores->header()->setStretchLastSection(false);
    lvScores->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    lvScores->header()->resizeSection(1, 65);
    lvScores->setStyleSheet(QStringLiteral("QTreeView::item { border: 1px solid #d0d0d0; }"));  // grid lines
}

// Reads back the integer that ShowScores stored under Qt::UserRole in column 0; a row without such
// data gives 0.
int TfrmPlayerScores::RowScore(const QTreeWidgetItem& Item) { return Item.data(0, Qt::UserRole).toInt(); }

int TfrmPlayerScores::lvScoresCompare(const QTreeWidgetItem& Item1, const QTreeWidgetItem& Item2) {
    return CompareScores(RowScore(Item1), RowScore(Item2));
}

void TfrmPlayerScores::ShowScores(const std::vector<TPlayerEntry>& Players) {
    // Updates stay off while the list is cleared and refilled, so it repaints once; all rows go in
    // through a single addTopLevelItems call.
    lvScores->setUpdatesEnabled(false);
    lvScores->clear();
    QList<QTreeWidgetItem*> Rows;
    for (const TStanding& Player : RankStandings(StandingsOf(Players))) {
        auto* Row = new QTreeWidgetItem({Player.Name, QString::number(Player.Score)});
        Row->setData(0, Qt::UserRole, Player.Score);
        Rows << Row;
    }
    lvScores->addTopLevelItems(Rows);
    lvScores->setUpdatesEnabled(true);
}

}  // namespace gridlark
