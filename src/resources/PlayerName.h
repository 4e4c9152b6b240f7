// The rule for a player's name, the one rule of every place where a name is typed or taken: the
// game's name field and the publishing server. A name is what is left after trimming the blanks
// at its ends; it must show something, and may not hold characters that are invisible or that
// rearrange the text around them.
#pragma once

#include <QString>
#include <optional>

namespace gridlark {

/// The longest name, in characters (code points).
inline constexpr int MaxPlayerNameChars = 64;

/// Whether C may stand in a name. Refused: control characters (C0, DEL, C1), format characters
/// (zero-width blanks and joiners, the byte-order mark, the bidirectional marks, embeddings,
/// overrides and isolates such as U+202E), the line and paragraph separators, the Hangul fillers
/// (letters that draw nothing), surrogates and noncharacters (U+FFFE, U+FFFF, …), which XML
/// cannot carry.
bool IsPlayerNameChar(char32_t C);

/// Name with the blanks at its ends trimmed; nullopt when a character is refused by
/// IsPlayerNameChar (tabs and line breaks included), when nothing visible remains (only blanks
/// and combining marks) or when it is longer than MaxPlayerNameChars.
std::optional<QString> CleanPlayerName(const QString& Name);

}  // namespace gridlark
