// Grid texts in the window: Paste and Load read the same forms and refuse a text that is no grid
// with the same message, and a paste asks before it replaces what is on the board.
#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>

#include "MainFixture.h"

namespace gridlark::test {
namespace {

class TClipboard : public TMainFixture {
protected:
    void Paste(const QString& Text) {
        QGuiApplication::clipboard()->setText(Text);
        QTest::keyClick(&Main(), Qt::Key_V, Qt::ControlModifier);
    }
    void Load(const QString& Path) {
        Dialogs.FileName = Path;
        Main().actLoadGrid->trigger();
    }
    QString Board() const { return QString::fromStdString(GridToString(Window->Game().Grids().Current)); }
};

/// The sample puzzle, "." for an empty cell, in nine lines of nine joined by End.
QByteArray NineLines(const char* Grid = Puzzle, const QByteArray& End = "\n") {
    QByteArray Text;
    for (int Row = 0; Row < 9; ++Row) Text += QByteArray(Grid).mid(Row * 9, 9).replace('_', '.') + End;
    return Text;
}

TEST_F(TClipboard, ARefusedPasteAndARefusedFileGetOneMessageNamingTheLine) {
    // Row 3 a cell short and row 4 a cell long: once read as a grid with cells shifted.
    QByteArray Misaligned = NineLines();
    Misaligned.remove(24, 1);      // row 3, column 5
    Misaligned.insert(29 + 5, '.');  // row 4, before column 6
    StartGame();
    const QString Before = Board();
    Dialogs.Clear();
    Paste(QString::fromLatin1(Misaligned));
    ASSERT_EQ(Dialogs.Messages.size(), 1u);
    const auto Refusal = Dialogs.Messages[0];
    EXPECT_EQ(Refusal.Icon, TMsgIcon::Error);
    EXPECT_TRUE(Refusal.Text.startsWith(QString::fromUtf8("盤面として読めません: 3 行目のマスが 8 個です")))
        << Refusal.Text.toStdString();
    EXPECT_TRUE(Dialogs.Questions.empty());
    for (const char* Name : {"misaligned.sdk", "misaligned.ss", "misaligned.txt"}) {
        Dialogs.Clear();
        Load(Write(Name, Misaligned));
        ASSERT_EQ(Dialogs.Messages.size(), 1u) << Name;
        EXPECT_EQ(Dialogs.Messages[0].Icon, Refusal.Icon) << Name;
        EXPECT_EQ(Dialogs.Messages[0].Text, Refusal.Text) << Name;
        EXPECT_EQ(Main().Game().State(), Playing) << Name;
        EXPECT_EQ(Board(), Before) << Name;
    }
}

TEST_F(TClipboard, GridTextFilesLoadInTheFormsThatPasteReads) {
    const QByteArray Dots = QByteArray(Puzzle).replace('_', '.');
    QByteArray Ss;
    for (int Row = 0; Row < 9; ++Row) {
        if (Row == 3 || Row == 6) Ss += "-----------\r\n";
        for (int Box = 0; Box < 3; ++Box) Ss += Dots.mid(Row * 9 + Box * 3, 3) + (Box < 2 ? "|" : "\r\n");
    }
    const struct {
        const char* Name;
        QByteArray Text;
    } Files[] = {
        {"puzzle.ss", Ss},
        {"titled.txt", "\xEF\xBB\xBFSudoku 1\r\n" + NineLines(Puzzle, "\r\n")},
        {"pair.sdk", NineLines() + "\n" + NineLines(Solved)},
        {"engine.txt", QByteArray(Puzzle) + " " + Solved + "\n"},
        {"grid.dat", "+-------+\n" + NineLines()},
    };
    for (const auto& File : Files) {
        StartGame();
        Dialogs.Clear();
        Load(Write(File.Name, File.Text));
        EXPECT_EQ(Dialogs.MessageTexts().size(), 1) << File.Name << ": the design loaded box only";
        EXPECT_EQ(Main().Game().State(), Designing) << File.Name;
        EXPECT_EQ(Board(), QString::fromLatin1(Puzzle)) << File.Name;
    }
    // A blank first line with no grid after it loads nothing, as for any file.
    StartGame();
    Dialogs.Clear();
    Load(Write("blank.txt", "\r\n \r\n"));
    EXPECT_TRUE(Dialogs.Messages.empty());
    EXPECT_EQ(Main().Game().State(), Playing);
}

TEST_F(TClipboard, PasteOverADesignWithDigitsAsksAsEditDoes) {
    Main().actNewGrid->trigger();
    Main().PlaceDigit(0, 0, 8);
    const QString Design = Board();
    Dialogs.Clear();
    Dialogs.Answers = {TAnswer::No};
    Main().actNewGrid->trigger();
    const QStringList EditAsks = Dialogs.QuestionTexts();
    ASSERT_EQ(EditAsks.size(), 1);

    Dialogs.Clear();
    Dialogs.Answers = {TAnswer::No};
    Paste(QString::fromLatin1(NineLines()));
    EXPECT_EQ(Dialogs.QuestionTexts(), EditAsks);
    EXPECT_EQ(Board(), Design) << "No keeps the design";
    EXPECT_EQ(Main().Game().State(), Designing);

    Dialogs.Clear();
    Dialogs.Answers = {TAnswer::Yes};
    Paste(QString::fromLatin1(NineLines()));
    EXPECT_EQ(Dialogs.QuestionTexts(), EditAsks);
    EXPECT_EQ(Board(), QString::fromLatin1(Puzzle));
}

}  // namespace
}  // namespace gridlark::test
