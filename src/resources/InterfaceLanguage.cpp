/*
 * Maps the language choice to and from its settings key and installs translators at start.
 * ShowsEnglish decides both installs: InstallInterfaceLanguage acts only when it is true and
 * InstallQtOwnTexts only when it is false, so one choice and locale install at most one
 * translator.
 */
#include "InterfaceLanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace gridlark {

QString LanguageKey(TInterfaceLanguage Choice) {
    switch (Choice) {
        case TInterfaceLanguage::English: return QStringLiteral("en");
        case TInterfaceLanguage::System: return QStringLiteral("system");
        case TInterfaceLanguage::Japanese: break;
    }
    // Japanese, and any value outside the three named choices, falls through to "ja".
    return QStringLiteral("ja");
}

std::optional<TInterfaceLanguage> LanguageFromKey(const QString& Key) {
    // Comparing against LanguageKey of each choice keeps both mappings in step; a choice left out
    // of this list could be saved but never read back.
    for (const TInterfaceLanguage Choice :
         {TInterfaceLanguage::Japanese, TInterfaceLanguage::English, TInterfaceLanguage::System})
        if (Key == LanguageKey(Choice)) return Choice;
    return std::nullopt;
}

bool ShowsEnglish(TInterfaceLanguage Choice, const QLocale& System) {
    switch (Choice) {
        case TInterfaceLanguage::English: return true;
        case TInterfaceLanguage::System: return System.language() == QLocale::English;
        case TInterfaceLanguage::Japanese: break;
    }
    return false;
}

bool InstallInterfaceLanguage(TInterfaceLanguage Choice, const QLocale& System) {
    if (!ShowsEnglish(Choice, System)) return false;
    // One translator for the program's life, owned by the application.
    auto* English = new QTranslator(QCoreApplication::instance());
    // On a failed load or install the translator is deleted at once, not left to its parent, the
    // application, until exit.
    if (!English->load(EnglishTranslationPath()) || !QCoreApplication::installTranslator(English)) {
        delete English;
        return false;
    }
    return true;
}

bool InstallQtOwnTexts(TInterfaceLanguage Choice, const QLocale& System) {
    if (ShowsEnglish(Choice, System)) return false;
    auto* Japanese = new QTranslator(QCoreApplication::instance());
    if (!Japanese->load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(Japanese)) {
        delete Japanese;
        return false;
    }
    return true;
}

}  // namespace gridlark
