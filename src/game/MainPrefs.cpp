// TfrmMain: the preferences and network settings commands.
#include <QFrame>
#include <QPalette>

#include "LanguageUnit.h"
#include "MainUnit.h"
#include "SetupPrefsUnit.h"
#include "online/HttpClient.h"
#include "online/NetworkPrefsUnit.h"
#include "storage/PreferencesStore.h"

namespace gridlark {

void TfrmMain::actSetPreferencesExecute() {
    const auto StyleBefore = Prefs.GuiSystem;
    if (!PrefsDialog().Execute(Prefs)) return;
    // Wrong digits stay marked only where auto-check would mark them now.
    PaintBoard(Session.State() == Playing && AutoCheckActive());
    QPalette Palette = panClient->palette();
    Palette.setColor(QPalette::Window, ColorToQColor(Prefs.GridBorder));
    panClient->setPalette(Palette);
    // Even with an unchanged style digit 1 is selected again; the cursor frame stays where the
    // player left it unless the style has just become cell then number.
    ApplyInputMode(StyleBefore == Prefs.GuiSystem);
}

void TfrmMain::actNetworkSettingsExecute() {
    // The requests take the addresses from Prefs each time; the proxy is the client's.
    if (Services.Preferences) Services.Preferences->ReadPassword(Prefs);  // the dialog shows it
    // A client not made yet takes the proxy when it is.
    if (NetworkPrefsDialog().Execute(Prefs, Services.Preferences) && Http) Http->ApplyProxy(Prefs);
}

void TfrmMain::actLanguageExecute() {
    if (!Services.Preferences) return;
    TInterfaceLanguage Choice = Services.Preferences->Language();
    if (LanguageDialog().Execute(Choice)) Services.Preferences->SetLanguage(Choice);
}

}  // namespace gridlark
