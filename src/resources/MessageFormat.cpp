/*
 * Fills message-table texts and raises them as EGridLarkError. FormatMsg scans the translated text
 * once, left to right, putting the next argument where each "%d" or "%s" stands.
 */
#include "MessageFormat.h"

#include "GridLarkError.h"

namespace gridlark {

QString FormatMsg(const char* Text, const QStringList& Args) {
    const QString Format = MsgText(Text);
    QString Result;
    qsizetype Next = 0;
    for (qsizetype I = 0; I < Format.size(); ++I) {
        const bool Placeholder = Format[I] == QLatin1Char('%') && I + 1 < Format.size() &&
                                 (Format[I + 1] == QLatin1Char('d') || Format[I + 1] == QLatin1Char('s'));
        // Once Args runs out, the rest are copied: "%d of %d" with {"3"} gives "3 of %d".
        if (Placeholder && Next < Args.size()) {
            Result += Args[Next++];
            ++I;
        } else {
            Result += Format[I];
        }
    }
    return Result;
}

void Fail(const QString& Text) { throw EGridLarkError(Text.toStdString()); }

void Fail(const char* Message, const QStringList& Args) { Fail(FormatMsg(Message, Args)); }

QString WithReason(const QString& Message, const QString& Reason) { return Message + QStringLiteral(": ") + Reason; }

QString OneLine(QString Text) {
    // "\r\n" becomes two spaces; only the ends are trimmed.
    Text.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
    return Text.trimmed();
}

}  // namespace gridlark
