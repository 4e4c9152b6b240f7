/*
 * Streams a Qt Linguist .ts file through an XML reader, starting one entry per message element
 * under the last context name read. A pointer marks the source or translation text being filled,
 * so character data and byte elements are added to it until its end tag. HasJapanese checks text
 * against fixed code point ranges.
 */
#include "TranslationCatalogue.h"

#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace gridlark::test {

std::vector<TCatalogueEntry> ReadCatalogue(const QString& FileName) {
    QFile File(FileName);
    if (!File.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot open " << FileName.toStdString();
        return {};
    }
    std::vector<TCatalogueEntry> Entries;
    QXmlStreamReader Xml(&File);
    QString Context;
    QString* Text = nullptr;  // the text being read, inside a source or a translation
    while (!Xml.atEnd()) {
        Xml.readNext();
        if (Xml.isStartElement()) {
            const auto Name = Xml.name();
            if (Name == u"name") {
                Context = Xml.readElementText();
            } else if (Name == u"message") {
                // Source and translation only attach to an existing entry, so any that come before
                // the first message are skipped.
                Entries.push_back({Context, {}, {}, {}});
            } else if (Name == u"source" && !Entries.empty()) {
                Text = &Entries.back().Source;
            } else if (Name == u"translation" && !Entries.empty()) {
                Entries.back().Type = Xml.attributes().value(QLatin1String("type")).toString();
                Text = &Entries.back().Translation;
            } else if (Name == u"byte" && Text) {
                *Text += QChar(Xml.attributes().value(QLatin1String("value")).toString().mid(1).toInt(nullptr, 16));
            }
        } else if (Xml.isCharacters() && Text) {
            *Text += Xml.text();
        } else if (Xml.isEndElement() && (Xml.name() == u"source" || Xml.name() == u"translation")) {
            // Clearing the pointer keeps whitespace between elements out of the texts.
            Text = nullptr;
        }
    }
    // Entries read before a parse error are still returned.
    if (Xml.hasError()) ADD_FAILURE() << FileName.toStdString() << ": " << Xml.errorString().toStdString();
    return Entries;
}

bool HasJapanese(const QString& Text) {
    // The static pattern is compiled once and reused on every call.
    static const QRegularExpression Japanese(
        QStringLiteral("[\\x{3000}-\\x{30FF}\\x{4E00}-\\x{9FFF}\\x{FF00}-\\x{FFEF}]"));
    return Text.contains(Japanese);
}

}  // namespace gridlark::test
