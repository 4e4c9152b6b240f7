// TfrmStatistics: the player's statistics. A table of the figures of each level (games played,
// solved, solved without help, best, median and latest time, current and longest run of days
// with a solve), a chart of the solve times over time, and the games exported as CSV. The
// table takes the focus and each cell is named for screen readers by its level, its column and
// its figure; its columns are as wide as their headers in the interface language.
#pragma once

#include <QDate>
#include <QDialog>
#include <QList>

#include "storage/GameStatistics.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace gridlark {

class TDialogs;
class TStatisticsChart;

class TfrmStatistics final : public QDialog {
    Q_OBJECT

public:
    /// The columns of the table, in order.
    enum TColumn { colPlayed, colSolved, colUnaided, colBest, colMedian, colLatest, colStreak, colLongest, ColumnCount };

    /// Dialogs: the save prompt of the export and its failure; it must outlive the dialog.
    explicit TfrmStatistics(TDialogs& Dialogs, QWidget* Parent = nullptr);

    /// Fills the table and the chart from Games, with days counted up to Today (local).
    void ShowGames(const QList<TGameRecord>& NewGames, const QDate& Today);
    /// ShowGames, then shows the dialog modally, centred on the parent, until it is closed.
    void Execute(const QList<TGameRecord>& NewGames, const QDate& Today);

    /// Asks for a file name and writes the games shown as CSV (GamesToCsv) into it in one step;
    /// a file that cannot be written is reported and left as it was.
    void btnExportClick();

    QTableWidget* tblSummary = nullptr;  ///< a row per level (the not-rated one when played), then all levels
    QLabel* lblChart = nullptr;
    TStatisticsChart* chtTimes = nullptr;
    QPushButton* btnExport = nullptr;
    QPushButton* btnClose = nullptr;

protected:
    void resizeEvent(QResizeEvent* Event) override;

private:
    /// Each column as wide as its header and figures need, and the table's least width their
    /// sum; the room the table has beyond that shared among the columns.
    void FitColumns();

    TDialogs& Dialogs;
    QList<TGameRecord> Games;
};

}  // namespace gridlark
