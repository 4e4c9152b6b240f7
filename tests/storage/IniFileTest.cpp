// The INI reader that saved games are read with.
#include <gtest/gtest.h>

#include "storage/IniFile.h"

namespace gridlark {
namespace {

const QByteArray Sample =
    "; a comment\r\n"
    "stray=before any section\r\n"
    "[game]\r\n"
    "  inplay = 1 \r\n"
    "Timer=12,5\r\n"
    "BestTime=0x10\r\n"
    "Difficulty=three\r\n"
    "BestName=\"Quoted Name\"\r\n"
    "Empty=\r\n"
    "InPlay=0\r\n"
    "[GRIDS]\r\n"
    "StartGrid=abc\n"
    "[Game]\r\n"
    "Timer=99\r\n";

// Names match without regard to case: "  inplay = 1 " is found as "InPlay", with the spaces around
// key and value trimmed, and its 1 wins over the later "InPlay=0" in the same section.
TEST(IniFile, LooksUpLikeTheWindowsProfileFunctions) {
    const TIniFile Ini = TIniFile::FromBytes(Sample);
    const QString Game = QStringLiteral("Game");
    EXPECT_TRUE(Ini.ReadBool(Game, QStringLiteral("InPlay"), false)) << "any case, first key wins";
    EXPECT_DOUBLE_EQ(Ini.ReadFloat(Game, QStringLiteral("timer"), 0), 12.5) << "first section wins, comma read";
    // A 0x prefix is read as hexadecimal, so 0x10 gives 16.
    EXPECT_EQ(Ini.ReadInteger(Game, QStringLiteral("BestTime"), -1), 16);
    EXPECT_EQ(Ini.ReadInteger(Game, QStringLiteral("Difficulty"), 7), 7) << "no number reads as the default";
    EXPECT_EQ(Ini.ReadString(Game, QStringLiteral("BestName"), {}), QStringLiteral("Quoted Name"));
    // A key that is present with an empty value returns the empty string rather than the default;
    // only a key that is absent falls back, as the next check shows.
    EXPECT_EQ(Ini.ReadString(Game, QStringLiteral("Empty"), QStringLiteral("d")), QString()) << "present but empty";
    EXPECT_EQ(Ini.ReadString(Game, QStringLiteral("Missing"), QStringLiteral("d")), QStringLiteral("d"));
    // The [GRIDS] line and its value end with LF alone amid CR-LF lines and still read as "abc".
    // Section names match without regard to case as well.
    EXPECT_EQ(Ini.ReadString(QStringLiteral("grids"), QStringLiteral("STARTGRID"), {}), QStringLiteral("abc"));
    // Keys above the first header belong to no section, not even one with an empty name.
    EXPECT_FALSE(Ini.HasKey(QStringLiteral(""), QStringLiteral("stray")));
    EXPECT_TRUE(Ini.SectionHasKeys(QStringLiteral("Grids")));
    EXPECT_FALSE(Ini.SectionHasKeys(QStringLiteral("Other")));
}

TEST(IniFile, NumbersAndTheirDefaults) {
    const struct {
        const char* Text;
        int Expected;
    } Cases[] = {{"42", 42}, {"-1", -1}, {"0x1F", 31}, {"0XFF00000F", static_cast<int>(0xFF00000Fu)},
                 {"", -5}, {"0x", -5}, {"12abc", -5}, {"1.5", -5}};
    for (const auto& Case : Cases) {
        const TIniFile Ini = TIniFile::FromBytes(QByteArray("[S]\nK=") + Case.Text + "\n");
        EXPECT_EQ(Ini.ReadInteger(QStringLiteral("S"), QStringLiteral("K"), -5), Case.Expected) << Case.Text;
    }
    // Besides text, nan and both infinities are refused and read as the default.
    const std::pair<const char*, double> Floats[] = {{"7.25", 7.25}, {"12,5", 12.5}, {"1e3", 1000}, {"x", -1},
                                                     {"nan", -1},   {"inf", -1},    {"-inf", -1}, {"", -1}};
    for (const auto& [Text, Expected] : Floats) {
        const TIniFile Ini = TIniFile::FromBytes(QByteArray("[S]\nK=") + Text + "\n");
        EXPECT_DOUBLE_EQ(Ini.ReadFloat(QStringLiteral("S"), QStringLiteral("K"), -1), Expected) << Text;
    }
}

TEST(IniFile, ReadsUtf8AndJapaneseWindowsText) {
    // "山田" in UTF-8 and in CP932 (Shift-JIS) bytes, and a UTF-8 byte order mark.
    const TIniFile Utf8 = TIniFile::FromBytes("\xEF\xBB\xBF[Game]\r\nBestName=\xE5\xB1\xB1\xE7\x94\xB0\r\n");
    // These are the bytes of the same name with no byte order mark, and they must decode to the
    // same string.
    const TIniFile Cp932 = TIniFile::FromBytes("[Game]\r\nBestName=\x8E\x52\x93\x63\r\n");
    EXPECT_EQ(Utf8.ReadString(QStringLiteral("Game"), QStringLiteral("BestName"), {}), QStringLiteral("山田"));
    EXPECT_EQ(Cp932.ReadString(QStringLiteral("Game"), QStringLiteral("BestName"), {}), QStringLiteral("山田"));
}

TEST(IniFile, LongValuesAreCut) {
    const TIniFile Ini = TIniFile::FromBytes("[S]\nK=" + QByteArray(3000, 'Y') + "\n");
    // A 3000-character value comes back as its first 2047 characters.
    EXPECT_EQ(Ini.ReadString(QStringLiteral("S"), QStringLiteral("K"), {}).size(), 2047);
}

TEST(IniFile, GarbageNeverCrashes) {
    QByteArray Noise;
    // Because 7919 is odd, each run of 256 steps yields every byte value once, so the noise holds
    // NULs, control bytes, brackets and '=' alike.
    for (int I = 0; I < 4096; ++I) Noise += static_cast<char>((I * 7919) % 256);
    // Malformed section and key lines follow. The default 3 coming back shows that no Game section
    // was made out of the noise.
    const TIniFile Ini = TIniFile::FromBytes(Noise + "\n[\n=\n[]\n]=[\n");
    EXPECT_EQ(Ini.ReadInteger(QStringLiteral("Game"), QStringLiteral("InPlay"), 3), 3);
}

}  // namespace
}  // namespace gridlark
