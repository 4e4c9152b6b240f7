#include "PrintPdfCommand.h"

#include <QCommandLineParser>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QTextStream>

#include <limits>
#include <optional>

#include "engine/PuzzleBatch.h"
#include "engine/RandomSource.h"
#include "print/PuzzlePrinter.h"
#include "resources/MessageFormat.h"
#include "resources/Messages.h"

namespace gridlark {

namespace {

const QString Command = QStringLiteral("--print-pdf");
/// The most worker threads --workers takes.
constexpr int MaxWorkers = 256;

/// Bad parameters; the text says which.
struct TUsageError {
    QString Message;
};

struct TPrintPdfOptions {
    QString FileName;
    int Level = 0;
    int GridsPerPage = 9;
    int NumPages = 1;
    std::optional<std::uint64_t> Seed;
    int Workers = 0;  ///< 0: one per core
};

/// The value of Name read as a whole number in Min..Max.
qlonglong Number(const QString& Name, const QString& Text, qlonglong Min, qlonglong Max) {
    bool Ok = false;
    const qlonglong Value = Text.toLongLong(&Ok);
    if (!Ok || Value < Min || Value > Max)
        throw TUsageError{Name + QStringLiteral(" takes a whole number from %1 to %2, not '%3'").arg(Min).arg(Max).arg(Text)};
    return Value;
}

/// The options of Parameters ("--print-pdf FILE --level L ..."), each at most once.
TPrintPdfOptions ParseOptions(const QStringList& Parameters) {
    QCommandLineParser Parser;
    const QCommandLineOption File(Command.mid(2), QString(), QStringLiteral("FILE"));
    const QCommandLineOption Level(QStringLiteral("level"), QString(), QStringLiteral("L"));
    const QCommandLineOption PerPage(QStringLiteral("per-page"), QString(), QStringLiteral("N"));
    const QCommandLineOption Pages(QStringLiteral("pages"), QString(), QStringLiteral("P"));
    const QCommandLineOption Seed(QStringLiteral("seed"), QString(), QStringLiteral("S"));
    const QCommandLineOption Workers(QStringLiteral("workers"), QString(), QStringLiteral("W"));
    Parser.addOptions({File, Level, PerPage, Pages, Seed, Workers});
    if (!Parser.parse(QStringList{QStringLiteral("gridlark")} + Parameters)) throw TUsageError{Parser.errorText()};
    if (!Parser.positionalArguments().isEmpty())
        throw TUsageError{QStringLiteral("unexpected '") + Parser.positionalArguments().first() + QLatin1Char('\'')};
    for (const QCommandLineOption& Option : {File, Level, PerPage, Pages, Seed, Workers})
        if (Parser.values(Option).size() > 1) throw TUsageError{QStringLiteral("--") + Option.names().first() + QStringLiteral(" given twice")};

    TPrintPdfOptions Options;
    Options.FileName = Parser.value(File);
    if (Options.FileName.isEmpty() || Options.FileName.startsWith(QStringLiteral("--")))
        throw TUsageError{Command + QStringLiteral(" needs the name of the PDF file to write")};
    if (!Parser.isSet(Level)) throw TUsageError{QStringLiteral("--level is required")};
    const auto Read = [&Parser](const QCommandLineOption& Option, qlonglong Min, qlonglong Max) {
        return Number(QStringLiteral("--") + Option.names().first(), Parser.value(Option), Min, Max);
    };
    Options.Level = static_cast<int>(Read(Level, VeryEasy, VeryHard));
    if (Parser.isSet(PerPage)) Options.GridsPerPage = static_cast<int>(Read(PerPage, 1, 9));
    if (Parser.isSet(Pages)) Options.NumPages = static_cast<int>(Read(Pages, 1, 99));
    if (Parser.isSet(Seed)) Options.Seed = static_cast<std::uint64_t>(Read(Seed, 0, std::numeric_limits<qlonglong>::max()));
    if (Parser.isSet(Workers)) Options.Workers = static_cast<int>(Read(Workers, 1, MaxWorkers));
    return Options;
}

/// An A4 portrait PDF printer writing into FileName.
void SetUpPdfPrinter(QPrinter& Printer, const QString& FileName) {
    Printer.setOutputFormat(QPrinter::PdfFormat);
    Printer.setOutputFileName(FileName);
    Printer.setPageSize(QPageSize(QPageSize::A4));
    Printer.setPageOrientation(QPageLayout::Portrait);
}

/// Prints the batch of Options into its file. Throws EGridLarkError when the file cannot be
/// written or the generator fails; the file is then as it was.
void PrintBatch(const TPrintPdfOptions& Options) {
    QPrinter Printer(QPrinter::HighResolution);
    SetUpPdfPrinter(Printer, Options.FileName);
    TSeededRandom Random = Options.Seed ? TSeededRandom(*Options.Seed) : TSeededRandom::FromClock();
    // The puzzles are made ahead on the workers, from the moment the document has begun, while
    // the pages are drawn here in order.
    std::optional<TPuzzleBatch> Puzzles;
    TPuzzlePrinter::TBatchHooks Hooks;
    Hooks.Started = [&] { Puzzles.emplace(Options.Level, Options.GridsPerPage * Options.NumPages, Random, Options.Workers); };
    const QString LevelName = QString::fromUtf8(DifficultyName(static_cast<TDifficulty>(Options.Level)));
    // A failure leaves no file behind: the pages are drawn in memory and written at the end.
    TPuzzlePrinter(Printer).PrintGeneratedGrids(Options.GridsPerPage, Options.NumPages, LevelName,
                                                [&]() -> const TGridState& { return Puzzles->Take(); }, Hooks);
}

}  // namespace

int RunPrintPdf(const QStringList& Parameters, QTextStream& Err) {
    TPrintPdfOptions Options;
    try {
        Options = ParseOptions(Parameters);
    } catch (const TUsageError& Error) {
        Err << "gridlark: " << Error.Message << '\n' << MsgText(Msg::PrintPdfUsage) << '\n';
        return 2;
    }
    try {
        PrintBatch(Options);
    } catch (const EGridLarkError& Error) {
        Err << "gridlark: " << QString::fromUtf8(Error.what()) << '\n';
        return 1;
    }
    return 0;
}

}  // namespace gridlark
