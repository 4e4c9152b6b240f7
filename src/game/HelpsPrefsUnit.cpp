/*
 * Builds the helps dialog and runs it on a copy of the preferences. Execute loads the ticks and
 * the swatch from that copy. While the dialog is open, ChooseColour changes only the copy's
 * colour. Only an accepted close reads the ticks back into the copy and Assigns it to the caller's
 * record, so a cancelled run also discards any colour chosen meanwhile.
 */
#include "HelpsPrefsUnit.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "resources/MessageFormat.h"
#include "resources/Messages.h"
#include "ui/BoardPainter.h"
#include "ui/DialogButtons.h"
#include "ui/DialogPlacement.h"
#include "ui/Dialogs.h"

namespace gridlark {

TfrmHelps::TfrmHelps(TDialogs& Dialogs, QWidget* Parent) : QDialog(Parent), Dialogs(Dialogs) {
    setWindowTitle(MsgText(Msg::HelpsTitle));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto* Layout = new QVBoxLayout(this);
    cbHighlight = new QCheckBox(MsgText(Msg::HelpsHighlight), this);
    Layout->addWidget(cbHighlight);
    auto* ColourRow = new QHBoxLayout;
    // The left margin of 20 indents the colour row under the highlight tick box.
    ColourRow->setContentsMargins(20, 0, 0, 0);
    btnColour = new QPushButton(MsgText(Msg::HelpsHighlightColour), this);
    lblSwatch = new QLabel(this);
    lblSwatch->setFixedSize(40, 20);
    lblSwatch->setFrameStyle(QFrame::Box | QFrame::Plain);
    // Auto-fill makes the label paint the Window colour of its palette, which ShowSwatch sets.
    lblSwatch->setAutoFillBackground(true);
    ColourRow->addWidget(btnColour);
    ColourRow->addWidget(lblSwatch);
    ColourRow->addStretch();
    Layout->addLayout(ColourRow);
    cbDigitsLeft = new QCheckBox(MsgText(Msg::HelpsDigitsLeft), this);
    Layout->addWidget(cbDigitsLeft);
    cbAutoClear = new QCheckBox(MsgText(Msg::HelpsAutoClear), this);
    Layout->addWidget(cbAutoClear);
    cbStrikeWrong = new QCheckBox(MsgText(Msg::HelpsStrikeWrong), this);
    Layout->addWidget(cbStrikeWrong);
    const TOkCancel Buttons = AddOkCancel(*this, *Layout);
    btnOk = Buttons.Ok;
    btnCancel = Buttons.Cancel;
    connect(btnColour, &QPushButton::clicked, this, &TfrmHelps::ChooseColour);
    // The colour button follows the highlight tick as the player toggles it. Execute still sets
    // the button's starting state itself, since setChecked emits toggled only when the state
    // actually changes.
    connect(cbHighlight, &QCheckBox::toggled, btnColour, &QWidget::setEnabled);
    setFixedSize(sizeHint());
}

bool TfrmHelps::Execute(TGamePrefs& Prefs) {
    Working = Prefs;
    cbHighlight->setChecked(Working.HighlightSameDigit);
    btnColour->setEnabled(Working.HighlightSameDigit);
    cbDigitsLeft->setChecked(Working.ShowDigitsLeft);
    cbAutoClear->setChecked(Working.AutoClearMarks);
    cbStrikeWrong->setChecked(Working.StrikeWrongDigits);
    ShowSwatch();
    CentreOverMain(*this);
    // A close other than OK returns before the ticks are read.
    if (exec() != QDialog::Accepted) return false;
    Working.HighlightSameDigit = cbHighlight->isChecked();
    Working.ShowDigitsLeft = cbDigitsLeft->isChecked();
    Working.AutoClearMarks = cbAutoClear->isChecked();
    Working.StrikeWrongDigits = cbStrikeWrong->isChecked();
    Prefs.Assign(Working);
    return true;
}

void TfrmHelps::ChooseColour() {
    // A cancelled chooser gives no value and leaves the working colour and the swatch untouched.
    const std::optional<QColor> Chosen = Dialogs.ChooseColor(ColorToQColor(Working.SameDigitColor));
    if (!Chosen) return;
    Working.SameDigitColor = QColorToColor(*Chosen);
    ShowSwatch();
}

void TfrmHelps::ShowSwatch() {
    QPalette Palette = lblSwatch->palette();
    Palette.setColor(QPalette::Window, ColorToQColor(Working.SameDigitColor));
    lblSwatch->setPalette(Palette);
}

}  // namespace gridlark
