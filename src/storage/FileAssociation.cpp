/*
 * Makes the desktop open ".glg" saved games with the running executable. On Windows,
 * RegisterFileType writes per-user registry keys. Elsewhere it does one of two things. Normally it
 * copies the compiled-in MIME type, a desktop entry with its Exec line rewritten, and the icon
 * into the user's data folder, writing only files whose contents differ. When InstalledSystemWide
 * finds a package installation, it instead removes such copies that this program made.
 * EntryProgram relies on DesktopExecProgram, the decoder of DesktopExecLine, to tell entries of
 * this program's making from any other. Only the parts that changed trigger a refresh of the MIME
 * or desktop database.
 */
#include "FileAssociation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>

#include "resources/Resources.h"

namespace gridlark {

namespace {

const QString MimeType = QStringLiteral("application/x-gridlark-game");

/// Writes Content unless the file already holds it; false on failure. Changed tells whether
/// anything was written.
bool WriteIfChanged(const QString& FileName, const QByteArray& Content, bool& Changed) {
    // A missing or unreadable file fails the comparison. Equal contents return true and leave
    // Changed as the caller set it, so an unchanged association causes no database refresh.
    QFile Existing(FileName);
    if (Existing.open(QIODevice::ReadOnly) && Existing.readAll() == Content) return true;
    if (!QDir().mkpath(QFileInfo(FileName).absolutePath())) return false;
    // QSaveFile writes beside the target and renames on commit, so a failed write leaves the old
    // file as it was. Changed is set just before commit.
    QSaveFile File(FileName);
    if (!File.open(QIODevice::WriteOnly) || File.write(Content) != Content.size() || !File.flush()) {
        File.cancelWriting();
        return false;
    }
    Changed = true;
    return File.commit();
}

/// A compiled-in file; empty when it cannot be read.
QByteArray ReadResource(const QString& Path) {
    LoadResources();
    QFile File(Path);
    return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
}

QByteArray ReadFile(const QString& FileName) {
    QFile File(FileName);
    return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
}

/// The installed desktop entry with its Exec line naming the executable.
QByteArray DesktopEntry(const QString& ExecutablePath) {
    // Each line starting "Exec=" is replaced and the other lines of the compiled-in entry are
    // kept. An unreadable resource splits into one empty line and joins back to an empty entry.
    QByteArrayList Lines = ReadResource(DesktopEntryResourcePath()).split('\n');
    for (QByteArray& Line : Lines)
        if (Line.startsWith("Exec=")) Line = "Exec=" + DesktopExecLine(ExecutablePath).toUtf8();
    return Lines.join('\n');
}

/// The executable that a desktop entry written by RegisterFileType opens; empty for any other
/// entry (one the player wrote, or "Exec=gridlark %f" as installed).
QString EntryProgram(const QByteArray& Entry) {
    // The type must follow a newline and end with ';', so a MimeType line that opens the entry or
    // lacks the ';' counts as foreign. The first Exec line then decides, and "gridlark %f" decodes
    // to empty because it does not start with a quote.
    if (!Entry.contains(QByteArray("\nMimeType=" + MimeType.toUtf8() + ';'))) return {};
    for (const QByteArray& Line : Entry.split('\n'))
        if (Line.startsWith("Exec=")) return DesktopExecProgram(QString::fromUtf8(Line.mid(5)));
    return {};
}

/// The path with links resolved, or made absolute and clean when it does not exist.
QString ResolvedPath(const QString& Path) {
    const QFileInfo Info(Path);
    // canonicalFilePath is empty for a path that does not exist, so the fallback still lets a
    // vanished executable be compared by its absolute path.
    const QString Canonical = Info.canonicalFilePath();
    return Canonical.isEmpty() ? QDir::cleanPath(Info.absoluteFilePath()) : Canonical;
}

/// Removes FileName when it holds Content; false when it does and cannot be removed.
bool RemoveIfSame(const QString& FileName, const QByteArray& Content, bool& Changed) {
    // Empty Content (an unreadable resource) removes nothing, and a missing file reads as empty;
    // both count as success.
    if (Content.isEmpty() || ReadFile(FileName) != Content) return true;
    Changed = true;
    return QFile::remove(FileName);
}

void RunIfPresent(const QString& Tool, const QString& Folder) {
    const QString Path = QStandardPaths::findExecutable(Tool);
    if (!Path.isEmpty()) QProcess::startDetached(Path, {Folder});
}

void RefreshDatabases(const TAssociationTarget& Target, bool MimeChanged, bool DesktopChanged) {
    // Only the databases whose files changed are rebuilt; the icon triggers no refresh of its own.
    if (!Target.RefreshDatabases) return;
    const QDir Home(Target.DataHome);
    if (MimeChanged) RunIfPresent(QStringLiteral("update-mime-database"), Home.filePath(QStringLiteral("mime")));
    if (DesktopChanged) RunIfPresent(QStringLiteral("update-desktop-database"), Home.filePath(QStringLiteral("applications")));
}

/// An installed program's clean-up of the user's data folder (RegisterFileType).
bool RemoveOwnCopies(const TAssociationTarget& Target) {
    const QDir Home(Target.DataHome);
    bool MimeChanged = false, DesktopChanged = false, IconChanged = false, Ok = true;
    const QString EntryFile = Home.filePath(QStringLiteral("applications/gridlark.desktop"));
    const QString Program = EntryProgram(ReadFile(EntryFile));
    // The entry is removed only when this program wrote it and it names an executable that no
    // longer exists, or this very executable once links are resolved on both sides. An entry
    // naming another existing build stays.
    if (!Program.isEmpty() &&
        (!QFileInfo::exists(Program) || ResolvedPath(Program) == ResolvedPath(Target.ExecutablePath))) {
        DesktopChanged = true;
        Ok = QFile::remove(EntryFile);
    }
    // Unlike the && chain in RegisterFileType, &= still runs each removal after an earlier one
    // fails.
    Ok &= RemoveIfSame(Home.filePath(QStringLiteral("mime/packages/gridlark.xml")),
                       ReadResource(MimeInfoResourcePath()), MimeChanged);
    Ok &= RemoveIfSame(Home.filePath(QStringLiteral("icons/hicolor/scalable/apps/gridlark.svg")),
                       ReadResource(IconResourcePath()), IconChanged);
    RefreshDatabases(Target, MimeChanged, DesktopChanged);
    return Ok;
}

#ifdef Q_OS_WIN
bool RegisterWithWindows(const TAssociationTarget& Target) {
    const QString Exe = QDir::toNativeSeparators(Target.ExecutablePath);
    QSettings Classes(QStringLiteral("HKEY_CURRENT_USER\\Software\\Classes"), QSettings::NativeFormat);
    // In QSettings' native format, a key path ending in "/." sets the key's default value. Here
    // ".glg" points to the class GridlarkGame, whose open command passes the chosen file as a
    // quoted "%1".
    Classes.setValue(QStringLiteral(".glg/."), QStringLiteral("GridlarkGame"));
    Classes.setValue(QStringLiteral("GridlarkGame/."), QStringLiteral("Gridlark saved games"));
    Classes.setValue(QStringLiteral("GridlarkGame/DefaultIcon/."), Exe + QStringLiteral(",0"));
    Classes.setValue(QStringLiteral("GridlarkGame/Shell/."), QStringLiteral("Open"));
    Classes.setValue(QStringLiteral("GridlarkGame/Shell/Open/."), QString());
    Classes.setValue(QStringLiteral("GridlarkGame/Shell/Open/command/."),
                     u'"' + Exe + QStringLiteral("\" \"%1\""));
    Classes.sync();
    return Classes.status() == QSettings::NoError;
}
#endif

}  // namespace

QString DesktopExecLine(const QString& ExecutablePath) {
    // Inside double quotes a desktop entry escapes '"', '`', '$' and '\' with a backslash; the
    // backslash itself is doubled again by the string-value rules.
    QString Quoted;
    // Example: /opt/a$b%c becomes "/opt/a\\$b%%c" %f, and each backslash in the path becomes four.
    for (const QChar C : ExecutablePath) {
        if (C == u'"' || C == u'`' || C == u'$') Quoted += QStringLiteral("\\\\");
        if (C == u'\\') Quoted += QStringLiteral("\\\\\\");
        if (C == u'%') Quoted += u'%';  // a field code marker stands for itself when doubled
        Quoted += C;
    }
    return u'"' + Quoted + QStringLiteral("\" %f");
}

QString DesktopExecProgram(const QString& ExecLine) {
    const QString Tail = QStringLiteral("\" %f");
    // The size check refuses a value of just `" %f`, where the opening quote would also be the
    // closing one.
    if (!ExecLine.startsWith(u'"') || !ExecLine.endsWith(Tail) || ExecLine.size() < 1 + Tail.size()) return {};
    const QString Quoted = ExecLine.mid(1, ExecLine.size() - 1 - Tail.size());
    QString Path;
    for (qsizetype I = 0; I < Quoted.size(); ++I) {
        // Four backslashes are tested before two, so an escaped backslash is not read as an escape
        // of the next character. Two backslashes decode to the following character only when one
        // follows.
        if (Quoted.mid(I, 4) == QStringLiteral("\\\\\\\\")) {
            Path += u'\\';
            I += 3;
        } else if (Quoted.mid(I, 2) == QStringLiteral("\\\\") && I + 2 < Quoted.size()) {
            Path += Quoted[I + 2];
            I += 2;
        } else if (Quoted.mid(I, 2) == QStringLiteral("%%")) {
            Path += u'%';
            ++I;
        } else {
            Path += Quoted[I];
        }
    }
    // Whatever DesktopExecLine would not have written is refused.
    return QDir::isAbsolutePath(Path) && DesktopExecLine(Path) == ExecLine ? Path : QString();
}

TAssociationTarget DefaultAssociationTarget() {
    TAssociationTarget Target;
    Target.ExecutablePath = QCoreApplication::applicationFilePath();
    Target.DataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    const QString DataDirs = qEnvironmentVariable("XDG_DATA_DIRS");
    // Relative entries are skipped; when none remains, the XDG defaults apply.
    for (const QString& Folder : DataDirs.split(u':', Qt::SkipEmptyParts))
        if (QDir::isAbsolutePath(Folder)) Target.DataDirs << Folder;
    if (Target.DataDirs.isEmpty()) Target.DataDirs = {QStringLiteral("/usr/local/share"), QStringLiteral("/usr/share")};
    return Target;
}

bool InstalledSystemWide(const TAssociationTarget& Target) {
    if (Target.ExecutablePath.isEmpty()) return false;
    const QString Program = ResolvedPath(Target.ExecutablePath);
    for (const QString& Folder : Target.DataDirs) {
        const QString Share = ResolvedPath(Folder);
        // Example: /usr/share gives the prefix /usr, and /usr/lib/gridlark/gridlark matches
        // "/usr/". The appended '/' keeps /usr2/bin/gridlark from matching, and a folder /share,
        // whose prefix is "/", is skipped.
        const QString Prefix = QFileInfo(Share).path();
        if (QFileInfo(Share).fileName() != QStringLiteral("share") || Prefix == QStringLiteral("/") ||
            !Program.startsWith(Prefix + u'/'))
            continue;
        const QDir Data(Share);
        if (QFileInfo::exists(Data.filePath(QStringLiteral("applications/gridlark.desktop"))) &&
            QFileInfo::exists(Data.filePath(QStringLiteral("mime/packages/gridlark.xml"))))
            return true;
    }
    return false;
}

bool RegisterFileType(const TAssociationTarget& Target) {
#ifdef Q_OS_WIN
    return RegisterWithWindows(Target);
#else
    if (Target.ExecutablePath.isEmpty() || Target.DataHome.isEmpty()) return false;
    if (InstalledSystemWide(Target)) return RemoveOwnCopies(Target);
    const QByteArray MimeData = ReadResource(MimeInfoResourcePath());
    const QByteArray IconData = ReadResource(IconResourcePath());
    // Both resources are read before any file is written, so an unreadable one leaves DataHome
    // untouched.
    if (MimeData.isEmpty() || IconData.isEmpty()) return false;
    const QDir Home(Target.DataHome);
    bool MimeChanged = false, DesktopChanged = false, IconChanged = false;
    // && stops at the first failure, in the order type, entry, icon, and files after a failed one
    // are not attempted. The refresh below still covers whatever was written.
    const bool Ok =
        WriteIfChanged(Home.filePath(QStringLiteral("mime/packages/gridlark.xml")), MimeData, MimeChanged) &&
        WriteIfChanged(Home.filePath(QStringLiteral("applications/gridlark.desktop")),
                       DesktopEntry(Target.ExecutablePath), DesktopChanged) &&
        WriteIfChanged(Home.filePath(QStringLiteral("icons/hicolor/scalable/apps/gridlark.svg")), IconData, IconChanged);
    RefreshDatabases(Target, MimeChanged, DesktopChanged);
    return Ok;
#endif
}

}  // namespace gridlark
