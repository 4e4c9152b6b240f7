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
    QFile Existing(FileName);
    if (Existing.open(QIODevice::ReadOnly) && Existing.readAll() == Content) return true;
    if (!QDir().mkpath(QFileInfo(FileName).absolutePath())) return false;
    QSaveFile File(FileName);
    if (!File.open(QIODevice::WriteOnly) || File.write(Content) != Content.size() || !File.flush()) {
        File.cancelWriting();
        return false;
    }
    Changed = true;
    return File.commit();
}

QByteArray MimeInfo() {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
           "  <mime-type type=\"" + MimeType.toUtf8() + "\">\n"
           "    <comment>Gridlark saved games</comment>\n"
           "    <icon name=\"gridlark\"/>\n"
           "    <glob pattern=\"*.glg\"/>\n"
           "  </mime-type>\n"
           "</mime-info>\n";
}

QByteArray DesktopEntry(const QString& ExecutablePath) {
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Name=\xE5\x8D\x87\xE7\x9B\xAE\xE4\xB8\xB8\n"  // 升目丸
           "GenericName=Sudoku\n"
           "Comment=Sudoku with a human-style solver, five levels, hints and records\n"
           "Exec=" + DesktopExecLine(ExecutablePath).toUtf8() + "\n"
           "Icon=gridlark\n"
           "MimeType=" + MimeType.toUtf8() + ";\n"
           "Categories=Game;LogicGame;\n"
           "Terminal=false\n";
}

void RunIfPresent(const QString& Tool, const QString& Folder) {
    const QString Path = QStandardPaths::findExecutable(Tool);
    if (!Path.isEmpty()) QProcess::startDetached(Path, {Folder});
}

#ifdef Q_OS_WIN
bool RegisterWithWindows(const TAssociationTarget& Target) {
    const QString Exe = QDir::toNativeSeparators(Target.ExecutablePath);
    QSettings Classes(QStringLiteral("HKEY_CURRENT_USER\\Software\\Classes"), QSettings::NativeFormat);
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
    for (const QChar C : ExecutablePath) {
        if (C == u'"' || C == u'`' || C == u'$') Quoted += QStringLiteral("\\\\");
        if (C == u'\\') Quoted += QStringLiteral("\\\\\\");
        if (C == u'%') Quoted += u'%';  // a field code marker stands for itself when doubled
        Quoted += C;
    }
    return u'"' + Quoted + QStringLiteral("\" %f");
}

TAssociationTarget DefaultAssociationTarget() {
    TAssociationTarget Target;
    Target.ExecutablePath = QCoreApplication::applicationFilePath();
    Target.DataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return Target;
}

bool RegisterFileType(const TAssociationTarget& Target) {
#ifdef Q_OS_WIN
    return RegisterWithWindows(Target);
#else
    if (Target.ExecutablePath.isEmpty() || Target.DataHome.isEmpty()) return false;
    LoadResources();
    QFile Icon(IconResourcePath());
    const QByteArray IconData = Icon.open(QIODevice::ReadOnly) ? Icon.readAll() : QByteArray();
    const QDir Home(Target.DataHome);
    bool MimeChanged = false, DesktopChanged = false, IconChanged = false;
    const bool Ok =
        WriteIfChanged(Home.filePath(QStringLiteral("mime/packages/gridlark.xml")), MimeInfo(), MimeChanged) &&
        WriteIfChanged(Home.filePath(QStringLiteral("applications/gridlark.desktop")),
                       DesktopEntry(Target.ExecutablePath), DesktopChanged) &&
        !IconData.isEmpty() &&
        WriteIfChanged(Home.filePath(QStringLiteral("icons/hicolor/scalable/apps/gridlark.svg")), IconData, IconChanged);
    if (Target.RefreshDatabases) {
        if (MimeChanged) RunIfPresent(QStringLiteral("update-mime-database"), Home.filePath(QStringLiteral("mime")));
        if (DesktopChanged)
            RunIfPresent(QStringLiteral("update-desktop-database"), Home.filePath(QStringLiteral("applications")));
    }
    return Ok;
#endif
}

}  // namespace gridlark
