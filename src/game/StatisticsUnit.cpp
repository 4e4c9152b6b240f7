/*
 * Builds the statistics dialog: a summary table fixed to the height of its rows, a chart under it
 * that takes the remaining height, and Export and Close buttons. ShowGames keeps the records and
 * turns SummariseGames' rows into cells, each with a spoken text. It then sizes the table to its
 * rows, fits the columns and hands the same records to the chart. FitColumns runs after every fill
 * and every resize, so the column widths follow both the figures and the dialog's width. Export
 * writes the records kept by the last ShowGames, so the file matches what the dialog shows.
 */
#include "StatisticsUnit.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <optional>

#include "StatisticsChart.h"
#include "engine/Grid.h"
#include "resources/MessageFormat.h"
#include "resources/Messages.h"
#include "storage/FileReplace.h"
#include "ui/DialogPlacement.h"
#include "ui/Dialogs.h"

namespace gridlark {

namespace {

// An absent time shows as a dash. ShowGames recognises that dash and speaks a message in its
// place.
QString TimeCell(const std::optional<int>& Seconds) { return Seconds ? DurationText(*Seconds) : QStringLiteral("-"); }

// AllLevels marks the totals row. Any other value is cast to TDifficulty to fetch that
// difficulty's name.
QString LevelName(int Level) {
    return Level == AllLevels ? MsgText(Msg::StatsAllLevels) : MsgText(DifficultyName(static_cast<TDifficulty>(Level)));
}

}  // namespace

TfrmStatistics::TfrmStatistics(TDialogs& Dialogs, QWidget* Parent) : QDialog(Parent), Dialogs(Dialogs) {
    setWindowTitle(MsgText(Msg::StatsCaption));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto* Layout = new QVBoxLayout(this);

    // The table starts with zero rows and ShowGames sets the row count. The header labels follow
    // TColumn order, so the Cells array built in ShowGames must list its figures in the same
    // order.
    tblSummary = new QTableWidget(0, ColumnCount, this);
    tblSummary->setHorizontalHeaderLabels({MsgText(Msg::StatsPlayed), MsgText(Msg::StatsSolved),
                                           MsgText(Msg::StatsUnaided), MsgText(Msg::StatsBest),
                                           MsgText(Msg::StatsMedian), MsgText(Msg::StatsLatest),
                                           MsgText(Msg::StatsStreak), MsgText(Msg::StatsLongestStreak)});
    tblSummary->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tblSummary->setSelectionMode(QAbstractItemView::NoSelection);
    // The arrows walk the cells, each named for a screen reader; Tab goes on to the chart.
    tblSummary->setFocusPolicy(Qt::StrongFocus);
    // Without this, Tab would move from cell to cell and never leave the table.
    tblSummary->setTabKeyNavigation(false);
    tblSummary->setAccessibleName(MsgText(Msg::StatsTableName));
    // Widths set by FitColumns: each column shows its whole header in every language.
    tblSummary->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Rows of one height, whatever font a level's name falls back to.
    tblSummary->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Rows are the font's height plus 8 pixels. ShowGames multiplies this by the row count to make
    // the table exactly as tall as its rows.
    tblSummary->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    // The table is made exactly as tall as its rows and at least as wide as its columns, so scroll
    // bars would only take space.
    tblSummary->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tblSummary->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Layout->addWidget(tblSummary);

    lblChart = new QLabel(MsgText(Msg::StatsChartTitle), this);
    Layout->addWidget(lblChart);
    chtTimes = new TStatisticsChart(this);
    // Stretch factor 1 gives the chart all the height that the fixed-height table leaves.
    Layout->addWidget(chtTimes, 1);

    auto* Buttons = new QDialogButtonBox(this);
    btnExport = Buttons->addButton(MsgText(Msg::StatsExport), QDialogButtonBox::ActionRole);
    btnClose = Buttons->addButton(MsgText(Msg::StatsClose), QDialogButtonBox::RejectRole);
    // Close is the default button, so Enter closes the dialog rather than exporting. Its reject
    // role reaches reject through the rejected signal.
    btnClose->setDefault(true);
    Layout->addWidget(Buttons);
    connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(btnExport, &QPushButton::clicked, this, &TfrmStatistics::btnExportClick);
    resize(680, 540);
}

void TfrmStatistics::ShowGames(const QList<TGameRecord>& NewGames, const QDate& Today) {
    Games = NewGames;
    const std::vector<TLevelSummary> Rows = SummariseGames(Games, Today);
    tblSummary->setRowCount(static_cast<int>(Rows.size()));
    for (int Row = 0; Row < tblSummary->rowCount(); ++Row) {
        const TLevelSummary& Summary = Rows[static_cast<std::size_t>(Row)];
        tblSummary->setVerticalHeaderItem(Row, new QTableWidgetItem(LevelName(Summary.Level)));
        // The median is a floating value, rounded to whole seconds before it is formatted. An
        // absent median stays absent and shows as a dash.
        const QString Cells[ColumnCount] = {
            QString::number(Summary.Played),
            QString::number(Summary.Solved),
            QString::number(Summary.SolvedUnaided),
            TimeCell(Summary.BestSeconds),
            TimeCell(Summary.MedianSeconds ? std::optional<int>(qRound(*Summary.MedianSeconds)) : std::nullopt),
            TimeCell(Summary.LatestSeconds),
            QString::number(Summary.CurrentStreak),
            QString::number(Summary.LongestStreak),
        };
        for (int Column = 0; Column < ColumnCount; ++Column) {
            auto* Item = new QTableWidgetItem(Cells[Column]);
            Item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // Read as "簡単, ベスト, 3:20": the row's level, the column's header, the figure.
            const QString Spoken = Cells[Column] == QLatin1String("-") ? MsgText(Msg::StatsNoTime) : Cells[Column];
            Item->setData(Qt::AccessibleTextRole,
                          QStringList{LevelName(Summary.Level), tblSummary->horizontalHeaderItem(Column)->text(), Spoken}
                              .join(QStringLiteral(", ")));
            // The table takes ownership of the item.
            tblSummary->setItem(Row, Column, Item);
        }
    }
    // The table as tall as its rows: the chart takes the rest.
    int Height = tblSummary->horizontalHeader()->sizeHint().height() + 2 * tblSummary->frameWidth();
    // For example, a 24-pixel header, a 1-pixel frame and 7 rows of 22 pixels give 24 + 2 + 154 =
    // 180 pixels.
    Height += tblSummary->rowCount() * tblSummary->verticalHeader()->defaultSectionSize();
    tblSummary->setFixedHeight(Height);
    // This comes after the cells are filled, because the figures' size hints feed the column
    // widths.
    FitColumns();
    chtTimes->SetGames(Games);
}

void TfrmStatistics::FitColumns() {
    QHeaderView* Header = tblSummary->horizontalHeader();
    // sizeHintForColumn is protected in QTableView but public in QAbstractItemView, so it is
    // called through a pointer to the base class.
    const QAbstractItemView* Cells = tblSummary;  // where the figures' widths are public
    std::array<int, ColumnCount> Widths{};
    int Needed = 0;
    for (int Column = 0; Column < ColumnCount; ++Column) {
        // Each column takes the wider of its header text and its widest cell, so neither is cut
        // off.
        Widths[static_cast<std::size_t>(Column)] = std::max(Header->sectionSizeHint(Column), Cells->sizeHintForColumn(Column));
        Needed += Widths[static_cast<std::size_t>(Column)];
    }
    // Frame adds both frame edges and the width of the level-name header column to the columns'
    // total.
    const int Frame = 2 * tblSummary->frameWidth() + tblSummary->verticalHeader()->sizeHint().width();
    // The dialog grows to the table's width; what room is left is shared out.
    tblSummary->setMinimumWidth(Frame + Needed);
    // Room never goes below zero, so a table narrower than it needs keeps the natural widths.
    const int Room = std::max(0, tblSummary->width() - Frame - Needed);
    // Room is split evenly, and the remainder goes one pixel each to the leftmost columns. For
    // example, Room 19 over 8 columns gives each column 2 more pixels and the first three 1 more,
    // 19 in all.
    for (int Column = 0; Column < ColumnCount; ++Column)
        Header->resizeSection(Column, Widths[static_cast<std::size_t>(Column)] + Room / ColumnCount +
                                          (Column < Room % ColumnCount ? 1 : 0));
}

void TfrmStatistics::resizeEvent(QResizeEvent* Event) {
    QDialog::resizeEvent(Event);
    FitColumns();
}

void TfrmStatistics::Execute(const QList<TGameRecord>& NewGames, const QDate& Today) {
    ShowGames(NewGames, Today);
    // The dialog is centred after ShowGames, since CentreOverMain reads the dialog's size at that
    // moment.
    CentreOverMain(*this);
    exec();
}

void TfrmStatistics::btnExportClick() {
    // Entry is passed by reference. It starts at 1, and its value on return is not used.
    int Entry = 1;
    const QString Name =
        Dialogs.SaveFileName(MsgText(Msg::StatsExportTitle), MsgText(Msg::StatsCsvFilter), QStringLiteral("csv"), Entry);
    // Nothing is written when no name comes back.
    if (Name.isEmpty()) return;
    // ReplaceFileContents returns an empty string on success and the problem text otherwise. The
    // problem text is shown together with the file name.
    const QString Problem = ReplaceFileContents(Name, GamesToCsv(Games));
    if (!Problem.isEmpty()) Dialogs.Message(TMsgIcon::Error, FormatMsg(Msg::StatsCsvNotWritten, {Name, Problem}));
}

}  // namespace gridlark
