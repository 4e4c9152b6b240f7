// The player's manual: F1 and the last item of the ゲーム menu open it, made at the first opening,
// in the interface language; it names every command of the menus and every key of the window as
// the interface shows them. In each language, in the language tests' program, since the
// translation installed is the whole program's.

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>

#include <ostream>

#include "MainFixture.h"
#include "game/ManualUnit.h"
#include "resources/InterfaceLanguage.h"

namespace gridlark::test {
namespace {

struct TManualLanguage {
    const char* Name;
    bool English;
    const char* WindowTitle;
    const char* Heading;   ///< the manual's first line
    const char* MenuItem;  ///< the last item of the ゲーム menu
};

void PrintTo(const TManualLanguage& Language, std::ostream* Out) { *Out << Language.Name; }

const TManualLanguage Languages[] = {
    {"Japanese", false, "ヘルプ", "升目丸 ヘルプ", "&ヘルプ\tF1"},
    {"English", true, "Help", "GridLark manual", "H&elp\tF1"},
};

/// Text with every key range written like "Ctrl+1–9" or "Ctrl+1〜9" spelt out key by key.
QString SpellOutKeyRanges(QString Text) {
    static const QRegularExpression Range(QStringLiteral("((?:\\w+\\+)+)(\\d)[–〜](\\d)"));
    QRegularExpressionMatch Match;
    while ((Match = Range.match(Text)).hasMatch()) {
        QStringList Keys;
        for (int Digit = Match.captured(2).toInt(); Digit <= Match.captured(3).toInt(); ++Digit)
            Keys << Match.captured(1) + QString::number(Digit);
        Text.replace(Match.capturedStart(), Match.capturedLength(), Keys.join(u' '));
    }
    return Text;
}

/// Caption as a player reads it: no keyboard letter, no shortcut, no "..." of a dialog to come.
QString PlainCaption(const QString& Text) {
    QString Caption = Text.section(u'\t', 0, 0).remove(u'&').trimmed();
    for (const QString& Dots : {QStringLiteral("..."), QStringLiteral("…")})
        if (Caption.endsWith(Dots)) Caption.chop(Dots.size());
    return Caption.trimmed();
}

class TManual : public TMainFixture, public ::testing::WithParamInterface<TManualLanguage> {
protected:
    void SetUp() override {
        if (GetParam().English) {
            ASSERT_TRUE(InstallInterfaceLanguage(TInterfaceLanguage::English));
        }
        TMainFixture::SetUp();
    }
    void TearDown() override {
        TMainFixture::TearDown();
        RemoveTranslations();
    }
    /// The manual as its window shows it.
    QString ShownManual() {
        Main().actManual->trigger();
        return Main().ManualWindow()->memManual->toPlainText();
    }
};

TEST_P(TManual, OpensWithF1AndTheLastGameMenuItemInTheInterfaceLanguage) {
    EXPECT_EQ(Main().ManualWindow(), nullptr) << "made at the first opening, not at start";
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Main()));
    QTest::keyClick(&Main(), Qt::Key_F1);
    TfrmManual* Window = Main().ManualWindow();
    ASSERT_NE(Window, nullptr);
    EXPECT_TRUE(Window->isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the game goes on beside the manual";
    EXPECT_EQ(Window->windowTitle(), QString::fromUtf8(GetParam().WindowTitle));
    EXPECT_EQ(Window->memManual->document()->firstBlock().text(), QString::fromUtf8(GetParam().Heading));

    Window->btnClose->click();
    EXPECT_FALSE(Window->isVisible());
    QAction* Item = Main().mnuGame->actions().constLast();
    EXPECT_EQ(Item->text(), QString::fromUtf8(GetParam().MenuItem));
    Item->trigger();
    EXPECT_EQ(Main().ManualWindow(), Window) << "one window, opened again";
    EXPECT_TRUE(Window->isVisible());
}

TEST_P(TManual, NamesEveryCommandOfTheMenus) {
    const QString Manual = ShownManual();
    QStringList Missing;
    const auto Walk = [&](const QMenu* Menu, const auto& Self) -> void {
        for (const QString& Caption : {PlainCaption(Menu->title())})
            if (!Manual.contains(Caption, Qt::CaseInsensitive)) Missing << Caption;
        for (const QAction* Item : Menu->actions()) {
            if (Item->menu()) Self(Item->menu(), Self);
            else if (!Item->isSeparator() && !Manual.contains(PlainCaption(Item->text()), Qt::CaseInsensitive))
                Missing << PlainCaption(Item->text());
        }
    };
    for (const QMenu* Menu : {Main().mnuGame, Main().mnuOptions}) Walk(Menu, Walk);
    EXPECT_TRUE(Missing.isEmpty()) << Missing.join(QStringLiteral(", ")).toStdString();
}

TEST_P(TManual, NamesEveryKeyOfTheWindow) {
    const QString Manual = SpellOutKeyRanges(ShownManual());
    QStringList Missing;
    for (const QAction* Action : Main().actions())
        for (const QKeySequence& Key : Action->shortcuts()) {
            const QString Text = Key.toString(QKeySequence::NativeText);
            // A key on its own, not part of a longer one ("F1" in "F10").
            const QRegularExpression Named(QStringLiteral("(?<![\\w+])") + QRegularExpression::escape(Text) +
                                           QStringLiteral("(?![\\w+])"));
            if (!Manual.contains(Named)) Missing << Text;
        }
    EXPECT_TRUE(Missing.isEmpty()) << Missing.join(QStringLiteral(", ")).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, TManual, ::testing::ValuesIn(Languages),
                         [](const auto& Info) { return std::string(Info.param.Name); });

}  // namespace
}  // namespace gridlark::test
