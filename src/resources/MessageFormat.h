// Turning the message table's texts into the texts shown.
#pragma once

#include <QString>
#include <QStringList>

namespace gridlark {

/// A text of the message table (UTF-8) as a QString.
inline QString MsgText(const char* Text) { return QString::fromUtf8(Text); }

/// Text with its "%d" and "%s" filled in order from Args; extra placeholders stay as they are.
QString FormatMsg(const char* Text, const QStringList& Args);

}  // namespace gridlark
