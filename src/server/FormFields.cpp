/*
 * Parses url-encoded pairs once, in the constructor, into Pairs, keeping their order and
 * duplicates. Count and Value then scan that list.
 */
#include "FormFields.h"

#include <QList>

namespace gridlark {

namespace {

QByteArray Decode(QByteArray Text) {
    // '+' becomes a blank before percent decoding, so an encoded "%2B" still yields a literal
    // plus.
    Text.replace('+', ' ');
    return QByteArray::fromPercentEncoding(Text);
}

}  // namespace

TFormFields::TFormFields(const QByteArray& Encoded) {
    for (const QByteArray& Pair : Encoded.split('&')) {
        if (Pair.isEmpty()) continue;
        const qsizetype Equals = Pair.indexOf('=');
        // A pair without '=' is a name with an empty value: "a&b=1" gives ("a", "") and ("b",
        // "1").
        if (Equals < 0) Pairs.emplace_back(Decode(Pair), QByteArray());
        else Pairs.emplace_back(Decode(Pair.left(Equals)), Decode(Pair.mid(Equals + 1)));
    }
}

int TFormFields::Count(const QByteArray& Name) const {
    int N = 0;
    for (const auto& Pair : Pairs) N += Pair.first == Name;
    return N;
}

std::optional<QByteArray> TFormFields::Value(const QByteArray& Name) const {
    for (const auto& Pair : Pairs)
        if (Pair.first == Name) return Pair.second;
    return std::nullopt;
}

}  // namespace gridlark
