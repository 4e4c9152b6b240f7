/*
 * Parses INI text into an ordered list of sections, each an ordered list of key and value pairs,
 * and answers typed lookups over it. FromBytes decodes each line on its own through
 * DecodeLegacyText, so one file may mix encodings line by line. Every Read function goes through
 * FindEntry, which returns the first case-insensitive match, and the text is parsed as a number
 * only when a caller asks for one. ParseIniInteger serves both ReadInteger and ReadBool.
 */
#include "IniFile.h"

#include <QFile>
#include <QStringDecoder>

#include <cmath>

namespace gridlark {

namespace {

// Values are cut to this length after their quotes are stripped, so the limit counts only the
// characters inside them.
constexpr int MaxValueLength = 2047;

// Removes one pair of matching outer quotes, double or single; mixed ends such as "abc' and a
// single quote character alone stay as they are.
QString StripQuotes(const QString& Value) {
    if (Value.size() >= 2) {
        const QChar First = Value.front();
        if ((First == u'"' || First == u'\'') && Value.back() == First) return Value.mid(1, Value.size() - 2);
    }
    return Value;
}

}  // namespace

QString DecodeLegacyText(const QByteArray& Bytes) {
    // Stateless, so hasError reflects only the bytes of this one line.
    QStringDecoder Utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString Text = Utf8(Bytes);
    if (!Utf8.hasError()) return Text;
    // The named codec may be unavailable in a given Qt build; isValid is then false and Latin-1
    // takes over, turning each byte into one character.
    QStringDecoder Japanese("CP932");
    if (Japanese.isValid()) return Japanese(Bytes);
    return QString::fromLatin1(Bytes);
}

QString SingleLineText(const QString& Value) {
    QString Text = Value;
    for (QChar& Char : Text) {
        const QChar::Category Category = Char.category();
        // Replaces character for character, so the length stays the same: "a\tb" becomes "a b".
        if (Category == QChar::Other_Control || Category == QChar::Separator_Line ||
            Category == QChar::Separator_Paragraph)
            Char = u' ';
    }
    return Text;
}

bool ParseIniInteger(const QString& Text, int& Value) {
    const QString Trimmed = Text.trimmed();
    bool Ok = false;
    if (Trimmed.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        // Hexadecimal fills all 32 bits, as colours written as 0xFF00000F do.
        const unsigned Hex = Trimmed.mid(2).toUInt(&Ok, 16);
        // Example: "0xFF00000F" reads as 4278190095 unsigned and becomes -16777201 as an int.
        if (Ok) Value = static_cast<int>(Hex);
        return Ok;
    }
    // Decimal text outside the int range fails and leaves Value untouched.
    const int Decimal = Trimmed.toInt(&Ok, 10);
    if (Ok) Value = Decimal;
    return Ok;
}

TIniFile TIniFile::FromFile(const QString& FileName) {
    QFile File(FileName);
    if (!File.open(QIODevice::ReadOnly)) return {};
    return FromBytes(File.readAll());
}

TIniFile TIniFile::FromBytes(const QByteArray& Bytes) {
    TIniFile Ini;
    QByteArray Content = Bytes;
    // The three bytes are removed once from the start of the whole text, before it is split, so
    // only the first line can carry them.
    if (Content.startsWith("\xEF\xBB\xBF")) Content.remove(0, 3);
    for (QByteArray Raw : Content.split('\n')) {
        // Lines are split at LF; a trailing CR is dropped so that CRLF text reads the same.
        if (Raw.endsWith('\r')) Raw.chop(1);
        const QString Line = DecodeLegacyText(Raw).trimmed();
        if (Line.isEmpty() || Line.startsWith(u';')) continue;
        if (Line.startsWith(u'[')) {
            const qsizetype Close = Line.indexOf(u']');
            // A header without a closing bracket takes the rest of the line as its name. A
            // repeated section name adds a second section, which FindSection never reaches.
            Ini.Sections.append({Line.mid(1, Close < 0 ? -1 : Close - 1).trimmed(), {}});
            continue;
        }
        const qsizetype Equals = Line.indexOf(u'=');
        // Lines before any section header are skipped, as are lines with no '=' or with '=' first,
        // which would give an empty key.
        if (Equals <= 0 || Ini.Sections.isEmpty()) continue;
        Ini.Sections.back().Entries.append(
            {Line.left(Equals).trimmed(), StripQuotes(Line.mid(Equals + 1).trimmed()).left(MaxValueLength)});
    }
    return Ini;
}

const TIniFile::TSection* TIniFile::FindSection(const QString& Name) const {
    for (const TSection& Section : Sections)
        if (Section.Name.compare(Name, Qt::CaseInsensitive) == 0) return &Section;
    return nullptr;
}

const TIniFile::TEntry* TIniFile::FindEntry(const QString& Section, const QString& Key) const {
    const TSection* Found = FindSection(Section);
    if (!Found) return nullptr;
    for (const TEntry& Entry : Found->Entries)
        if (Entry.Key.compare(Key, Qt::CaseInsensitive) == 0) return &Entry;
    return nullptr;
}

bool TIniFile::SectionHasKeys(const QString& Section) const {
    const TSection* Found = FindSection(Section);
    return Found && !Found->Entries.isEmpty();
}

bool TIniFile::HasKey(const QString& Section, const QString& Key) const { return FindEntry(Section, Key) != nullptr; }

QString TIniFile::ReadString(const QString& Section, const QString& Key, const QString& Default) const {
    const TEntry* Entry = FindEntry(Section, Key);
    return Entry ? Entry->Value : Default;
}

int TIniFile::ReadInteger(const QString& Section, const QString& Key, int Default) const {
    int Value = Default;
    return ParseIniInteger(ReadString(Section, Key, QString()), Value) ? Value : Default;
}

double TIniFile::ReadFloat(const QString& Section, const QString& Key, double Default) const {
    QString Text = ReadString(Section, Key, QString()).trimmed();
    // Files from systems whose locale writes a decimal comma read the same.
    if (!Text.contains(u'.')) Text.replace(u',', u'.');
    bool Ok = false;
    const double Value = Text.toDouble(&Ok);
    // "nan" and "inf" are no numbers a file of ours holds; they would poison the clock.
    return Ok && std::isfinite(Value) ? Value : Default;
}

bool TIniFile::ReadBool(const QString& Section, const QString& Key, bool Default) const {
    // Default goes in as 1 or 0, so a missing or non-numeric value returns Default unchanged; "2"
    // and "-1" both read as true.
    return ReadInteger(Section, Key, Default ? 1 : 0) != 0;
}

}  // namespace gridlark
