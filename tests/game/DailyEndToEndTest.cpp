// Daily Sudoku end to end on loopback: the real gridlark-server's daily picture, downloaded by
// the command, read by the real Scangrid, rated and started.
#include <QAccessible>
#include <QAction>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

#include "LoopbackSupport.h"
#include "MainFixture.h"
#include "RealServer.h"
#include "online/DailyImport.h"
#include "online/DailySudokuUnit.h"
#include "server/DailyPuzzle.h"

namespace gridlark::test {
namespace {

// Runs the gridlark-server built at GRIDLARK_SERVER_PATH as a separate process, with a temporary
// folder to hold a converter folder.
class TDailyEndToEnd : public TMainFixture {
protected:
    TRealServer Server{QStringLiteral(GRIDLARK_SERVER_PATH)};
    QTemporaryDir Tools;
};

TEST_F(TDailyEndToEnd, TodaysPictureFromTheServerIsReadAndStarted) {
    // Port stays 0 when the server failed to start, and Trouble then says why.
    ASSERT_NE(Server.Port, 0) << "gridlark-server did not start: " << Server.Trouble.toStdString();
    const QString Folder = Tools.filePath(QStringLiteral("DailySudoku/"));
    ASSERT_TRUE(QDir(Tools.path()).mkpath(QStringLiteral("DailySudoku")));
    ASSERT_TRUE(QFile::copy(QStringLiteral(GRIDLARK_SCANGRID_PATH), Folder + ConverterFileName()));
    // The copy gets owner read, write and execute bits so the command can run it.
    QFile(Folder + ConverterFileName()).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    Main().ConverterFolder = Folder;
    Main().Prefs.DailySudokuUrl = Server.HostAndPath(QStringLiteral("daily.png"));
    // Enabled by hand because the converter folder was set after the window was built.
    Main().actDailySudoku->setEnabled(true);

    QString Category;
    QString Link;
    WhenModal<TfrmDailySudoku>([&Category, &Link](TfrmDailySudoku& Dialog) {
        Category = Dialog.lblCategory->text();
        Link = QAccessible::queryAccessibleInterface(Dialog.lblDailySudokuLink)->text(QAccessible::Name);
        Dialog.btnPlay->click();
    });
    Main().actDailySudoku->trigger();
    // The expected grid, solution and level come straight from the server's puzzle generator for
    // today's date, independent of the download.
    const TDailyGrid Today = TDailyPuzzle::Make(QDate::currentDate());

    EXPECT_TRUE(Dialogs.Messages.empty()) << Dialogs.MessageTexts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(Main().Game().State(), Playing);
    EXPECT_EQ(QString::fromStdString(GridToString(Main().Game().Grids().Start)), Today.StartGrid);
    EXPECT_EQ(QString::fromStdString(SolutionToString(Main().Game().Grids().Solution)), Today.Solution);
    EXPECT_EQ(Category,
              QString::fromUtf8("パズルは %1として分類されました").arg(QString::fromUtf8(DifficultyName(Today.Level))));
    EXPECT_EQ(Link, QStringLiteral("http://") + Server.HostAndPath());
}

}  // namespace
}  // namespace gridlark::test
