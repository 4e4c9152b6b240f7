// TfrmMain: the player's helps, all off until turned on in their dialog: the selected digit
// emphasised on the board, the digits still to place counted on the number bar, pencil marks
// filled with every candidate, and a placed digit clearing its marks from its row, column and box.
#include <QAction>
#include <QPainter>
#include <QPixmap>
#include <QToolButton>

#include "Candidates.h"
#include "HelpsPrefsUnit.h"
#include "MainUnit.h"
#include "MessageFormat.h"
#include "Units.h"
#include "resources/Messages.h"

namespace gridlark {

namespace {

/// The entry button of Digit while the number bar counts: the digit, and below on the right how
/// many are still to place; a digit all nine of which are on the board greyed, without a count.
QPixmap DigitsLeftIcon(int Digit, int Left, const QFont& Font, const QSize& Size, qreal Ratio) {
    QPixmap Icon(Size * Ratio);
    Icon.setDevicePixelRatio(Ratio);
    Icon.fill(Qt::transparent);
    QPainter Painter(&Icon);
    Painter.setFont(Font);
    Painter.setPen(Left > 0 ? QColor(Qt::black) : QColor(Qt::gray));
    Painter.drawText(QRect(QPoint(0, 0), Size), Qt::AlignCenter, QString::number(Digit + 1));
    if (Left > 0) {
        QFont Small = Font;
        Small.setPixelSize(9);
        Painter.setFont(Small);
        Painter.setPen(QColor(0x30, 0x50, 0xA0));
        Painter.drawText(QRect(QPoint(0, 0), Size).adjusted(0, 0, -2, 0), Qt::AlignRight | Qt::AlignBottom,
                         QString::number(Left));
    }
    return Icon;
}

}  // namespace

std::array<int, 9> DigitsLeft(const TGrid& Grid) {
    std::array<int, 9> Left;
    Left.fill(9);
    for (int Row = 0; Row < 9; ++Row)
        for (int Col = 0; Col < 9; ++Col)
            if (!Grid.IsEmpty(Col, Row) && Left[static_cast<std::size_t>(Grid(Col, Row))] > 0)
                --Left[static_cast<std::size_t>(Grid(Col, Row))];
    return Left;
}

TBoardEmphasis TfrmMain::BoardEmphasis() const {
    TBoardEmphasis Emphasis;
    if (Prefs.HighlightSameDigit && (State == Playing || State == Designing)) {
        if (Prefs.GuiSystem == NumberThenCells) Emphasis.Digit = SelectedToolDigit();
        else if (Prefs.GuiSystem == CellThenNumber && !Grids.Current.IsEmpty(CursorCol, CursorRow))
            Emphasis.Digit = Grids.Current(CursorCol, CursorRow);
        Emphasis.DigitColor = ColorToQColor(Prefs.SameDigitColor);
    }
    if (State == Playing) {
        Emphasis.Cells = LadderHighlight();
        Emphasis.CellsColor = LadderCellsColor();
    }
    return Emphasis;
}

QColor TfrmMain::LadderCellsColor() const {
    // The hint colour, a quarter strength over the board's background.
    const QColor Hint = ColorToQColor(Prefs.HintNumbers);
    const QColor Back = ColorToQColor(Prefs.GridBackground);
    return QColor((Hint.red() + 3 * Back.red()) / 4, (Hint.green() + 3 * Back.green()) / 4,
                  (Hint.blue() + 3 * Back.blue()) / 4);
}

void TfrmMain::RepaintForHelps() {
    if (State == Playing || State == Designing || State == Finished) PaintBoard(State == Playing && AutoCheckActive());
}

void TfrmMain::UpdateDigitsLeft() {
    if (State == Paused) return;  // the count would be of the scrambled board
    std::array<int, 9> Left = DigitsLeft(Grids.Current);
    if (!Prefs.ShowDigitsLeft) Left.fill(-1);
    if (Left == ShownDigitsLeft) return;
    ShownDigitsLeft = Left;
    for (int Digit = 0; Digit < 9; ++Digit) {
        QToolButton* Button = tbEntry[static_cast<std::size_t>(Digit)];
        const int Count = Left[static_cast<std::size_t>(Digit)];
        if (Count < 0) {
            Button->setIcon(QIcon());  // the caption again
            Button->setToolTip(QString());
            continue;
        }
        const QSize Size = Button->size() - QSize(4, 4);
        Button->setIconSize(Size);
        Button->setIcon(DigitsLeftIcon(Digit, Count, Button->font(), Size, Button->devicePixelRatioF()));
        Button->setToolTip(FormatMsg(Msg::DigitsLeftTip, {QString::number(Count)}));
    }
}

void TfrmMain::actFillMarksExecute() {
    if (State != Playing) return;
    const TBoardSnapshot Before(Grids);
    const TCandidateCube Candidates = TWorkGrid(Grids.Current).Candidates().ToCube();
    for (int Row = 0; Row < 9; ++Row)
        for (int Col = 0; Col < 9; ++Col)
            if (Grids.Current.IsEmpty(Col, Row))
                for (int N = 0; N < 9; ++N) Grids.PencilMarks(Col, Row, N) = Candidates(Col, Row, N);
    RecordStep(Before);
    PaintBoard(AutoCheckActive());
}

void TfrmMain::ClearMarksAround(int Col, int Row, int Digit) {
    if (!Prefs.AutoClearMarks || Digit < 0) return;
    for (const int Peer : Units.Peers[static_cast<std::size_t>(Row * 9 + Col)])
        Grids.PencilMarks(Peer % 9, Peer / 9, Digit) = 0;
}

void TfrmMain::actHelpsExecute() {
    if (!frmHelps->Execute(Prefs)) return;
    UpdateDigitsLeft();
    RepaintForHelps();
}

}  // namespace gridlark
