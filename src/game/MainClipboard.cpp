// TfrmMain: grids through the clipboard, in the text forms other Sudoku programs exchange: one
// line of 81 characters ("." for an empty cell) and nine lines of nine (.sdk).
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "MainUnit.h"
#include "netplay/MultiPlayerSetupUnit.h"
#include "resources/MessageFormat.h"
#include "resources/Messages.h"
#include "ui/Dialogs.h"

namespace gridlark {

QString GridLine(const TGrid& Grid) {
    // The game's own grid string with the "." other programs write for an empty cell.
    return QString::fromStdString(GridToString(Grid)).replace(u'_', u'.');
}

QString GridBlock(const TGrid& Grid) {
    const QString Line = GridLine(Grid);
    QString Text;
    for (int Row = 0; Row < 9; ++Row) Text += Line.mid(Row * 9, 9) + u'\n';
    return Text;
}

void TfrmMain::actCopyGridExecute() {
    // While designing the grid as it stands; in a game the givens alone, never the answers.
    const TGrid& Grid = State == Designing ? Grids.Current : Grids.Start;
    auto* Data = new QMimeData;
    Data->setText(GridLine(Grid));
    Data->setData(QString::fromLatin1(SudokuBlockMimeType), GridBlock(Grid).toUtf8());
    QGuiApplication::clipboard()->setMimeData(Data);
}

void TfrmMain::actPasteGridExecute() {
    const QMimeData* Data = QGuiApplication::clipboard()->mimeData();
    const QString Text = Data ? Data->text() : QString();
    // Never more than a page of text is looked at: a grid takes a few hundred characters.
    const std::optional<TGrid> Grid =
        Text.size() <= MaxGridTextLength ? ReadGridText(Text.toStdString()) : std::nullopt;
    if (!Grid) {
        Dialogs.Message(TMsgIcon::Error, MsgText(Msg::PasteNotAGrid));
        return;
    }
    if ((State == Playing || State == Paused) &&
        Dialogs.Ask(TMsgIcon::Warning, MsgText(Msg::ConfirmNewGame)) == TAnswer::No)
        return;
    StartDesignFrom(*Grid);
}

void TfrmMain::StartDesignFrom(const TGrid& Grid) {
    MultiplayerSetup().StopMultiplayerGame();
    Grids.ClearGrid(0);
    Grids.Current = Grid;
    EnterDesigning();
    PaintBoard(false);
}

}  // namespace gridlark
