// TfrmMain: building the window, its actions, menus, tool bars, board and status bar.
#include "MainUnit.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QPrinter>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <exception>

#include "CursorFrame.h"
#include "GameCompleteUnit.h"
#include "HelpsPrefsUnit.h"
#include "LanguageUnit.h"
#include "ManualUnit.h"
#include "SetupPrefsUnit.h"
#include "StatisticsUnit.h"
#include "netplay/MultiPlayerSetupUnit.h"
#include "netplay/PlayerScoresUnit.h"
#include "online/DailySudokuUnit.h"
#include "online/HttpClient.h"
#include "online/NetworkPrefsUnit.h"
#include "online/PublishedGamesUnit.h"
#include "print/PrintUnit.h"
#include "resources/MessageFormat.h"
#include "resources/Messages.h"
#include "storage/PreferencesStore.h"
#include "ui/Dialogs.h"

namespace gridlark {

namespace {

// The client area is four stacked bands, menu bar 23, number bar 30 and board area 457; the status
// bar gets what is left, 532 − 23 − 30 − 457 = 22 pixels.
constexpr int ClientWidth = 523;
constexpr int ClientHeight = 532;
constexpr int MenuBarHeight = 23;
constexpr int NumberBarHeight = 30;
constexpr int BoardAreaHeight = 457;
// Side of the board picture; it sits inside two framed panels one pixel thick, 450 + 2 = 452 for
// Panel2 and 452 + 2 = 454 for Panel1, as BuildBoard places them.
constexpr int PictureSize = 450;

/// Window, made by Make the first time it is wanted.
template <typename TWindow, typename TMake>
TWindow& MadeOnce(TWindow*& Window, TMake Make) {
    // Make runs only while the pointer is null, and the result is stored through the reference
    // into the member itself; every later call returns that same object, which keeps its state
    // between uses.
    if (!Window) Window = Make();
    return *Window;
}

/// A fixed gap in a tool bar.
QWidget* Gap(int Width, QWidget* Parent) {
    // The parent owns the widget, so the gap is deleted with its tool bar.
    auto* Widget = new QWidget(Parent);
    Widget->setFixedWidth(Width);
    return Widget;
}

/// A hidden panel over the board with a large caption, in the ordinary panel colour whatever
/// colour the board's surround takes.
QLabel* OverlayPanel(const QString& Caption, const QRect& Geometry, QWidget* Parent) {
    auto* Panel = new QLabel(Caption, Parent);
    Panel->setGeometry(Geometry);
    Panel->setAlignment(Qt::AlignCenter);
    Panel->setFrameStyle(QFrame::Box | QFrame::Plain);
    Panel->setLineWidth(2);
    QPalette Palette = Panel->palette();
    // The Window role is taken from the application palette rather than the parent's, so a
    // coloured panClient does not show through the panel.
    Palette.setColor(QPalette::Window, QApplication::palette().color(QPalette::Window));
    Panel->setPalette(Palette);
    Panel->setAutoFillBackground(true);
    QFont Font(QStringLiteral("Arial"));
    Font.setPixelSize(29);
    Panel->setFont(Font);
    // The panel starts hidden and covers the board only while it is shown.
    Panel->hide();
    return Panel;
}

/// Font, made just small enough that the widest of Texts fits into Width pixels.
QFont FittingFont(QFont Font, const QStringList& Texts, int Width) {
    // Starts from the font's own pixel size and steps down one pixel at a time, stopping at the
    // first size where every text fits; with 14 px too wide and 13 px fitting, 13 is kept. If
    // nothing fits, the loop ends having set 7 px; if the font starts at 6 px or less, it is left
    // untouched. Empty Texts fit at once.
    for (int Pixels = QFontInfo(Font).pixelSize(); Pixels > 6; --Pixels) {
        Font.setPixelSize(Pixels);
        const QFontMetrics Metrics(Font);
        if (std::all_of(Texts.begin(), Texts.end(),
                        [&Metrics, Width](const QString& Text) { return Metrics.horizontalAdvance(Text) <= Width; }))
            break;
    }
    return Font;
}

}  // namespace

// The dialogs and random source are held by reference, so both must outlive the window.
TfrmMain::TfrmMain(TDialogs& Dialogs, TRandomSource& Random, QWidget* Parent)
    : QWidget(Parent), Dialogs(Dialogs), Rng(Random),
      BoardPicture(PictureSize, PictureSize, QImage::Format_RGB32) {
    setWindowTitle(MsgText(Msg::AppTitle));
    // The size is fixed because every child below is placed at absolute pixel positions worked out
    // from the constants above.
    setFixedSize(ClientWidth, ClientHeight);
    setFocusPolicy(Qt::StrongFocus);
    BoardPicture.fill(Qt::white);

    // The dialogs, the printer, the HTTP client and the network set-up are made when first
    // wanted (the accessors below); until a network game is set up there is no seat.
    Session.SetView(this);
    // The session gets its view and random source before the Build steps, which read
    // Session.Level() for the level check and Session.Commands() for the play button's caption.
    Session.SetRandom(&Rng);

    BuildActions();
    BuildMenus();
    BuildToolBars();
    BuildBoard();
    BuildStatusBar();
    Timer1 = new QTimer(this);
    // A 100 ms tick, which Timer1Timer turns into 0.1 s of game clock each time.
    Timer1->setInterval(100);
    // Ticks run through Guarded, so an exception from the clock becomes an error message instead
    // of leaving the slot.
    connect(Timer1, &QTimer::timeout, this, [this] { Guarded([this] { Timer1Timer(); }); });
    // The filter sees events of the whole application, not just this window; the destructor
    // removes it again.
    qApp->installEventFilter(this);

    // The commands start as in Designing; the rest of start-up runs at the first showing
    // (FormShow).
    EnterDesigning();
    // Centres the window on the primary screen's usable area; with no primary screen it stays
    // where it was placed.
    if (const QScreen* Screen = QGuiApplication::primaryScreen())
        move(Screen->availableGeometry().center() - rect().center());
}

TfrmMultiplayerSetup& TfrmMain::MultiplayerSetup() {
    return MadeOnce(frmMultiplayerSetup, [this] {
        // Making the set-up window also makes the scores window if it is not there yet, and only
        // now does the session get a seat.
        auto* Setup = new TfrmMultiplayerSetup(Dialogs, PlayerScores(), Rng, this);
        Session.SetSeat(Setup);
        return Setup;
    });
}

TfrmPlayerScores& TfrmMain::PlayerScores() {
    return MadeOnce(frmPlayerScores, [this] {
        auto* Scores = new TfrmPlayerScores(this);
        // A tool window, so the scores float over the main window instead of standing as a window
        // of their own.
        Scores->setWindowFlag(Qt::Tool);
        return Scores;
    });
}

THttpClient& TfrmMain::HttpClient() {
    return MadeOnce(Http, [this] {
        auto* Client = new THttpClient(this);
        // The secret store is asked for the proxy's password only when a proxy is in use.
        if (Prefs.ProxyEnabled && Services.Preferences) Services.Preferences->ReadPassword(Prefs);
        Client->ApplyProxy(Prefs);
        return Client;
    });
}

TfrmGameComplete& TfrmMain::GameComplete() {
    return MadeOnce(frmGameComplete, [this] {
        // Building this dialog also builds the HTTP client if needed; the solved grid is fetched
        // through the callback only when the dialog asks, not when it is made.
        return new TfrmGameComplete(Dialogs, HttpClient(), [this] { return SolvedGridForPublishing(); }, this);
    });
}

TfrmPublished& TfrmMain::Published() {
    return MadeOnce(frmPublished, [this] { return new TfrmPublished(Dialogs, HttpClient(), this); });
}

TfrmDailySudoku& TfrmMain::DailySudoku() {
    return MadeOnce(frmDailySudoku, [this] { return new TfrmDailySudoku(this); });
}

TfrmPrefs& TfrmMain::PrefsDialog() {
    return MadeOnce(frmPrefs, [this] { return new TfrmPrefs(Dialogs, this); });
}

TfrmNetworkPrefs& TfrmMain::NetworkPrefsDialog() {
    return MadeOnce(frmNetworkPrefs, [this] { return new TfrmNetworkPrefs(Dialogs, this); });
}

QPrinter& TfrmMain::Printer() {
    // The printer is made at high resolution the first time it is wanted and owned by the window
    // through the unique pointer.
    if (!PrinterDevice) PrinterDevice = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *PrinterDevice;
}

TfrmPrint& TfrmMain::PrintDialog() {
    return MadeOnce(frmPrint, [this] { return new TfrmPrint(Dialogs, Printer(), this); });
}

TfrmHelps& TfrmMain::HelpsDialog() {
    return MadeOnce(frmHelps, [this] { return new TfrmHelps(Dialogs, this); });
}

TfrmLanguage& TfrmMain::LanguageDialog() {
    return MadeOnce(frmLanguage, [this] { return new TfrmLanguage(this); });
}

TfrmStatistics& TfrmMain::StatisticsDialog() {
    return MadeOnce(frmStatistics, [this] { return new TfrmStatistics(Dialogs, this); });
}

TfrmMain::~TfrmMain() {
    qApp->removeEventFilter(this);
    // A busy cursor still set is restored so that the application is not left showing it after the
    // window goes.
    if (BusyCursorSet) QApplication::restoreOverrideCursor();
}

void TfrmMain::Guarded(const std::function<void()>& Run) {
    // Only std::exception and its kinds are caught; the error's text is passed through MsgText
    // before it is shown, and any other thrown type goes on up.
    try {
        Run();
    } catch (const std::exception& Error) {
        Dialogs.Message(TMsgIcon::Error, MsgText(Error.what()));
    }
}

QAction* TfrmMain::NewAction(const QString& Caption, const QKeySequence& Shortcut, void (TfrmMain::*Handler)()) {
    auto* Action = new QAction(Caption, this);
    Action->setShortcut(Shortcut);
    // A window shortcut fires while any widget of this window has the focus, the menus closed
    // included.
    Action->setShortcutContext(Qt::WindowShortcut);
    addAction(Action);  // shortcuts work anywhere in the window
    // The handler is a member pointer called on this window, inside Guarded like the timer.
    connect(Action, &QAction::triggered, this, [this, Handler] { Guarded([this, Handler] { (this->*Handler)(); }); });
    return Action;
}

void TfrmMain::BuildActions() {
    actGenerateGrid = NewAction(tr("&New game"), QKeySequence(Qt::CTRL | Qt::Key_N), &TfrmMain::actGenerateGridExecute);
    actNewGrid = NewAction(tr("&New design"), {}, &TfrmMain::actNewGridExecute);
    actSolve = NewAction(tr("Sol&ve"), {}, &TfrmMain::actSolveExecute);
    actLoadGrid = NewAction(tr("&Load"), QKeySequence(Qt::CTRL | Qt::Key_L), &TfrmMain::actLoadGridExecute);
    actSaveGrid = NewAction(tr("&Save"), QKeySequence(Qt::CTRL | Qt::Key_S), &TfrmMain::actSaveGridExecute);
    actHint = NewAction(tr("&Hint"), QKeySequence(Qt::CTRL | Qt::Key_H), &TfrmMain::actHintExecute);
    actCheck = NewAction(tr("Chec&k"), {}, &TfrmMain::actCheckExecute);
    actAutoCheck = NewAction(tr("&Auto check"), {}, &TfrmMain::actAutoCheckExecute);
    // Toggling it by menu or key passes the new state straight to the session.
    actAutoCheck->setCheckable(true);
    connect(actAutoCheck, &QAction::toggled, this, [this](bool On) { Session.SetAutoCheck(On); });
    actReset = NewAction(tr("Reset"), {}, &TfrmMain::actResetExecute);
    actPrint = NewAction(tr("&Print"), {}, &TfrmMain::actPrintExecute);
    actExit = NewAction(tr("E&xit"), QKeySequence(Qt::CTRL | Qt::Key_X), &TfrmMain::actExitExecute);
    actPlay = NewAction(tr("Play"), {}, &TfrmMain::actPlayExecute);
    actSetPreferences = NewAction(tr("Preferences"), {}, &TfrmMain::actSetPreferencesExecute);
    actDailySudoku = NewAction(tr("Daily Sudoku"), {}, &TfrmMain::actDailySudokuExecute);
    actPublishedGames = NewAction(tr("Published Games"), {}, &TfrmMain::actPublishedGamesExecute);
    actMulti = NewAction(tr("Multiplayer"), {}, &TfrmMain::actMultiExecute);
    actNetworkSettings = NewAction(tr("Network settings"), {}, &TfrmMain::actNetworkSettingsExecute);
    actUndo = NewAction(tr("Undo"), QKeySequence(Qt::CTRL | Qt::Key_Z), &TfrmMain::actUndoExecute);
    actRedo = NewAction(tr("Redo"), QKeySequence(Qt::CTRL | Qt::Key_Y), &TfrmMain::actRedoExecute);
    // Replaces the single shortcut given to NewAction with two keys for redo.
    actRedo->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    actRewind = NewAction(tr("Rewind to the first mistake"), {}, &TfrmMain::actRewindExecute);
    actFillMarks = NewAction(tr("Fill in all candidates"), {}, &TfrmMain::actFillMarksExecute);
    actExplainHint = NewAction(tr("Explained hint"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_H),
                               &TfrmMain::actExplainHintExecute);
    actCopyGrid = NewAction(tr("Copy grid"), QKeySequence(Qt::CTRL | Qt::Key_C), &TfrmMain::actCopyGridExecute);
    actPasteGrid = NewAction(tr("Paste grid"), QKeySequence(Qt::CTRL | Qt::Key_V), &TfrmMain::actPasteGridExecute);
    actHelps = NewAction(tr("Helps"), {}, &TfrmMain::actHelpsExecute);
    actLanguage = NewAction(tr("Language"), {}, &TfrmMain::actLanguageExecute);
    actStatistics = NewAction(tr("Statistics"), {}, &TfrmMain::actStatisticsExecute);
    actManual = NewAction(tr("Help"), QKeySequence(Qt::Key_F1), &TfrmMain::actManualExecute);
    // Keys for what has none, so that the game can be played without a mouse: F10 or Alt+G
    // opens the game menu, Alt+O the options menu (their captions' mnemonics are not keys of a
    // Latin keyboard), and the Pause key or Ctrl+Shift+P presses 中断.
    actGameMenuKey = NewAction(tr("Game menu"), QKeySequence(Qt::Key_F10), &TfrmMain::actGameMenuKeyExecute);
    actGameMenuKey->setShortcuts({QKeySequence(Qt::Key_F10), QKeySequence(Qt::ALT | Qt::Key_G)});
    actOptionsMenuKey = NewAction(tr("Options menu"), QKeySequence(Qt::ALT | Qt::Key_O),
                                  &TfrmMain::actOptionsMenuKeyExecute);
    actPlayKey = NewAction(tr("Play key"), QKeySequence(Qt::Key_Pause), &TfrmMain::actPlayKeyExecute);
    actPlayKey->setShortcuts({QKeySequence(Qt::Key_Pause), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P)});
    actUndo->setEnabled(false);
    actRedo->setEnabled(false);
    actRewind->setEnabled(false);
    actFillMarks->setEnabled(false);
    actExplainHint->setEnabled(false);
    actLanguage->setEnabled(false);  // until a preferences store is given
}

// Opens the game menu's button as if clicked, so the menu can be reached from the keyboard.
void TfrmMain::actGameMenuKeyExecute() { tbGame->showMenu(); }
void TfrmMain::actOptionsMenuKeyExecute() { tbOptions->showMenu(); }
void TfrmMain::actManualExecute() {
    MadeOnce(frmManual, [this] { return new TfrmManual(this); }).Execute();
}
void TfrmMain::actPlayKeyExecute() {
    // The key only plays when the Play command is allowed; otherwise it does nothing.
    if (Session.Commands().Play) actPlayExecute();
}

QAction* TfrmMain::AddMenuItem(QMenu* Menu, QAction* Action, const QString& Caption) {
    // A menu item shows its own caption and the action's shortcut, and follows the action's
    // enabled and checked state.
    QString Text = Caption;
    // The shortcut is shown only as text after a tab, in the platform's own form; the item gets no
    // shortcut of its own, so each key is bound once, on the window's action.
    if (!Action->shortcut().isEmpty()) Text += QLatin1Char('\t') + Action->shortcut().toString(QKeySequence::NativeText);
    QAction* Item = Menu->addAction(Text);
    Item->setCheckable(Action->isCheckable());
    const auto Follow = [Item, Action] {
        Item->setEnabled(Action->isEnabled());
        Item->setChecked(Action->isChecked());
    };
    Follow();
    // Whenever the action changes, the item copies its enabled and checked state again.
    connect(Action, &QAction::changed, Item, Follow);
    // Choosing the item triggers the action, so the menu and the shortcut run the same handler.
    connect(Item, &QAction::triggered, Action, [Action] { Action->trigger(); });
    return Item;
}

void TfrmMain::BuildMenus() {
    mnuGame = new QMenu(tr("&ゲーム"), this);
    AddMenuItem(mnuGame, actGenerateGrid, tr("&新規"))->setObjectName(QStringLiteral("mnuGenerate"));
    AddMenuItem(mnuGame, actNewGrid, tr("&編集"))->setObjectName(QStringLiteral("mnuNew"));
    mnuGame->addSeparator();
    AddMenuItem(mnuGame, actSolve, tr("&解答"))->setObjectName(QStringLiteral("mnuSolve"));
    mnuGame->addSeparator();
    AddMenuItem(mnuGame, actLoadGrid, tr("&ロード"))->setObjectName(QStringLiteral("mnuLoad"));
    AddMenuItem(mnuGame, actSaveGrid, tr("&セーブ"))->setObjectName(QStringLiteral("mnuSave"));
    mnuGame->addSeparator();
    AddMenuItem(mnuGame, actDailySudoku, actDailySudoku->text())->setObjectName(QStringLiteral("mnuDailySudoku"));
    AddMenuItem(mnuGame, actPublishedGames, actPublishedGames->text())->setObjectName(QStringLiteral("mnuPublishedGames"));
    mnuGame->addSeparator();
    AddMenuItem(mnuGame, actHint, tr("&ヒント"))->setObjectName(QStringLiteral("mnuHint"));
    AddMenuItem(mnuGame, actCheck, tr("&チェック"))->setObjectName(QStringLiteral("mnuCheck"));
    AddMenuItem(mnuGame, actAutoCheck, tr("&自動チェック"))->setObjectName(QStringLiteral("Autocheck1"));
    AddMenuItem(mnuGame, actReset, tr("リセット"))->setObjectName(QStringLiteral("mnuReset"));
    mnuGame->addSeparator();
    AddMenuItem(mnuGame, actPrint, tr("&印刷"))->setObjectName(QStringLiteral("mnuPrint"));
    AddMenuItem(mnuGame, actExit, tr("&終了"))->setObjectName(QStringLiteral("mnuExit"));
    mnuGame->addSeparator();
    AddMenuItem(mnuGame, actUndo, MsgText(Msg::UndoCaption))->setObjectName(QStringLiteral("mnuUndo"));
    AddMenuItem(mnuGame, actRedo, MsgText(Msg::RedoCaption))->setObjectName(QStringLiteral("mnuRedo"));
    AddMenuItem(mnuGame, actRewind, MsgText(Msg::RewindCaption))->setObjectName(QStringLiteral("mnuRewind"));
    mnuGame->addSeparator();
    AddMenuItem(mnuGame, actFillMarks, MsgText(Msg::FillMarksCaption))->setObjectName(QStringLiteral("mnuFillMarks"));
    AddMenuItem(mnuGame, actExplainHint, MsgText(Msg::ExplainHintCaption))->setObjectName(QStringLiteral("mnuExplainHint"));
    mnuGame->addSeparator();
    AddMenuItem(mnuGame, actCopyGrid, MsgText(Msg::CopyGridCaption))->setObjectName(QStringLiteral("mnuCopyGrid"));
    AddMenuItem(mnuGame, actPasteGrid, MsgText(Msg::PasteGridCaption))->setObjectName(QStringLiteral("mnuPasteGrid"));
    mnuGame->addSeparator();
    AddMenuItem(mnuGame, actHelps, MsgText(Msg::HelpsCaption))->setObjectName(QStringLiteral("mnuHelps"));
    AddMenuItem(mnuGame, actStatistics, tr("統計"))->setObjectName(QStringLiteral("mnuStatistics"));
    mnuGame->addSeparator();
    AddMenuItem(mnuGame, actManual, tr("&ヘルプ"))->setObjectName(QStringLiteral("mnuManual"));

    mnuOptions = new QMenu(tr("&オプション"), this);
    mnuLevel = mnuOptions->addMenu(tr("&レベル"));
    auto* LevelGroup = new QActionGroup(this);
    LevelGroup->setExclusive(true);
    // The captions are marked for translation here and translated by tr() in the loop, as each
    // item is made.
    const char* Captions[] = {QT_TR_NOOP("&楽勝"), QT_TR_NOOP("&簡単"), QT_TR_NOOP("&普通"), QT_TR_NOOP("&難しい"),
                              QT_TR_NOOP("&超難しい")};
    const char* Names[] = {"mnuLevelVeryEasy", "mnuLevelEasy", "mnuLevelMedium", "mnuLevelHard", "mnuLevelVeryHard"};
    // Five levels, 0 to 4; the index is both the caption's position and the level passed to the
    // session.
    for (int Level = 0; Level < 5; ++Level) {
        QAction* Item = mnuLevel->addAction(tr(Captions[Level]));
        Item->setObjectName(QString::fromLatin1(Names[Level]));
        Item->setCheckable(true);
        LevelGroup->addAction(Item);
        mnuLevelItems[static_cast<std::size_t>(Level)] = Item;
        // The menu is where the player picks the level; the game keeps it.
        connect(Item, &QAction::toggled, this, [this, Level](bool On) {
            // In an exclusive group both the item being unchecked and the one being checked send
            // toggled; only the checked one sets the level.
            if (On) Session.SetLevel(Level);
        });
    }
    // Checking the session's current level sends toggled, which sets the same level again;
    // Session.Level() must lie in 0 to 4.
    mnuLevelItems[static_cast<std::size_t>(Session.Level())]->setChecked(true);
    AddMenuItem(mnuOptions, actSetPreferences, tr("設定"))->setObjectName(QStringLiteral("Preferences1"));
    mnuOptions->addSeparator();
    AddMenuItem(mnuOptions, actMulti, actMulti->text())->setObjectName(QStringLiteral("mnuMulti"));
    mnuOptions->addSeparator();
    AddMenuItem(mnuOptions, actNetworkSettings, tr("ネットワーク設定"))->setObjectName(QStringLiteral("mnuNetworkSettings"));
    mnuOptions->addSeparator();
    AddMenuItem(mnuOptions, actLanguage, tr("言語 / Language..."))->setObjectName(QStringLiteral("mnuLanguage"));
}

void TfrmMain::BuildToolBars() {
    tbMenu = new QToolBar(this);
    tbMenu->setAccessibleName(tr("メニュー"));
    tbMenu->setGeometry(0, 0, ClientWidth, MenuBarHeight);
    tbMenu->setMovable(false);
    // Each top menu is a tool button on the menu bar that pops its menu up at once, since the
    // window has no menu bar of its own.
    const auto MenuButton = [this](QMenu* Menu) {
        auto* Button = new QToolButton(tbMenu);
        Button->setText(Menu->title());
        // Alt+G and Alt+O of the window open the menus; the caption's mnemonic (Alt+G of
        // "&Game") would be a second shortcut for one key, which Qt answers with nothing.
        Button->setShortcut(QKeySequence());
        Button->setMenu(Menu);
        Button->setPopupMode(QToolButton::InstantPopup);
        Button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        // No focus, so clicking the button leaves the keyboard focus on the board.
        Button->setFocusPolicy(Qt::NoFocus);
        tbMenu->addWidget(Button);
        return Button;
    };
    tbGame = MenuButton(mnuGame);
    tbOptions = MenuButton(mnuOptions);
    // A closed menu gives the focus back to the window; a screen reader is told that the cell
    // under the cursor frame has it again, once the window has taken it.
    for (QMenu* Menu : {mnuGame, mnuOptions})
        connect(Menu, &QMenu::aboutToHide, this, [this] { QTimer::singleShot(0, this, [this] { AnnounceCursor(); }); });

    tbNumbers = new QToolBar(this);
    tbNumbers->setAccessibleName(tr("数字ボタン"));
    tbNumbers->setGeometry(0, MenuBarHeight, ClientWidth, NumberBarHeight);
    tbNumbers->setMovable(false);
    // The buttons sit at exact places: no margins or spacing of the style's own.
    tbNumbers->layout()->setContentsMargins(0, 0, 0, 0);
    tbNumbers->layout()->setSpacing(0);
    QFont ButtonFont(QStringLiteral("Arial"));
    ButtonFont.setPixelSize(13);
    const auto NumberButton = [this, &ButtonFont](const QString& Caption) {
        auto* Button = new QToolButton(tbNumbers);
        Button->setText(Caption);
        // Each button is 37 by 24 pixels and so fits the 30-pixel number bar.
        Button->setFixedSize(37, 24);
        Button->setFont(ButtonFont);
        Button->setFocusPolicy(Qt::NoFocus);
        tbNumbers->addWidget(Button);
        Button->setAutoRaise(false);  // raised buttons, not flat ones
        return Button;
    };
    tbNumbers->addWidget(Gap(5, tbNumbers));
    // Its caption comes from the session's commands, showing whether pressing it plays or pauses.
    tbPlay = NumberButton(PlayButtonCaption(Session.Commands().PlayPauses));  // its own caption, not actPlay's
    tbPlay->setObjectName(QStringLiteral("tbPlay"));
    connect(tbPlay, &QToolButton::clicked, actPlay, [this] { actPlay->trigger(); });
    // The button follows only the action's enabled state; its caption is set elsewhere.
    connect(actPlay, &QAction::changed, tbPlay, [this] { tbPlay->setEnabled(actPlay->isEnabled()); });
    tbNumbers->addWidget(Gap(8, tbNumbers));

    EntryGroup = new QButtonGroup(this);
    EntryGroup->setExclusive(true);
    for (int Index = 0; Index < 10; ++Index) {
        // Ten buttons: indices 0 to 8 are the digits 1 to 9, and index 9 is the erase button.
        const bool Erase = Index == 9;
        QToolButton* Button = NumberButton(Erase ? tr("消去") : QString::number(Index + 1));
        Button->setObjectName(Erase ? QStringLiteral("tbErase") : QStringLiteral("tb%1").arg(Index + 1));
        // The window's event filter sees the events of every entry button.
        Button->installEventFilter(this);
        // The button for 5 has Index 4 and passes 4, so tb1Click gets the digits zero-based, and
        // -1 for erase.
        const int Digit = Erase ? -1 : Index;
        connect(Button, &QToolButton::clicked, this, [this, Digit] { Guarded([this, Digit] { tb1Click(Digit); }); });
        // A digit selected on the bar is the digit the same-digit help emphasises.
        connect(Button, &QToolButton::toggled, this, [this](bool Down) {
            if (Down && Prefs.HighlightSameDigit) Guarded([this] { RepaintForHelps(); });
        });
        tbEntry[static_cast<std::size_t>(Index)] = Button;
    }
}

void TfrmMain::BuildBoard() {
    panClient = new QFrame(this);
    panClient->setGeometry(0, MenuBarHeight + NumberBarHeight, ClientWidth, BoardAreaHeight);
    // Filled background, so the area around the board is painted in the frame's own colour.
    panClient->setAutoFillBackground(true);

    const auto FlatPanel = [](QWidget* Parent, const QRect& Geometry) {
        auto* Panel = new QFrame(Parent);
        Panel->setGeometry(Geometry);
        Panel->setFrameStyle(QFrame::Box | QFrame::Plain);
        Panel->setLineWidth(1);
        return Panel;
    };
    // The board is centred across the width: 35 + 454 + 34 = 523.
    Panel1 = FlatPanel(panClient, QRect(35, 3, 454, 454));
    Panel2 = FlatPanel(Panel1, QRect(1, 1, 452, 452));
    Image1 = new QLabel(Panel2);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(1, 1, PictureSize, PictureSize);
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Image1->setCursor(Qt::PointingHandCursor);
    // Events on the picture reach the window's event filter, which is how the board takes its
    // clicks and keys.
    Image1->installEventFilter(this);
    MakeBoardAccessible();

    // The cursor frame is a child of the picture, so it is placed in the board's coordinates and
    // starts hidden.
    shpCursor = new TCursorFrame(Image1);
    shpCursor->hide();
    // Both overlays are made after the board inside panClient, so they sit above it when shown.
    panPaused = OverlayPanel(MsgText(Msg::PausedPanel), QRect(126, 196, 185, 45), panClient);
    panGenerating = OverlayPanel(MsgText(Msg::GeneratingPanel), QRect(100, 204, 249, 45), panClient);
}

void TfrmMain::BuildStatusBar() {
    StatusBar1 = new QStatusBar(this);
    // The status bar takes the remaining 22 pixels under the board area.
    StatusBar1->setGeometry(0, MenuBarHeight + NumberBarHeight + BoardAreaHeight, ClientWidth,
                            ClientHeight - MenuBarHeight - NumberBarHeight - BoardAreaHeight);
    StatusBar1->setSizeGripEnabled(false);
    const QString Texts[] = {tr("Pieces:"), tr("Time: n/a"), tr("Best Time : n/a"),
                             QString(), QString()};
    for (int Index = 0; Index < 5; ++Index) {
        auto* Panel = new QLabel(Texts[Index], StatusBar1);
        // The four text panels are 100 pixels wide and the fifth is 50.
        Panel->setFixedWidth(Index < 4 ? 100 : 50);
        Panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        StatusBar1->addWidget(Panel);
        StatusPanels[static_cast<std::size_t>(Index)] = Panel;
    }
    // The panels keep their widths; the font shrinks until every state text fits the state panel.
    const QStringList StateTexts = {MsgText(Msg::StateDesigning), MsgText(Msg::StatePlaying),
                                    MsgText(Msg::StatePaused), MsgText(Msg::StateFinished),
                                    MsgText(Msg::GeneratingStatus)};
    // The font is set on the whole bar, so every panel shrinks together; the width is the state
    // panel's contents rectangle, that is inside its sunken frame.
    StatusBar1->setFont(FittingFont(StatusBar1->font(), StateTexts, StatusPanels[3]->contentsRect().width()));
}

// Reads a panel's current text by index, 0 to 4 as built above.
QString TfrmMain::StatusText(int Index) const { return StatusPanels.at(static_cast<std::size_t>(Index))->text(); }

}  // namespace gridlark
