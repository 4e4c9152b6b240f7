// The files compiled into the program (its icon).
#pragma once

#include <QString>

namespace gridlark {

/// Makes the compiled-in files reachable; safe to call more than once.
void LoadResources();

/// The program's icon, an SVG file among the compiled-in files.
inline QString IconResourcePath() { return QStringLiteral(":/gridlark/gridlark.svg"); }

}  // namespace gridlark
