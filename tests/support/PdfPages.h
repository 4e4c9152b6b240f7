// Reading printed PDF files back with poppler's command-line tools (pdfinfo, pdftotext,
// pdftoppm), and finding the printed grids on their pages.
#pragma once

#include <QDir>
#include <QImage>
#include <QPageLayout>
#include <QPrinter>
#include <QProcess>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/Grid.h"
#include "print/PageLayout.h"

namespace gridlark::test {

/// One word of a page as pdftotext -bbox reports it, in points from the page's top-left.
struct TPdfWord {
    QString Text;
    QRectF Box;
};

/// The words of one page.
struct TPdfPage {
    std::vector<TPdfWord> Words;
};

/// The standard output of Program; a failure to run or a non-zero exit fails the test and gives "".
inline QString RunPoppler(const QString& Program, const QStringList& Args) {
    QProcess Process;
    Process.start(Program, Args);
    if (!Process.waitForFinished(120000) || Process.exitStatus() != QProcess::NormalExit || Process.exitCode() != 0) {
        ADD_FAILURE() << Program.toStdString() << " failed: " << Process.readAllStandardError().toStdString();
        return QString();
    }
    return QString::fromUtf8(Process.readAllStandardOutput());
}

/// The page count pdfinfo reads; 0 when the file is no valid PDF.
inline int PdfPageCount(const QString& File) {
    const QStringList Lines = RunPoppler(QStringLiteral("pdfinfo"), {File}).split(QLatin1Char('\n'));
    for (const QString& Line : Lines)
        if (Line.startsWith(QStringLiteral("Pages:"))) return Line.mid(6).trimmed().toInt();
    return 0;
}

/// The text of Page (from 1) as pdftotext -layout lays it out, NFKC-normalised: fonts may map a
/// CJK glyph to its radical's code point (⽬ for 目).
inline QString PdfPageText(const QString& File, int Page) {
    const QString P = QString::number(Page);
    return RunPoppler(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-f"), P,
                                                    QStringLiteral("-l"), P, File, QStringLiteral("-")})
        .normalized(QString::NormalizationForm_KC);
}

/// The words of every page, with their boxes, from pdftotext -bbox.
inline std::vector<TPdfPage> PdfWords(const QString& File) {
    std::vector<TPdfPage> Pages;
    QXmlStreamReader Xml(RunPoppler(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), File, QStringLiteral("-")}));
    while (!Xml.atEnd()) {
        if (Xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (Xml.name() == QStringLiteral("page")) Pages.emplace_back();
        if (Xml.name() != QStringLiteral("word") || Pages.empty()) continue;
        const auto A = Xml.attributes();
        const auto Value = [&A](const char* Name) { return A.value(QLatin1String(Name)).toDouble(); };
        const QRectF Box(QPointF(Value("xMin"), Value("yMin")), QPointF(Value("xMax"), Value("yMax")));
        Pages.back().Words.push_back({Xml.readElementText(), Box});
    }
    EXPECT_FALSE(Xml.hasError()) << Xml.errorString().toStdString();
    return Pages;
}

/// Page (from 1) rendered in gray at Dpi.
inline QImage RenderPdfPage(const QString& File, int Page, int Dpi) {
    QTemporaryDir Dir;
    const QString P = QString::number(Page);
    const QString Root = Dir.filePath(QStringLiteral("page"));
    RunPoppler(QStringLiteral("pdftoppm"), {QStringLiteral("-gray"), QStringLiteral("-png"), QStringLiteral("-singlefile"),
                                            QStringLiteral("-r"), QString::number(Dpi), QStringLiteral("-f"), P,
                                            QStringLiteral("-l"), P, File, Root});
    return QImage(Root + QStringLiteral(".png"));
}

/// A grid place of a printer's device units in points of the PDF page.
struct TPointPlace {
    double X0, Y0, S;
};
inline TPointPlace ToPoints(const QPrinter& Printer, const TGridPlace& Place) {
    const QRectF Printable = Printer.pageLayout().paintRect(QPageLayout::Point);
    const double Scale = 72.0 / Printer.resolution();
    return {Printable.left() + Place.X0 * Scale, Printable.top() + Place.Y0 * Scale, Place.S * Scale};
}

/// The digits printed in the grid at Place: each one-digit word whose centre lies in a cell.
/// A second digit in one cell fails the test.
inline TGrid ReadGrid(const TPdfPage& Page, const TPointPlace& Place) {
    TGrid Grid;
    for (const TPdfWord& Word : Page.Words) {
        const QPointF C = Word.Box.center();
        const int Col = static_cast<int>(std::floor((C.x() - Place.X0) / Place.S));
        const int Row = static_cast<int>(std::floor((C.y() - Place.Y0) / Place.S));
        if (Col < 0 || Col > 8 || Row < 0 || Row > 8) continue;
        EXPECT_TRUE(Word.Text.size() == 1 && Word.Text[0] >= QLatin1Char('1') && Word.Text[0] <= QLatin1Char('9'))
            << "in cell (" << Col << ", " << Row << "): " << Word.Text.toStdString();
        EXPECT_TRUE(Grid.IsEmpty(Col, Row)) << "two words in cell (" << Col << ", " << Row << ")";
        Grid(Col, Row) = static_cast<std::int8_t>(Word.Text.toInt() - 1);
    }
    return Grid;
}

/// The "Puzzle n" labels of a page: n and the box of the word "Puzzle".
inline std::vector<std::pair<int, QRectF>> PuzzleLabels(const TPdfPage& Page) {
    std::vector<std::pair<int, QRectF>> Labels;
    for (std::size_t I = 0; I + 1 < Page.Words.size(); ++I)
        if (Page.Words[I].Text == QStringLiteral("Puzzle")) Labels.emplace_back(Page.Words[I + 1].Text.toInt(), Page.Words[I].Box);
    return Labels;
}

}  // namespace gridlark::test
