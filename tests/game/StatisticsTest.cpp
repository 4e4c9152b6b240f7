// The statistics in the window: finished single-player games recorded into a real SQLite file
// in a temporary folder as the player ends them, the helps counted, a broken or unwritable file
// told once while the game goes on, and the 統計 dialog over a fixture file: its table, its
// chart and its CSV export.
#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include <algorithm>
#include <functional>

#include "MainFixture.h"
#include "game/StatisticsChart.h"
#include "game/StatisticsUnit.h"
#include "resources/InterfaceLanguage.h"
#include "resources/MessageFormat.h"
#include "resources/Messages.h"
#include "storage/GameStatistics.h"

namespace gridlark::test {
namespace {

/// The level the solver gives the fixture's puzzle: a box of one given starts its rating at 難しい.
constexpr int PuzzleLevel = Hard;

// Each test gets its own statistics file in a temporary folder, so recorded games never leak
// between tests.
class TStatistics : public TMainFixture {
protected:
    void SetUp() override {
        TMainFixture::SetUp();
        UseStore(Dir.filePath(QStringLiteral("statistics.sqlite")));
    }

    // Replaces the store and hands the window a raw pointer to it; the fixture keeps ownership
    // through Store.
    void UseStore(const QString& FileName) {
        Store = std::make_unique<TGameStatistics>(FileName);
        TWindowServices Services;
        Services.Statistics = Store.get();
        Main().SetServices(Services);
    }

    /// Plays the last digit of the fixture's game, at (2, 0), with the mouse; the game-complete
    /// dialog is answered with OK.
    void PlayLastDigit() {
        // Index 2 of the row-major grid string is column 2 of row 0, so the board becomes the
        // solution with only (2, 0) empty.
        SetCurrent(QString::fromLatin1(Solved).replace(2, 1, QLatin1Char('_')));
        // Repaints the board after the direct write to Current.
        Main().PaintBoard(false);
        const QString Name = QStringLiteral("Ann");
        // Queues an OK with the name Ann for the game-complete dialog that placing the last digit
        // opens.
        AnswerGameComplete(true, &Name);
        // The entry button selects the digit first, and the click on the cell then places it.
        ClickEntryButton(SolvedDigit(2, 0));
        ClickCell(2, 0);
    }

    /// What a record written by the window says of the fixture's game, its time aside.
    static void ExpectFixtureGame(const TGameRecord& Game) {
        EXPECT_EQ(Game.Level, PuzzleLevel);
        EXPECT_EQ(Game.StartGrid, QString::fromLatin1(Puzzle));
        // Both sides are in UTC, and a minute of slack covers a slow run.
        EXPECT_LE(std::abs(Game.PlayedAt.secsTo(QDateTime::currentDateTimeUtc())), 60);
    }

    // Store is declared after Dir, so it is destroyed first and the database closes before the
    // folder is removed.
    QTemporaryDir Dir;
    std::unique_ptr<TGameStatistics> Store;
};

TEST_F(TStatistics, ASolvedGameAddsOneRowWithItsTimeAndHelps) {
    StartGame();
    // One check during play should be recorded as Checks 1.
    Main().actCheck->trigger();
    // 42.7 is recorded as 42 rather than 43, so the seconds are truncated, not rounded.
    Main().Game().SetClock(42.7);
    PlayLastDigit();
    ASSERT_EQ(Main().Game().State(), Finished);

    const QList<TGameRecord> Games = Store->Games();
    ASSERT_EQ(Games.size(), 1);
    ExpectFixtureGame(Games[0]);
    EXPECT_EQ(Games[0].Seconds, 42);
    EXPECT_EQ(Games[0].Hints, 0);
    EXPECT_EQ(Games[0].Checks, 1);
    EXPECT_FALSE(Games[0].GaveUp);
    EXPECT_TRUE(Games[0].NewRecord) << "the grid's first solve is its record";
    EXPECT_TRUE(Dialogs.MessageTexts().isEmpty());

    // The same grid again, slower: one more row, no record.
    Main().actReset->trigger();
    Main().Game().SetClock(50);
    PlayLastDigit();
    const QList<TGameRecord> Again = Store->Games();
    ASSERT_EQ(Again.size(), 2);
    EXPECT_EQ(Again[1].Seconds, 50);
    EXPECT_EQ(Again[1].Checks, 0) << "a reset starts the count again";
    EXPECT_FALSE(Again[1].NewRecord);
}

TEST_F(TStatistics, SolveAddsAGivenUpRow) {
    StartGame();
    Main().actHint->trigger();
    Main().Game().SetClock(17.2);
    // Solve is run through the menu item, which records the game as given up.
    Main().findChild<QAction*>(QStringLiteral("mnuSolve"))->trigger();
    ASSERT_EQ(Main().Game().State(), Finished);

    const QList<TGameRecord> Games = Store->Games();
    ASSERT_EQ(Games.size(), 1);
    ExpectFixtureGame(Games[0]);
    EXPECT_TRUE(Games[0].GaveUp);
    EXPECT_EQ(Games[0].Seconds, 17);
    EXPECT_EQ(Games[0].Hints, 1);
    // A given-up game never counts as a record.
    EXPECT_FALSE(Games[0].NewRecord);

    // A finished game offers no Solve; called all the same, it records nothing more.
    Main().actSolveExecute();
    EXPECT_EQ(Store->Games().size(), 1);
}

TEST_F(TStatistics, HelpsAreCountedFromEachStartOfPlayAndAPauseKeepsThem) {
    // Auto-check switched on before the game starts is counted as the game's first check.
    Main().actAutoCheck->setChecked(true);
    StartGame();
    EXPECT_EQ(Main().Game().ChecksUsed(), 1) << "a game started with auto-check on";
    Main().actHint->trigger();
    // A plain hint and an explained hint each count toward HintsUsed, giving 2.
    Main().actExplainHint->trigger();
    Main().actCheck->trigger();
    Main().actPlay->trigger();  // pause
    Main().actPlay->trigger();  // and play on
    EXPECT_EQ(Main().Game().HintsUsed(), 2);
    EXPECT_EQ(Main().Game().ChecksUsed(), 2);

    Main().actAutoCheck->trigger();  // off
    // Switching auto-check on during play counts one more check, while switching it off counts
    // nothing: 2 becomes 3.
    Main().actAutoCheck->trigger();  // on again during the game: one more check
    EXPECT_EQ(Main().Game().ChecksUsed(), 3);

    Main().actAutoCheck->trigger();  // off
    // With auto-check off, a fresh game starts both counters at zero.
    StartGame();
    EXPECT_EQ(Main().Game().HintsUsed(), 0);
    EXPECT_EQ(Main().Game().ChecksUsed(), 0);
}

TEST_F(TStatistics, ASavedGameInPlayTakesItsHelpsAlong) {
    StartGame();
    Main().actHint->trigger();
    Main().actCheck->trigger();
    Main().actCheck->trigger();
    const QString File = Dir.filePath(QStringLiteral("helped.glg"));
    // Saved with the scratch data included. The next StartGame resets the counters to zero, so the
    // 1 and 2 below can only come from the file.
    Main().SaveGameFile(File, GameWithScratch);
    StartGame();
    Main().LoadGameFile(File, true);
    EXPECT_EQ(Main().Game().HintsUsed(), 1);
    EXPECT_EQ(Main().Game().ChecksUsed(), 2);
    // Finishing the loaded game records the counts carried in from the file.
    PlayLastDigit();
    const QList<TGameRecord> Games = Store->Games();
    ASSERT_EQ(Games.size(), 1);
    EXPECT_EQ(Games[0].Hints, 1);
    EXPECT_EQ(Games[0].Checks, 2);
}

TEST_F(TStatistics, ANetworkGameIsNotRecorded) {
    StartGame();
    Main().Game().SetType(HeadToHead);
    // The board is written directly and the last digit placed with PlaceDigit, so the game
    // finishes without the mouse path or its dialog.
    SetCurrent(QString::fromLatin1(Solved).replace(2, 1, QLatin1Char('_')));
    Main().PlaceDigit(2, 0, SolvedDigit(2, 0));
    ASSERT_EQ(Main().Game().State(), Finished);
    EXPECT_TRUE(Store->Games().isEmpty());
}

TEST_F(TStatistics, ABrokenFileIsToldOnceAndTheGameGoesOn) {
    const QString File = Dir.filePath(QStringLiteral("statistics.sqlite"));
    {
        QFile Garbage(File);
        ASSERT_TRUE(Garbage.open(QIODevice::WriteOnly));
        // 3000 copies of one byte, which SQLite cannot open as a database.
        Garbage.write(QByteArray(3000, '\x5A'));
    }
    StartGame();
    PlayLastDigit();
    ASSERT_EQ(Main().Game().State(), Finished);
    ASSERT_EQ(Dialogs.Messages.size(), 1u);
    EXPECT_EQ(Dialogs.Messages[0].Icon, TMsgIcon::Warning);
    // Only the first ten characters are compared, because the rest of the message carries a
    // formatted file path.
    EXPECT_TRUE(Dialogs.Messages[0].Text.startsWith(MsgText(Msg::StatsBroken).left(10)));
    // The message names the file the broken one was moved to, which carries a broken- suffix.
    EXPECT_TRUE(Dialogs.Messages[0].Text.contains(QStringLiteral("statistics.sqlite.broken-")));
    EXPECT_EQ(Store->Games().size(), 1) << "the game went into a fresh file";

    Main().actReset->trigger();
    PlayLastDigit();
    // Still one message after the second game: the warning is given once per window, not once per
    // game.
    EXPECT_EQ(Dialogs.Messages.size(), 1u) << "told once";
    EXPECT_EQ(Store->Games().size(), 2);
}

TEST_F(TStatistics, AFileThatCannotBeWrittenIsReportedAndTheGameGoesOn) {
    // A plain file where the data folder should be.
    const QString Blocker = Dir.filePath(QStringLiteral("data"));
    {
        // An empty file named data makes the folder data/GridLark impossible to create.
        QFile File(Blocker);
        ASSERT_TRUE(File.open(QIODevice::WriteOnly));
    }
    UseStore(Blocker + QStringLiteral("/GridLark/statistics.sqlite"));
    StartGame();
    Main().findChild<QAction*>(QStringLiteral("mnuSolve"))->trigger();
    EXPECT_EQ(Main().Game().State(), Finished);
    ASSERT_EQ(Dialogs.Messages.size(), 1u);
    // Said in the interface language: the folder that could not be made, not SQLite's English.
    const QString Cause = FormatMsg(Msg::StatsFolderNotMade, {QDir::toNativeSeparators(Blocker + QStringLiteral("/GridLark"))});
    EXPECT_EQ(Dialogs.Messages[0].Text.toStdString(), FormatMsg(Msg::StatsNotWritten, {Cause}).toStdString());
    // The window works on: the grid starts again.
    Main().actReset->trigger();
    EXPECT_EQ(Main().Game().State(), Playing);
}

/// The dialog over a fixture file: games of three levels over the last days.
class TStatisticsDialog : public TStatistics {
protected:
    // The game starts at Hour:00 local time, DaysAgo days before today, and is stored in UTC.
    // Every game uses the fixture puzzle.
    static TGameRecord Game(int DaysAgo, int Hour, int Level, int Seconds, int Hints = 0, bool GaveUp = false) {
        TGameRecord Record;
        Record.PlayedAt = QDateTime(QDate::currentDate().addDays(-DaysAgo), QTime(Hour, 0)).toUTC();
        Record.Level = Level;
        Record.StartGrid = QString::fromLatin1(Puzzle);
        Record.Seconds = Seconds;
        Record.Hints = Hints;
        Record.GaveUp = GaveUp;
        return Record;
    }

    void SetUp() override {
        TStatistics::SetUp();
        // Easy has five games: one given up after 900 s and one solved with two hints. Hard has
        // two games on consecutive days, and NotRated has one game of 3700 s played today.
        Fixture = {Game(3, 10, Easy, 400), Game(2, 10, Easy, 300, 2), Game(1, 10, Easy, 200),
                   Game(0, 9, Easy, 250), Game(0, 10, Easy, 900, 0, true), Game(5, 20, Hard, 1500),
                   Game(4, 20, Hard, 1300), Game(0, 8, NotRated, 3700)};
        for (const TGameRecord& Record : Fixture) ASSERT_TRUE(Store->Record(Record));
    }

    /// Opens 統計 from the game menu; while it is up Act runs on it, then 閉じる closes it.
    void RunStatistics(const std::function<void(TfrmStatistics&)>& Act) {
        bool Ran = false;
        // Runs once the modal dialog's event loop is up; the trigger below returns only after the
        // close click.
        QTimer::singleShot(0, &Main(), [this, Act, &Ran] {
            TfrmStatistics& Dialog = Main().StatisticsDialog();
            EXPECT_EQ(QApplication::activeModalWidget(), &Dialog) << "the dialog is not up";
            Act(Dialog);
            Ran = true;
            Dialog.btnClose->click();
        });
        Main().findChild<QAction*>(QStringLiteral("mnuStatistics"))->trigger();
        EXPECT_TRUE(Ran);
    }

    QList<TGameRecord> Fixture;
};

TEST_F(TStatisticsDialog, TheTableShowsTheFiguresOfEachLevel) {
    RunStatistics([](TfrmStatistics& Dialog) {
        const QTableWidget& Table = *Dialog.tblSummary;
        // 楽勝 .. 超難しい, 不明 (played), 全レベル.
        ASSERT_EQ(Table.rowCount(), 7);
        const auto Row = [&Table](int Index) {
            QStringList Cells{Table.verticalHeaderItem(Index)->text()};
            for (int Column = 0; Column < TfrmStatistics::ColumnCount; ++Column) Cells << Table.item(Index, Column)->text();
            return Cells.join(u' ');
        };
        EXPECT_EQ(Row(VeryEasy), QStringLiteral("楽勝 0 0 0 - - - 0 0"));
        // Easy has 5 played and 4 solved, with the given-up game excluded. 3 were solved without
        // hints. The best is 200 s = 3:20. 4:35 is 275 s, midway between the middle times 250 and
        // 300. The latest solve, today at 9:00, took 4:10. The games fall on 4 days in a row.
        EXPECT_EQ(Row(Easy), QStringLiteral("簡単 5 4 3 3:20 4:35 4:10 4 4"));
        // Hard's two solves were 4 and 5 days ago, so its first streak figure is 0 while the
        // longest is 2.
        EXPECT_EQ(Row(Hard), QStringLiteral("難しい 2 2 2 21:40 23:20 21:40 0 2"));
        EXPECT_EQ(Row(5), QStringLiteral("不明 1 1 1 1:01:40 1:01:40 1:01:40 1 1"));
        // The all-levels middle of seven solves is 400 s = 6:40. The latest solve is still Easy's
        // 250 s, because the 10:00 game was given up. The games span six straight days.
        EXPECT_EQ(Row(6), QStringLiteral("全レベル 8 7 6 3:20 6:40 4:10 6 6"));
    });
}

TEST_F(TStatisticsDialog, TheChartHasASeriesPerLevelWithItsSolves) {
    RunStatistics([](TfrmStatistics& Dialog) {
        const std::vector<TChartSeries>& Series = Dialog.chtTimes->Series();
        // Only levels with games get a series, so VeryEasy, Medium and VeryHard have none.
        ASSERT_EQ(Series.size(), 3u);
        EXPECT_EQ(Series[0].Level, Easy);
        EXPECT_EQ(Series[0].Points.size(), 4) << "the given-up game has no point";
        EXPECT_EQ(Series[1].Level, Hard);
        EXPECT_EQ(Series[1].Points.size(), 2);
        EXPECT_EQ(Series[2].Level, NotRated);
        EXPECT_EQ(Series[2].Points.size(), 1);
        // Each series is drawn in its colour.
        const QImage Picture = Dialog.chtTimes->grab().toImage();
        for (const TChartSeries& One : Series) {
            int Pixels = 0;
            for (int Y = 0; Y < Picture.height(); ++Y)
                for (int X = 0; X < Picture.width(); ++X) Pixels += Picture.pixelColor(X, Y) == One.Color;
            EXPECT_GT(Pixels, 20) << One.Name.toStdString();
        }
    });
}

TEST_F(TStatisticsDialog, AScreenReaderReachesTheTableAndTheChartAndHearsWhatTheyHold) {
    RunStatistics([](TfrmStatistics& Dialog) {
        QAccessibleInterface* Table = QAccessible::queryAccessibleInterface(Dialog.tblSummary);
        ASSERT_NE(Table, nullptr);
        EXPECT_EQ(Table->role(), QAccessible::Table);
        EXPECT_EQ(Table->text(QAccessible::Name), MsgText(Msg::StatsTableName));
        EXPECT_TRUE(Table->state().focusable);
        ASSERT_NE(Table->tableInterface(), nullptr);
        const struct {
            int Row, Column;
            const char* Name;
        } Cells[] = {
            {Easy, TfrmStatistics::colBest, "簡単, ベスト, 3:20"},
            {Easy, TfrmStatistics::colPlayed, "簡単, プレイ数, 5"},
            {VeryEasy, TfrmStatistics::colLatest, "楽勝, 最新, なし"},
            {6, TfrmStatistics::colLongest, "全レベル, 最長連続, 6"},
        };
        for (const auto& Cell : Cells) {
            QAccessibleInterface* Item = Table->tableInterface()->cellAt(Cell.Row, Cell.Column);
            ASSERT_NE(Item, nullptr) << Cell.Name;
            EXPECT_EQ(Item->text(QAccessible::Name).toStdString(), Cell.Name);
        }

        QAccessibleInterface* Chart = QAccessible::queryAccessibleInterface(Dialog.chtTimes);
        ASSERT_NE(Chart, nullptr);
        EXPECT_EQ(Chart->role(), QAccessible::Chart);
        EXPECT_EQ(Chart->text(QAccessible::Name), MsgText(Msg::StatsChartTitle));
        EXPECT_TRUE(Chart->state().focusable);
        // Each level's description gives its solve count, best time and latest time, joined with a
        // semicolon and a space in series order.
        const QString Described = QStringList{FormatMsg(Msg::StatsChartLevel, {QStringLiteral("簡単"), QStringLiteral("4"),
                                                                                QStringLiteral("3:20"), QStringLiteral("4:10")}),
                                              FormatMsg(Msg::StatsChartLevel, {QStringLiteral("難しい"), QStringLiteral("2"),
                                                                                QStringLiteral("21:40"), QStringLiteral("21:40")}),
                                              FormatMsg(Msg::StatsChartLevel, {QStringLiteral("不明"), QStringLiteral("1"),
                                                                                QStringLiteral("1:01:40"), QStringLiteral("1:01:40")})}
                                      .join(QStringLiteral("; "));
        EXPECT_EQ(Chart->text(QAccessible::Description).toStdString(), Described.toStdString());

        // Tab: from the table, whose arrows walk its cells, on to the chart.
        Dialog.tblSummary->setFocus();
        ASSERT_EQ(Dialog.focusWidget(), Dialog.tblSummary);
        QTest::keyClick(Dialog.tblSummary, Qt::Key_Tab);
        EXPECT_EQ(Dialog.focusWidget(), Dialog.chtTimes);
    });
}

TEST_F(TStatisticsDialog, TheTableShowsEveryHeaderWholeInEachLanguageAtTheDefaultSize) {
    for (const bool English : {false, true}) {
        SCOPED_TRACE(English ? "English" : "Japanese");
        QTranslator Translator;
        if (English) {
            // The translator is installed before the dialog is built, so its texts come out in
            // English, and removed once the pending events are processed.
            ASSERT_TRUE(Translator.load(EnglishTranslationPath()));
            QCoreApplication::installTranslator(&Translator);
        }
        TfrmStatistics Dialog(Dialogs);
        Dialog.ShowGames(Fixture, QDate::currentDate());
        Dialog.show();
        QCoreApplication::processEvents();
        QCoreApplication::removeTranslator(&Translator);

        const QTableWidget& Table = *Dialog.tblSummary;
        const QHeaderView& Header = *Table.horizontalHeader();
        // A header text needs the style's margin on both sides to show whole.
        const int Margins = 2 * Header.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &Header);
        for (int Column = 0; Column < TfrmStatistics::ColumnCount; ++Column) {
            const QString Text = Table.horizontalHeaderItem(Column)->text();
            // Headers must fit with margins, and cell texts must fit within the same section width
            // without them.
            EXPECT_GE(Header.sectionSize(Column), Header.fontMetrics().horizontalAdvance(Text) + Margins)
                << Text.toStdString();
            for (int Row = 0; Row < Table.rowCount(); ++Row)
                EXPECT_GE(Header.sectionSize(Column), Table.fontMetrics().horizontalAdvance(Table.item(Row, Column)->text()))
                    << Text.toStdString() << " row " << Row;
        }
        // A zero maximum means no horizontal scrolling is needed at the default size.
        EXPECT_EQ(Table.horizontalScrollBar()->maximum(), 0) << "the columns are wider than the table";
        EXPECT_LE(Header.length() + Table.verticalHeader()->width(), Table.viewport()->width() + Table.verticalHeader()->width());
        EXPECT_TRUE(Dialog.rect().contains(Table.geometry())) << "the table is wider than the dialog";
        if (English) {
            EXPECT_EQ(Table.horizontalHeaderItem(TfrmStatistics::colLongest)->text(), QStringLiteral("Longest streak"));
        }
    }
}

/// The chart's layout over games played close together: the time axis is labelled with their
/// day, and no dot hides another.
TEST(StatisticsChart, GamesOfOneDayAreLabelledAndSpreadApart) {
    // A fixed date makes the expected tick prefix 12/17 independent of the day the test runs.
    const QDateTime Ten(QDate(2026, 12, 17), QTime(10, 0));
    struct TRow {
        const char* Name;
        int Games, SecondsApart;
    };
    const TRow Rows[] = {
        {"one game", 1, 0},
        {"fifteen games in one second", 15, 0},
        {"fifteen games two minutes apart", 15, 120},
        {"fifteen games half an hour apart", 15, 1800},
    };
    for (const TRow& Row : Rows) {
        SCOPED_TRACE(Row.Name);
        QList<TGameRecord> Games;
        for (int Index = 0; Index < Row.Games; ++Index) {
            TGameRecord Game;
            Game.PlayedAt = Ten.addSecs(static_cast<qint64>(Index) * Row.SecondsApart).toUTC();
            // Spreads the games over levels 0, 1 and 2, so the dots come from three series.
            Game.Level = Index % 3;
            Game.StartGrid = QString::fromLatin1(Puzzle);
            // * and % bind before +, so game 6 takes 60 + 222 % 200 = 82 seconds.
            Game.Seconds = 60 + Index * 37 % 200;
            Games << Game;
        }
        TStatisticsChart Chart;
        Chart.SetGames(Games);
        const QRect Area(0, 0, 600, 260);
        // The layout is computed directly for a 600 × 260 area, without showing the chart.
        const TChartLayout Layout = Chart.Layout(Area, Chart.fontMetrics());
        EXPECT_GE(Layout.Ticks.size(), 2u) << "the time axis has labels";
        for (const auto& [X, Label] : Layout.Ticks) {
            EXPECT_TRUE(Label.startsWith(QStringLiteral("12/17 "))) << Label.toStdString();
            EXPECT_TRUE(Layout.Plot.left() <= X && X <= Layout.Plot.right()) << Label.toStdString();
        }
        // Every dot in the order of its game: none closer than a marker to the one before.
        std::vector<std::pair<QDateTime, double>> Dots;
        ASSERT_EQ(Layout.Dots.size(), Chart.Series().size());
        // Each dot is paired with its game time, read back from the series point's x in
        // milliseconds since the epoch.
        for (std::size_t Series = 0; Series < Layout.Dots.size(); ++Series)
            for (int Index = 0; Index < Layout.Dots[Series].size(); ++Index)
                Dots.emplace_back(QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(Chart.Series()[Series].Points[Index].x())),
                                  Layout.Dots[Series][Index].x());
        ASSERT_EQ(Dots.size(), static_cast<std::size_t>(Row.Games));
        // The sort is stable, so games with equal times keep their collected order, series by
        // series.
        std::stable_sort(Dots.begin(), Dots.end(), [](const auto& A, const auto& B) { return A.first < B.first; });
        for (std::size_t Index = 1; Index < Dots.size(); ++Index)
            EXPECT_GE(Dots[Index].second - Dots[Index - 1].second, 6.0) << "dot " << Index;
        for (const auto& [At, X] : Dots) EXPECT_TRUE(Layout.Plot.left() <= X && X <= Layout.Plot.right());
    }
}

TEST_F(TStatisticsDialog, ExportWritesEveryGameAsCsv) {
    const QString Csv = Dir.filePath(QStringLiteral("games.csv"));
    // The save-file dialog is answered with this path, and its title is recorded for the check
    // below.
    Dialogs.FileName = Csv;
    RunStatistics([](TfrmStatistics& Dialog) { Dialog.btnExport->click(); });
    EXPECT_EQ(Dialogs.SaveTitle, MsgText(Msg::StatsExportTitle));
    QFile File(Csv);
    ASSERT_TRUE(File.open(QIODevice::ReadOnly));
    // The bytes written must equal GamesToCsv over the fixture records.
    EXPECT_EQ(File.readAll(), GamesToCsv(Fixture));
    EXPECT_TRUE(Dialogs.MessageTexts().isEmpty());

    // A folder where the file should go: told, and nothing written.
    Dialogs.FileName = Dir.path();
    RunStatistics([](TfrmStatistics& Dialog) { Dialog.btnExport->click(); });
    ASSERT_EQ(Dialogs.Messages.size(), 1u);
    EXPECT_EQ(Dialogs.Messages[0].Icon, TMsgIcon::Error);
}

}  // namespace
}  // namespace gridlark::test

