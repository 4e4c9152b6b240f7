// gridlark --print-pdf run as its own process without a display: the PDF it writes, read back
// with poppler's tools, its exit status and what it leaves behind when it fails.
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <memory>

#include <sys/stat.h>
#include <sys/types.h>

#include "PdfPages.h"
#include "engine/PuzzleBatch.h"
#include "engine/RandomSource.h"
#include "print/PrintDocument.h"

namespace gridlark::test {
namespace {

// The exit code and decoded output of one program run; Status is -1 when the run did not finish
// normally.
struct TRun {
    int Status;
    QString Err;
    QString Out;
};

/// The program with Parameters, no display and no print system. Shell: commands that the shell
/// runs first, in the same process (a umask, a limit, an ignored signal); empty: none.
QProcess* StartGridlark(const QStringList& Parameters, const QString& Shell = QString()) {
    // The caller owns the returned process.
    auto* Process = new QProcess;
    QProcessEnvironment Environment = QProcessEnvironment::systemEnvironment();
    // Without the platform and display variables, the program has no display to use.
    for (const char* Name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) Environment.remove(QString::fromLatin1(Name));
    // A socket path that does not exist keeps the print system unreachable.
    Environment.insert(QStringLiteral("CUPS_SERVER"), QStringLiteral("/nonexistent/gridlark-tests/cups.sock"));
    Process->setProcessEnvironment(Environment);
    if (Shell.isEmpty()) {
        Process->start(QStringLiteral(GRIDLARK_PROGRAM), Parameters);
    } else {
        // sh -c sets $0 to the program and $@ to the parameters, and exec replaces the shell, so
        // the Shell settings hold in the program's own process and the process id is the
        // program's.
        Process->start(QStringLiteral("/bin/sh"), QStringList{QStringLiteral("-c"), Shell + QStringLiteral("; exec \"$0\" \"$@\""),
                                                              QStringLiteral(GRIDLARK_PROGRAM)} + Parameters);
    }
    return Process;
}

TRun RunGridlark(const QStringList& Parameters, const QString& Shell = QString()) {
    const std::unique_ptr<QProcess> Process(StartGridlark(Parameters, Shell));
    // Two minutes at most; a timeout or a crash is reported as a failure and returns status -1.
    if (!Process->waitForFinished(120000) || Process->exitStatus() != QProcess::NormalExit) {
        ADD_FAILURE() << "gridlark did not finish: " << Parameters.join(QLatin1Char(' ')).toStdString();
        return {-1, QString(), QString()};
    }
    return {Process->exitCode(), QString::fromUtf8(Process->readAllStandardError()),
            QString::fromUtf8(Process->readAllStandardOutput())};
}

/// A one-page batch of one puzzle into File.
QStringList SmallBatch(const QString& File) {
    // Level 0, one puzzle per page and seed 3, with no page count given.
    return {QStringLiteral("--print-pdf"), File, QStringLiteral("--level"), QStringLiteral("0"),
            QStringLiteral("--per-page"), QStringLiteral("1"), QStringLiteral("--seed"), QStringLiteral("3")};
}

// Empty when the file cannot be opened.
QByteArray Contents(const QString& File) {
    QFile Read(File);
    return Read.open(QIODevice::ReadOnly) ? Read.readAll() : QByteArray();
}

bool WriteFile(const QString& File, const QByteArray& Bytes) {
    QFile Write(File);
    // True only when every byte was written.
    return Write.open(QIODevice::WriteOnly) && Write.write(Bytes) == Bytes.size();
}

/// The puzzles a seeded batch at Level makes, in order.
std::vector<TGrid> SeededPuzzles(std::uint64_t Seed, int Level, int Count) {
    // Rebuilds, from the same seed, the puzzles the program should print, so the grids read back
    // from the PDF can be compared with them.
    TSeededRandom Random(Seed);
    TPuzzleBatch Batch(Level, Count, Random, 1);
    std::vector<TGrid> Puzzles;
    for (int I = 0; I < Count; ++I) Puzzles.push_back(Batch.Take().Start);
    return Puzzles;
}

QStringList Entries(const QString& Folder) {
    // Hidden entries are listed too, so a left-behind temporary file shows; . and .. are left out.
    return QDir(Folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

TEST(PrintPdf, WritesTheBatchOnA4PortraitAndTheSeedFixesThePuzzles) {
    QTemporaryDir Dir;
    const QString First = Dir.filePath(QStringLiteral("first.pdf"));
    const QString Second = Dir.filePath(QStringLiteral("second.pdf"));
    // Two pages of four puzzles each at level 1 with seed 42, eight puzzles in all.
    const QStringList Options = {QStringLiteral("--level"), QStringLiteral("1"), QStringLiteral("--per-page"),
                                 QStringLiteral("4"), QStringLiteral("--pages"), QStringLiteral("2"),
                                 QStringLiteral("--seed"), QStringLiteral("42")};
    // One worker for the first file, three for the second.
    for (const auto& [File, Workers] : {std::pair{First, 1}, std::pair{Second, 3}}) {
        const TRun Run = RunGridlark(QStringList{QStringLiteral("--print-pdf"), File, QStringLiteral("--workers"),
                                                 QString::number(Workers)} + Options);
        EXPECT_EQ(Run.Status, 0) << Run.Err.toStdString();
    }
    // QDir sorts the names, so the expected list is in alphabetical order.
    EXPECT_EQ(Entries(Dir.path()), (QStringList{QStringLiteral("first.pdf"), QStringLiteral("second.pdf")}))
        << "nothing else is left behind";
    ASSERT_EQ(PdfPageCount(First), 2);
    // pdfinfo reports the page size, which must name A4.
    EXPECT_TRUE(RunPoppler(QStringLiteral("pdfinfo"), {First}).contains(QStringLiteral("(A4)")));
    for (int P = 1; P <= 2; ++P) {
        const QString Text = PdfPageText(First, P);
        EXPECT_TRUE(Text.contains(QString::fromUtf8("升目丸 - レベル: 簡単 - Page %1 of 2").arg(P))) << Text.toStdString();
        EXPECT_EQ(Text, PdfPageText(Second, P)) << "the same seed, the same puzzles, whatever the workers";
    }

    // The grids lie where a window printing on an A4 portrait PDF printer puts them.
    QPrinter Printer(QPrinter::HighResolution);
    Printer.setOutputFormat(QPrinter::PdfFormat);
    Printer.setPageSize(QPageSize(QPageSize::A4));
    Printer.setPageOrientation(QPageLayout::Portrait);
    // The printable area and resolution of a high-resolution A4 portrait PDF printer give the
    // raster that the puzzles should be laid out on.
    const QSize Size = PrintableSize(Printer);
    const TBatchRaster Raster = BatchRaster(Size.width(), Size.height(), Printer.resolution());
    const std::vector<TGrid> Puzzles = SeededPuzzles(42, 1, 8);
    const std::vector<TPdfPage> Pages = PdfWords(First);
    ASSERT_EQ(Pages.size(), 2u);
    for (int N = 1; N <= 8; ++N) {
        // Puzzle N lies on page (N - 1) / 4 in slot (N - 1) % 4: puzzle 6 is the second puzzle of
        // the second page.
        const TPdfPage& Page = Pages[static_cast<std::size_t>((N - 1) / 4)];
        const TPointPlace Place = ToPoints(Printer, BatchPlace(Size.width(), Raster, (N - 1) % 4));
        // ReadGrid takes the words at the slot's place in points, and they must form exactly the
        // seeded start grid.
        EXPECT_EQ(ReadGrid(Page, Place), Puzzles[static_cast<std::size_t>(N - 1)]) << "puzzle " << N;
    }
}

TEST(PrintPdf, BadParametersExitTwoWithTheUsageAndWriteNothing) {
    QTemporaryDir Dir;
    const QString File = Dir.filePath(QStringLiteral("out.pdf"));
    // Each row breaks one rule: no file, no level, a level out of range or without a value, 0 or
    // 10 per page, too many pages, a non-number, a negative seed, 0 or 257 workers, a repeated
    // level or an unknown option.
    const QStringList Rows[] = {
        {},
        {QStringLiteral("--level"), QStringLiteral("1")},  // no file
        {File},
        {File, QStringLiteral("--level"), QStringLiteral("5")},
        {File, QStringLiteral("--level")},
        {File, QStringLiteral("--level"), QStringLiteral("1"), QStringLiteral("--per-page"), QStringLiteral("0")},
        {File, QStringLiteral("--level"), QStringLiteral("1"), QStringLiteral("--per-page"), QStringLiteral("10")},
        {File, QStringLiteral("--level"), QStringLiteral("1"), QStringLiteral("--pages"), QStringLiteral("100")},
        {File, QStringLiteral("--level"), QStringLiteral("1"), QStringLiteral("--pages"), QStringLiteral("2x")},
        {File, QStringLiteral("--level"), QStringLiteral("1"), QStringLiteral("--seed"), QStringLiteral("-1")},
        {File, QStringLiteral("--level"), QStringLiteral("1"), QStringLiteral("--workers"), QStringLiteral("0")},
        {File, QStringLiteral("--level"), QStringLiteral("1"), QStringLiteral("--workers"), QStringLiteral("257")},
        {File, QStringLiteral("--level"), QStringLiteral("1"), QStringLiteral("--level"), QStringLiteral("2")},
        {File, QStringLiteral("--level"), QStringLiteral("1"), QStringLiteral("--colour"), QStringLiteral("red")},
    };
    for (const QStringList& Row : Rows) {
        const TRun Run = RunGridlark(QStringList{QStringLiteral("--print-pdf")} + Row);
        const std::string Name = Row.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(Run.Status, 2) << Name;
        EXPECT_TRUE(Run.Err.contains(QStringLiteral("Usage: gridlark --print-pdf FILE --level L"))) << Name;
        // Nothing may be created, not even an empty output file.
        EXPECT_TRUE(Entries(Dir.path()).isEmpty()) << Name;
    }
}

TEST(PrintPdf, AFileThatCannotBeWrittenExitsOneAndLeavesNothingBehind) {
    QTemporaryDir Dir;
    // A folder, a FIFO and a symbolic link to /dev/null: none of them is a regular file that can
    // be written.
    ASSERT_TRUE(QDir(Dir.path()).mkdir(QStringLiteral("folder")));
    ASSERT_EQ(::mkfifo(QFile::encodeName(Dir.filePath(QStringLiteral("fifo"))).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/null"), Dir.filePath(QStringLiteral("device"))));
    const QStringList Before = Entries(Dir.path());
    // A path in a missing folder plus the three special entries; each must fail before printing
    // begins.
    const QString Rows[] = {Dir.filePath(QStringLiteral("missing/out.pdf")), Dir.filePath(QStringLiteral("folder")),
                            Dir.filePath(QStringLiteral("fifo")), Dir.filePath(QStringLiteral("device"))};
    for (const QString& File : Rows) {
        const TRun Run = RunGridlark(SmallBatch(File));
        EXPECT_EQ(Run.Status, 1) << File.toStdString();
        EXPECT_TRUE(Run.Err.contains(QStringLiteral("gridlark: Printing could not start on \"") + File + QStringLiteral("\": ")))
            << Run.Err.toStdString();
        // The listing must not change, so no temporary file may stay beside the target.
        EXPECT_EQ(Entries(Dir.path()), Before) << File.toStdString();
        EXPECT_TRUE(Entries(Dir.filePath(QStringLiteral("folder"))).isEmpty());
    }
    // The program must not replace the link or the FIFO with a file of its own.
    EXPECT_TRUE(QFileInfo(Dir.filePath(QStringLiteral("device"))).isSymLink()) << "the link stays a link";
    struct stat Status {};
    ASSERT_EQ(::stat(QFile::encodeName(Dir.filePath(QStringLiteral("fifo"))).constData(), &Status), 0);
    EXPECT_TRUE(S_ISFIFO(Status.st_mode)) << "the FIFO stays a FIFO";
}

TEST(PrintPdf, ALinkIsFollowedAnExistingFileKeepsItsPermissionsAndANewOneHonoursTheUmask) {
    QTemporaryDir Dir;
    const QString Target = Dir.filePath(QStringLiteral("target.pdf"));
    const QString Link = Dir.filePath(QStringLiteral("link.pdf"));
    const QString Fresh = Dir.filePath(QStringLiteral("fresh.pdf"));
    ASSERT_TRUE(WriteFile(Target, "old"));
    ASSERT_TRUE(QFile::setPermissions(Target, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    // A relative link to target.pdf; symLinkTarget gives the absolute path, which is compared with
    // Target.
    ASSERT_TRUE(QFile::link(QStringLiteral("target.pdf"), Link));
    for (const QString& File : {Link, Fresh}) {
        // Both runs are under umask 027: one writes through the link and one creates a new file.
        const TRun Run = RunGridlark(SmallBatch(File), QStringLiteral("umask 027"));
        EXPECT_EQ(Run.Status, 0) << Run.Err.toStdString();
    }
    EXPECT_EQ(QFileInfo(Link).symLinkTarget(), Target) << "the link still points at its target";
    EXPECT_EQ(PdfPageCount(Target), 1) << "the target holds the PDF";
    const auto Mode = [](const QString& File) { return QFile::permissions(File) & 0x7077; };  // owner, group, others
    EXPECT_EQ(Mode(Target), QFileDevice::ReadOwner | QFileDevice::WriteOwner)
        << "an existing file keeps its permissions (0600)";
    EXPECT_EQ(Mode(Fresh), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup)
        << "a new file gets 0666 less the umask 027";
    // Still only the three entries, so writing through the link created no other file.
    EXPECT_EQ(Entries(Dir.path()), (QStringList{QStringLiteral("fresh.pdf"), QStringLiteral("link.pdf"), QStringLiteral("target.pdf")}));
}

TEST(PrintPdf, AFullDiskExitsOneNamesTheFileAndLeavesTheOldOneWhole) {
    QTemporaryDir Dir;
    const QString File = Dir.filePath(QStringLiteral("out.pdf"));
    ASSERT_TRUE(WriteFile(File, "the old PDF"));
    // Files of more than 8 KiB cannot be written: the write fails as on a full disk.
    const TRun Run = RunGridlark(SmallBatch(File), QStringLiteral("trap '' XFSZ; ulimit -f 16"));
    EXPECT_EQ(Run.Status, 1);
    EXPECT_TRUE(Run.Err.contains(QStringLiteral("gridlark: The PDF \"") + File + QStringLiteral("\" could not be written: ")))
        << Run.Err.toStdString();
    // The old content must be untouched, so the failed write must not have gone into the file
    // itself.
    EXPECT_EQ(Contents(File), QByteArray("the old PDF"));
    // No temporary file may stay after the failure.
    EXPECT_EQ(Entries(Dir.path()), QStringList{QStringLiteral("out.pdf")});
}

TEST(PrintPdf, StoppedBySigtermOrCtrlCItLeavesNothingBehind) {
    for (const int Signal : {SIGTERM, SIGINT}) {
        QTemporaryDir Dir;
        const QString File = Dir.filePath(QStringLiteral("out.pdf"));
        // Level 4 with 99 pages keeps the program busy long enough to be stopped partway.
        const std::unique_ptr<QProcess> Process(StartGridlark(
            {QStringLiteral("--print-pdf"), File, QStringLiteral("--level"), QStringLiteral("4"), QStringLiteral("--pages"),
             QStringLiteral("99")}));
        ASSERT_TRUE(Process->waitForStarted());
        // Well into the batch: the program is up and generating.
        Process->waitForFinished(1500);
        ASSERT_EQ(Process->state(), QProcess::Running) << "99 pages at the hardest level take longer";
        ::kill(static_cast<pid_t>(Process->processId()), Signal);
        ASSERT_TRUE(Process->waitForFinished(30000));
        EXPECT_EQ(Process->exitStatus(), QProcess::CrashExit) << "ended by the signal";
        // Neither the output file nor any temporary file may remain.
        EXPECT_TRUE(Entries(Dir.path()).isEmpty()) << Entries(Dir.path()).join(QLatin1Char(' ')).toStdString();
    }
}

TEST(PrintPdf, HelpPrintsTheUsageWithoutADisplay) {
    // Both the long and the short flag must print, with no display, both the window usage and the
    // print usage to standard output.
    for (const QString& Flag : {QStringLiteral("--help"), QStringLiteral("-h")}) {
        const TRun Run = RunGridlark({Flag});
        EXPECT_EQ(Run.Status, 0) << Run.Err.toStdString();
        EXPECT_TRUE(Run.Out.startsWith(QStringLiteral("Usage: gridlark [FILE]"))) << Run.Out.toStdString();
        EXPECT_TRUE(Run.Out.contains(QStringLiteral("Usage: gridlark --print-pdf FILE --level L")));
    }
}

TEST(PrintPdf, ThePdfIsTitledWithTheGameTheLevelAndTheDate) {
    QTemporaryDir Dir;
    const QString File = Dir.filePath(QStringLiteral("out.pdf"));
    ASSERT_EQ(RunGridlark(SmallBatch(File)).Status, 0);
    const QString Info = RunPoppler(QStringLiteral("pdfinfo"), {File});
    // The title line must match in full, with the date of the test run in ISO form.
    const QRegularExpression Title(QString::fromUtf8("^Title: +升目丸 – 楽勝 – ") + QDate::currentDate().toString(Qt::ISODate) +
                                   QStringLiteral("$"), QRegularExpression::MultilineOption);
    EXPECT_TRUE(Info.contains(Title)) << Info.toStdString();
    // pdftotext with - as its output writes the text to standard output.
    const QString Raw = RunPoppler(QStringLiteral("pdftotext"), {File, QStringLiteral("-")});
    EXPECT_TRUE(Raw.contains(QString::fromUtf8("升目丸"))) << "目 copies out as U+76EE: " << Raw.toStdString();
}

}  // namespace
}  // namespace gridlark::test
