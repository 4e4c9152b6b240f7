// TIniFile: reads the INI text of saved games the way the Windows profile functions do, so that
// files written by the Windows version load here and the other way round.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace gridlark {

/// A parsed INI text. Section and key names match without regard to letter case; the first
/// section and the first key of a name count. Values lose surrounding blanks and one pair of
/// surrounding quotes, and are cut at 2047 characters. Text is UTF-8; a line that is not valid
/// UTF-8 is read in the Japanese Windows code page (CP932), which files saved on a Japanese
/// system use.
class TIniFile {
public:
    /// Reads FileName. A missing or unreadable file reads as a file without sections.
    static TIniFile FromFile(const QString& FileName);
    static TIniFile FromBytes(const QByteArray& Bytes);

    /// True when the section exists and holds at least one key.
    bool SectionHasKeys(const QString& Section) const;
    bool HasKey(const QString& Section, const QString& Key) const;

    /// The value, or Default when the key is missing. A key present with an empty value reads
    /// as the empty string.
    QString ReadString(const QString& Section, const QString& Key, const QString& Default) const;
    /// Decimal, or hexadecimal with the prefix "0x"; a value that is no number reads as Default.
    int ReadInteger(const QString& Section, const QString& Key, int Default) const;
    /// A finite decimal number with "." or "," as separator; anything else reads as Default.
    double ReadFloat(const QString& Section, const QString& Key, double Default) const;
    /// An integer, 0 for false and anything else for true.
    bool ReadBool(const QString& Section, const QString& Key, bool Default) const;

private:
    struct TEntry {
        QString Key;
        QString Value;
    };
    struct TSection {
        QString Name;
        QList<TEntry> Entries;
    };
    const TSection* FindSection(const QString& Name) const;
    const TEntry* FindEntry(const QString& Section, const QString& Key) const;

    QList<TSection> Sections;
};

/// Decodes a line of a file in the system's code page: UTF-8 when the bytes are valid UTF-8,
/// else CP932.
QString DecodeLegacyText(const QByteArray& Bytes);

/// Value as text that stays on one line: every control character (line breaks, tabs, NUL) and
/// every Unicode line or paragraph separator becomes a blank.
QString SingleLineText(const QString& Value);

/// Integer parsing of the INI reader: decimal with an optional sign, or "0x" and hexadecimal.
/// False when Text is no such number.
bool ParseIniInteger(const QString& Text, int& Value);

}  // namespace gridlark
