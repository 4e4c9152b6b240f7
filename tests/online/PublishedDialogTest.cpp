// The published-games browser against a local server: the query per level, the rows and their
// pictures, the Play button's rules, every failure, and the game handed back.
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

#include "LocalHttpServer.h"
#include "SamplePuzzle.h"
#include "ScriptedDialogs.h"
#include "online/HttpClient.h"
#include "online/OnlineUrls.h"
#include "online/PublishedGamesUnit.h"
#include "storage/GamePrefsUnit.h"

namespace gridlark {
namespace {

using test::TLocalHttpServer;
using test::TScriptedDialogs;

using test::Puzzle;
using test::Solved;
// An 81-character start grid with only its first cell given, so its rows differ from Puzzle's.
constexpr const char* Start2 = "1________________________________________________________________________________";

QString U(const char* Text) { return QString::fromUtf8(Text); }

// Builds one game element from the values as given, without escaping. Callers write entities such
// as &amp; themselves.
QByteArray Game(const char* StartGrid, const char* BestTime, const char* Name, const char* Count) {
    return QByteArray("<game startgrid=\"") + StartGrid + "\" solvedgrid=\"" + Solved + "\" besttime=\"" + BestTime +
           "\" bestname=\"" + Name + "\" playcount=\"" + Count + "\"/>";
}
// Wraps the children in the gridlark root element that the dialog requires.
QByteArray Document(const QByteArray& Children) { return "<?xml version=\"1.0\"?>\n<gridlark>" + Children + "</gridlark>"; }

class TPublishedDialogTest : public ::testing::Test {
protected:
    // The publish address has a blank in its path, so every query also checks %20. The dialog is
    // shown so its geometry and visibility can be checked.
    void SetUp() override {
        Prefs.PublishUrl = Server.HostAndPath(QStringLiteral("cgi bin/"));
        // With 500 ms, a stalled answer fails quickly and its reason reads "0.5 seconds".
        Client.SetTimeoutForTests(500);
        Dialog.UsePrefs(Prefs);
        Dialog.show();
    }

    /// Every query answers Answer.
    void Answer(const QByteArray& Body) { Server.AnswerAlways(TLocalHttpServer::Ok(Body)); }
    /// Picks combo item Index as the player would.
    void Choose(int Index) { Dialog.cboDifficulty->setCurrentIndex(Index); }

    /// Row (0 = first game row) as "text|text|text|text|solved|start".
    QString RowText(int Row) const {
        QStringList Cells;
        // Reads colGame through colStartGrid, including the two hidden grid columns, so a row's
        // text also shows what Play would hand back.
        for (int Column = TfrmPublished::colGame; Column <= TfrmPublished::colStartGrid; ++Column) {
            const QTableWidgetItem* Item = Dialog.grdGames->item(Row, Column);
            // A missing item reads as empty, which is how the placeholder row appears.
            Cells << (Item ? Item->text() : QString());
        }
        return Cells.join(QLatin1Char('|'));
    }
    QStringList TableRows() const {
        QStringList All;
        for (int Row = 0; Row < Dialog.grdGames->rowCount(); ++Row) All << RowText(Row);
        return All;
    }
    // The first cell is empty because the game column draws a picture instead of text, and the
    // time gets " secs".
    static QString GameRow(const char* StartGrid, const char* Time, const char* Name, const char* Count) {
        return QStringLiteral("|%1 secs|%2|%3|%4|%5").arg(U(Time), U(Name), U(Count), U(Solved), U(StartGrid));
    }
    // The row for a child that is not a game: "n/a" in the four shown columns and nothing in the
    // hidden ones.
    static QString NaRow() { return QStringLiteral("n/a|n/a|n/a|n/a||"); }
    static QString EmptyRow() { return QStringLiteral("|||||"); }

    TLocalHttpServer Server;
    TScriptedDialogs Dialogs;
    THttpClient Client;
    TGamePrefs Prefs;
    // Declared last, so Dialogs and Client already exist when the dialog is built with them.
    TfrmPublished Dialog{Dialogs, Client};
};

TEST_F(TPublishedDialogTest, LayoutAndSizes) {
    EXPECT_EQ(Dialog.windowTitle(), U("Published Games"));
    EXPECT_EQ(Dialog.size(), QSize(548, 392));
    EXPECT_EQ(Dialog.lblDifficulty->text(), U("Select Difficulty level"));
    QStringList Items;
    for (int I = 0; I < Dialog.cboDifficulty->count(); ++I) Items << Dialog.cboDifficulty->itemText(I);
    EXPECT_EQ(Items, (QStringList{U("Please select a difficulty level..."), U("Very Easy"), U("Easy"), U("Medium"),
                                  U("Hard"), U("Very Hard")}));
    EXPECT_EQ(Dialog.btnPlay->text(), U("Play"));
    EXPECT_EQ(Dialog.btnClose->text(), U("Close"));
    QTableWidget& Grid = *Dialog.grdGames;
    ASSERT_EQ(Grid.columnCount(), 7);
    QStringList Headers;
    // Header texts are compared only for the five shown columns; columns 5 and 6 are hidden.
    for (int Column = 0; Column < 5; ++Column) Headers << Grid.horizontalHeaderItem(Column)->text();
    EXPECT_EQ(Headers, (QStringList{QString(), U("Game"), U("Best Time"), U("Best Player"), U("Times Played")}));
    EXPECT_TRUE(Grid.isColumnHidden(5));
    EXPECT_TRUE(Grid.isColumnHidden(6));
    EXPECT_EQ(Grid.selectionBehavior(), QAbstractItemView::SelectRows);

    Answer(Document(Game(Puzzle, "95", "Ann", "4")));
    // Index 1 is the first real level. Its query lists one game, which fills the first row whose
    // cells are measured.
    Choose(1);
    // Cells inside their grid lines: 18, 128, 64, 128, 128 wide and 128 high.
    const int Widths[] = {18, 128, 64, 128, 128};
    for (int Column = 0; Column < 5; ++Column)
        EXPECT_EQ(Grid.visualRect(Grid.model()->index(0, Column)).size(), QSize(Widths[Column], 128)) << Column;
    EXPECT_EQ(Grid.horizontalHeader()->height(), 18);

    // Following all four sides: a larger dialog gives a larger grid, the buttons at the corner.
    const QSize Before = Grid.size();
    const QPoint CloseFromCorner = Dialog.rect().bottomRight() - Dialog.btnClose->geometry().bottomRight();
    Dialog.resize(700, 500);
    QApplication::processEvents();
    // The dialog grew by 152 by 108 and the grid by the same amounts, so the grid follows all four
    // edges.
    EXPECT_EQ(Grid.size(), Before + QSize(152, 108));
    EXPECT_EQ(Dialog.rect().bottomRight() - Dialog.btnClose->geometry().bottomRight(), CloseFromCorner);
}

TEST_F(TPublishedDialogTest, EachLevelIsQueriedByItsDisplayName) {
    Answer(Document(QByteArray()));
    const char* Names[] = {"%E6%A5%BD%E5%8B%9D", "%E7%B0%A1%E5%8D%98", "%E6%99%AE%E9%80%9A",
                           "%E9%9B%A3%E3%81%97%E3%81%84", "%E8%B6%85%E9%9B%A3%E3%81%97%E3%81%84"};
    // Choosing from 5 down to 1 puts the requests in the reverse of index order, so a query that
    // used a stale level would show a wrong target.
    for (int Index = 5; Index >= 1; --Index) Choose(Index);
    ASSERT_EQ(Server.Requests.size(), 5);
    for (int Index = 5; Index >= 1; --Index)
        EXPECT_EQ(Server.Requests[5 - Index].Target,
                  QByteArray("/cgi%20bin/querygames.pl?count=10&difficulty=") + Names[Index - 1])
            << Index;
    EXPECT_TRUE(Dialogs.Messages.empty());
}

TEST_F(TPublishedDialogTest, RowsFollowTheChildrenAndPlayFollowsTheLastChild) {
    struct TRow {
        const char* Name;
        QByteArray Answer;
        QStringList Rows;
        bool PlayEnabled;
    };
    const QByteArray A = Game(Puzzle, "95", "Ann", "4");
    const QByteArray B = Game(Start2, "120", "Bo &amp; Cy", "17");
    // Repeated games each get their own row. A comment after a game gives an n/a row and disables
    // Play. Text and another element before a game give n/a rows with Play still on. No children
    // leave the single empty row.
    const TRow Rows[] = {
        {"three games", Document(A + "\n" + B + "\n" + A),
         {GameRow(Puzzle, "95", "Ann", "4"), GameRow(Start2, "120", "Bo & Cy", "17"), GameRow(Puzzle, "95", "Ann", "4")},
         true},
        {"comment last", Document(A + "<!-- c -->"), {GameRow(Puzzle, "95", "Ann", "4"), NaRow()}, false},
        {"game after others", Document("<other/>text" + B),
         {NaRow(), NaRow(), GameRow(Start2, "120", "Bo & Cy", "17")}, true},
        {"no children", Document("\n"), {EmptyRow()}, false},
    };
    for (const TRow& Row : Rows) {
        Answer(Row.Answer);
        // Choosing the placeholder first makes choosing 2 a real change of index, so the query
        // runs again for each row.
        Choose(0);
        Choose(2);
        EXPECT_EQ(TableRows(), Row.Rows) << Row.Name;
        EXPECT_EQ(Dialog.btnPlay->isEnabled(), Row.PlayEnabled) << Row.Name;
    }
    EXPECT_TRUE(Dialogs.Messages.empty());

    // The placeholder empties the table again.
    Answer(Rows[0].Answer);
    Choose(3);
    Choose(0);
    EXPECT_EQ(TableRows(), QStringList{EmptyRow()});
    EXPECT_FALSE(Dialog.btnPlay->isEnabled());
}

/// The rows drawn as selected.
QList<int> HighlightedRows(const QTableWidget& Grid) {
    QList<int> Rows;
    for (int Row = 0; Row < Grid.rowCount(); ++Row)
        if (Grid.selectionModel()->isSelected(Grid.model()->index(Row, TfrmPublished::colBestPlayer))) Rows << Row;
    return Rows;
}

TEST_F(TPublishedDialogTest, TheHighlightedRowIsTheOnePlayPlays) {
    const QByteArray A = Game(Puzzle, "95", "Ann", "4");
    const QByteArray B = Game(Start2, "120", "Bo", "17");
    struct TRow {
        const char* Name;
        QByteArray Answer;
        QList<int> Highlighted;  ///< after the query
    };
    // Play enabled: the first game row is highlighted (and current); Play disabled: none is.
    const TRow Rows[] = {
        {"two games", Document(A + B), {0}},
        {"games after others", Document("<other/>" + A + B), {1}},
        {"comment last", Document(A + "<!-- c -->"), {}},
        {"no children", Document(""), {}},
    };
    for (const TRow& Row : Rows) {
        Answer(Row.Answer);
        Choose(1);
        // The player's pick of the previous query does not carry over to the new rows.
        if (Dialog.grdGames->rowCount() > 1) Dialog.grdGames->selectRow(Dialog.grdGames->rowCount() - 1);
        Choose(2);
        // Only the first game row is highlighted: row 0 when games come first, row 1 when one
        // other element comes before them.
        EXPECT_EQ(HighlightedRows(*Dialog.grdGames), Row.Highlighted) << Row.Name;
        EXPECT_EQ(Dialog.btnPlay->isEnabled(), !Row.Highlighted.isEmpty()) << Row.Name;
        if (!Row.Highlighted.isEmpty()) {
            EXPECT_EQ(Dialog.grdGames->currentRow(), Row.Highlighted[0]) << Row.Name;
        }
        // The empty placeholder row is never drawn as selected.
        Choose(0);
        EXPECT_EQ(HighlightedRows(*Dialog.grdGames), QList<int>()) << Row.Name;
    }

    // A Ctrl+click on the highlighted row leaves it highlighted while Play stays enabled.
    Answer(Document(A + B));
    Choose(3);
    const QRect Second = Dialog.grdGames->visualRect(Dialog.grdGames->model()->index(1, TfrmPublished::colBestPlayer));
    // The plain click selects the second row. The Ctrl+click on the same row must not take the
    // highlight away while Play stays enabled.
    QTest::mouseClick(Dialog.grdGames->viewport(), Qt::LeftButton, {}, Second.center());
    QTest::mouseClick(Dialog.grdGames->viewport(), Qt::LeftButton, Qt::ControlModifier, Second.center());
    EXPECT_EQ(HighlightedRows(*Dialog.grdGames), QList<int>{1});
    EXPECT_TRUE(Dialog.btnPlay->isEnabled());
}

TEST_F(TPublishedDialogTest, FailuresAreShownAndLeaveTheRowsAsTheyWere) {
    // The single row that the successful query lists; every failure must leave it in place.
    const QString ThreeRows = GameRow(Puzzle, "95", "Ann", "4");
    TLocalHttpServer::TResponse Stalled;
    Stalled.Stall = true;
    const std::tuple<const char*, TLocalHttpServer::TResponse, QString> Rows[] = {
        {"not found", TLocalHttpServer::Reply(404, "Not Found", "gone"),
         U("ダウンロードに失敗しました:The server answered HTTP 404 Not Found")},
        {"no answer", Stalled, U("ダウンロードに失敗しました:No answer within 0.5 seconds")},
        {"not XML", TLocalHttpServer::Ok("<html><body>oops"), QString()},
        {"wrong element", TLocalHttpServer::Ok("<games/>"),
         U("Error parsing published sudokus - main gridlark element not found")},
    };
    for (const auto& [Name, Response, Message] : Rows) {
        // Each row first lists one game at index 1, so the failing query at index 2 has rows to
        // leave alone.
        Answer(Document(Game(Puzzle, "95", "Ann", "4")));
        Choose(0);
        Choose(1);
        Server.AnswerAlways(Response);
        Dialogs.Clear();
        // The failing query; the scripted dialogs record the message it shows.
        Choose(2);
        EXPECT_EQ(TableRows(), QStringList{ThreeRows}) << Name;
        EXPECT_TRUE(Dialog.btnPlay->isEnabled()) << Name;
        ASSERT_EQ(Dialogs.Messages.size(), 1u) << Name;
        EXPECT_EQ(Dialogs.Messages[0].Icon, TMsgIcon::Error) << Name;
        if (!Message.isEmpty()) EXPECT_EQ(Dialogs.Messages[0].Text, Message) << Name;
        else EXPECT_TRUE(Dialogs.Messages[0].Text.contains(U("(line 1,"))) << Dialogs.Messages[0].Text.toStdString();
        // A failure leaves the dialog open.
        EXPECT_TRUE(Dialog.isVisible()) << Name;
    }
}

TEST_F(TPublishedDialogTest, ATimeThatIsNoIntegerStopsTheRowsThere) {
    // The first query lists three rows, so the shorter second result shows which rows were
    // replaced.
    Answer(Document(Game(Puzzle, "1", "A", "1") + Game(Puzzle, "2", "B", "1") + Game(Puzzle, "3", "C", "1")));
    Choose(1);
    Answer(Document(Game(Start2, "7", "X", "2") + Game(Start2, "7.5", "Y", "2")));
    Choose(2);
    // The table is cut to the second answer's two children. Only the first is filled before "7.5"
    // stops the rows, so row 1 still shows the earlier list's second game.
    EXPECT_EQ(TableRows(), (QStringList{GameRow(Start2, "7", "X", "2"), GameRow(Puzzle, "2", "B", "1")}));
    ASSERT_EQ(Dialogs.Messages.size(), 1u);
    EXPECT_EQ(Dialogs.Messages[0].Text, U("'7.5' is not a valid integer value"));
}

TEST_F(TPublishedDialogTest, DoubleClickPlaysOnlyWhenPlayIsEnabled) {
    Answer(Document(Game(Puzzle, "95", "Ann", "4") + "<!-- c -->"));
    Choose(1);
    // Play is disabled because the last child is a comment, so a double click must leave the
    // dialog open.
    Dialog.grdGamesDblClick();
    EXPECT_TRUE(Dialog.isVisible());
    Answer(Document(Game(Puzzle, "95", "Ann", "4")));
    Choose(2);
    const QRect Cell = Dialog.grdGames->visualRect(Dialog.grdGames->model()->index(0, 3));
    // The click selects the row, and the double click on the same cell then accepts the dialog.
    QTest::mouseClick(Dialog.grdGames->viewport(), Qt::LeftButton, {}, Cell.center());
    QTest::mouseDClick(Dialog.grdGames->viewport(), Qt::LeftButton, {}, Cell.center());
    EXPECT_FALSE(Dialog.isVisible());
    EXPECT_EQ(Dialog.result(), QDialog::Accepted);
}

TEST_F(TPublishedDialogTest, SelectGameHandsBackTheChosenRow) {
    Dialog.hide();
    Server.SetHandler([](const TLocalHttpServer::TRequest& Request) {
        // Only the Medium query gives the second game a best time of 95, so the chosen time shows
        // that Medium's answer was used.
        const bool Medium = Request.Target.endsWith("%E6%99%AE%E9%80%9A");
        return TLocalHttpServer::Ok(Document(Game(Start2, "11", "First", "1") +
                                             Game(Puzzle, Medium ? "95" : "50", "R&#233;mi", "3")));
    });
    // Runs once SelectGame has shown the dialog modally. A new showing starts at the placeholder
    // with Play disabled.
    QTimer::singleShot(0, [this] {
        ASSERT_EQ(QApplication::activeModalWidget(), &Dialog);
        EXPECT_EQ(Dialog.cboDifficulty->currentIndex(), 0);
        EXPECT_FALSE(Dialog.btnPlay->isEnabled());
        Choose(3);
        // Row 1 picks the second game rather than the first, which is highlighted after the query.
        Dialog.grdGames->selectRow(1);
        Dialog.btnPlay->click();
    });
    TPublishedChoice Choice;
    ASSERT_TRUE(Dialog.SelectGame(Prefs, Choice));
    // The underscores of the start grid come back as zeros.
    EXPECT_EQ(Choice.StartGrid, U(Puzzle).replace(QLatin1Char('_'), QLatin1Char('0')));
    EXPECT_EQ(Choice.SolvedGrid, U(Solved));
    EXPECT_EQ(Choice.Level, Medium);
    EXPECT_EQ(Choice.BestTime, 95);
    // The &#233; character reference in bestname comes back decoded.
    EXPECT_EQ(Choice.BestName, U("Rémi"));

    // A later showing starts again from the placeholder and one empty row; Close returns false.
    QTimer::singleShot(0, [this] {
        EXPECT_EQ(TableRows(), QStringList{EmptyRow()});
        Dialog.btnClose->click();
    });
    EXPECT_FALSE(Dialog.SelectGame(Prefs, Choice));
}

TEST_F(TPublishedDialogTest, ARowKeepsTheLevelOfTheQueryThatListedIt) {
    Dialog.hide();
    Server.SetHandler([](const TLocalHttpServer::TRequest& Request) {
        // Only the Easy query lists a game; every other level gets 503.
        if (Request.Target.endsWith("%E7%B0%A1%E5%8D%98")) return TLocalHttpServer::Ok(Document(Game(Puzzle, "9", "A", "1")));
        return TLocalHttpServer::Reply(503, "Service Unavailable", "");
    });
    QTimer::singleShot(0, [this] {
        Choose(2);  // Easy: listed
        Choose(5);  // Very Hard: fails, the Easy row stays
        Dialog.btnPlay->click();
    });
    TPublishedChoice Choice;
    ASSERT_TRUE(Dialog.SelectGame(Prefs, Choice));
    // The Very Hard failure left the Easy row in place. Play hands back Easy, the level of the
    // query that listed the row, not the level now chosen.
    EXPECT_EQ(Choice.Level, Easy);
    ASSERT_EQ(Dialogs.Messages.size(), 1u);
    // The only message is the 503 failure of the Very Hard query.
    EXPECT_EQ(Dialogs.Messages[0].Text, U("ダウンロードに失敗しました:The server answered HTTP 503 Service Unavailable"));
}

/// The colour of a pixel as 0xRRGGBB.
unsigned Rgb(const QImage& Image, int X, int Y) { return Image.pixel(X, Y) & 0xFFFFFFu; }

// Ink is a strongly blue pixel: blue over 200, red and green under 100. The black lines, the aqua
// fill (green 255) and the white background all fail this test.
bool HasInk(const QImage& Image, const QRect& Area) {
    for (int Y = Area.top(); Y <= Area.bottom(); ++Y)
        for (int X = Area.left(); X <= Area.right(); ++X)
            if (qBlue(Image.pixel(X, Y)) > 200 && qRed(Image.pixel(X, Y)) < 100 && qGreen(Image.pixel(X, Y)) < 100)
                return true;
    return false;
}

TEST(GridThumbnail, BandsOutlinesAndCharactersWhereTheyBelong) {
    QImage Image(128, 128, QImage::Format_RGB32);
    Image.fill(Qt::white);
    {
        QPainter Painter(&Image);
        // The target is 128 high, the same as a grid row.
        PaintGridThumbnail(Painter, QRect(0, 0, 128, 128), U(Puzzle));
    }
    // e = 32: the square from (16, 16) to (111, 111). Horizontal bands filled aqua, outlined in
    // black one pixel inside their bounds; vertical bands outlined only.
    const std::tuple<int, int, unsigned> Pixels[] = {
        {15, 15, 0xFFFFFF}, {16, 16, 0x000000}, {111, 111, 0x000000}, {112, 60, 0xFFFFFF}, {60, 112, 0xFFFFFF},
        {47, 40, 0x000000}, {48, 40, 0x000000}, {49, 40, 0x00FFFF}, {40, 47, 0x000000}, {40, 48, 0x000000},
        {79, 100, 0x000000}, {80, 100, 0x000000}, {100, 79, 0x000000}, {100, 80, 0x000000}, {40, 20, 0x00FFFF},
        {70, 45, 0x00FFFF}, {110, 110, 0x00FFFF}, {0, 0, 0xFFFFFF}, {127, 127, 0xFFFFFF},
    };
    // The probed pixels sit on the square's corners, on the band borders at 47–48 and 79–80, and
    // inside the aqua horizontal bands.
    for (const auto& [X, Y, Colour] : Pixels) EXPECT_EQ(Rgb(Image, X, Y), Colour) << X << "," << Y;
    // Characters at (16 + 32j/3, 16 + 32i/3), blue, not centred: "5" at row 0 column 0, blanks at
    // row 0 columns 2 and 3.
    EXPECT_TRUE(HasInk(Image, QRect(17, 17, 9, 9)));
    // Column 4 starts 4·32/3 = 42 pixels in, with integer division.
    EXPECT_TRUE(HasInk(Image, QRect(16 + 42, 17, 9, 9)));  // "7" at column 4
    // Column 2 starts 2·32/3 = 21 pixels in; its cell is blank, so no ink is drawn there.
    EXPECT_FALSE(HasInk(Image, QRect(16 + 21 + 1, 17, 9, 9)));
    // Column 3 starts 3·32/3 = 32 pixels in and is also blank.
    EXPECT_FALSE(HasInk(Image, QRect(16 + 32 + 1, 17, 9, 9)));
    // The last cell, row and column 8, starts 8·32/3 = 85 pixels in each way.
    EXPECT_TRUE(HasInk(Image, QRect(16 + 85, 16 + 85, 10, 10)));  // "9" at the last cell

    // A row height other than 128 scales the square: e = 100 div 4 = 25, starting 12 in.
    QImage Small(100, 100, QImage::Format_RGB32);
    Small.fill(Qt::white);
    {
        QPainter Painter(&Small);
        // 81 underscores make an all-blank grid, so no blue ink may appear anywhere.
        PaintGridThumbnail(Painter, QRect(0, 0, 100, 100), QString(81, QLatin1Char('_')));
    }
    // With e = 25 the square starts at 12 and is 3·25 = 75 wide, so the outline runs from 12 to 12
    // + 75 − 1 = 86. Pixels 11 and 87 stay white.
    EXPECT_EQ(Rgb(Small, 11, 11), 0xFFFFFFu);
    EXPECT_EQ(Rgb(Small, 12, 12), 0x000000u);
    EXPECT_EQ(Rgb(Small, 86, 86), 0x000000u);
    EXPECT_EQ(Rgb(Small, 87, 87), 0xFFFFFFu);
    EXPECT_FALSE(HasInk(Small, Small.rect()));
}

TEST_F(TPublishedDialogTest, TheGridDrawsAThumbnailInTheGameColumn) {
    Answer(Document(Game(Puzzle, "95", "Ann", "4") + "<!-- c -->"));
    Choose(1);
    // Processing events lets the grid paint before it is grabbed.
    QApplication::processEvents();
    const QImage Shot = Dialog.grdGames->viewport()->grab().toImage();
    if (qEnvironmentVariableIsSet("GRIDLARK_SHOT_DIR"))
        Dialog.grab().save(qEnvironmentVariable("GRIDLARK_SHOT_DIR") + QStringLiteral("/published.png"));
    const QRect Game = Dialog.grdGames->visualRect(Dialog.grdGames->model()->index(0, TfrmPublished::colGame));
    const QRect Other = Dialog.grdGames->visualRect(Dialog.grdGames->model()->index(1, TfrmPublished::colGame));
    // On a high-density screen the grab has more pixels than the widget has coordinates, so each
    // point is scaled by the device pixel ratio.
    const qreal Scale = Shot.devicePixelRatio();
    const auto At = [&](const QPoint& P) { return Rgb(Shot, int(P.x() * Scale), int(P.y() * Scale)); };
    // The same offsets as in the 128-pixel thumbnail test: the outline corner, the aqua band and
    // the far corner.
    EXPECT_EQ(At(Game.topLeft() + QPoint(16, 16)), 0x000000u);
    EXPECT_EQ(At(Game.topLeft() + QPoint(40, 20)), 0x00FFFFu);
    EXPECT_EQ(At(Game.topLeft() + QPoint(111, 111)), 0x000000u);
    EXPECT_NE(At(Other.topLeft() + QPoint(40, 20)), 0x00FFFFu);  // the "n/a" row has no picture
}

}  // namespace
}  // namespace gridlark
