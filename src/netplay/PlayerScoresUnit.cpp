#include "PlayerScoresUnit.h"

#include <QHeaderView>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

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

int TfrmPlayerScores::RowScore(const QTreeWidgetItem& Item) { return Item.data(0, Qt::UserRole).toInt(); }

int TfrmPlayerScores::lvScoresCompare(const QTreeWidgetItem& Item1, const QTreeWidgetItem& Item2) {
    const int Score1 = RowScore(Item1);
    const int Score2 = RowScore(Item2);
    if (Score1 > Score2) return -1;
    return Score1 < Score2 ? 1 : 0;
}

void TfrmPlayerScores::ShowScores(const std::vector<TPlayerEntry>& Players) {
    lvScores->setUpdatesEnabled(false);
    lvScores->clear();
    QList<QTreeWidgetItem*> Rows;
    for (const TPlayerEntry& Player : Players) {
        auto* Row = new QTreeWidgetItem({Player.Name(), QString::number(Player.Score)});
        Row->setData(0, Qt::UserRole, Player.Score);
        Rows << Row;
    }
    std::stable_sort(Rows.begin(), Rows.end(), [](const QTreeWidgetItem* A, const QTreeWidgetItem* B) {
        return lvScoresCompare(*A, *B) < 0;
    });
    lvScores->addTopLevelItems(Rows);
    lvScores->setUpdatesEnabled(true);
}

}  // namespace gridlark
