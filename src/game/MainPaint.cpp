// TfrmMain: the board picture and the generator's progress display.
#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPixmap>

#include "MainUnit.h"
#include "resources/MessageFormat.h"
#include "resources/Messages.h"
#include "ui/BoardAccessible.h"

namespace gridlark {

TBoardGeometry TfrmMain::BoardGeometry() const {
    TBoardGeometry Geometry = TBoardGeometry::ForPicture(BoardPicture.width(), BoardPicture.height(),
                                                         BoardPicture.logicalDpiY());
    Geometry.CellWidth = CellWidth;
    Geometry.CellHeight = CellHeight;
    return Geometry;
}

void TfrmMain::InitBoard() {
    StatusPanels[0]->setText(MsgText(Msg::StatusPieces) + QStringLiteral(": ") + MsgText(Msg::StatusNotAvailable));
    CellWidth = Image1->width() / 9;
    CellHeight = Image1->height() / 9;
    QPalette Palette = panClient->palette();
    Palette.setColor(QPalette::Window, ColorToQColor(Prefs.GridBorder));
    panClient->setPalette(Palette);
    PaintBoard(false);
}

void TfrmMain::PaintBoard(bool Check) {
    {
        QPainter Painter(&BoardPicture);
        TBoardPainter Board(Painter, BoardGeometry(), Prefs);
        Board.SetEmphasis(BoardEmphasis());
        Board.PaintBoard(Grids(), Session.State(), Check);
    }
    WrongShown.reset();
    if (Check && Session.State() == Playing)
        for (const int Cell : Grids().WrongCells()) WrongShown.set(static_cast<std::size_t>(Cell));
    ShowPicture();
    UpdateStatusBar();
    // The picture shows when the event loop next runs: at the end of the command, or in the
    // message box, question or progress window it goes on to. Pending events are not run in the
    // middle of a command.
}

void TfrmMain::DrawPencilMark(int Col, int Row, int N) {
    {
        QPainter Painter(&BoardPicture);
        TBoardPainter(Painter, BoardGeometry(), Prefs).DrawPencilMark(Col, Row, N);
    }
    ShowPicture();
}

void TfrmMain::ShowPicture() {
    Image1->setPixmap(QPixmap::fromImage(BoardPicture));
    AnnounceBoardShown(Image1);
}

void TfrmMain::ShowGenerating() {
    panGenerating->show();
    panGenerating->raise();
    StatusPanels[3]->setText(MsgText(Msg::GeneratingStatus));
    QCoreApplication::processEvents();
}

void TfrmMain::SetBusyCursor() {
    if (BusyCursorSet) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    BusyCursorSet = true;
}

void TfrmMain::EndGenerating() {
    panGenerating->hide();
    if (!BusyCursorSet) return;
    QApplication::restoreOverrideCursor();
    BusyCursorSet = false;
}

}  // namespace gridlark
