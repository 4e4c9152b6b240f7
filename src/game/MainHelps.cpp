// TfrmMain: the player's helps, all off until turned on in their dialog: the selected digit
// emphasised on the board, the digits still to place counted on the number bar, pencil marks
// filled with every candidate, and a placed digit clearing its marks from its row, column and box
// and the marks of its own cell.
#include <QAction>
#include <QLabel>
#include <QPalette>
#include <QToolButton>

#include "HelpsPrefsUnit.h"
#include "MainUnit.h"
#include "engine/Candidates.h"
#include "engine/Units.h"
#include "resources/MessageFormat.h"
#include "resources/Messages.h"

namespace gridlark {

namespace {

/// The count in the upper right corner of an entry button while the number bar counts, made at
/// the first use: small and above the caption's line, so that the two never read as one number;
/// it lets every click through to the button.
QLabel* CountLabel(QToolButton* Button) {
    if (auto* Label = Button->findChild<QLabel*>(QStringLiteral("DigitsLeft"))) return Label;
    auto* Label = new QLabel(Button);
    Label->setObjectName(QStringLiteral("DigitsLeft"));
    Label->setAttribute(Qt::WA_TransparentForMouseEvents);
    Label->setAlignment(Qt::AlignRight | Qt::AlignTop);
    QFont Small = Button->font();
    Small.setPixelSize(8);
    Small.setBold(true);  // the strokes of so small a digit need the weight
    Label->setFont(Small);
    QPalette Blue = Label->palette();
    Blue.setColor(QPalette::WindowText, QColor(0x30, 0x50, 0xA0));
    Label->setPalette(Blue);
    Label->setGeometry(Button->rect().adjusted(0, 0, -3, 0));
    return Label;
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
    if (Prefs.HighlightSameDigit && (Session.State() == Playing || Session.State() == Designing)) {
        if (Prefs.GuiSystem == NumberThenCells) Emphasis.Digit = SelectedToolDigit();
        else if (Prefs.GuiSystem == CellThenNumber && !Grids().Current.IsEmpty(CursorCol, CursorRow))
            Emphasis.Digit = Grids().Current(CursorCol, CursorRow);
        Emphasis.DigitColor = ColorToQColor(Prefs.SameDigitColor);
    }
    Emphasis.Cells = LadderHighlight();  // none outside play
    Emphasis.CellsColor = LadderCellsColor();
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
    if (Session.State() == Playing || Session.State() == Designing || Session.State() == Finished) PaintBoard(Session.State() == Playing && AutoCheckActive());
}

void TfrmMain::UpdateDigitsLeft() {
    if (Session.State() == Paused) return;  // the count would be of the scrambled board
    std::array<int, 9> Left = DigitsLeft(Grids().Current);
    if (!Prefs.ShowDigitsLeft) Left.fill(-1);
    if (Left == ShownDigitsLeft) return;
    ShownDigitsLeft = Left;
    for (int Digit = 0; Digit < 9; ++Digit) {
        // The caption stays as it is; the count sits in the corner, and a digit all nine of
        // which are on the board has its caption greyed.
        QToolButton* Button = tbEntry[static_cast<std::size_t>(Digit)];
        const int Count = Left[static_cast<std::size_t>(Digit)];
        QLabel* Label = CountLabel(Button);
        Label->setText(QString::number(Count));
        Label->setVisible(Count > 0);
        QPalette Caption;  // inherits every colour: the plain caption
        if (Count == 0) {
            Caption = Button->palette();
            Caption.setColor(QPalette::ButtonText, Qt::gray);
        }
        Button->setPalette(Caption);
        Button->setToolTip(Count < 0 ? QString() : FormatMsg(Msg::DigitsLeftTip, {QString::number(Count)}));
    }
}

void TfrmMain::actFillMarksExecute() { Session.FillMarks(); }


void TfrmMain::actHelpsExecute() {
    if (!HelpsDialog().Execute(Prefs)) return;
    UpdateDigitsLeft();
    RepaintForHelps();
}

}  // namespace gridlark
