// TfrmPrefs: the preferences dialog. The player picks the eight board colours on a sample board,
// one by one or a whole colour set at once, switches automatic start on or off and chooses the
// input style. It edits a working copy of the main window's record and hands it back only on Ok.
#pragma once

#include <QDialog>
#include <QImage>

#include "storage/GamePrefsUnit.h"
#include "ui/BoardPainter.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace gridlark {

class TDialogs;

class TfrmPrefs final : public QDialog {
    Q_OBJECT

public:
    /// Dialogs: the colour chooser; it must outlive the dialog. Parent: the main window, on which
    /// Execute centres the dialog.
    explicit TfrmPrefs(TDialogs& Dialogs, QWidget* Parent = nullptr);

    /// Shows the dialog modally on a fresh working copy of Prefs, centred on the parent. Ok
    /// takes the check box and the input style into the copy (no selection: GuiSystem 255) and
    /// assigns the copy to Prefs; true then. Cancel leaves Prefs untouched and returns false.
    bool Execute(TGamePrefs& Prefs);

    /// Redraws both sample images from the working copy: the border colour with a black
    /// outline, then the sample board.
    void DrawPreview();

    /// Text in the sample board's font, centred in preview cell (Col, Row), on an opaque box of
    /// the background colour, in the current digit colour.
    void DrawSampleDigit(int Col, int Row, const QString& Text);

    /// The colour actions: each runs the colour chooser preset with its field of the working
    /// copy; a confirmed colour replaces the field and redraws the sample, a cancel changes nothing.
    void actGridBorderExecute();
    void actGridBackgroundExecute();
    void actMainGridlinesExecute();
    void actInnerGridLinesExecute();
    void actFixedNumbersExecute();
    void actUserNumbersExecute();
    void actIncorrectNumbersExecute();
    void actHintNumbersExecute();

    /// The record being edited by the current (or last) showing.
    const TGamePrefs& WorkingCopy() const { return Working; }
    /// The sample images as last drawn: 216 by 216 and 200 by 200.
    const QImage& BorderPicture() const { return BorderImage; }
    const QImage& MainPicture() const { return MainImage; }

    // ---- Controls ------------------------------------------------------------------------------
    QAction* actGridBorder = nullptr;
    QAction* actGridBackground = nullptr;
    QAction* actMainGridlines = nullptr;
    QAction* actInnerGridLines = nullptr;
    QAction* actFixedNumbers = nullptr;
    QAction* actUserNumbers = nullptr;
    QAction* actIncorrectNumbers = nullptr;
    QAction* actHintNumbers = nullptr;

    QPushButton* btnGridBorder = nullptr;
    QPushButton* btnGridBackground = nullptr;
    QPushButton* Button1 = nullptr;  ///< main grid lines
    QPushButton* Button2 = nullptr;  ///< inner grid lines
    QPushButton* Button3 = nullptr;  ///< givens
    QPushButton* Button4 = nullptr;  ///< the player's digits
    QPushButton* Button5 = nullptr;  ///< wrong digits
    QPushButton* Button6 = nullptr;  ///< hinted digits
    QLabel* imgBorder = nullptr;     ///< behind imgMain, showing round it as a frame
    QLabel* imgMain = nullptr;
    QCheckBox* cbAutoStart = nullptr;
    QLabel* lblGuiSystem = nullptr;
    QComboBox* cboGuiSystem = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnCancel = nullptr;
    QLabel* lblTheme = nullptr;
    QComboBox* cboTheme = nullptr;  ///< the colour sets; none shown when the colours are the player's own

private:
    /// One colour button at Top with its action and the handler the action runs.
    QPushButton* NewColourButton(int Top, const QString& Text, const QString& ActionCaption, QAction*& Action,
                                 void (TfrmPrefs::*Handler)());
    void BuildControls();

    /// The colour chooser for Field of the working copy.
    void ChooseColour(TColor TGamePrefs::*Field);

    /// The border sample: GridBorder inside a one-pixel black outline.
    void DrawBorderSample();
    /// The sample board: background, lines on the cell edges, and the sample digits.
    void DrawBoardSample();
    /// Where the sample board lies on MainImage: preview cells, box lines on the cell edges.
    TBoardGeometry SampleGeometry() const;

    TDialogs& Dialogs;
    TGamePrefs Working;
    int PreviewCellWidth = 22;   ///< imgMain width div 9, set again by Execute
    int PreviewCellHeight = 22;  ///< imgMain height div 9
    QImage BorderImage;
    QImage MainImage;
    QColor DigitColour;  ///< the colour DrawSampleDigit draws in
};

}  // namespace gridlark
