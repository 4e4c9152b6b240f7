// The interface language, seen as the player sees it: every text of the main window, its menus
// and every dialog, and what the game says while it is played. In English no Japanese is left;
// by default (no translation installed) no English translation shows in place of the game's
// own texts. In a test program of its own, since the installed translation is the program's.

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QPainter>
#include <QPdfWriter>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QStatusBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTranslator>
#include <QTreeWidget>

#include "MainFixture.h"
#include "PdfPages.h"
#include "TranslationCatalogue.h"
#include "game/LanguageUnit.h"
#include "game/ManualUnit.h"
#include "game/StatisticsChart.h"
#include "netplay/OtherPlayerProgressUnit.h"
#include "print/BatchProgress.h"
#include "resources/InterfaceLanguage.h"

namespace gridlark::test {
namespace {

/// The texts a window and everything in it can show: captions, titles, items, headers, tips,
/// the names screen readers read, and the menus with their commands.
QStringList ShownTexts(QWidget* Root) {
    QStringList Texts;
    const auto AddMenu = [&Texts](const QMenu* Menu, const auto& Self) -> void {
        Texts << Menu->title();
        for (const QAction* Action : Menu->actions()) {
            Texts << Action->text() << Action->toolTip();
            if (Action->menu()) Self(Action->menu(), Self);
        }
    };
    QList<QWidget*> Widgets = Root->findChildren<QWidget*>();
    Widgets.prepend(Root);
    for (QWidget* Widget : Widgets) {
        if (Widget->isWindow()) Texts << Widget->windowTitle();
        Texts << Widget->toolTip() << Widget->accessibleName();
        for (const QAction* Action : Widget->actions()) Texts << Action->text();
        if (auto* Label = qobject_cast<QLabel*>(Widget)) Texts << Label->text();
        if (auto* Button = qobject_cast<QAbstractButton*>(Widget)) Texts << Button->text();
        if (auto* Group = qobject_cast<QGroupBox*>(Widget)) Texts << Group->title();
        if (auto* Edit = qobject_cast<QLineEdit*>(Widget)) Texts << Edit->placeholderText();
        if (auto* Combo = qobject_cast<QComboBox*>(Widget))
            for (int I = 0; I < Combo->count(); ++I) Texts << Combo->itemText(I);
        if (auto* Menu = qobject_cast<QMenu*>(Widget)) AddMenu(Menu, AddMenu);
        if (auto* Tree = qobject_cast<QTreeWidget*>(Widget))
            for (int C = 0; C < Tree->columnCount(); ++C) Texts << Tree->headerItem()->text(C);
        if (auto* Table = qobject_cast<QTableWidget*>(Widget))
            for (int C = 0; C < Table->columnCount(); ++C)
                if (const QTableWidgetItem* Header = Table->horizontalHeaderItem(C)) Texts << Header->text();
        if (auto* Bar = qobject_cast<QStatusBar*>(Widget)) Texts << Bar->currentMessage();
    }
    Texts.removeAll(QString());
    return Texts;
}

class TInterfaceLanguage : public TMainFixture {
protected:
    /// Plays through what makes the game speak: a design validated, a game with its clock, a
    /// pause, the hints, a check, a solve; returns what the window showed along the way, with
    /// every message and question.
    QStringList PlayAndCollect() {
        QStringList Texts;
        MakeEveryDialog();
        StringToGrid(Puzzle, Main().Game().EditGrids().Current);
        Main().actPlay->trigger();  // validates the design and rates it
        Texts << ShownTexts(&Main());
        Main().actPlay->trigger();  // pause
        Texts << ShownTexts(&Main());
        Main().actPlay->trigger();
        StartGame();
        Main().Game().EditGrids().Current(2, 0) = 1;  // a wrong 2, for the hint and the check
        for (int Rung = 0; Rung < 3; ++Rung) {
            Main().actExplainHint->trigger();
            Texts << ShownTexts(&Main());
        }
        Main().actHint->trigger();
        Main().actCheck->trigger();
        QAccessibleInterface* Board = QAccessible::queryAccessibleInterface(Main().Image1);
        Texts << Board->text(QAccessible::Name);
        for (const int Cell : {0, 2, 80}) Texts << Board->child(Cell)->text(QAccessible::Name);
        Main().Game().EditGrids().PencilMarks(8, 8, 4) = 1;
        Texts << Board->child(80)->text(QAccessible::Name);
        Main().actSolve->trigger();
        Texts << ShownTexts(&Main());
        Main().actManual->trigger();
        Texts << ShownTexts(Main().ManualWindow());
        TBatchProgress Progress(9, 2, &Main());
        Texts << ShownTexts(&Progress);
        TGrid Start{};
        const TOtherPlayerBoard OtherBoard{Battle, Start, Start, Start};
        TfrmOtherPlayerProgress Other(QStringLiteral("Ann"), OtherBoard);
        Texts << ShownTexts(&Other);
        Texts << Dialogs.MessageTexts() << Dialogs.QuestionTexts();
        return Texts;
    }
};

/// The window made with the English translation installed, which is taken away afterwards.
class TEnglishInterface : public TInterfaceLanguage {
protected:
    void SetUp() override {
        ASSERT_TRUE(InstallInterfaceLanguage(gridlark::TInterfaceLanguage::English));
        TInterfaceLanguage::SetUp();
    }
    void TearDown() override {
        TInterfaceLanguage::TearDown();
        RemoveTranslations();
    }
};

TEST_F(TEnglishInterface, ShowsNoJapaneseAnywhere) {
    MakeEveryDialog();
    QStringList Texts = ShownTexts(&Main()) + PlayAndCollect();
    EXPECT_GT(Texts.size(), 300) << "every dialog was walked";
    EXPECT_TRUE(Texts.contains(QStringLiteral("&Game")));
    EXPECT_TRUE(Texts.contains(QStringLiteral("row 1, column 3, 2, entered, wrong")));
    // Each language in the language dialog is named in itself.
    const QSet<QString> Endonyms{Main().LanguageDialog().rbJapanese->text()};
    QStringList Japanese;
    for (const QString& Text : Texts)
        if (HasJapanese(Text) && !Endonyms.contains(Text)) Japanese << Text;
    Japanese.removeDuplicates();
    EXPECT_TRUE(Japanese.isEmpty()) << Japanese.join(QStringLiteral("\n")).toStdString();
}

TEST_F(TInterfaceLanguage, ByDefaultShowsTheGamesOwnTextsOnly) {
    QSet<QString> Sources, EnglishOnly;
    for (const TCatalogueEntry& Entry : ReadCatalogue(QStringLiteral(GRIDLARK_TS_FILE))) {
        Sources << Entry.Source;
        EnglishOnly << Entry.Translation;
    }
    EnglishOnly.subtract(Sources);
    ASSERT_FALSE(EnglishOnly.isEmpty());
    MakeEveryDialog();
    const QStringList Texts = ShownTexts(&Main()) + PlayAndCollect();
    EXPECT_TRUE(Texts.contains(QStringLiteral("&ゲーム")));
    QStringList Translated;
    for (const QString& Text : Texts)
        if (EnglishOnly.contains(Text)) Translated << Text;
    EXPECT_TRUE(Translated.isEmpty()) << Translated.join(QStringLiteral("\n")).toStdString();
}

TEST_F(TEnglishInterface, EveryMessageEndsItsLastSentence) {
    PlayAndCollect();
    const QStringList Said = Dialogs.MessageTexts() + Dialogs.QuestionTexts();
    ASSERT_FALSE(Said.isEmpty());
    static const QRegularExpression Stop(QStringLiteral("[.!?]$"));
    QStringList Open;
    for (const QString& Text : Said)
        if (!Text.contains(Stop)) Open << Text;
    EXPECT_TRUE(Open.isEmpty()) << Open.join(QStringLiteral("\n")).toStdString();
}

TEST_F(TEnglishInterface, EachMenuItemReadsAsTheCommandItGives) {
    QSet<QString> Commands;
    // Compared without their mnemonics, which a menu chooses among its own items.
    for (const QAction* Command : Main().actions()) Commands << QString(Command->text()).remove(u'&');
    QStringList Unlike;
    for (const QMenu* Menu : {Main().mnuGame, Main().mnuOptions})
        for (const QAction* Item : Menu->actions()) {
            const QString Caption = Item->text().section(u'\t', 0, 0).remove(u'&');  // without the shortcut
            if (!Item->isSeparator() && !Item->menu() && !Commands.contains(Caption)) Unlike << Caption;
        }
    EXPECT_TRUE(Unlike.isEmpty()) << Unlike.join(QStringLiteral("\n")).toStdString();
}

/// 中断 through a game: the design started, paused, resumed, given up, and a new design; what
/// the button reads and what a screen reader names it at each step ("caption / name").
QStringList PlayButtonThroughAGame(TfrmMain& Window) {
    QStringList Read;
    const auto Note = [&Read, &Window] {
        Read << Window.tbPlay->text() + QStringLiteral(" / ") +
                    QAccessible::queryAccessibleInterface(Window.tbPlay)->text(QAccessible::Name);
    };
    StringToGrid(Puzzle, Window.Game().EditGrids().Current);
    Note();
    for (QAction* Step : {Window.actPlay, Window.actPlay, Window.actPlay, Window.actSolve, Window.actNewGrid}) {
        Step->trigger();
        Note();
    }
    return Read;
}

TEST_F(TEnglishInterface, PlayButtonSaysWhatPressingItDoes) {
    const QStringList Expected{QStringLiteral("Play / Play"),   QStringLiteral("Pause / Pause"),
                               QStringLiteral("Play / Play"),   QStringLiteral("Pause / Pause"),
                               QStringLiteral("Play / Play"),   QStringLiteral("Play / Play")};
    EXPECT_EQ(PlayButtonThroughAGame(Main()), Expected);
}

TEST_F(TInterfaceLanguage, PlayButtonReadsChuudanThroughout) {
    const QString Chuudan = QString::fromUtf8("中断 / 中断");
    EXPECT_EQ(PlayButtonThroughAGame(Main()), QStringList(6, Chuudan));
}

/// Games that ended at the given local times, each solved in a minute.
QList<TGameRecord> GamesEndedAt(const std::vector<QDateTime>& Times) {
    QList<TGameRecord> Games;
    for (const QDateTime& At : Times) Games.append({At, Easy, QString::fromLatin1(Puzzle), 60});
    return Games;
}

/// The dates under the statistics chart: for games over several weeks (days) and over one day
/// (hours), the form each language writes and the form it must not.
struct TChartDates {
    const char* Name;
    QList<TGameRecord> Games;
    const char* English;
    const char* Japanese;
};
const TChartDates ChartDates[] = {
    {"days",
     GamesEndedAt({QDateTime(QDate(2024, 5, 1), QTime(12, 0)), QDateTime(QDate(2024, 5, 9), QTime(12, 0)),
                   QDateTime(QDate(2024, 5, 20), QTime(12, 0))}),
     "\\b\\d{1,2} May 2024\\b", "\\b2024/05/\\d\\d\\b"},
    {"hours",
     GamesEndedAt({QDateTime(QDate(2024, 5, 3), QTime(9, 0)), QDateTime(QDate(2024, 5, 3), QTime(15, 0))}),
     "\\b3 May \\d\\d:00\\b", "\\b05/03 \\d\\d:00\\b"},
};

/// The text of the chart of Games drawn into a PDF.
QString ChartText(const QList<TGameRecord>& Games) {
    QTemporaryDir Folder;
    const QString File = Folder.filePath(QStringLiteral("chart.pdf"));
    {
        QPdfWriter Pdf(File);
        Pdf.setResolution(96);
        TStatisticsChart Chart;
        Chart.SetGames(Games);
        QPainter Painter(&Pdf);
        Chart.Draw(Painter, QRect(QPoint(0, 0), Chart.sizeHint()));
    }
    return PdfPageText(File, 1);
}

TEST_F(TEnglishInterface, ChartDatesAreEnglish) {
    for (const TChartDates& Row : ChartDates) {
        const QString Text = ChartText(Row.Games);
        EXPECT_TRUE(Text.contains(QRegularExpression(QString::fromLatin1(Row.English)))) << Row.Name << "\n" << Text.toStdString();
        EXPECT_FALSE(Text.contains(QRegularExpression(QStringLiteral("\\d/\\d")))) << Row.Name << "\n" << Text.toStdString();
    }
}

TEST_F(TInterfaceLanguage, ChartDatesAreTheGamesOwn) {
    for (const TChartDates& Row : ChartDates) {
        const QString Text = ChartText(Row.Games);
        EXPECT_TRUE(Text.contains(QRegularExpression(QString::fromLatin1(Row.Japanese)))) << Row.Name << "\n" << Text.toStdString();
        EXPECT_FALSE(Text.contains(QStringLiteral("May"))) << Row.Name << "\n" << Text.toStdString();
    }
}

/// The mnemonics that two or more items of one menu share, one line each ("&Game: Alt+N in &New
/// game, &New design"); the menu bar counts as a menu. WithCommands: the window's own commands
/// too, whose translated captions are the menu items' in English.
QStringList SharedMnemonics(TfrmMain& Window, bool WithCommands) {
    QMap<QString, QStringList> Menus;
    for (const QToolButton* Button : Window.tbMenu->findChildren<QToolButton*>())
        Menus[QStringLiteral("menu bar")] << Button->text();
    for (const QMenu* Menu : Window.findChildren<QMenu*>())
        for (const QAction* Item : Menu->actions()) Menus[Menu->title()] << Item->text();
    if (WithCommands)
        for (const QAction* Command : Window.actions()) Menus[QStringLiteral("commands")] << Command->text();
    QStringList Shared;
    for (auto Menu = Menus.cbegin(); Menu != Menus.cend(); ++Menu) {
        QMap<QKeySequence, QStringList> ByKey;
        for (const QString& Caption : Menu.value())
            if (const QKeySequence Key = QKeySequence::mnemonic(Caption); !Key.isEmpty()) ByKey[Key] << Caption;
        for (auto Key = ByKey.cbegin(); Key != ByKey.cend(); ++Key)
            if (Key.value().size() > 1)
                Shared << Menu.key() + QStringLiteral(": ") + Key.key().toString() + QStringLiteral(" in ") +
                              Key.value().join(QStringLiteral(", "));
    }
    return Shared;
}

TEST_F(TEnglishInterface, NoTwoItemsOfAMenuShareAMnemonic) {
    ASSERT_EQ(Main().mnuGame->title(), QStringLiteral("&Game"));
    const QStringList Shared = SharedMnemonics(Main(), true);
    EXPECT_TRUE(Shared.isEmpty()) << Shared.join(QStringLiteral("\n")).toStdString();
}

TEST_F(TInterfaceLanguage, NoTwoItemsOfAMenuShareAMnemonic) {
    ASSERT_EQ(Main().mnuGame->title(), QString::fromUtf8("&ゲーム"));
    const QStringList Shared = SharedMnemonics(Main(), false);
    EXPECT_TRUE(Shared.isEmpty()) << Shared.join(QStringLiteral("\n")).toStdString();
}

/// The keys that a button of the window answers through its caption's mnemonic and that a
/// command of the window takes as its shortcut too: Qt answers such a key with nothing.
QStringList MnemonicsTakenByShortcuts(TfrmMain& Window) {
    QStringList Taken;
    for (const QAbstractButton* Button : Window.findChildren<QAbstractButton*>()) {
        if (Button->shortcut().isEmpty()) continue;
        for (const QAction* Command : Window.actions())
            if (Command->shortcuts().contains(Button->shortcut()))
                Taken << Button->text() + QStringLiteral(" and ") + Command->text() + QStringLiteral(": ") +
                             Button->shortcut().toString();
    }
    return Taken;
}

TEST_F(TEnglishInterface, NoMnemonicTakesTheKeyOfAShortcut) {
    const QStringList Taken = MnemonicsTakenByShortcuts(Main());
    EXPECT_TRUE(Taken.isEmpty()) << Taken.join(QStringLiteral("\n")).toStdString();
}

TEST_F(TInterfaceLanguage, NoMnemonicTakesTheKeyOfAShortcut) {
    const QStringList Taken = MnemonicsTakenByShortcuts(Main());
    EXPECT_TRUE(Taken.isEmpty()) << Taken.join(QStringLiteral("\n")).toStdString();
}

}  // namespace
}  // namespace gridlark::test
