#include "PlayerName.h"

#include <QList>

namespace gridlark {

namespace {

/// Letters that draw nothing: the Hangul fillers.
bool IsFiller(char32_t C) { return C == 0x115F || C == 0x1160 || C == 0x3164 || C == 0xFFA0; }

bool IsNoncharacter(char32_t C) { return (C >= 0xFDD0 && C <= 0xFDEF) || (C & 0xFFFE) == 0xFFFE; }

/// Whether C, an allowed character, shows something by itself: not a blank, not a mark.
bool IsVisible(char32_t C) {
    switch (QChar::category(C)) {
    case QChar::Separator_Space:
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
        return false;
    default:
        return C != 0x2800;  // the blank Braille pattern
    }
}

}  // namespace

bool IsPlayerNameChar(char32_t C) {
    if (C > 0x10FFFF || IsFiller(C) || IsNoncharacter(C)) return false;
    switch (QChar::category(C)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return false;
    default:
        return true;
    }
}

std::optional<QString> CleanPlayerName(const QString& Name) {
    bool Shows = false;
    for (const uint C : Name.toUcs4()) {
        if (!IsPlayerNameChar(C)) return std::nullopt;
        Shows = Shows || IsVisible(C);
    }
    // What trimmed() takes off is now only blanks: the other white space is refused above.
    const QString Trimmed = Name.trimmed();
    if (!Shows || Trimmed.toUcs4().size() > MaxPlayerNameChars) return std::nullopt;
    return Trimmed;
}

}  // namespace gridlark
