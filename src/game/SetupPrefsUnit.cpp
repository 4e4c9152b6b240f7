#include "SetupPrefsUnit.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

#include <algorithm>

#include "storage/ColourThemes.h"
#include "ui/BoardPainter.h"
#include "ui/DialogPlacement.h"
#include "ui/Dialogs.h"

namespace gridlark {

namespace {

constexpr int ClientWidth = 385;
constexpr int ClientHeight = 347;
constexpr QRect BorderSampleRect(148, 22, 216, 216);
constexpr QRect BoardSampleRect(164, 24, 200, 200);
constexpr int SampleDigitPoints = 9;

QFont ArialPixels(int Pixels) {
    QFont Font(QStringLiteral("Arial"));
    Font.setPixelSize(Pixels);
    return Font;
}

/// The sample board, two characters a cell: the kind (F given, U the player's digit, I a wrong
/// digit, H a hinted digit) and the digit; ".." for an empty cell. Every wrong digit repeats a
/// digit of its row.
constexpr const char* SampleLayout[9] = {
    "U2F6F9I1U4F1..F8..",
    "F8U5F4..F7F9U2F6..",
    "H1..F3F6..U8F5....",
    "I7F4..U2U8U5..F7..",
    "U6....H3F1..F5F8I8",
    "F3......F9U6U4....",
    "F5U9U2..F6..F1..U3",
    "F7U1F6U9..U7F4U8I6",
    "..........I9..F2H9",
};

/// The kinds in the order they are drawn, with the colour each is drawn in.
struct TSampleKind {
    char Kind;
    TColor TGamePrefs::*Colour;
};
constexpr TSampleKind SampleKinds[] = {
    {'F', &TGamePrefs::FixedNumbers},
    {'U', &TGamePrefs::UserNumbers},
    {'I', &TGamePrefs::IncorrectNumbers},
    {'H', &TGamePrefs::HintNumbers},
};

}  // namespace

TfrmPrefs::TfrmPrefs(TDialogs& Dialogs, QWidget* Parent)
    : QDialog(Parent), Dialogs(Dialogs), BorderImage(BorderSampleRect.size(), QImage::Format_RGB32),
      MainImage(BoardSampleRect.size(), QImage::Format_RGB32) {
    setWindowTitle(tr("設定"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint, true);
    setFixedSize(ClientWidth, ClientHeight);
    setFont(ArialPixels(11));
    BuildControls();
}

QPushButton* TfrmPrefs::NewColourButton(int Top, const QString& Text, const QString& ActionCaption, QAction*& Action,
                                        void (TfrmPrefs::*Handler)()) {
    Action = new QAction(ActionCaption, this);
    addAction(Action);
    connect(Action, &QAction::triggered, this, Handler);
    auto* Button = new QPushButton(Text, this);
    Button->setGeometry(16, Top, 109, 25);
    connect(Button, &QPushButton::clicked, Action, &QAction::trigger);
    return Button;
}

void TfrmPrefs::BuildControls() {
    btnGridBorder = NewColourButton(16, tr("背景"), tr("Grid border"), actGridBorder,
                                    &TfrmPrefs::actGridBorderExecute);
    btnGridBackground = NewColourButton(44, tr("グリッド背景"), tr("Grid background"), actGridBackground,
                                        &TfrmPrefs::actGridBackgroundExecute);
    Button1 = NewColourButton(72, tr("メイングリッド線"), tr("Main grid lines"), actMainGridlines,
                              &TfrmPrefs::actMainGridlinesExecute);
    Button2 = NewColourButton(100, tr("インナーグリッド線"), tr("Inner grid lines"), actInnerGridLines,
                              &TfrmPrefs::actInnerGridLinesExecute);
    Button3 = NewColourButton(128, tr("最初の数字"), tr("Starting Numbers"), actFixedNumbers,
                              &TfrmPrefs::actFixedNumbersExecute);
    Button4 = NewColourButton(156, tr("数字"), tr("Numbers"), actUserNumbers,
                              &TfrmPrefs::actUserNumbersExecute);
    Button5 = NewColourButton(184, tr("不正解の数字"), tr("Incorrect"), actIncorrectNumbers,
                              &TfrmPrefs::actIncorrectNumbersExecute);
    Button6 = NewColourButton(212, tr("ヒント"), tr("Hints"), actHintNumbers,
                              &TfrmPrefs::actHintNumbersExecute);

    // Created first, the border sample lies behind the board sample; the board does not cover it
    // centrally, so it shows as a frame on the left, top and bottom only.
    imgBorder = new QLabel(this);
    imgBorder->setGeometry(BorderSampleRect);
    imgMain = new QLabel(this);
    imgMain->setGeometry(BoardSampleRect);

    cbAutoStart = new QCheckBox(tr("毎回、自動的に新しい問題を作成"), this);
    cbAutoStart->setGeometry(16, 244, 361, 17);
    lblGuiSystem = new QLabel(tr("数字の記述方法"), this);
    lblGuiSystem->setGeometry(16, 276, 84, 12);
    lblGuiSystem->setFont(ArialPixels(12));
    cboGuiSystem = new QComboBox(this);
    cboGuiSystem->setEditable(false);
    cboGuiSystem->addItems({tr("Select number then cells"), tr("Select cell then number")});
    cboGuiSystem->setGeometry(103, 273, 261, 22);
    lblGuiSystem->setBuddy(cboGuiSystem);

    btnOk = new QPushButton(tr("Ok"), this);
    btnOk->setGeometry(16, 312, 73, 27);
    btnOk->setDefault(true);
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
    btnCancel = new QPushButton(tr("Cancel"), this);
    btnCancel->setGeometry(103, 312, 74, 27);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);  // Escape rejects too

    // The colour sets, beside Ok and Cancel, where the dialog has room to spare: choosing one
    // fills the eight colours, which the buttons above can still change one by one.
    lblTheme = new QLabel(tr("配色"), this);
    // Ends where the combo begins; a longer caption (a translation) grows to the left.
    const int ThemeLabelWidth = std::max(34, lblTheme->fontMetrics().horizontalAdvance(lblTheme->text()) + 2);
    lblTheme->setGeometry(230 - ThemeLabelWidth, 318, ThemeLabelWidth, 14);
    cboTheme = new QComboBox(this);
    cboTheme->setEditable(false);
    for (const TColourTheme& Theme : ColourThemes()) cboTheme->addItem(QCoreApplication::translate("ColourThemes", Theme.Name));
    cboTheme->setGeometry(232, 314, 132, 22);
    lblTheme->setBuddy(cboTheme);
    connect(cboTheme, &QComboBox::activated, this, [this](int Index) {
        if (Index < 0) return;
        ApplyColourTheme(ColourThemes()[static_cast<std::size_t>(Index)], Working);
        DrawPreview();
    });
}

bool TfrmPrefs::Execute(TGamePrefs& Prefs) {
    CentreOverMain(*this);
    PreviewCellWidth = imgMain->width() / 9;
    PreviewCellHeight = imgMain->height() / 9;
    Working = TGamePrefs();
    Working.Assign(Prefs);
    DrawPreview();
    // An input style this version does not know (an edited setting) selects nothing.
    cboGuiSystem->setCurrentIndex(Working.GuiSystem < cboGuiSystem->count() ? Working.GuiSystem : -1);
    cbAutoStart->setChecked(Working.AutoStart);
    btnOk->setFocus();
    if (exec() != QDialog::Accepted) return false;
    Working.AutoStart = cbAutoStart->isChecked();
    Working.GuiSystem = static_cast<std::uint8_t>(cboGuiSystem->currentIndex() & 0xFF);  // none: 255
    Prefs.Assign(Working);
    return true;
}

void TfrmPrefs::ChooseColour(TColor TGamePrefs::*Field) {
    const std::optional<QColor> Chosen = Dialogs.ChooseColor(ColorToQColor(Working.*Field));
    if (!Chosen) return;
    Working.*Field = QColorToColor(*Chosen);
    DrawPreview();
}

void TfrmPrefs::actGridBorderExecute() { ChooseColour(&TGamePrefs::GridBorder); }
void TfrmPrefs::actGridBackgroundExecute() { ChooseColour(&TGamePrefs::GridBackground); }
void TfrmPrefs::actMainGridlinesExecute() { ChooseColour(&TGamePrefs::MainGridLines); }
void TfrmPrefs::actInnerGridLinesExecute() { ChooseColour(&TGamePrefs::InnerGridLines); }
void TfrmPrefs::actFixedNumbersExecute() { ChooseColour(&TGamePrefs::FixedNumbers); }
void TfrmPrefs::actUserNumbersExecute() { ChooseColour(&TGamePrefs::UserNumbers); }
void TfrmPrefs::actIncorrectNumbersExecute() { ChooseColour(&TGamePrefs::IncorrectNumbers); }
void TfrmPrefs::actHintNumbersExecute() { ChooseColour(&TGamePrefs::HintNumbers); }

void TfrmPrefs::DrawPreview() {
    // The set the colours are, or none once one of them is the player's own.
    cboTheme->setCurrentIndex(MatchingColourTheme(Working));
    DrawBorderSample();
    DrawBoardSample();
    imgBorder->setPixmap(QPixmap::fromImage(BorderImage));
    imgMain->setPixmap(QPixmap::fromImage(MainImage));
}

TBoardGeometry TfrmPrefs::SampleGeometry() const {
    TBoardGeometry Geometry =
        TBoardGeometry::ForPicture(MainImage.width(), MainImage.height(), MainImage.logicalDpiY());
    Geometry.CellWidth = PreviewCellWidth;
    Geometry.CellHeight = PreviewCellHeight;
    Geometry.BoxLineShift = 0;  // unlike the game board, the sample's box lines lie on the cell edges
    return Geometry;
}

void TfrmPrefs::DrawBorderSample() {
    BorderImage.fill(Qt::black);
    QPainter Painter(&BorderImage);
    Painter.fillRect(BorderImage.rect().adjusted(1, 1, -1, -1), ColorToQColor(Working.GridBorder));
}

void TfrmPrefs::DrawBoardSample() {
    {
        QPainter Painter(&MainImage);
        TBoardPainter(Painter, SampleGeometry(), Working).PaintBackgroundAndLines();
    }
    for (const TSampleKind& Kind : SampleKinds) {
        DigitColour = ColorToQColor(Working.*Kind.Colour);
        for (int Row = 0; Row < 9; ++Row)
            for (int Col = 0; Col < 9; ++Col) {
                const char* Cell = SampleLayout[Row] + 2 * Col;
                if (Cell[0] == Kind.Kind) DrawSampleDigit(Col, Row, QString(QLatin1Char(Cell[1])));
            }
    }
}

void TfrmPrefs::DrawSampleDigit(int Col, int Row, const QString& Text) {
    QPainter Painter(&MainImage);
    TBoardPainter(Painter, SampleGeometry(), Working).DrawCentredText(Col, Row, Text, SampleDigitPoints, DigitColour);
}

}  // namespace gridlark
