// The Daily Sudoku command against a local server and small converters written by the tests:
// the picture downloaded and handed over, the grid started and its level shown, and every way
// the import fails, each leaving the board as it was, no work files and the normal cursor.
#include <QAccessible>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include "LocalHttpServer.h"
#include "LoopbackSupport.h"
#include "MainFixture.h"
#include "engine/LogicSolver.h"
#include "engine/SubsetTables.h"
#include "online/DailyImport.h"
#include "online/DailySudokuUnit.h"
#include "online/HttpClient.h"

namespace gridlark::test {
namespace {

// Turns a UTF-8 literal into a QString, so the Japanese texts and the expected messages compare as
// the window shows them.
QString U(const char* Text) { return QString::fromUtf8(Text); }

/// The display name of the level the solver gives StartText.
QString LevelName(const char* StartText) {
    // The expected level is computed here rather than written in: the solver starts from NotRated
    // and raises Level as it goes, and DifficultyName gives the text that the dialog puts into its
    // category line.
    TSubsetTables Tables;
    BuildSubsetTables(Tables);
    TGridState Grids;
    StringToGrid(StartText, Grids.Current);
    TDifficulty Level = NotRated;
    TLogicSolver(Grids, Tables).Solve(NotRated, Level);
    return U(DifficultyName(Level));
}

// The 29 is the full length of the literal, so the server sends exactly these bytes and the check
// on the converter's copy compares exactly them.
const QByteArray Picture = QByteArray("\x89PNG\r\n\x1a\n not really a picture", 29);

// Each test gets a temporary tools folder holding a DailySudoku subfolder as the converter folder,
// and a local server that serves Picture at one path and answers 404 to anything else.
class TDailyCommand : public TMainFixture {
protected:
    void SetUp() override {
        TMainFixture::SetUp();
        ASSERT_TRUE(QDir(Tools.path()).mkpath(QStringLiteral("DailySudoku")));
        // Folder ends in "/", so Folder + ConverterFileName() is a full file path with nothing
        // added between the two.
        Folder = Tools.filePath(QStringLiteral("DailySudoku/"));
        // The request must arrive with the space percent-encoded, as in "to%20day.png", while the
        // preference below holds a plain space; a target sent any other way gets 404, and the
        // download fails.
        Server.SetHandler([](const TLocalHttpServer::TRequest& Request) {
            if (Request.Target == "/daily/to%20day.png") return TLocalHttpServer::Ok(Picture);
            return TLocalHttpServer::Reply(404, "Not Found", "");
        });
        Main().Prefs.DailySudokuUrl = Server.HostAndPath(QStringLiteral("daily/to day.png"));
        Main().ConverterFolder = Folder;
        // Enabled by hand because the command is enabled only when the converter is there at
        // start-up, and these tests write the converter after the window exists.
        Main().actDailySudoku->setEnabled(true);
    }

    /// A converter that logs its arguments and working folder, keeps a copy of the picture, then
    /// runs Body (a shell fragment; "$2" is the output file).
    void WriteConverter(const QByteArray& Body, bool Executable = true) {
        // The script writes four lines to the log: "$1", "$2", its working folder with a trailing
        // "/", and the argument count. It then copies the picture aside before Body runs, so the
        // tests can still check it after the work files are deleted.
        QFile File(Folder + ConverterFileName());
        ASSERT_TRUE(File.open(QIODevice::WriteOnly));
        File.write("#!/bin/sh\nprintf '%s\\n' \"$1\" \"$2\" \"$(pwd)/\" \"$#\" > '" + Log().toUtf8() + "'\ncp \"$1\" '" +
                   Copy().toUtf8() + "'\n" + Body + "\n");
        File.close();
        // Without ExeOwner the file is present but cannot be run, which is what the "not
        // executable" row needs.
        QFile::Permissions Mode = QFile::ReadOwner | QFile::WriteOwner;
        if (Executable) Mode |= QFile::ExeOwner;
        File.setPermissions(Mode);
    }
    // The log and the copy live in Tools, outside both the converter folder and the work folder,
    // so they survive the clean-up after the run.
    QString Log() const { return Tools.filePath(QStringLiteral("converter.log")); }
    QString Copy() const { return Tools.filePath(QStringLiteral("picture.copy")); }
    /// What the converter logged: picture, output, working folder, argument count.
    QStringList Logged() const {
        QFile File(Log());
        // No log means the converter never ran, and the tests read this empty list that way.
        if (!File.open(QIODevice::ReadOnly)) return {};
        // SkipEmptyParts drops the empty piece after the last newline, so the four logged lines
        // give a list of exactly four.
        return QString::fromUtf8(File.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    void RunDaily() { Main().actDailySudoku->trigger(); }

    QTemporaryDir Tools;
    QString Folder;
    TLocalHttpServer Server;
};

// The converter writes an ini-style file with a [Grids] section whose StartGrid is the sample
// puzzle, using \r\n line ends.
TEST_F(TDailyCommand, TheConvertedPictureIsRatedAndStarted) {
    WriteConverter("printf '[Grids]\\r\\nStartGrid=" + QByteArray(Puzzle) + "\\r\\n' > \"$2\"");
    QString Category;
    // The handler runs when the dialog opens modally. It reads the category before pressing Play.
    // If the dialog never appears, Category stays empty and the check on it fails.
    WhenModal<TfrmDailySudoku>([&Category](TfrmDailySudoku& Dialog) {
        Category = Dialog.lblCategory->text();
        Dialog.btnPlay->click();
    });
    // A best time set beforehand must read -1 afterwards, which shows that starting the daily grid
    // resets it.
    Main().Game().SetBestTime(77);
    RunDaily();

    EXPECT_TRUE(Dialogs.Messages.empty()) << Dialogs.MessageTexts().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(Dialogs.Questions.empty());  // an empty design needs no question
    EXPECT_EQ(Category, U("パズルは %1として分類されました").arg(LevelName(Puzzle)));
    EXPECT_EQ(Main().Game().State(), Playing);
    EXPECT_EQ(QString::fromStdString(GridToString(Main().Game().Grids().Start)), U(Puzzle));
    EXPECT_EQ(QString::fromStdString(SolutionToString(Main().Game().Grids().Solution)), U(Solved));
    EXPECT_EQ(Main().Game().Clock(), 0);
    EXPECT_EQ(Main().Game().BestTime(), -1);

    // The converter got the downloaded picture and two paths in a private folder of their own,
    // and ran in its own folder; afterwards the work files are gone.
    const QStringList Args = Logged();
    // The four entries are the picture path, the output path, the working folder and the argument
    // count.
    ASSERT_EQ(Args.size(), 4);
    const QFileInfo PictureFile(Args[0]);
    const QFileInfo OutputFile(Args[1]);
    // The URL's last segment was "to day.png", but the file handed over is named "today.png"
    // without the space, and the output takes the same base name with ".glg".
    EXPECT_EQ(PictureFile.fileName(), U("today.png"));
    EXPECT_EQ(OutputFile.fileName(), U("today.glg"));
    EXPECT_EQ(PictureFile.absolutePath(), OutputFile.absolutePath());
    // The work files sit in a subfolder of their own, not directly in the system temporary folder.
    EXPECT_NE(QDir(PictureFile.absolutePath()), QDir(QDir::tempPath()));
    EXPECT_EQ(QDir(Args[2]), QDir(Folder));
    EXPECT_EQ(Args[3], U("2"));
    QFile Copied(Copy());
    ASSERT_TRUE(Copied.open(QIODevice::ReadOnly));
    EXPECT_EQ(Copied.readAll(), Picture);
    // The private folder itself is deleted after the run, along with its files.
    EXPECT_FALSE(QFileInfo::exists(PictureFile.absolutePath()));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    ASSERT_EQ(Server.Requests.size(), 1);
    // Exactly one request is made, and it carries this fixed User-Agent header value.
    EXPECT_EQ(Server.Requests[0].Headers.value("user-agent"), "Mozilla/3.0 (compatible; Indy Library)");
}

// Each row is one way the import can fail. ConverterRuns says whether the converter's log must
// exist afterwards.
struct TFailureRow {
    const char* Name;
    QByteArray Converter;  ///< the converter's shell fragment; empty: no converter is written
    const char* Message;   ///< the error shown, or its beginning when it ends in "*"
    bool ConverterRuns;
};

// Lets googletest print the row by its name in failure output instead of as raw bytes.
inline void PrintTo(const TFailureRow& Row, std::ostream* Out) { *Out << Row.Name; }

class TDailyFailures : public TDailyCommand, public ::testing::WithParamInterface<TFailureRow> {};

TEST_P(TDailyFailures, AFailedImportLeavesTheGameAsItWas) {
    const TFailureRow& Row = GetParam();
    // An empty fragment means no converter file ("missing"). The fragment "not executable" acts
    // both as a body that never runs and as the flag that leaves off the execute bit.
    if (!Row.Converter.isEmpty()) WriteConverter(Row.Converter, Row.Converter != "not executable");
    if (QByteArray(Row.Name) == "download refused") {
        quint16 Closed = 0;
        {
            QTcpServer Probe;
            ASSERT_TRUE(Probe.listen(QHostAddress::LocalHost, 0));
            Closed = Probe.serverPort();
        }
        Main().Prefs.DailySudokuUrl = QStringLiteral("127.0.0.1:%1/daily.png").arg(Closed);
    } else if (QByteArray(Row.Name) == "download not found") {
        Main().Prefs.DailySudokuUrl = Server.HostAndPath(QStringLiteral("missing.png"));
    } else if (QByteArray(Row.Name) == "download times out") {
        // Every answer stalls, and the client timeout of 300 ms is why the expected message says
        // 0.3 seconds.
        TLocalHttpServer::TResponse Stalled;
        Stalled.Stall = true;
        Server.AnswerAlways(Stalled);
        Main().HttpClient().SetTimeoutForTests(300);
    }
    // The "hangs" row sleeps for 30 s, and this limit of 500 ms makes the command give up on it
    // quickly.
    Main().ConverterTimeoutMs = 500;
    StartGame();
    // A running game with its clock at 42 lets the checks below show that nothing about it
    // changed.
    Main().Game().SetClock(42);
    RunDaily();

    // Every row is asked this question once before it fails, so each failure happens after the
    // import went ahead.
    EXPECT_EQ(Dialogs.QuestionTexts(), QStringList{U("新規で作成しますか?")});
    ASSERT_EQ(Dialogs.Messages.size(), 1u);
    EXPECT_EQ(Dialogs.Messages[0].Icon, TMsgIcon::Error);
    const QString Expected = U(Row.Message);
    // A trailing "*" means only a prefix check, because the test does not fix the rest of these
    // messages.
    if (Expected.endsWith(QLatin1Char('*'))) {
        EXPECT_TRUE(Dialogs.Messages[0].Text.startsWith(Expected.chopped(1))) << Dialogs.Messages[0].Text.toStdString();
    } else {
        EXPECT_EQ(Dialogs.Messages[0].Text, Expected);
    }
    EXPECT_EQ(Main().Game().State(), Playing);
    EXPECT_EQ(Main().Game().Clock(), 42);
    EXPECT_EQ(QString::fromStdString(GridToString(Main().Game().Grids().Start)), U(Puzzle));
    EXPECT_EQ(QString::fromStdString(GridToString(Main().Game().Grids().Current)), U(Puzzle));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    const QStringList Args = Logged();
    // Each download row also has a converter ("exit 0"), so an empty log there shows that a failed
    // download stops the import before the converter runs.
    EXPECT_EQ(!Args.isEmpty(), Row.ConverterRuns);
    if (!Args.isEmpty()) {
        // The private work folder is removed on failure too.
        EXPECT_FALSE(QFileInfo::exists(QFileInfo(Args[0]).absolutePath()));
    }
}

// "writes too much" writes 70000 bytes, which is over the 65536-byte limit named in its message.
INSTANTIATE_TEST_SUITE_P(
    Daily, TDailyFailures,
    ::testing::Values(
        TFailureRow{"writes nothing", "exit 0", "Unable to find the output from Scangrid.exe", true},
        TFailureRow{"fails", "echo 'no grid found' >&2; exit 3", "Unable to find the output from Scangrid.exe", true},
        TFailureRow{"hangs", "exec sleep 30", "Unable to find the output from Scangrid.exe", true},
        TFailureRow{"writes garbage", "printf 'garbage\\n' > \"$2\"",
                    "Error while loading grid file: This is not a valid grid string", true},
        TFailureRow{"writes too much", "head -c 70000 /dev/zero | tr '\\\\0' 'x' > \"$2\"",
                    "Error while loading grid file: The file is larger than 65536 bytes", true},
        TFailureRow{"not executable", "not executable",
                    "Unable to run Scangrid.exe to extract the grid from the image: *", false},
        TFailureRow{"missing", "", "Unable to run Scangrid.exe to extract the grid from the image: *", false},
        TFailureRow{"download refused", "exit 0", "Unable to download the daily sudoku image: Connection refused",
                    false},
        TFailureRow{"download not found", "exit 0",
                    "Unable to download the daily sudoku image: The server answered HTTP 404 Not Found", false},
        TFailureRow{"download times out", "exit 0", "Unable to download the daily sudoku image: No answer within 0.3 seconds",
                    false}),
    [](const ::testing::TestParamInfo<TFailureRow>& Info) {
        // googletest parameter names may hold only letters, digits and underscores, so "download
        // not found" becomes "download_not_found".
        std::string Name = Info.param.Name;
        for (char& C : Name)
            if (C == ' ') C = '_';
        return Name;
    });

TEST_F(TDailyCommand, AnUnsolvableGridStaysInDesigning) {
    // One given digit followed by 80 empty cells is read as a grid, but the solver cannot settle
    // it. The design stays open with just that one cell filled.
    WriteConverter("printf '[Grids]\\r\\nStartGrid=1" + QByteArray(80, '_') + "\\r\\n' > \"$2\"");
    RunDaily();
    EXPECT_EQ(Dialogs.MessageTexts(), QStringList{U("このグリッドが有効かどうか決めれませんでした")});
    EXPECT_EQ(Main().Game().State(), Designing);
    EXPECT_EQ(Main().Game().Grids().FilledCount(), 1);
}

TEST_F(TDailyCommand, DecliningTheQuestionFetchesNothing) {
    WriteConverter("exit 0");
    StartGame();
    // Answering No must stop everything before any network or converter work, so the server has no
    // requests and there is no log.
    Dialogs.Answers = {TAnswer::No};
    RunDaily();
    EXPECT_EQ(Dialogs.QuestionTexts(), QStringList{U("新規で作成しますか?")});
    EXPECT_TRUE(Server.Requests.isEmpty());
    EXPECT_TRUE(Logged().isEmpty());
    EXPECT_EQ(Main().Game().State(), Playing);
}

TEST_F(TDailyCommand, TheCommandIsEnabledExactlyWhenTheConverterIsThereAtStartUp) {
    const QString Missing = Tools.filePath(QStringLiteral("nowhere/"));
    const QString Empty = Tools.filePath(QStringLiteral("empty/"));
    ASSERT_TRUE(QDir(Tools.path()).mkpath(QStringLiteral("empty")));
    WriteConverter("exit 0");
    const std::pair<QString, bool> Rows[] = {{Missing, false}, {Empty, false}, {Folder, true}};
    for (const auto& [ConverterFolder, Enabled] : Rows) {
        // Each row needs a fresh window, because the enabled state is decided when the window gets
        // its services, and the fifth service is the converter folder.
        auto Window = std::make_unique<TfrmMain>(Dialogs, Random);
        Window->SetServices({nullptr, {}, {}, {}, ConverterFolder});
        UseWindow(std::move(Window));
        EXPECT_EQ(Main().ConverterFolder, ConverterFolder);
        EXPECT_EQ(Main().actDailySudoku->isEnabled(), Enabled) << ConverterFolder.toStdString();
    }
    // A converter that turns up later counts only at the next start.
    auto Window = std::make_unique<TfrmMain>(Dialogs, Random);
    Window->SetServices({nullptr, {}, {}, {}, Empty});
    UseWindow(std::move(Window));
    // A converter copied in after start-up stays unseen even after switching to Playing and back
    // to Designing.
    QFile::copy(Folder + ConverterFileName(), Empty + ConverterFileName());
    Main().EnterPlaying();
    Main().EnterDesigning();
    EXPECT_FALSE(Main().actDailySudoku->isEnabled());
    // By default the folder is the one beside the executable.
    auto Default = std::make_unique<TfrmMain>(Dialogs, Random);
    UseWindow(std::move(Default));
    EXPECT_EQ(Main().ConverterFolder, QCoreApplication::applicationDirPath() + QStringLiteral("/DailySudoku/"));
}

TEST(DailySudokuDialog, TextsSizeAndTheProvidersLink) {
    TfrmDailySudoku Dialog;
    EXPECT_EQ(Dialog.windowTitle(), U("Daily Sudoku"));
    EXPECT_EQ(Dialog.size(), QSize(321, 172));
    EXPECT_EQ(Dialog.Label1->text(), U("The daily sudoku was download successfully   from"));
    EXPECT_EQ(Dialog.Label3->text(), U("and has been validated."));
    EXPECT_EQ(Dialog.btnPlay->text(), U("Play"));
    EXPECT_TRUE(Dialog.lblDailySudokuLink->font().bold());
    EXPECT_TRUE(Dialog.lblDailySudokuLink->font().underline());
    EXPECT_EQ(Dialog.lblDailySudokuLink->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_TRUE(Dialog.Label5->text().contains(U("GridLark")));

    QList<QUrl> Opened;
    // Opened URLs are recorded here, so no browser is started.
    Dialog.SetUrlOpenerForTests([&Opened](const QUrl& Url) { Opened << Url; });
    Dialog.SetPictureUrl(U("localhost:8642/gridlark/daily.png"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(Dialog.lblDailySudokuLink)->text(QAccessible::Name),
              U("http://localhost:8642/gridlark/"))
        << "the link shows the page";
    Dialog.show();
    QTest::mouseClick(Dialog.lblDailySudokuLink, Qt::LeftButton);
    EXPECT_EQ(Opened, QList<QUrl>{QUrl(U("http://localhost:8642/gridlark/"))});
    Dialog.btnPlay->setFocus();
    QTest::keyClick(Dialog.focusWidget(), Qt::Key_Tab);  // onto the label
    QTest::keyClick(Dialog.focusWidget(), Qt::Key_Tab);  // onto the link in it
    ASSERT_EQ(Dialog.focusWidget(), Dialog.lblDailySudokuLink);
    QTest::keyClick(Dialog.lblDailySudokuLink, Qt::Key_Return);
    EXPECT_EQ(Opened.size(), 2) << "the keyboard opens the link too";

    // The zero-delay timer fires inside the event loop that ShowCategory runs. It takes a
    // screenshot only when GRIDLARK_SHOT_DIR is set, then presses Play, and ShowCategory is then
    // expected to return true.
    QTimer::singleShot(0, [&Dialog] {
        if (qEnvironmentVariableIsSet("GRIDLARK_SHOT_DIR"))
            Dialog.grab().save(qEnvironmentVariable("GRIDLARK_SHOT_DIR") + QStringLiteral("/daily.png"));
        Dialog.btnPlay->click();
    });
    EXPECT_TRUE(Dialog.ShowCategory(U("普通")));
    EXPECT_EQ(Dialog.lblCategory->text(), U("パズルは 普通として分類されました"));
}

}  // namespace
}  // namespace gridlark::test
