// The desktop association of ".glg" files, written into a temporary data folder; an installed
// program's system folders are a temporary root.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "storage/FileAssociation.h"

namespace gridlark {
namespace {

// A file that cannot be opened reads as empty, so a missing file fails the contains checks instead
// of stopping the test.
QByteArray ReadAll(const QString& FileName) {
    QFile File(FileName);
    return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
}

// The parent folders are made first. The ASSERT returns only from this helper, so a failed open is
// reported but the test goes on.
void WriteFile(const QString& FileName, const QByteArray& Content) {
    QDir().mkpath(QFileInfo(FileName).absolutePath());
    QFile File(FileName);
    ASSERT_TRUE(File.open(QIODevice::WriteOnly)) << qPrintable(FileName);
    File.write(Content);
}

// Paths relative to a data folder, used both under the user's data folder and under a system share
// folder.
const QString EntryFile = QStringLiteral("applications/gridlark.desktop");
const QString MimeFile = QStringLiteral("mime/packages/gridlark.xml");
const QString IconFile = QStringLiteral("icons/hicolor/scalable/apps/gridlark.svg");

/// A root as the Debian package leaves it: the program in usr/lib/gridlark, the desktop entry
/// and the type in usr/share; the user's data folder in home/.
class TInstalledRoot {
public:
    // The root holds the program and, under usr/share, the desktop entry and the type, the two
    // files whose absence the test below shows InstalledSystemWide rejects; it has no icon.
    TInstalledRoot() {
        WriteFile(Program(), "program");
        WriteFile(Share(EntryFile), "[Desktop Entry]\nExec=gridlark %f\n");
        WriteFile(Share(MimeFile), "<mime-info/>\n");
    }
    QString Path(const char* Relative) const { return Root.filePath(QString::fromUtf8(Relative)); }
    QString Program() const { return Path("usr/lib/gridlark/gridlark"); }
    QString Share(const QString& File) const { return Path("usr/share/") + File; }
    QString Home(const QString& File = QString()) const { return Path("home/.local/share/") + File; }
    // The program lies under usr, the prefix of the one system data folder listed, usr/share.
    TAssociationTarget Target() const { return {Program(), Home(), false, {Path("usr/share")}}; }

private:
    // The temporary folder is deleted with the object, so each TInstalledRoot is a new tree.
    QTemporaryDir Root;
};

TEST(FileAssociation, WritesTheMimeTypeTheDesktopEntryAndTheIcon) {
    QTemporaryDir Home;
    // With no system data folders the program counts as not installed, so the three files are
    // written under Home.
    TAssociationTarget Target{QStringLiteral("/opt/gridlark/bin/gridlark"), Home.path(), false, {}};
    ASSERT_TRUE(RegisterFileType(Target));

    const QByteArray Mime = ReadAll(Home.filePath(QStringLiteral("mime/packages/gridlark.xml")));
    EXPECT_TRUE(Mime.contains("<glob pattern=\"*.glg\"/>"));
    EXPECT_TRUE(Mime.contains("<comment>Gridlark saved games</comment>"));
    const QByteArray Desktop = ReadAll(Home.filePath(QStringLiteral("applications/gridlark.desktop")));
    EXPECT_TRUE(Desktop.startsWith("[Desktop Entry]\n"));
    // The Exec line carries the executable path in double quotes, followed by %f.
    EXPECT_TRUE(Desktop.contains("\nExec=\"/opt/gridlark/bin/gridlark\" %f\n"));
    EXPECT_TRUE(Desktop.contains("\nMimeType=application/x-gridlark-game;\n"));
    EXPECT_TRUE(ReadAll(Home.filePath(QStringLiteral("icons/hicolor/scalable/apps/gridlark.svg"))).startsWith("<?xml"));

    // Every start rewrites it for the executable that ran last.
    Target.ExecutablePath = QStringLiteral("/home/ann/gridlark");
    // Registering again with another path rewrites the entry's Exec line.
    ASSERT_TRUE(RegisterFileType(Target));
    EXPECT_TRUE(ReadAll(Home.filePath(QStringLiteral("applications/gridlark.desktop")))
                    .contains("\nExec=\"/home/ann/gridlark\" %f\n"));
}

// Each key is checked with a newline before it, so it must begin a line; Comment[ja]= is checked
// only as a key that is present.
TEST(FileAssociation, TheEntryCarriesTheInstalledLauncherKeys) {
    QTemporaryDir Home;
    ASSERT_TRUE(RegisterFileType({QStringLiteral("/opt/gridlark/gridlark"), Home.path(), false, {}}));
    const QByteArray Desktop = ReadAll(Home.filePath(EntryFile));
    for (const char* Line : {"Name=GridLark", "Name[ja]=\xE5\x8D\x87\xE7\x9B\xAE\xE4\xB8\xB8", "GenericName=Sudoku",
                             "Comment[ja]=", "Keywords=sudoku;\xE6\x95\xB0\xE7\x8B\xAC;"
                             "\xE3\x83\x8A\xE3\x83\xB3\xE3\x83\x97\xE3\x83\xAC;puzzle;",
                             "StartupNotify=true", "Icon=gridlark"})
        EXPECT_TRUE(Desktop.contains("\n" + QByteArray(Line))) << Line;
    // There is one Exec line only, so the launcher keys bring no second one.
    EXPECT_EQ(Desktop.count("\nExec="), 1);
}

// The installed root passes. Each case below changes only the program or the system folders, and
// each fails: a build outside the prefix, no system folders, a folder not named share, or another
// prefix.
TEST(FileAssociation, AnInstallationIsRecognisedByItsPrefixAndItsRegisteredFiles) {
    TInstalledRoot Root;
    EXPECT_TRUE(InstalledSystemWide(Root.Target()));

    struct TCase {
        const char* Name;
        QString Program;
        QStringList DataDirs;
    };
    const TCase Cases[] = {
        {"a build outside the prefix", Root.Path("home/src/build/gridlark"), {Root.Path("usr/share")}},
        {"no system folders", Root.Program(), {}},
        {"a system folder not named share", Root.Program(), {Root.Path("usr/lib")}},
        {"another prefix", Root.Program(), {Root.Path("opt/share")}},
    };
    for (const TCase& Case : Cases)
        EXPECT_FALSE(InstalledSystemWide({Case.Program, Root.Home(), false, Case.DataDirs})) << Case.Name;

    // Without the type, or without the entry, the desktop does not know the program.
    QFile::remove(Root.Share(MimeFile));
    // Removing the type makes the check fail, and after the type is written back, so does removing
    // the entry; both files are needed.
    EXPECT_FALSE(InstalledSystemWide(Root.Target()));
    // The type is restored first so that the next check fails on the missing entry alone.
    WriteFile(Root.Share(MimeFile), "<mime-info/>\n");
    QFile::remove(Root.Share(EntryFile));
    EXPECT_FALSE(InstalledSystemWide(Root.Target()));
}

// An installed program relies on the system files and writes no copy into the user's data folder.
TEST(FileAssociation, AnInstalledProgramWritesNothingForTheUser) {
    TInstalledRoot Root;
    ASSERT_TRUE(RegisterFileType(Root.Target()));
    EXPECT_FALSE(QFileInfo::exists(Root.Home(EntryFile)));
    EXPECT_FALSE(QFileInfo::exists(Root.Home(MimeFile)));
    EXPECT_FALSE(QFileInfo::exists(Root.Home(IconFile)));
}

TEST(FileAssociation, AnInstalledProgramRemovesTheCopiesAnEarlierStartLeft) {
    // The entry an earlier version wrote, and the entries that are not this program's to remove.
    const QByteArray Earlier = "[Desktop Entry]\nType=Application\nName=\xE5\x8D\x87\xE7\x9B\xAE\xE4\xB8\xB8\n"
                               "Exec=\"%1\" %f\nIcon=gridlark\nMimeType=application/x-gridlark-game;\n";
    struct TCase {
        const char* Name;
        const char* EntryProgram;  ///< relative to the root; written with an own program file when Exists
        bool Exists;
        bool Removed;
    };
    const TCase Cases[] = {
        {"this program", "usr/lib/gridlark/gridlark", true, true},
        {"a program that is gone", "opt/gridlark-0.0.9/gridlark", false, true},
        {"the player's own build", "home/src/build/gridlark", true, false},
    };
    for (const TCase& Case : Cases) {
        TInstalledRoot Root;
        const QString Program = Root.Path(Case.EntryProgram);
        // TInstalledRoot already wrote the root's own program, and the program that is gone gets
        // no file at all.
        if (Case.Exists && Program != Root.Program()) WriteFile(Program, "program");
        // A target with no system folders counts as not installed and writes the user copies, as
        // an earlier start would.
        ASSERT_TRUE(RegisterFileType({Program, Root.Home(), false, {}}));  // the earlier start's copies
        // The entry is then replaced by the earlier format, with its Exec naming Program through
        // the %1 placeholder.
        WriteFile(Root.Home(EntryFile), QString::fromUtf8(Earlier).arg(Program).toUtf8());

        EXPECT_TRUE(RegisterFileType(Root.Target())) << Case.Name;
        // The entry goes when it names this program or one that no longer exists, and stays when
        // it names another program that still exists.
        EXPECT_EQ(QFileInfo::exists(Root.Home(EntryFile)), !Case.Removed) << Case.Name;
        // The type and the icon are the installed ones: the copies go in every case.
        EXPECT_FALSE(QFileInfo::exists(Root.Home(MimeFile))) << Case.Name;
        EXPECT_FALSE(QFileInfo::exists(Root.Home(IconFile))) << Case.Name;
    }

    // What the player wrote stays: an entry of their own, a type changed by hand.
    TInstalledRoot Root;
    // This Exec line is not in the quoted form RegisterFileType writes, so it names no program and
    // the entry is left as it is.
    const QByteArray Own = "[Desktop Entry]\nExec=gridlark --my-option %f\nMimeType=application/x-gridlark-game;\n";
    WriteFile(Root.Home(EntryFile), Own);
    // The content of this type differs from the one RegisterFileType writes, and the type stays.
    WriteFile(Root.Home(MimeFile), "<mime-info/>\n");
    EXPECT_TRUE(RegisterFileType(Root.Target()));
    EXPECT_EQ(ReadAll(Root.Home(EntryFile)), Own);
    EXPECT_TRUE(QFileInfo::exists(Root.Home(MimeFile)));
}

// $, " and ` each get a backslash, then every backslash is doubled again for the entry's string
// escaping, and % becomes %%. So the file shows two backslashes before $, and a backslash in the
// path becomes four.
TEST(FileAssociation, ExecLineQuotesThePath) {
    const std::pair<const char*, const char*> Cases[] = {
        {"/usr/bin/gridlark", "\"/usr/bin/gridlark\" %f"},
        {"/opt/My Games/grid lark", "\"/opt/My Games/grid lark\" %f"},
        {"/opt/$HOME/a\"b`c", "\"/opt/\\\\$HOME/a\\\\\"b\\\\`c\" %f"},
        {"/opt/back\\slash", "\"/opt/back\\\\\\\\slash\" %f"},
        {"/opt/100%/gridlark", "\"/opt/100%%/gridlark\" %f"},
    };
    for (const auto& [Path, Expected] : Cases) {
        EXPECT_EQ(DesktopExecLine(QString::fromUtf8(Path)), QString::fromUtf8(Expected)) << Path;
        // DesktopExecProgram reverses the quoting and gives back the original path from each
        // written line.
        EXPECT_EQ(DesktopExecProgram(QString::fromUtf8(Expected)), QString::fromUtf8(Path)) << Expected;
    }
    // Lines DesktopExecLine never writes name no program.
    for (const char* Line : {"gridlark %f", "\"/usr/bin/gridlark\"", "\"/usr/bin/gridlark\" %F", "\"gridlark\" %f",
                             "\"/opt/a\"b\" %f", "\"/opt/100%/gridlark\" %f", "\"\" %f", "\" %f"})
        EXPECT_EQ(DesktopExecProgram(QString::fromUtf8(Line)), QString()) << Line;
}

// A user data folder that is a plain file, or an empty executable path, makes RegisterFileType
// return false.
TEST(FileAssociation, FailuresAreReportedNotThrown) {
    QTemporaryDir Dir;
    const QString NotAFolder = Dir.filePath(QStringLiteral("file"));
    // Opening with WriteOnly creates the empty file, which then blocks any folder beneath it.
    QFile(NotAFolder).open(QIODevice::WriteOnly);
    EXPECT_FALSE(RegisterFileType({QStringLiteral("/usr/bin/gridlark"), NotAFolder, false, {}}));
    EXPECT_FALSE(RegisterFileType({QString(), Dir.path(), false, {}}));
}

}  // namespace
}  // namespace gridlark
