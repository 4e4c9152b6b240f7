// TfrmMain: the first showing, the first activation and closing.
#include "MainUnit.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include "online/DailyImport.h"
#include "online/HttpClient.h"
#include "resources/MessageFormat.h"
#include "resources/Messages.h"
#include "storage/PreferencesStore.h"

namespace gridlark {

void TfrmMain::SetServices(TWindowServices NewServices) {
    Services = std::move(NewServices);
    actLanguage->setEnabled(Services.Preferences != nullptr);
}

void TfrmMain::FormShow() {
    // The random source comes seeded from the clock (the program's entry makes it).
    setWindowTitle(MsgText(Msg::AppTitle));
    Prefs = TGamePrefs();
    LoadPreferences();
    if (Http) Http->ApplyProxy(Prefs);
    BuildSubsetTables(SubsetTables);
    // The daily command for the whole run: a converter added later counts at the next start.
    ConverterFolder = Services.ConverterFolder.isEmpty() ? DefaultConverterFolder() : Services.ConverterFolder;
    actDailySudoku->setEnabled(QDir(ConverterFolder).exists() && DailyConverterExists(ConverterFolder));
    InitBoard();
    TGridState Empty = Grids();
    Empty.ClearGrid(0);
    ApplyInputMode();
    BeginGame({.State = Designing, .Grids = Empty});
    FirstActivation = true;
}

void TfrmMain::FormActivate() {
    if (!FirstActivation) return;
    FirstActivation = false;
    // Only the first parameter counts; one that names no file is ignored.
    const QString File = Services.Parameters.isEmpty() ? QString() : Services.Parameters.constFirst();
    if (!File.isEmpty() && QFileInfo(File).isFile()) {
        LoadGameFile(File, false);
        return;
    }
#ifndef Q_OS_WIN
    // A name that is no text in the system's encoding (an old archive's Shift_JIS, say) lost
    // characters on its way to File; its bytes still name the file. When even they open nothing,
    // the player learns why the board stays empty.
    const QByteArray Native = Services.NativeParameters.value(0);
    if (!Native.isEmpty() && QFile::encodeName(File) != Native) {
        LoadGameContent(File, ReadGameFileContent(Native, File), false);
        return;
    }
#endif
    if (Prefs.AutoStart) actGenerateGridExecute();
}

void TfrmMain::LoadPreferences() {
    LastUserName.clear();
    if (!Services.Preferences) return;
    TWindowSettings Window;
    Services.Preferences->Load(Prefs, Window);
    if (Window.Difficulty) SelectDifficulty(static_cast<int>(*Window.Difficulty & 0x7FFFFFFF));
    LastUserName = Window.LastUserName;
    if (Window.AutoCheck) actAutoCheck->setChecked(*Window.AutoCheck);
}

void TfrmMain::SavePreferences() {
    if (Services.Preferences)
        Services.Preferences->Save(Prefs, SelectedDifficulty(), LastUserName, Session.AutoCheck());
}

void TfrmMain::showEvent(QShowEvent* Event) {
    QWidget::showEvent(Event);
    if (Shown) return;
    Shown = true;
    Guarded([this] { FormShow(); });
    // The first activation follows the first showing; a window manager's activation may come
    // first or not at all, so it is also run from the event loop right after this.
    QTimer::singleShot(0, this, [this] { Guarded([this] { FormActivate(); }); });
    // The file type is registered once the window is up: the player waits for none of it.
    QTimer::singleShot(0, this, [this] {
        if (Services.RegisterFileType) Services.RegisterFileType();
    });
}

bool TfrmMain::event(QEvent* Event) {
    if (Event->type() == QEvent::WindowActivate && Shown) {
        Guarded([this] { FormActivate(); });
        // The window takes the focus as it becomes active; a screen reader is then told the cell
        // under the cursor frame has it, as after a menu closes.
        QTimer::singleShot(0, this, [this] { AnnounceCursor(); });
    }
    return QWidget::event(Event);
}

void TfrmMain::closeEvent(QCloseEvent* Event) {
    // Closing is never refused; an unsaved game is lost.
    SavePreferences();
    Timer1->stop();
    Session.StopNetworkGame();
    QWidget::closeEvent(Event);
}

}  // namespace gridlark
