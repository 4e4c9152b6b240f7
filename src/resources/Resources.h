// The files compiled into the program: its icon, its desktop entry and saved-game type, which
// the package installs and the per-user file association writes, and the player's manual
// (docs/manual.*.md), which the package installs too.
#pragma once

#include <QString>

namespace gridlark {

/// Makes the compiled-in files reachable; safe to call more than once.
void LoadResources();

/// The program's icon, an SVG file among the compiled-in files.
inline QString IconResourcePath() { return QStringLiteral(":/gridlark/gridlark.svg"); }

/// The desktop entry, with "Exec=gridlark %f": the program found on PATH.
inline QString DesktopEntryResourcePath() { return QStringLiteral(":/gridlark/gridlark.desktop"); }

/// The shared-MIME-info type of saved games ("*.glg").
inline QString MimeInfoResourcePath() { return QStringLiteral(":/gridlark/gridlark-mime.xml"); }

/// The player's manual (Markdown) in the interface language: the file's name is itself a text
/// of the translation, so the installed English translation names the English manual.
QString ManualResourcePath();

}  // namespace gridlark
