// TfrmMain: the preferences command.
#include <QFrame>
#include <QPalette>

#include "MainUnit.h"
#include "SetupPrefsUnit.h"

namespace gridlark {

void TfrmMain::actSetPreferencesExecute() {
    if (!frmPrefs->Execute(Prefs)) return;
    // Wrong digits stay marked only where auto-check would mark them now.
    PaintBoard(State == Playing && AutoCheckActive());
    QPalette Palette = panClient->palette();
    Palette.setColor(QPalette::Window, ColorToQColor(Prefs.GridBorder));
    panClient->setPalette(Palette);
    // Even with an unchanged style: digit 1 is selected again, or the cursor goes home.
    ApplyInputMode();
}

}  // namespace gridlark
