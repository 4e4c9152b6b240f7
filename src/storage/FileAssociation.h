// RegisterFileType: tells the desktop that ".glg" files open with this program.
#pragma once

#include <QString>

namespace gridlark {

/// Where and how the association is written.
struct TAssociationTarget {
    /// The running executable; the association opens files with it.
    QString ExecutablePath;
    /// Linux: the user's data folder ($XDG_DATA_HOME, default ~/.local/share).
    QString DataHome;
    /// Linux: refresh the MIME and desktop databases when their tools are present.
    bool RefreshDatabases = true;
};

/// The user's data folder and the running executable.
TAssociationTarget DefaultAssociationTarget();

/// Writes the association, rewritten at every start so that it names the executable that ran
/// last. On Linux: a shared-MIME-info type for "*.glg" ("Gridlark saved games"), a desktop
/// entry whose Exec opens the file with the executable, and the icon, in DataHome. On Windows:
/// the keys ".glg" and "GridlarkGame" under the user's Software\Classes. Returns false on any
/// failure; callers ignore it, start-up goes on.
bool RegisterFileType(const TAssociationTarget& Target);

/// The Exec line value: the executable quoted for a desktop entry, then "%f".
QString DesktopExecLine(const QString& ExecutablePath);

}  // namespace gridlark
