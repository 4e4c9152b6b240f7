// TfrmPublished: the published-games browser. It asks the publishing server for the games of
// one level, lists them with a picture of each start grid and the record kept for it, and hands
// the chosen game back to the caller.
#pragma once

#include <QDialog>
#include <QString>

#include "PublishedGame.h"
#include "engine/Grid.h"

class QComboBox;
class QLabel;
class QPainter;
class QPushButton;
class QTableWidget;

namespace gridlark {

class TDialogs;
class TGamePrefs;
class THttpClient;

/// The game chosen in the browser.
struct TPublishedChoice {
    QString StartGrid;   ///< the givens as sent, "_" turned into "0"
    QString SolvedGrid;  ///< the solution as sent, "_" turned into "0"
    TDifficulty Level = VeryEasy;  ///< the level whose query listed the game
    QString BestName;    ///< the record holder
    int BestTime = 0;    ///< the record in whole seconds
};

/// Paints the thumbnail of a start grid into Rect (right and bottom edges excluded): the nine
/// boxes as three aqua bands outlined in black, crossed by three outlined vertical bands, each
/// box e = height div 4 wide and high, starting e div 2 in from the left and top; then the
/// 81 characters of StartGrid ("_" as a blank) in 7-point blue, character i·9 + j at
/// (X0 + (e·j) div 3, Y0 + (e·i) div 3), not centred. Characters past the string's end are not
/// drawn. Dpi turns points into pixels.
void PaintGridThumbnail(QPainter& Canvas, const QRect& Rect, const QString& StartGrid, int Dpi = 96);

class TfrmPublished final : public QDialog {
    Q_OBJECT

public:
    /// The table's columns, as the rows carry them; 5 and 6 are never shown.
    enum TColumn { colFixed = 0, colGame, colBestTime, colBestPlayer, colTimesPlayed, colSolvedGrid, colStartGrid };

    /// Dialogs shows the errors of a query; Client carries the queries. Both must outlive the
    /// dialog. Parent: the window the dialog is centred on.
    TfrmPublished(TDialogs& Dialogs, THttpClient& Client, QWidget* Parent = nullptr);

    /// Shows the dialog modally, reset to the placeholder level and one empty row; queries go to
    /// the PublishUrl of Prefs through the client's proxy. True when the player chose
    /// Play (or double-clicked a game); Choice then holds the game of the row at the top of the
    /// selection.
    bool SelectGame(const TGamePrefs& Prefs, TPublishedChoice& Choice);

    /// The address the queries use, Prefs.PublishUrl (until then the default's); SelectGame sets it.
    void UsePrefs(const TGamePrefs& Prefs);

    /// The handler of a new selection in cboDifficulty: the placeholder (index 0) empties the
    /// table to one row and disables Play; index k queries level k - 1. Errors are shown.
    void cboDifficultyChange(int Index);
    /// Fetches the games of Level and hands the answer to ParseGames. Throws EGridLarkError
    /// "ダウンロードに失敗しました:<reason>" when the request fails; the rows stay as they were.
    void QueryGames(TDifficulty Level);
    /// Fills the rows from the answer of Level's query, one row per child of the document
    /// element, and enables Play exactly when the last child is a game; the first game row is then
    /// selected, otherwise no row is. An answer without children leaves one empty row and Play
    /// disabled. Throws when the answer is not
    /// well-formed or has another document element (rows untouched), or at a `besttime` that is
    /// no integer (the rows before it filled, later rows as they were).
    void ParseGames(const QByteArray& Answer, TDifficulty Level);
    /// Paints the thumbnail of Row (0: the first game row) into Rect; nothing when the row has no
    /// start grid.
    void DrawThumbnail(QPainter& Canvas, int Row, const QRect& Rect) const;
    /// Closes with Ok as Play does, when Play is enabled.
    void grdGamesDblClick();

    QLabel* lblDifficulty = nullptr;
    QComboBox* cboDifficulty = nullptr;
    QTableWidget* grdGames = nullptr;
    QPushButton* btnPlay = nullptr;
    QPushButton* btnClose = nullptr;

private:
    void SetHeaderTexts();
    /// The header row's height and the widths of columns 1 to 4.
    void SetSizes();
    /// One empty game row, nothing selected.
    void ClearRows();
    /// No row highlighted and none current.
    void ClearSelection();
    /// Row's cells from Parsed; Level is kept with the row.
    void FillRow(int Row, const TPublishedRow& Parsed, TDifficulty Level);
    /// Sets the text (and optionally data) of a cell, creating its item.
    void SetCell(int Row, int Column, const QString& Text);
    QString CellText(int Row, int Column) const;

    TDialogs& Dialogs;
    THttpClient& Client;
    QString PublishUrl;  ///< where the games are asked for; the default's until UsePrefs
};

}  // namespace gridlark
