// TFormFields: the name=value pairs of a query string or an application/x-www-form-urlencoded
// body, decoded ("+" is a blank, %XX a byte). Values stay bytes; the caller decides their text.
#pragma once

#include <QByteArray>
#include <optional>
#include <utility>
#include <vector>

namespace gridlark {

class TFormFields {
public:
    /// Splits Encoded at "&" and each pair at its first "="; empty pairs are skipped.
    explicit TFormFields(const QByteArray& Encoded);

    /// How many pairs carry Name.
    int Count(const QByteArray& Name) const;
    /// The value of the only pair named Name; nullopt when there is none. The caller checks
    /// Count first when a repeated field is an error.
    std::optional<QByteArray> Value(const QByteArray& Name) const;

private:
    std::vector<std::pair<QByteArray, QByteArray>> Pairs;
};

}  // namespace gridlark
