// TfrmMain: grids through the clipboard, in the text forms other Sudoku programs exchange (one
// line of 81 characters, "." for an empty cell, and nine lines of nine, .sdk, among others), and
// the message for a text that is no grid, which Load shows too.
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "MainUnit.h"
#include "resources/MessageFormat.h"
#include "resources/Messages.h"
#include "ui/Dialogs.h"

namespace gridlark {

QString GridLine(const TGrid& Grid) {
    // The game's own grid string with the "." other programs write for an empty cell.
    return QString::fromStdString(GridToString(Grid)).replace(u'_', u'.');
}

QString GridTextRefusal(const TGridTextReading& Reading) {
    const QString Line = QString::number(Reading.Line);
    const QString Count = QString::number(Reading.Count);
    QString Reason;
    switch (Reading.Fault) {
        case TGridTextFault::RowLength: Reason = FormatMsg(Msg::GridTextRowLength, {Line, Count}); break;
        case TGridTextFault::NotARow: Reason = FormatMsg(Msg::GridTextNotARow, {Line}); break;
        case TGridTextFault::ShortGrid: Reason = FormatMsg(Msg::GridTextShortGrid, {Line, Count}); break;
        case TGridTextFault::NoSinglePuzzle: Reason = FormatMsg(Msg::GridTextNoSinglePuzzle, {Count}); break;
        case TGridTextFault::None:
        case TGridTextFault::NoCells: Reason = MsgText(Msg::GridTextNoCells); break;
    }
    return FormatMsg(Msg::GridTextRefused, {Reason});
}

QString GridBlock(const TGrid& Grid) {
    const QString Line = GridLine(Grid);
    QString Text;
    for (int Row = 0; Row < 9; ++Row) Text += Line.mid(Row * 9, 9) + u'\n';
    return Text;
}

void TfrmMain::actCopyGridExecute() {
    // While designing the grid as it stands; in a game the givens alone, never the answers.
    const TGrid& Grid = Session.State() == Designing ? Grids().Current : Grids().Start;
    auto* Data = new QMimeData;
    Data->setText(GridLine(Grid));
    Data->setData(QString::fromLatin1(SudokuBlockMimeType), GridBlock(Grid).toUtf8());
    QGuiApplication::clipboard()->setMimeData(Data);
}

void TfrmMain::actPasteGridExecute() {
    const QMimeData* Data = QGuiApplication::clipboard()->mimeData();
    const QString Text = Data ? Data->text() : QString();
    // Never more than a page of text is looked at: a grid takes a few hundred characters.
    if (Text.size() > MaxGridTextLength) {
        const QString Reason = FormatMsg(Msg::GridTextTooLong, {QString::number(MaxGridTextLength)});
        Dialogs.Message(TMsgIcon::Error, FormatMsg(Msg::GridTextRefused, {Reason}));
        return;
    }
    const TGridTextReading Reading = ReadGridText(Text.toStdString());
    if (!Reading.Grid) {
        Dialogs.Message(TMsgIcon::Error, GridTextRefusal(Reading));
        return;
    }
    // A game is replaced as New game replaces it, a design with digits as 編集 empties it.
    const char* Question = Session.State() == Designing ? Msg::ConfirmNewDesign : Msg::ConfirmNewGame;
    if (NeedsConfirmation() && Dialogs.Ask(TMsgIcon::Warning, MsgText(Question)) == TAnswer::No) return;
    StartDesignFrom(*Reading.Grid);
}

void TfrmMain::StartDesignFrom(const TGrid& Grid) {
    TGridState Next = Grids();
    Next.ClearGrid(0);
    Next.Current = Grid;
    BeginGame({.State = Designing, .Grids = Next});
    PaintBoard(false);
}

}  // namespace gridlark
