// RegisterFileType: tells the desktop that ".glg" files open with this program.
#pragma once

#include <QString>
#include <QStringList>

namespace gridlark {

/// Where and how the association is written.
struct TAssociationTarget {
    /// The running executable; the association opens files with it.
    QString ExecutablePath;
    /// Linux: the user's data folder ($XDG_DATA_HOME, default ~/.local/share).
    QString DataHome;
    /// Linux: refresh the MIME and desktop databases when their tools are present.
    bool RefreshDatabases = true;
    /// Linux: the system's data folders ($XDG_DATA_DIRS, default /usr/local/share and
    /// /usr/share), where an installed package registers the program for every user.
    QStringList DataDirs;
};

/// The user's data folder, the system's data folders and the running executable.
TAssociationTarget DefaultAssociationTarget();

/// Linux: whether the executable belongs to an installation that registers the desktop entry
/// and the saved-game type for every user: a folder of DataDirs named "share" holds
/// applications/gridlark.desktop and mime/packages/gridlark.xml, and the executable lies below
/// the folder above it (/usr/share for /usr/lib/gridlark/gridlark).
bool InstalledSystemWide(const TAssociationTarget& Target);

/// Writes the association, rewritten at every start so that it names the executable that ran
/// last. On Linux: a shared-MIME-info type for "*.glg" ("Gridlark saved games"), a desktop
/// entry whose Exec opens the file with the executable, and the icon, in DataHome. When the
/// program is InstalledSystemWide, nothing is written there: the installed entry is the one
/// the desktop shows, and a copy in DataHome would hide it and outlive the package. Instead,
/// a desktop entry this program wrote earlier in DataHome is removed when its Exec names this
/// executable or a program that no longer exists, and so are copies of the type and the icon
/// that are the same as the installed ones; an entry naming another program that exists (a
/// build of the player's own) stays. On Windows: the keys ".glg" and "GridlarkGame" under the
/// user's Software\Classes. Returns false on any failure; callers ignore it, start-up goes on.
bool RegisterFileType(const TAssociationTarget& Target);

/// The Exec line value: the executable quoted for a desktop entry, then "%f".
QString DesktopExecLine(const QString& ExecutablePath);

/// The executable of an Exec line value that DesktopExecLine made; empty for any other value.
QString DesktopExecProgram(const QString& ExecLine);

}  // namespace gridlark
