// The language of the interface: the game's own texts (Japanese captions with some English, as
// they stand in the code) or their English translation, chosen by the player and taken at start.
#pragma once

#include <QLocale>
#include <QString>

#include <optional>

namespace gridlark {

enum class TInterfaceLanguage {
    Japanese,  ///< the texts as they stand in the code; the default
    English,   ///< the English translation
    System,    ///< English when the system's language is English, otherwise Japanese
};

/// The choice as kept in the settings: "ja", "en", "system".
QString LanguageKey(TInterfaceLanguage Choice);
/// The choice a kept text names; nullopt for any other text.
std::optional<TInterfaceLanguage> LanguageFromKey(const QString& Key);

/// Whether Choice shows the English translation on a system whose language is that of System.
bool ShowsEnglish(TInterfaceLanguage Choice, const QLocale& System);

/// Installs the English translation on the application when Choice shows English on this
/// system; true when it did. Call once, after the application object exists and before any
/// window is made: texts already shown stay as they are.
bool InstallInterfaceLanguage(TInterfaceLanguage Choice, const QLocale& System = QLocale::system());

/// Installs Qt's own texts in Japanese (the buttons of questions, the file dialog) when Choice
/// does not show English on this system, from Qt's catalogue qtbase_ja in Qt's translations
/// folder (Debian's qt6-translations-l10n); true when it did. Without it Qt's texts stay
/// English. Call as InstallInterfaceLanguage.
bool InstallQtOwnTexts(TInterfaceLanguage Choice, const QLocale& System = QLocale::system());

/// The compiled-in English translation (a .qm file among the compiled-in files).
inline QString EnglishTranslationPath() { return QStringLiteral(":/gridlark/i18n/gridlark_en.qm"); }

}  // namespace gridlark
