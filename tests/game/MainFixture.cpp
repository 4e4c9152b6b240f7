/*
 * Builds a main game window for each test and drives it as a player would. The fixture holds the
 * window, and a filter object swallows the timer events of the window's Timer1, so the game clock
 * moves only when a test calls the tick handler. Helpers load grids from strings straight into the
 * game state, and they send real QTest mouse and key events to whichever widget lies under the
 * point. AnswerGameComplete queues a look from the event loop that repeats until the game-complete
 * dialog is the active modal widget. UseWindow and TearDown both drop the filter before they drop
 * the window.
 */
#include "MainFixture.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>

#include <optional>

#include "game/GameCompleteUnit.h"

namespace gridlark::test {

namespace {

/// Swallows the timer events of the object it watches.
class TTickBlocker final : public QObject {
public:
    // Returns true only for timer events, which stops Timer1 from reaching its handler; every
    // other event passes through.
    bool eventFilter(QObject*, QEvent* Event) override { return Event->type() == QEvent::Timer; }
};

}  // namespace

/// Closes the game-complete dialog once it is up; a repaint may run this before it opens, so it
/// looks again a little later, Left more times.
static void CloseGameComplete(bool Ok, const std::optional<QString>& Typed, int Left) {
    // Until the game-complete dialog opens, the active modal widget is null or another dialog, and
    // qobject_cast gives null in both cases.
    auto* Dialog = qobject_cast<TfrmGameComplete*>(QApplication::activeModalWidget());
    if (!Dialog) {
        // Looks again every 10 ms. With the 500 that AnswerGameComplete passes, it gives up after
        // about 5 seconds of looking and leaves the dialog as it is.
        if (Left > 0) QTimer::singleShot(10, [Ok, Typed, Left] { CloseGameComplete(Ok, Typed, Left - 1); });
        return;
    }
    // The name is typed before the choice so that OK can take it.
    if (Typed) Dialog->txtName->setText(*Typed);
    if (Ok) Dialog->btnOk->click();
    else QTest::keyClick(Dialog, Qt::Key_Escape);
}

// Solved holds the digits '1'..'9' row by row. For example, (Col 2, Row 0) reads Solved[2], and a
// '5' there gives index 4.
int SolvedDigit(int Col, int Row) { return Solved[Row * 9 + Col] - '1'; }

void TMainFixture::SetUp() { UseWindow(std::make_unique<TfrmMain>(Dialogs, Random)); }

void TMainFixture::TearDown() {
    TickBlocker.reset();
    Window.reset();
}

void TMainFixture::UseWindow(std::unique_ptr<TfrmMain> NewWindow) {
    // The old filter goes before the old window is replaced, and a fresh one is installed on the
    // new window's Timer1, so a subclass window passed here also gets no real ticks.
    TickBlocker.reset();
    Window = std::move(NewWindow);
    TickBlocker = std::make_unique<TTickBlocker>();
    Window->Timer1->installEventFilter(TickBlocker.get());
    Window->show();
    // The window's first activation and its shortcuts, as the event loop gives them to a window
    // shown on a desktop.
    Window->activateWindow();
    // Runs the pending show and activation events, so the window is active before the test sends
    // its first key.
    QCoreApplication::processEvents();
}

void TMainFixture::StartGame(const char* StartText, const char* SolutionText) {
    // Start and Current both come from StartText, so play begins on the bare puzzle. The pencil
    // marks are cleared so that no mark from earlier stays.
    TGridState& Grids = Main().Game().EditGrids();
    StringToGrid(StartText, Grids.Start);
    StringToGrid(StartText, Grids.Current);
    StringToGrid(SolutionText, Grids.Solution);
    Grids.PencilMarks.Fill(0);
    Main().Game().SetType(SinglePlayer);
    Main().Game().SetClock(0);
    Main().EnterPlaying();
    Main().PaintBoard(false);
}

// Each accessor makes its dialog on first use, so these calls leave every dialog made.
void TMainFixture::MakeEveryDialog() {
    Main().MultiplayerSetup();
    Main().GameComplete();
    Main().PrefsDialog();
    Main().NetworkPrefsDialog();
    Main().Published();
    Main().DailySudoku();
    Main().PrintDialog();
    Main().HelpsDialog();
    Main().LanguageDialog();
    Main().StatisticsDialog();
}

// Only Current is replaced. Start and Solution stay as they were, so a test can set up a nearly
// solved grid.
void TMainFixture::SetCurrent(const QString& Text) { StringToGrid(Text.toStdString(), Main().Game().EditGrids().Current); }

void TMainFixture::ClickCell(int Col, int Row, Qt::MouseButton Button) {
    // Aims at the cell's centre. For example, with a CellWidth of 40, column 2 gives x = 80 + 20 =
    // 100.
    const QPoint Pos(Col * Main().CellWidth + Main().CellWidth / 2, Row * Main().CellHeight + Main().CellHeight / 2);
    // A visible child at that point gets the click in its own coordinates; otherwise the click
    // goes to the board itself.
    QWidget* Target = Main().Image1->childAt(Pos);
    if (Target && Target->isVisible())
        QTest::mouseClick(Target, Button, {}, Target->mapFrom(Main().Image1, Pos));
    else
        QTest::mouseClick(Main().Image1, Button, {}, Pos);
}

void TMainFixture::ClickEntryButton(int Index, Qt::MouseButton Button) {
    QToolButton* Target = Main().tbEntry[static_cast<std::size_t>(Index)];
    QTest::mouseClick(Target, Button, {}, Target->rect().center());
}

void TMainFixture::PressKey(Qt::Key Key, bool Keypad) {
    const Qt::KeyboardModifiers Modifiers = Keypad ? Qt::KeypadModifier : Qt::NoModifier;
    QTest::keyClick(&Main(), Key, Modifiers);
}

void TMainFixture::RemoveTranslations() {
    // Only translators that are children of the application object are found; each one is
    // uninstalled and then deleted.
    for (QTranslator* Translator : QCoreApplication::instance()->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(Translator);
        delete Translator;
    }
}

QString TMainFixture::Write(const char* Name, const QByteArray& Text) {
    const QString Path = Dir.filePath(QString::fromLatin1(Name));
    QFile File(Path);
    // A failed open is reported by the expectation, and the path is still returned.
    EXPECT_TRUE(File.open(QIODevice::WriteOnly));
    File.write(Text);
    return Path;
}

void TMainFixture::Click(QWidget* Widget) { QTest::mouseClick(Widget, Qt::LeftButton, {}, Widget->rect().center()); }

void TMainFixture::AnswerGameComplete(bool Ok, const QString* Name) {
    const std::optional<QString> Typed = Name ? std::optional<QString>(*Name) : std::nullopt;
    // A zero-delay shot runs once the event loop turns, which is inside the dialog's own modal
    // loop at the earliest.
    QTimer::singleShot(0, [Ok, Typed] { CloseGameComplete(Ok, Typed, 500); });
}

}  // namespace gridlark::test
