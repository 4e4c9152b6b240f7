// The files compiled into the program: its icon, and its desktop entry and saved-game type, which
// the package installs and the per-user file association writes.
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

}  // namespace gridlark
