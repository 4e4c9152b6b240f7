// Turning the message table's texts into the texts shown.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

namespace gridlark {

/// A text of the message table (UTF-8) as the interface shows it: translated into the
/// interface language when a translation is installed and has it, otherwise as it stands.
inline QString MsgText(const char* Text) { return QCoreApplication::translate("Msg", Text); }

/// Text with its "%d" and "%s" filled in order from Args; extra placeholders stay as they are.
QString FormatMsg(const char* Text, const QStringList& Args);

/// Raises Text as the message the user is shown (EGridLarkError).
[[noreturn]] void Fail(const QString& Text);
/// Raises a text of the message table with its placeholders filled from Args, as FormatMsg.
[[noreturn]] void Fail(const char* Message, const QStringList& Args = {});

/// "Message: Reason": what failed, then why.
QString WithReason(const QString& Message, const QString& Reason);

/// Text on one line, for a log line or a message box: line breaks become spaces, and the blanks
/// at either end go.
QString OneLine(QString Text);

}  // namespace gridlark
