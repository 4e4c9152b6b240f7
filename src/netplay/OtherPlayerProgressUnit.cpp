/*
 * Draws another player's board as grey squares, dark where a cell is filled, in a small tool
 * window whose status line counts the filled cells out of 81. The constructor builds the picture
 * label and status bar and draws once. The window keeps only a reference to the board, so Redraw
 * must be called again whenever that board changes.
 */
#include "OtherPlayerProgressUnit.h"

#include <QLabel>
#include <QPainter>
#include <QStatusBar>
#include <QVBoxLayout>

namespace gridlark {

namespace {

constexpr int PictureWidth = 111;
constexpr int PictureHeight = 101;

}  // namespace

TfrmOtherPlayerProgress::TfrmOtherPlayerProgress(const QString& PlayerName, const TOtherPlayerBoard& Board,
                                                 QWidget* Parent)
    : QWidget(Parent, Qt::Tool), Board(Board), PlayerName(PlayerName) {
    setWindowTitle(tr("Player..."));
    setFixedSize(115, 124);
    auto* Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(2, 2, 2, 0);
    Layout->setSpacing(0);
    imgGrid = new QLabel(this);
    imgGrid->setFrameShape(QFrame::Box);
    imgGrid->setFixedSize(PictureWidth + 2, PictureHeight + 2);
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setSizeGripEnabled(false);
    Layout->addWidget(imgGrid);
    Layout->addWidget(StatusBar1);
    Redraw();
}

void TfrmOtherPlayerProgress::Redraw() {
    // One small square per cell: dark for a filled cell; the digits stay the player's secret.
    QImage Picture(PictureWidth, PictureHeight, QImage::Format_RGB32);
    Picture.fill(Qt::white);
    QPainter Painter(&Picture);
    // Integer division gives 111 / 9 = 12 and 101 / 9 = 11, so the cells cover 108 by 99 pixels
    // and the rest of the picture stays white.
    const int CellWidth = PictureWidth / 9;
    const int CellHeight = PictureHeight / 9;
    int Filled = 0;
    for (int Row = 0; Row < 9; ++Row)
        for (int Col = 0; Col < 9; ++Col) {
            // Each square starts one pixel in from its cell's top left and is one pixel smaller,
            // which leaves a one-pixel white line between cells.
            const QRect Cell(Col * CellWidth + 1, Row * CellHeight + 1, CellWidth - 1, CellHeight - 1);
            const bool IsFilled = !Board.Grid.IsEmpty(Col, Row);
            Filled += IsFilled;
            Painter.fillRect(Cell, IsFilled ? QColor(96, 96, 96) : QColor(224, 224, 224));
        }
    Painter.end();
    imgGrid->setPixmap(QPixmap::fromImage(Picture));
    StatusBar1->showMessage(PlayerName + QStringLiteral(": ") + QString::number(Filled) + QStringLiteral("/81"));
}

}  // namespace gridlark
