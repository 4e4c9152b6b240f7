// The game-complete dialog as the player meets it: the name field and the layout of the messages.
#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

#include "MainFixture.h"
#include "game/GameCompleteUnit.h"

namespace gridlark::test {
namespace {

/// Runs Act on the game-complete dialog once it is up (a repaint may come first), then closes it
/// with OK. The waiting ends with Window, so it never outlives its test.
void WithGameComplete(QObject* Window, const std::function<void(TfrmGameComplete&)>& Act, int Left = 500) {
    auto* Dialog = qobject_cast<TfrmGameComplete*>(QApplication::activeModalWidget());
    if (!Dialog) {
        if (Left > 0) QTimer::singleShot(10, Window, [Window, Act, Left] { WithGameComplete(Window, Act, Left - 1); });
        return;
    }
    Act(*Dialog);
    Dialog->btnOk->click();
}

class TGameComplete : public TMainFixture {
protected:
    /// Puts the last digit of a game whose (2, 0) is still empty, against the given record.
    void FinishGame(int BestTime, const QString& BestName, double Elapsed) {
        StartGame();
        SetCurrent(QString::fromLatin1(Solved).replace(2, 1, QLatin1Char('_')));
        Main().Game().SetBestTime(BestTime);
        Main().Game().SetBestName(BestName);
        Main().Game().SetClock(Elapsed);
        Main().PlaceDigit(2, 0, SolvedDigit(2, 0));
    }
};

TEST_F(TGameComplete, APastedNameStaysOnOneLineAndTheSavedGameLoads) {
    QGuiApplication::clipboard()->setText(QStringLiteral("Eve\n[Grids]\r\nStartGrid=\t"));
    QString Shown;
    WithGameComplete(&Main(), [&Shown](TfrmGameComplete& Dialog) {
        Dialog.txtName->clear();
        Dialog.txtName->paste();
        Shown = Dialog.txtName->text();
    });
    FinishGame(-1, QString(), 42);
    EXPECT_EQ(Shown, QStringLiteral("Eve [Grids]  StartGrid= "));
    EXPECT_EQ(Main().Game().BestName(), QStringLiteral("Eve [Grids]  StartGrid="));
    EXPECT_EQ(Main().LastUserName, Main().Game().BestName());

    QTemporaryDir Dir;
    const QString File = Dir.filePath(QStringLiteral("eve.glg"));
    Main().SaveGameFile(File, GameWithScratch);
    Main().actNewGridExecute();
    Main().LoadGameFile(File, true);
    EXPECT_EQ(Main().Game().State(), Playing);
    EXPECT_EQ(GridToString(Main().Game().Grids().Start), Puzzle);
    EXPECT_EQ(Main().Game().BestName(), QStringLiteral("Eve [Grids]  StartGrid="));
}

TEST_F(TGameComplete, AStoredNameWithALineBreakIsOfferedOnOneLine) {
    Main().LastUserName = QStringLiteral("Ann\nBee");
    QString Offered;
    WithGameComplete(&Main(), [&Offered](TfrmGameComplete& Dialog) { Offered = Dialog.txtName->text(); });
    FinishGame(-1, QString(), 42);
    EXPECT_EQ(Offered, QStringLiteral("Ann Bee"));
    EXPECT_EQ(Main().Game().BestName(), QStringLiteral("Ann Bee"));
}

TEST_F(TGameComplete, TheNameFieldTakesTheNameRuleOfTheServer) {
    struct TRow {
        const char* Name;
        QString Typed;
        QString Shown;  ///< what the field holds: a refused character is not taken
        QString Kept;   ///< the record holder
    };
    const QString Unknown = QStringLiteral("Unknown");
    const TRow Rows[] = {
        {"BlanksAround", QStringLiteral("  Ann  "), QStringLiteral("  Ann  "), QStringLiteral("Ann")},
        {"OnlyBlanks", QStringLiteral(" \u3000 "), QStringLiteral(" \u3000 "), Unknown},
        {"BidiOverride", QStringLiteral("Ann\u202Egnp"), QString(), Unknown},
        {"ZeroWidthSpace", QStringLiteral("\u200B"), QString(), Unknown},
    };
    for (const TRow& Row : Rows) {
        QString Shown;
        WithGameComplete(&Main(), [&](TfrmGameComplete& Dialog) {
            Dialog.txtName->clear();
            Dialog.txtName->insert(Row.Typed);
            Shown = Dialog.txtName->text();
        });
        FinishGame(-1, QString(), 42);
        EXPECT_EQ(Shown, Row.Shown) << Row.Name;
        EXPECT_EQ(Main().Game().BestName(), Row.Kept) << Row.Name;
    }
}

TEST_F(TGameComplete, EachMessageLineFitsWithoutAnExtraBreak) {
    struct TRow {
        const char* Name;
        int BestTime;
        double Elapsed;
    };
    const TRow Rows[] = {{"first record", -1, 42}, {"new record", 1234, 999}, {"no record", 80, 1234}};
    for (const TRow& Row : Rows) {
        int Wrapped = 0, Lines = 0;
        WithGameComplete(&Main(), [&](TfrmGameComplete& Dialog) {
            // Laid out as the label draws it, and with room to spare: the same height when no
            // line is broken again.
            const QLabel& Label = *Dialog.lblMain;
            const QFontMetrics Metrics(Label.font());
            const int Flags = static_cast<int>(Label.alignment()) | Qt::TextWordWrap;
            Wrapped = Metrics.boundingRect(Label.contentsRect(), Flags, Label.text()).height();
            Lines = Metrics.boundingRect(QRect(0, 0, 10000, 1000), Flags, Label.text()).height();
        });
        FinishGame(Row.BestTime, QStringLiteral("Bob"), Row.Elapsed);
        EXPECT_GT(Lines, 0) << Row.Name;
        EXPECT_EQ(Wrapped, Lines) << Row.Name;
    }
}

}  // namespace
}  // namespace gridlark::test
