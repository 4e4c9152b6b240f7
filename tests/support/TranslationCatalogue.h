// Reading a Qt Linguist catalogue (.ts) for the translation tests.
#pragma once

#include <QString>

#include <vector>

namespace gridlark::test {

struct TCatalogueEntry {
    QString Context;
    QString Source;
    QString Translation;
    QString Type;  ///< the translation's type: empty when finished, else "unfinished", "vanished", "obsolete"
};

/// The entries of the .ts file FileName, texts whole (lupdate writes a carriage return as a
/// byte element); empty, with a test failure, when the file cannot be read or parsed.
std::vector<TCatalogueEntry> ReadCatalogue(const QString& FileName);

/// Whether Text holds Japanese: kana, kanji, or the full-width forms.
bool HasJapanese(const QString& Text);

}  // namespace gridlark::test
