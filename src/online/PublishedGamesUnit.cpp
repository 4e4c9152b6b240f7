/*
 * A modal browser that fetches the published games of one level, fills a seven-column table with
 * one row per child of the answer, and paints each game's start grid through a column delegate. A
 * change in the combo box runs cboDifficultyChange, which runs QueryGames, then ParseGames, then
 * FillRow for each row. SelectGame resets the table and the combo box before exec and reads the
 * highlighted row afterwards. The two hidden columns hold the grid strings that both the thumbnail
 * and the choice are read from, so they must be filled along with the visible cells.
 */
#include "PublishedGamesUnit.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

#include "HttpClient.h"
#include "OnlineUrls.h"
#include "resources/MessageFormat.h"
#include "resources/Messages.h"
#include "storage/GamePrefsUnit.h"
#include "ui/BoardPainter.h"
#include "ui/DialogPlacement.h"
#include "ui/Dialogs.h"

namespace gridlark {

namespace {

constexpr int ClientWidth = 548;
constexpr int ClientHeight = 392;
constexpr int ColumnCount = 7;
constexpr int HeaderHeight = 18;
/// Cell sizes are those inside the grid lines; the table's sections carry the line as well.
constexpr int GridLine = 1;
// With GridLine each row section is 129 pixels; the thumbnail's box size is a quarter of the row
// rect's height.
constexpr int GameRowHeight = 128;
// Widths of columns colFixed through colTimesPlayed only; the hidden grid columns keep the default
// section size.
constexpr int ColumnWidths[] = {18, 128, 64, 128, 128};
/// The level kept with a row, on its fixed cell.
constexpr int LevelRole = Qt::UserRole;
/// The integer record time kept on the "Best Time" cell.
constexpr int BestTimeRole = Qt::UserRole;

/// Paints a game row's thumbnail over the cell's own drawing.
class TThumbnailDelegate final : public QStyledItemDelegate {
public:
    explicit TThumbnailDelegate(const TfrmPublished& Dialog) : QStyledItemDelegate(nullptr), Dialog(Dialog) {}

    void paint(QPainter* Painter, const QStyleOptionViewItem& Option, const QModelIndex& Index) const override {
        // The base paint draws the background, the highlight and the text first, so the thumbnail
        // lands on top; save and restore stop DrawThumbnail's font and pen from reaching later
        // cells.
        QStyledItemDelegate::paint(Painter, Option, Index);
        Painter->save();
        Dialog.DrawThumbnail(*Painter, Index.row(), Option.rect);
        Painter->restore();
    }

private:
    const TfrmPublished& Dialog;
};

/// The games table. A row once highlighted stays so until another is picked: Ctrl+click does not
/// take the highlight away, so the row Play takes is always the one shown.
class TGamesGrid final : public QTableWidget {
public:
    using QTableWidget::QTableWidget;

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& Index, const QEvent* Event) const override {
        const QItemSelectionModel::SelectionFlags Flags = QTableWidget::selectionCommand(Index, Event);
        // A Deselect command, such as Ctrl+click on the highlighted row, becomes NoUpdate; picking
        // another row still goes through.
        return Flags.testFlag(QItemSelectionModel::Deselect) ? QItemSelectionModel::NoUpdate : Flags;
    }
};

QString WithZeros(QString Grid) { return Grid.replace(QLatin1Char('_'), QLatin1Char('0')); }

}  // namespace

void PaintGridThumbnail(QPainter& Canvas, const QRect& Rect, const QString& StartGrid, int Dpi) {
    // For a 128-pixel rect, E is 32, the grid starts 16 pixels in, and it spans 96 pixels each
    // way.
    const int E = Rect.height() / 4;
    const int X0 = Rect.left() + E / 2;
    const int Y0 = Rect.top() + E / 2;
    // A rectangle from (X1, Y1) to (X2, Y2), the right and bottom edges excluded, outlined one
    // pixel wide inside those bounds.
    const auto Rectangle = [&Canvas](int X1, int Y1, int X2, int Y2) {
        Canvas.drawRect(QRect(X1, Y1, X2 - X1 - 1, Y2 - Y1 - 1));
    };
    Canvas.setRenderHint(QPainter::Antialiasing, false);
    Canvas.setPen(QPen(Qt::black, 0));
    Canvas.setBrush(QColor(0x00, 0xFF, 0xFF));
    // The filled horizontal bands paint the whole 3E by 3E block aqua and draw the row dividers.
    for (int K = 0; K < 3; ++K) Rectangle(X0, Y0 + K * E, X0 + 3 * E, Y0 + (K + 1) * E);
    Canvas.setBrush(Qt::NoBrush);
    // Without a brush, the vertical bands only add column dividers over the fill.
    for (int K = 0; K < 3; ++K) Rectangle(X0 + K * E, Y0, X0 + (K + 1) * E, Y0 + 3 * E);

    QFont Font = Canvas.font();
    Font.setPixelSize(TBoardPainter::PointsToPixels(7, Dpi));
    Canvas.setFont(Font);
    Canvas.setPen(QColor(0x00, 0x00, 0xFF));
    const QString Text = QString(StartGrid).replace(QLatin1Char('_'), QLatin1Char(' '));
    for (int I = 0; I < 9; ++I)
        for (int J = 0; J < 9; ++J) {
            const int Index = I * 9 + J;
            if (Index >= Text.size()) return;
            // Characters step E/3 pixels, three per box: with E = 32, J = 4 sits 42 pixels right
            // of X0, in the middle box.
            const QPoint TopLeft(X0 + (E * J) / 3, Y0 + (E * I) / 3);
            Canvas.drawText(QRect(TopLeft, QSize(E, E)), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip,
                            Text.mid(Index, 1));
        }
}

TfrmPublished::TfrmPublished(TDialogs& Dialogs, THttpClient& Client, QWidget* Parent)
    : QDialog(Parent), Dialogs(Dialogs), Client(Client), PublishUrl(TGamePrefs::DefaultPublishUrl()) {
    setWindowTitle(tr("Published Games"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setFont(QFont(QStringLiteral("Tahoma"), 8));

    lblDifficulty = new QLabel(tr("Select Difficulty level"), this);
    cboDifficulty = new QComboBox(this);
    // Index 0 is the placeholder, and index k stands for level k - 1; cboDifficultyChange and
    // SelectGame both rely on this mapping.
    cboDifficulty->addItems({tr("Please select a difficulty level..."), tr("Very Easy"),
                             tr("Easy"), tr("Medium"), tr("Hard"),
                             tr("Very Hard")});
    connect(cboDifficulty, &QComboBox::currentIndexChanged, this, &TfrmPublished::cboDifficultyChange);

    grdGames = new TGamesGrid(1, ColumnCount, this);
    grdGames->setAccessibleName(tr("公開ゲーム"));
    grdGames->verticalHeader()->hide();
    grdGames->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grdGames->verticalHeader()->setDefaultSectionSize(GameRowHeight + GridLine);
    grdGames->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grdGames->horizontalHeader()->setDefaultSectionSize(ColumnWidths[0] + GridLine);
    // Lowers the minimum section size so the 19-pixel fixed column is not widened.
    grdGames->horizontalHeader()->setMinimumSectionSize(1);
    grdGames->horizontalHeader()->setHighlightSections(false);
    // The grid strings live in hidden cells, so DrawThumbnail and SelectGame can read them back by
    // row.
    grdGames->setColumnHidden(colSolvedGrid, true);
    grdGames->setColumnHidden(colStartGrid, true);
    grdGames->setShowGrid(true);
    grdGames->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdGames->setSelectionMode(QAbstractItemView::SingleSelection);
    grdGames->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdGames->setWordWrap(false);
    SetHeaderTexts();
    SetSizes();
    grdGames->setItemDelegateForColumn(colGame, new TThumbnailDelegate(*this));
    // A view does not own its delegates; parenting this one to the table deletes it along with the
    // table.
    grdGames->itemDelegateForColumn(colGame)->setParent(grdGames);
    connect(grdGames, &QTableWidget::cellDoubleClicked, this, [this] { grdGamesDblClick(); });

    btnPlay = new QPushButton(tr("Play"), this);
    btnClose = new QPushButton(tr("Close"), this);
    connect(btnPlay, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);

    auto* Top = new QHBoxLayout;
    Top->addWidget(lblDifficulty);
    Top->addWidget(cboDifficulty);
    Top->addStretch();
    auto* Bottom = new QHBoxLayout;
    Bottom->addStretch();
    Bottom->addWidget(btnPlay);
    Bottom->addWidget(btnClose);
    auto* Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(8, 8, 8, 8);
    Layout->addLayout(Top);
    Layout->addWidget(grdGames, 1);  // follows all four sides of the dialog
    Layout->addLayout(Bottom);
    resize(ClientWidth, ClientHeight);
    ClearRows();
}

void TfrmPublished::UsePrefs(const TGamePrefs& Prefs) { PublishUrl = Prefs.PublishUrl; }

bool TfrmPublished::SelectGame(const TGamePrefs& NewPrefs, TPublishedChoice& Choice) {
    PublishUrl = NewPrefs.PublishUrl;
    CentreOverMain(*this);
    SetHeaderTexts();
    ClearRows();
    SetSizes();
    {
        const QSignalBlocker Quiet(cboDifficulty);  // the placeholder runs no query
        cboDifficulty->setCurrentIndex(0);
    }
    // Play starts disabled, and only ParseGames turns it on.
    btnPlay->setEnabled(false);
    if (exec() != QDialog::Accepted) return false;

    // currentRow is -1 when nothing is current, and the clamp then reads row 0.
    const int Row = std::max(0, grdGames->currentRow());
    Choice.StartGrid = WithZeros(CellText(Row, colStartGrid));
    Choice.SolvedGrid = WithZeros(CellText(Row, colSolvedGrid));
    const QTableWidgetItem* Time = grdGames->item(Row, colBestTime);
    // The number comes from the role data, because the cell text carries the " secs" suffix.
    Choice.BestTime = Time ? Time->data(BestTimeRole).toInt() : 0;
    Choice.BestName = CellText(Row, colBestPlayer);
    const QTableWidgetItem* Fixed = grdGames->item(Row, colFixed);
    const QVariant Level = Fixed ? Fixed->data(LevelRole) : QVariant();
    // Rows made by a query carry their level; otherwise the combo box decides, so for example
    // index 3 gives level 2.
    Choice.Level = static_cast<TDifficulty>(Level.isValid() ? Level.toInt() : cboDifficulty->currentIndex() - 1);
    return true;
}

void TfrmPublished::cboDifficultyChange(int Index) {
    try {
        // Errors from the query or the parse are caught below and shown, leaving whatever rows
        // ParseGames had already filled.
        if (Index > 0) {
            QueryGames(static_cast<TDifficulty>(Index - 1));
            return;
        }
        ClearRows();
        btnPlay->setEnabled(false);
    } catch (const std::exception& Error) {
        Dialogs.Message(TMsgIcon::Error, MsgText(Error.what()));
    }
}

void TfrmPublished::QueryGames(TDifficulty Level) {
    QByteArray Answer;
    try {
        // Only EGridLarkError from the client is wrapped in the download message; the rows are not
        // touched until ParseGames runs.
        Answer = Client.Get(QueryGamesUrl(PublishUrl, Level));
    } catch (const EGridLarkError& Error) {
        Fail(Msg::DownloadFailed, {QString::fromUtf8(Error.what())});
    }
    ParseGames(Answer, Level);
}

void TfrmPublished::ParseGames(const QByteArray& Answer, TDifficulty Level) {
    // This throws for malformed XML or a wrong root element before any row changes.
    const TParsedGames Parsed = ParsePublishedGames(Answer);
    if (Parsed.ChildCount == 0) {
        ClearRows();
        btnPlay->setEnabled(false);
        return;
    }
    // Rows for every child are made up front; if a besttime stops the parse, the rows past
    // Parsed.Rows keep whatever items they had.
    grdGames->setRowCount(Parsed.ChildCount);
    int FirstGame = -1;
    for (int Row = 0; Row < Parsed.Rows.size(); ++Row) {
        FillRow(Row, Parsed.Rows[Row], Level);
        // This is set on each row, so the last filled row decides; a list that ends in a non-game
        // leaves Play disabled.
        btnPlay->setEnabled(Parsed.Rows[Row].IsGame);
        if (FirstGame < 0 && Parsed.Rows[Row].IsGame) FirstGame = Row;
    }
    // What Play would take is what is highlighted: the first game while Play is enabled, nothing
    // while it is not.
    if (btnPlay->isEnabled() && FirstGame >= 0)
        grdGames->selectRow(FirstGame);
    else
        ClearSelection();
    grdGames->viewport()->update();
    // This is thrown after the filled rows are repainted, so the error appears over the partial
    // list.
    if (!Parsed.Error.isEmpty()) Fail(Parsed.Error);
}

void TfrmPublished::FillRow(int Row, const TPublishedRow& Parsed, TDifficulty Level) {
    SetCell(Row, colFixed, QString());
    // The level is kept on the row itself, so SelectGame returns the level of the query that
    // listed it.
    grdGames->item(Row, colFixed)->setData(LevelRole, static_cast<int>(Level));
    if (!Parsed.IsGame) {
        const QString NotAvailable = MsgText(Msg::StatusNotAvailable);
        // Emptying the grid cells keeps DrawThumbnail from painting this row and SelectGame from
        // returning grids for it.
        for (int Column = colGame; Column <= colTimesPlayed; ++Column) SetCell(Row, Column, NotAvailable);
        SetCell(Row, colSolvedGrid, QString());
        SetCell(Row, colStartGrid, QString());
        return;
    }
    SetCell(Row, colGame, QString());
    SetCell(Row, colBestTime, Parsed.BestTimeText + tr(" secs"));
    grdGames->item(Row, colBestTime)->setData(BestTimeRole, Parsed.BestTime);
    SetCell(Row, colBestPlayer, Parsed.BestName);
    SetCell(Row, colTimesPlayed, Parsed.PlayCount);
    SetCell(Row, colSolvedGrid, Parsed.SolvedGrid);
    SetCell(Row, colStartGrid, Parsed.StartGrid);
}

void TfrmPublished::SetHeaderTexts() {
    grdGames->setHorizontalHeaderLabels({QString(), tr("Game"), tr("Best Time"),
                                         tr("Best Player"), tr("Times Played"), QString(),
                                         QString()});
}

void TfrmPublished::SetSizes() {
    grdGames->horizontalHeader()->setFixedHeight(HeaderHeight);
    for (int Column = colFixed; Column <= colTimesPlayed; ++Column)
        grdGames->setColumnWidth(Column, ColumnWidths[Column] + GridLine);
}

void TfrmPublished::ClearRows() {
    // setRowCount(1) keeps row 0's old items, so every column is overwritten with an empty one.
    grdGames->setRowCount(1);
    for (int Column = 0; Column < ColumnCount; ++Column) SetCell(0, Column, QString());
    ClearSelection();
}

void TfrmPublished::ClearSelection() {
    grdGames->clearSelection();
    // The current index is cleared too, so currentRow() returns -1.
    grdGames->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
}

void TfrmPublished::SetCell(int Row, int Column, const QString& Text) {
    auto* Item = new QTableWidgetItem(Text);
    if (Column == colFixed) {
        // The fixed column: shaded like a header and never part of the selection.
        Item->setFlags(Qt::ItemIsEnabled);
        Item->setBackground(palette().button());
    }
    grdGames->setItem(Row, Column, Item);
}

QString TfrmPublished::CellText(int Row, int Column) const {
    const QTableWidgetItem* Item = grdGames->item(Row, Column);
    // Rows past the parsed ones can lack items, and they read as empty.
    return Item ? Item->text() : QString();
}

void TfrmPublished::DrawThumbnail(QPainter& Canvas, int Row, const QRect& Rect) const {
    const QString StartGrid = CellText(Row, colStartGrid);
    // The start grid is empty for cleared and non-game rows, so only game rows get a picture.
    if (StartGrid.isEmpty()) return;
    // PaintGridThumbnail changes only the pixel size of this table font.
    Canvas.setFont(grdGames->font());
    PaintGridThumbnail(Canvas, Rect, StartGrid);
}

void TfrmPublished::grdGamesDblClick() {
    if (btnPlay->isEnabled()) accept();
}

}  // namespace gridlark
