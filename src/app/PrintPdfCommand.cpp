#include "PrintPdfCommand.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QTextStream>

#include <limits>
#include <optional>

#include "MessageFormat.h"
#include "PuzzleMaker.h"
#include "RandomSource.h"
#include "print/PuzzlePrinter.h"
#include "resources/Messages.h"

namespace gridlark {

namespace {

const QString Command = QStringLiteral("--print-pdf");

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
};

/// The value of Name read as a whole number in Min..Max.
qlonglong Number(const QString& Name, const QString& Text, qlonglong Min, qlonglong Max) {
    bool Ok = false;
    const qlonglong Value = Text.toLongLong(&Ok);
    if (!Ok || Value < Min || Value > Max)
        throw TUsageError{Name + QStringLiteral(" takes a whole number from %1 to %2, not '%3'").arg(Min).arg(Max).arg(Text)};
    return Value;
}

TPrintPdfOptions ParseOptions(const QStringList& Parameters) {
    TPrintPdfOptions Options;
    if (Parameters.size() < 2 || Parameters[1].isEmpty() || Parameters[1].startsWith(QStringLiteral("--")))
        throw TUsageError{Command + QStringLiteral(" needs the name of the PDF file to write")};
    Options.FileName = Parameters[1];
    QStringList Seen;
    bool HasLevel = false;
    for (qsizetype I = 2; I < Parameters.size(); I += 2) {
        const QString& Name = Parameters[I];
        if (Seen.contains(Name)) throw TUsageError{Name + QStringLiteral(" given twice")};
        Seen << Name;
        if (I + 1 >= Parameters.size()) throw TUsageError{Name + QStringLiteral(" needs a value")};
        const QString& Value = Parameters[I + 1];
        if (Name == QStringLiteral("--level")) {
            Options.Level = static_cast<int>(Number(Name, Value, VeryEasy, VeryHard));
            HasLevel = true;
        } else if (Name == QStringLiteral("--per-page")) {
            Options.GridsPerPage = static_cast<int>(Number(Name, Value, 1, 9));
        } else if (Name == QStringLiteral("--pages")) {
            Options.NumPages = static_cast<int>(Number(Name, Value, 1, 99));
        } else if (Name == QStringLiteral("--seed")) {
            Options.Seed = static_cast<std::uint64_t>(Number(Name, Value, 0, std::numeric_limits<qlonglong>::max()));
        } else {
            throw TUsageError{QStringLiteral("unknown option '") + Name + QLatin1Char('\'')};
        }
    }
    if (!HasLevel) throw TUsageError{QStringLiteral("--level is required")};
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
    TPuzzleMaker Maker(Options.Level, Random);
    const QString LevelName = QString::fromUtf8(DifficultyName(static_cast<TDifficulty>(Options.Level)));
    // A failure leaves no file behind: the pages are drawn in memory and written at the end.
    TPuzzlePrinter(Printer).PrintGeneratedGrids(Options.GridsPerPage, Options.NumPages, LevelName,
                                                [&]() -> const TGridState& { return Maker.Next(); });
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
