// gridlark --print-pdf run as its own process without a display: the PDF it writes, read back
// with poppler's tools, its exit status and what it leaves behind when it fails.
#include <QDir>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "PdfPages.h"
#include "PrintDocument.h"
#include "PuzzleMaker.h"
#include "RandomSource.h"

namespace gridlark::test {
namespace {

struct TRun {
    int Status;
    QString Err;
};

/// The program with Parameters, no display and no print system.
TRun RunGridlark(const QStringList& Parameters) {
    QProcess Process;
    QProcessEnvironment Environment = QProcessEnvironment::systemEnvironment();
    for (const char* Name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) Environment.remove(QString::fromLatin1(Name));
    Environment.insert(QStringLiteral("CUPS_SERVER"), QStringLiteral("/nonexistent/gridlark-tests/cups.sock"));
    Process.setProcessEnvironment(Environment);
    Process.start(QStringLiteral(GRIDLARK_PROGRAM), Parameters);
    if (!Process.waitForFinished(120000) || Process.exitStatus() != QProcess::NormalExit) {
        ADD_FAILURE() << "gridlark did not finish: " << Parameters.join(QLatin1Char(' ')).toStdString();
        return {-1, QString()};
    }
    return {Process.exitCode(), QString::fromUtf8(Process.readAllStandardError())};
}

/// The puzzles a seeded batch at Level makes, in order.
std::vector<TGrid> SeededPuzzles(std::uint64_t Seed, int Level, int Count) {
    TSeededRandom Random(Seed);
    TPuzzleMaker Maker(Level, Random);
    std::vector<TGrid> Puzzles;
    for (int I = 0; I < Count; ++I) Puzzles.push_back(Maker.Next().Start);
    return Puzzles;
}

QStringList Entries(const QString& Folder) {
    return QDir(Folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

TEST(PrintPdf, WritesTheBatchOnA4PortraitAndTheSeedFixesThePuzzles) {
    QTemporaryDir Dir;
    const QString First = Dir.filePath(QStringLiteral("first.pdf"));
    const QString Second = Dir.filePath(QStringLiteral("second.pdf"));
    const QStringList Options = {QStringLiteral("--level"), QStringLiteral("1"), QStringLiteral("--per-page"),
                                 QStringLiteral("4"), QStringLiteral("--pages"), QStringLiteral("2"),
                                 QStringLiteral("--seed"), QStringLiteral("42")};
    for (const QString& File : {First, Second}) {
        const TRun Run = RunGridlark(QStringList{QStringLiteral("--print-pdf"), File} + Options);
        EXPECT_EQ(Run.Status, 0) << Run.Err.toStdString();
    }
    EXPECT_EQ(Entries(Dir.path()), (QStringList{QStringLiteral("first.pdf"), QStringLiteral("second.pdf")}))
        << "nothing else is left behind";
    ASSERT_EQ(PdfPageCount(First), 2);
    EXPECT_TRUE(RunPoppler(QStringLiteral("pdfinfo"), {First}).contains(QStringLiteral("(A4)")));
    for (int P = 1; P <= 2; ++P) {
        const QString Text = PdfPageText(First, P);
        EXPECT_TRUE(Text.contains(QString::fromUtf8("升目丸 - レベル: 簡単 - Page %1 of 2").arg(P))) << Text.toStdString();
        EXPECT_EQ(Text, PdfPageText(Second, P)) << "the same seed, the same puzzles";
    }

    // The grids lie where a window printing on an A4 portrait PDF printer puts them.
    QPrinter Printer(QPrinter::HighResolution);
    Printer.setOutputFormat(QPrinter::PdfFormat);
    Printer.setPageSize(QPageSize(QPageSize::A4));
    Printer.setPageOrientation(QPageLayout::Portrait);
    const QSize Size = PrintableSize(Printer);
    const int S = BatchCellSize(Size.width(), Size.height());
    const std::vector<TGrid> Puzzles = SeededPuzzles(42, 1, 8);
    const std::vector<TPdfPage> Pages = PdfWords(First);
    ASSERT_EQ(Pages.size(), 2u);
    for (int N = 1; N <= 8; ++N) {
        const TPdfPage& Page = Pages[static_cast<std::size_t>((N - 1) / 4)];
        const TPointPlace Place = ToPoints(Printer, BatchPlace(Size.width(), Size.height(), S, (N - 1) % 4));
        EXPECT_EQ(ReadGrid(Page, Place), Puzzles[static_cast<std::size_t>(N - 1)]) << "puzzle " << N;
    }
}

TEST(PrintPdf, BadParametersExitTwoWithTheUsageAndWriteNothing) {
    QTemporaryDir Dir;
    const QString File = Dir.filePath(QStringLiteral("out.pdf"));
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
        {File, QStringLiteral("--level"), QStringLiteral("1"), QStringLiteral("--level"), QStringLiteral("2")},
        {File, QStringLiteral("--level"), QStringLiteral("1"), QStringLiteral("--colour"), QStringLiteral("red")},
    };
    for (const QStringList& Row : Rows) {
        const TRun Run = RunGridlark(QStringList{QStringLiteral("--print-pdf")} + Row);
        const std::string Name = Row.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(Run.Status, 2) << Name;
        EXPECT_TRUE(Run.Err.contains(QStringLiteral("Usage: gridlark --print-pdf FILE --level L"))) << Name;
        EXPECT_TRUE(Entries(Dir.path()).isEmpty()) << Name;
    }
}

TEST(PrintPdf, AFileThatCannotBeWrittenExitsOneAndLeavesNothingBehind) {
    QTemporaryDir Dir;
    ASSERT_TRUE(QDir(Dir.path()).mkdir(QStringLiteral("folder")));
    const QString Rows[] = {Dir.filePath(QStringLiteral("missing/out.pdf")), Dir.filePath(QStringLiteral("folder"))};
    for (const QString& File : Rows) {
        const TRun Run = RunGridlark({QStringLiteral("--print-pdf"), File, QStringLiteral("--level"), QStringLiteral("0"),
                                      QStringLiteral("--per-page"), QStringLiteral("1")});
        EXPECT_EQ(Run.Status, 1) << File.toStdString();
        EXPECT_TRUE(Run.Err.contains(QStringLiteral("Cannot write the PDF file \"") + File)) << Run.Err.toStdString();
        EXPECT_EQ(Entries(Dir.path()), QStringList{QStringLiteral("folder")}) << File.toStdString();
        EXPECT_TRUE(Entries(Dir.filePath(QStringLiteral("folder"))).isEmpty());
    }
}

}  // namespace
}  // namespace gridlark::test
