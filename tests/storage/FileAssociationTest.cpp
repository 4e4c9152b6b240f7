// The desktop association of ".glg" files, written into a temporary data folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "storage/FileAssociation.h"

namespace gridlark {
namespace {

QByteArray ReadAll(const QString& FileName) {
    QFile File(FileName);
    return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
}

TEST(FileAssociation, WritesTheMimeTypeTheDesktopEntryAndTheIcon) {
    QTemporaryDir Home;
    TAssociationTarget Target{QStringLiteral("/opt/gridlark/bin/gridlark"), Home.path(), false};
    ASSERT_TRUE(RegisterFileType(Target));

    const QByteArray Mime = ReadAll(Home.filePath(QStringLiteral("mime/packages/gridlark.xml")));
    EXPECT_TRUE(Mime.contains("<glob pattern=\"*.glg\"/>"));
    EXPECT_TRUE(Mime.contains("<comment>Gridlark saved games</comment>"));
    const QByteArray Desktop = ReadAll(Home.filePath(QStringLiteral("applications/gridlark.desktop")));
    EXPECT_TRUE(Desktop.startsWith("[Desktop Entry]\n"));
    EXPECT_TRUE(Desktop.contains("\nExec=\"/opt/gridlark/bin/gridlark\" %f\n"));
    EXPECT_TRUE(Desktop.contains("\nMimeType=application/x-gridlark-game;\n"));
    EXPECT_TRUE(ReadAll(Home.filePath(QStringLiteral("icons/hicolor/scalable/apps/gridlark.svg"))).startsWith("<?xml"));

    // Every start rewrites it for the executable that ran last.
    Target.ExecutablePath = QStringLiteral("/home/ann/gridlark");
    ASSERT_TRUE(RegisterFileType(Target));
    EXPECT_TRUE(ReadAll(Home.filePath(QStringLiteral("applications/gridlark.desktop")))
                    .contains("\nExec=\"/home/ann/gridlark\" %f\n"));
}

TEST(FileAssociation, ExecLineQuotesThePath) {
    const std::pair<const char*, const char*> Cases[] = {
        {"/usr/bin/gridlark", "\"/usr/bin/gridlark\" %f"},
        {"/opt/My Games/grid lark", "\"/opt/My Games/grid lark\" %f"},
        {"/opt/$HOME/a\"b`c", "\"/opt/\\\\$HOME/a\\\\\"b\\\\`c\" %f"},
        {"/opt/back\\slash", "\"/opt/back\\\\\\\\slash\" %f"},
        {"/opt/100%/gridlark", "\"/opt/100%%/gridlark\" %f"},
    };
    for (const auto& [Path, Expected] : Cases)
        EXPECT_EQ(DesktopExecLine(QString::fromUtf8(Path)), QString::fromUtf8(Expected)) << Path;
}

TEST(FileAssociation, FailuresAreReportedNotThrown) {
    QTemporaryDir Dir;
    const QString NotAFolder = Dir.filePath(QStringLiteral("file"));
    QFile(NotAFolder).open(QIODevice::WriteOnly);
    EXPECT_FALSE(RegisterFileType({QStringLiteral("/usr/bin/gridlark"), NotAFolder, false}));
    EXPECT_FALSE(RegisterFileType({QString(), Dir.path(), false}));
}

}  // namespace
}  // namespace gridlark
