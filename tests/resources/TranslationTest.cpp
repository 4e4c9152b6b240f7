// The English translation: every text the interface code marks has a finished entry and no entry
// is left over (what lupdate finds in the code now, checked against the catalogue in the
// repository), each translation keeps the placeholders its source fills, and the installed
// translator turns the message table into English.

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>

#include "TranslationCatalogue.h"
#include "resources/InterfaceLanguage.h"
#include "resources/MessageFormat.h"
#include "resources/Messages.h"

namespace gridlark {
namespace {

using test::HasJapanese;
using test::ReadCatalogue;
using TEntry = test::TCatalogueEntry;

std::string Describe(const TEntry& Entry) {
    return QString(Entry.Context + QStringLiteral(": \"") + Entry.Source + QStringLiteral("\" → \"") +
                   Entry.Translation + QStringLiteral("\" ") + Entry.Type)
        .toStdString();
}

/// The placeholders a text is filled through: "%d"/"%s" in order (FormatMsg fills them so), and
/// "%1".."%9" in any order (QString::arg finds them by number).
QStringList OrderedPlaceholders(const QString& Text) {
    QStringList Found;
    static const QRegularExpression Ordered(QStringLiteral("%[ds]"));
    for (const auto& Match : Ordered.globalMatch(Text)) Found << Match.captured();
    return Found;
}
QStringList NumberedPlaceholders(const QString& Text) {
    QStringList Found;
    static const QRegularExpression Numbered(QStringLiteral("%[1-9]"));
    for (const auto& Match : Numbered.globalMatch(Text)) Found << Match.captured();
    Found.sort();
    return Found;
}

TEST(EnglishCatalogue, CoversEveryTextOfTheCodeAndNothingElse) {
    QFile CommandFile(QStringLiteral(GRIDLARK_LUPDATE_COMMAND_FILE));
    ASSERT_TRUE(CommandFile.open(QIODevice::ReadOnly | QIODevice::Text));
    QStringList Command = QString::fromUtf8(CommandFile.readAll()).split(u'\n', Qt::SkipEmptyParts);
    const QString Tool = Command.takeFirst();

    QTemporaryDir Work;
    const QString Copy = Work.filePath(QStringLiteral("gridlark_en.ts"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(GRIDLARK_TS_FILE), Copy));
    QProcess Lupdate;
    Lupdate.start(Tool, Command << QStringLiteral("-ts") << Copy);
    ASSERT_TRUE(Lupdate.waitForFinished(120000)) << Lupdate.errorString().toStdString();
    ASSERT_EQ(Lupdate.exitCode(), 0) << Lupdate.readAllStandardError().toStdString();

    const std::vector<TEntry> Entries = ReadCatalogue(Copy);
    EXPECT_GT(Entries.size(), 300u);  // the whole interface was read, not an empty folder list
    std::vector<std::string> Unfinished;
    for (const TEntry& Entry : Entries)
        if (!Entry.Type.isEmpty()) Unfinished.push_back(Describe(Entry));
    EXPECT_TRUE(Unfinished.empty()) << "entries lupdate finds unfinished (new texts to translate) or left over "
                                       "(texts the code no longer has); update with the target "
                                       "update_translations and translate:\n"
                                    << ::testing::PrintToString(Unfinished);
}

TEST(EnglishCatalogue, TranslationsAreEnglishAndKeepWhatTheCodeFills) {
    for (const TEntry& Entry : ReadCatalogue(QStringLiteral(GRIDLARK_TS_FILE))) {
        SCOPED_TRACE(Describe(Entry));
        EXPECT_FALSE(Entry.Translation.isEmpty());
        EXPECT_FALSE(HasJapanese(Entry.Translation));
        EXPECT_EQ(OrderedPlaceholders(Entry.Translation), OrderedPlaceholders(Entry.Source));
        EXPECT_EQ(NumberedPlaceholders(Entry.Translation), NumberedPlaceholders(Entry.Source));
        // A menu or button caption with a keyboard letter keeps one.
        EXPECT_EQ(Entry.Translation.count(u'&') > 0, Entry.Source.count(u'&') > 0);
    }
}

/// Whether a capitalised word stands inside a sentence of Text, where only a name may: English
/// captions and messages are in sentence case ("New game", "Daily sudoku"). A sentence starts
/// the text and follows a stop, a line break, a quotation mark or bracket, the arrow of a menu
/// path, the dash of a header, or a placeholder right before it (lines filled in).
bool HasCapitalInsideASentence(QString Text) {
    static const QSet<QString> Names{
        QStringLiteral("GridLark"), QStringLiteral("Scangrid"), QStringLiteral("English"),
        QStringLiteral("Japanese"), QStringLiteral("MiB"),      QStringLiteral("OK"),
        QStringLiteral("CSV"),      QStringLiteral("PDF"),      QStringLiteral("HTTP"),
        QStringLiteral("UDP"),      QStringLiteral("IP"),
        // the game's own commands and menus, named in a message
        QStringLiteral("Play"),     QStringLiteral("Check"),    QStringLiteral("Options")};
    static const QRegularExpression Word(QStringLiteral("[A-Za-z][A-Za-z-]*"));
    static const QRegularExpression SentenceStart(QStringLiteral("(^|[.!?…]\\s+|\\n|[\"(]|→ | [-–] |%s)$"));
    Text.remove(u'&');
    for (const auto& Match : Word.globalMatch(Text)) {
        const QString Found = Match.captured();
        if (Found[0].isUpper() && !Names.contains(Found) &&
            !Text.left(Match.capturedStart()).contains(SentenceStart))
            return true;
    }
    return false;
}

/// Whether Text ends a sentence: with a stop, or with a placeholder that a name or a reason fills.
bool EndsASentence(const QString& Text) {
    static const QRegularExpression End(QStringLiteral("([.!?…]|%[ds1-9])$"));
    return Text.contains(End);
}

TEST(EnglishCatalogue, FollowsTheHouseRulesOfEnglish) {
    // A blank at either end glues a text to the next; the Japanese comma takes one in English.
    const auto EdgeBlanks = [](const QString& Text) {
        return std::pair(Text.startsWith(u' '), Text.endsWith(u' ') || Text.endsWith(u'、'));
    };
    static const QRegularExpression BlankBesideBreak(QStringLiteral(" \\r?\\n|\\n "));
    static const QRegularExpression BlankBeforeStop(QStringLiteral(" [.,:;?!]"));
    static const QRegularExpression OkWord(QStringLiteral("\\bOk\\b"));
    static const QRegularExpression InnerSentenceEnd(QStringLiteral("[.!?](\\s)+\\S"));
    static const QRegularExpression SourceStop(QStringLiteral("[。.！!？?]$"));
    struct TRule {
        const char* Name;
        std::function<bool(const TEntry&)> Broken;
    };
    const TRule Rules[] = {
        {"two blanks in a row", [](const TEntry& E) { return E.Translation.contains(QStringLiteral("  ")); }},
        {"blanks at the ends unlike the source's",
         [&](const TEntry& E) { return EdgeBlanks(E.Translation) != EdgeBlanks(E.Source); }},
        {"a blank beside a line break", [](const TEntry& E) { return E.Translation.contains(BlankBesideBreak); }},
        {"a blank before a stop or a comma", [](const TEntry& E) { return E.Translation.contains(BlankBeforeStop); }},
        {"Ok for OK", [](const TEntry& E) { return E.Translation.contains(OkWord); }},
        {"three dots for …", [](const TEntry& E) { return E.Translation.contains(QStringLiteral("...")); }},
        {"scratch data for pencil marks",
         [](const TEntry& E) { return E.Translation.contains(QStringLiteral("scratch"), Qt::CaseInsensitive); }},
        {"the last sentence left open: the source ends with a stop, or the text holds more than one sentence",
         [](const TEntry& E) {
             return (E.Source.contains(SourceStop) || E.Translation.contains(InnerSentenceEnd)) &&
                    !EndsASentence(E.Translation);
         }},
        {"a capital inside a sentence (title case)",
         [](const TEntry& E) { return HasCapitalInsideASentence(E.Translation); }},
    };
    // A date format (QDate::toString's letters) is no text.
    static const QRegularExpression DateFormat(QStringLiteral("^[yMdHm/ :]+$"));
    QStringList Broken;
    for (const TEntry& Entry : ReadCatalogue(QStringLiteral(GRIDLARK_TS_FILE))) {
        if (Entry.Source.contains(DateFormat)) continue;
        for (const TRule& Rule : Rules)
            if (Rule.Broken(Entry))
                Broken << QString::fromUtf8(Rule.Name) + QStringLiteral(": ") + QString::fromStdString(Describe(Entry));
    }
    EXPECT_TRUE(Broken.isEmpty()) << Broken.join(u'\n').toStdString();
}

TEST(EnglishCatalogue, ItemsThatOpenADialogEndWithAnEllipsis) {
    struct TItem {
        const char* Context;
        const char* Source;
    };
    // The menu items, then the window's commands they trigger.
    const TItem Items[] = {
        {"gridlark::TfrmMain", "&ロード"},       {"gridlark::TfrmMain", "&セーブ"},
        {"gridlark::TfrmMain", "&印刷"},         {"gridlark::TfrmMain", "設定"},
        {"gridlark::TfrmMain", "統計"},          {"gridlark::TfrmMain", "ネットワーク設定"},
        {"gridlark::TfrmMain", "言語 / Language..."}, {"Msg", "補助機能の設定"},
        {"gridlark::TfrmMain", "&Load"},         {"gridlark::TfrmMain", "&Save"},
        {"gridlark::TfrmMain", "&Print"},        {"gridlark::TfrmMain", "Preferences"},
        {"gridlark::TfrmMain", "Statistics"},    {"gridlark::TfrmMain", "Network settings"},
        {"gridlark::TfrmMain", "Language"},      {"gridlark::TfrmMain", "Helps"},
        {"gridlark::TfrmMain", "Published Games"}, {"gridlark::TfrmMain", "Multiplayer"},
        // Buttons of dialogs.
        {"Msg", "強調の色..."},                  {"Msg", "CSV出力..."},
        {"gridlark::TfrmPrint", "Setup"},        {"gridlark::TfrmPrefs", "背景"},
        {"gridlark::TfrmPrefs", "グリッド背景"}, {"gridlark::TfrmPrefs", "メイングリッド線"},
        {"gridlark::TfrmPrefs", "インナーグリッド線"}, {"gridlark::TfrmPrefs", "最初の数字"},
        {"gridlark::TfrmPrefs", "数字"},         {"gridlark::TfrmPrefs", "不正解の数字"},
        {"gridlark::TfrmPrefs", "ヒント"},
    };
    const std::vector<TEntry> Entries = ReadCatalogue(QStringLiteral(GRIDLARK_TS_FILE));
    for (const TItem& Item : Items) {
        const auto Found = std::find_if(Entries.begin(), Entries.end(), [&Item](const TEntry& Entry) {
            return Entry.Context == QLatin1String(Item.Context) && Entry.Source == QString::fromUtf8(Item.Source);
        });
        ASSERT_NE(Found, Entries.end()) << Item.Context << " " << Item.Source;
        EXPECT_TRUE(Found->Translation.endsWith(u'…')) << Describe(*Found);
    }
}

TEST(InterfaceLanguage, KeysAndChoices) {
    struct TCase {
        TInterfaceLanguage Choice;
        const char* Key;
        bool EnglishOnEnglishSystem;
        bool EnglishOnJapaneseSystem;
    };
    const TCase Cases[] = {
        {TInterfaceLanguage::Japanese, "ja", false, false},
        {TInterfaceLanguage::English, "en", true, true},
        {TInterfaceLanguage::System, "system", true, false},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Key);
        EXPECT_EQ(LanguageKey(Case.Choice), QString::fromLatin1(Case.Key));
        EXPECT_EQ(LanguageFromKey(QString::fromLatin1(Case.Key)), Case.Choice);
        EXPECT_EQ(ShowsEnglish(Case.Choice, QLocale(QStringLiteral("en_GB"))), Case.EnglishOnEnglishSystem);
        EXPECT_EQ(ShowsEnglish(Case.Choice, QLocale(QStringLiteral("ja_JP"))), Case.EnglishOnJapaneseSystem);
    }
    for (const char* Unknown : {"", "EN", "de", "english"})
        EXPECT_EQ(LanguageFromKey(QString::fromLatin1(Unknown)), std::nullopt) << Unknown;
}

TEST(InterfaceLanguage, InstalledTranslationTurnsTheMessageTableIntoEnglish) {
    int Argc = 1;
    char Name[] = "resources_tests";
    char* Argv[] = {Name, nullptr};
    QCoreApplication App(Argc, Argv);

    EXPECT_FALSE(InstallInterfaceLanguage(TInterfaceLanguage::Japanese));
    EXPECT_FALSE(InstallInterfaceLanguage(TInterfaceLanguage::System, QLocale(QStringLiteral("ja_JP"))));
    EXPECT_EQ(MsgText(Msg::AppTitle), QStringLiteral("升目丸"));

    ASSERT_TRUE(InstallInterfaceLanguage(TInterfaceLanguage::System, QLocale(QStringLiteral("en_US"))));
    EXPECT_EQ(MsgText(Msg::AppTitle), QStringLiteral("GridLark"));
    EXPECT_EQ(FormatMsg(Msg::DesignValid, {MsgText(Msg::DifficultyHard)}),
              QStringLiteral("The grid has been validated.\r\nThe puzzle has been rated Hard."));
    EXPECT_EQ(FormatMsg(Msg::SolvedNoRecord, {QStringLiteral("75"), QStringLiteral("61"), QStringLiteral("Ann")}),
              QStringLiteral("Congratulations, you solved it!\r\nYou took 75 seconds. The best time\r\nis 61 seconds by Ann."));
    // A text of no catalogue (a reason from the system, a name) passes as it stands.
    EXPECT_EQ(MsgText("Permission denied"), QStringLiteral("Permission denied"));
}

TEST(InterfaceLanguage, QtsOwnTextsFollowTheInterfaceLanguage) {
    int Argc = 1;
    char Name[] = "resources_tests";
    char* Argv[] = {Name, nullptr};
    QCoreApplication App(Argc, Argv);
    const auto Yes = [] { return QCoreApplication::translate("QPlatformTheme", "&Yes"); };

    EXPECT_FALSE(InstallQtOwnTexts(TInterfaceLanguage::English));
    EXPECT_FALSE(InstallQtOwnTexts(TInterfaceLanguage::System, QLocale(QStringLiteral("en_US"))));
    EXPECT_EQ(Yes(), QStringLiteral("&Yes"));
    ASSERT_TRUE(InstallQtOwnTexts(TInterfaceLanguage::Japanese));
    EXPECT_TRUE(Yes().contains(QString::fromUtf8("はい"))) << Yes().toStdString();
    EXPECT_TRUE(QCoreApplication::translate("QFileDialog", "File &name:") != QStringLiteral("File &name:"));
}

}  // namespace
}  // namespace gridlark
