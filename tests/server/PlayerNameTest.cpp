// The rule for a player's name, which the game's name field and the server share: a row per name.
#include <gtest/gtest.h>

#include <optional>

#include "resources/PlayerName.h"

namespace gridlark::test {
namespace {

// Name only labels a failing case; Kept is what CleanPlayerName must return for Typed, and nullopt
// means the name is refused.
struct TNameRow {
    const char* Name;
    QString Typed;
    std::optional<QString> Kept;  ///< nullopt: refused
};

// Blanks at both ends, including no-break and ideographic spaces, are trimmed, while one inside
// stays. Sixty-four emoji pass although each takes two UTF-16 units, and 65 letters fail, so the
// 64 limit is not counted in QString units.
TEST(PlayerName, TrimmedVisibleAndFreeOfInvisibleOrReorderingCharacters) {
    const QString Ann = QStringLiteral("Ann");
    // A name is refused when nothing visible is left (empty, only blanks, a lone combining mark, a
    // Hangul filler) or when it holds a zero-width, bidirectional, byte-order, control,
    // line-separator or noncharacter code point anywhere in it.
    const TNameRow Rows[] = {
        {"Plain", Ann, Ann},
        {"BlanksAtTheEnds", QStringLiteral(" \u00A0 Ann \u3000"), Ann},
        {"BlankInside", QStringLiteral("Ann Bee"), QStringLiteral("Ann Bee")},
        {"Japanese", QStringLiteral("山田 花子"), QStringLiteral("山田 花子")},
        {"CombiningAccent", QStringLiteral("Zoe\u0301"), QStringLiteral("Zoe\u0301")},
        {"Emoji", QStringLiteral("\U0001F600"), QStringLiteral("\U0001F600")},
        {"SixtyFourChars", QString(64, QLatin1Char('n')), QString(64, QLatin1Char('n'))},
        {"SixtyFourEmoji", QStringLiteral("\U0001F600").repeated(64), QStringLiteral("\U0001F600").repeated(64)},
        {"SixtyFiveChars", QString(65, QLatin1Char('n')), std::nullopt},
        {"Empty", QString(), std::nullopt},
        {"OnlyBlanks", QStringLiteral(" \u3000\u00A0 "), std::nullopt},
        {"OnlyACombiningMark", QStringLiteral("\u0301"), std::nullopt},
        {"OnlyAHangulFiller", QStringLiteral("\u3164"), std::nullopt},
        {"ZeroWidthSpace", QStringLiteral("\u200B"), std::nullopt},
        {"ZeroWidthJoinerInside", QStringLiteral("A\u200DB"), std::nullopt},
        {"RightToLeftOverride", QStringLiteral("Ann\u202Egnp.exe"), std::nullopt},
        {"LeftToRightIsolate", QStringLiteral("\u2066Ann"), std::nullopt},
        {"RightToLeftMark", QStringLiteral("Ann\u200F"), std::nullopt},
        {"ByteOrderMark", QStringLiteral("\uFEFFAnn"), std::nullopt},
        {"Tab", QStringLiteral("A\tB"), std::nullopt},
        {"LineBreak", QStringLiteral("A\nB"), std::nullopt},
        {"Delete", QStringLiteral("A\u007F"), std::nullopt},
        {"C1Control", QStringLiteral("A\u0085"), std::nullopt},
        {"LineSeparator", QStringLiteral("A\u2028B"), std::nullopt},
        {"Noncharacter", QStringLiteral("A\uFFFE"), std::nullopt},
    };
    // EXPECT_EQ compares optionals, so a refused name must come back as nullopt, not as an empty
    // string.
    for (const TNameRow& Row : Rows) EXPECT_EQ(CleanPlayerName(Row.Typed), Row.Kept) << Row.Name;
}

}  // namespace
}  // namespace gridlark::test
