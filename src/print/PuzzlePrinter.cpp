#include "PuzzlePrinter.h"

#include <QDate>
#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>

#include "GridDrawing.h"
#include "PageLayout.h"
#include "PrintDocument.h"
#include "resources/MessageFormat.h"
#include "resources/Messages.h"

namespace gridlark {

namespace {

/// The painter's font at Points with Underline; the face stays the device's default.
void SetFont(QPainter& Painter, int Points, bool Underline) {
    QFont Font = Painter.font();
    Font.setPointSize(Points);
    Font.setUnderline(Underline);
    Painter.setFont(Font);
}

/// Text with its box's top-left at (X, Y), in the painter's font and pen colour.
void TextOut(QPainter& Painter, int X, int Y, const QString& Text) {
    Painter.drawText(X, Y + Painter.fontMetrics().ascent(), Text);
}

/// The header of a page in 8 points underlined, at (S, S), in black. Its face is VL PGothic
/// where that is installed: in the Noto CJK faces 目 shares its glyph with the Kangxi radical ⽬,
/// which is what a PDF reader then copies out of the title. The painter's font is left as it was.
void DrawHeader(QPainter& Painter, int S, const QString& Text) {
    Painter.save();
    Painter.setPen(Qt::black);
    SetFont(Painter, TPuzzlePrinter::HeaderPoints, true);
    QFont Font = Painter.font();
    Font.setFamilies({QStringLiteral("VL PGothic"), Font.family()});
    Painter.setFont(Font);
    TextOut(Painter, S, S, Text);
    Painter.restore();
}

const TGridState& NextWithRetries(const TPuzzlePrinter::TNextPuzzle& NextPuzzle) {
    for (int Attempt = 1;; ++Attempt) {
        try {
            return NextPuzzle();
        } catch (const EGridLarkError&) {
            if (Attempt >= TPuzzlePrinter::GenerationAttempts) throw;
        }
    }
}

}  // namespace

QString TPuzzlePrinter::DocumentTitle(const QString& LevelName) {
    return FormatMsg(Msg::PrintDocumentTitle, {LevelName, QDate::currentDate().toString(Qt::ISODate)});
}

void TPuzzlePrinter::PrintCurrentGame(const TGrid& Digits, const QString& LevelName) {
    TPrintDocument Document(Printer, DocumentTitle(LevelName));
    QPainter& Painter = Document.Painter();
    const QSize Page = PrintableSize(Printer);
    const TGridPlace Place = CurrentGamePlace(Page.width(), Page.height());
    DrawHeader(Painter, Place.S, FormatMsg(Msg::PrintHeaderGame, {LevelName}));
    SetFont(Painter, GameDigitPoints, true);  // the digits are underlined as the header is
    DrawPrintedGrid(Painter, Digits, nullptr, Place);
    Document.End();
}

int TPuzzlePrinter::PrintGeneratedGrids(int GridsPerPage, int NumPages, const QString& LevelName,
                                        const TNextPuzzle& NextPuzzle, const TBatchHooks& Hooks) {
    const QSize Page = PrintableSize(Printer);
    const int W = Page.width();
    const TBatchRaster Raster = BatchRaster(W, Page.height(), Printer.resolution());
    TPrintDocument Document(Printer, DocumentTitle(LevelName));
    if (Hooks.Started) Hooks.Started();
    QPainter& Painter = Document.Painter();
    const QString Pages = QString::number(NumPages);
    int Printed = 0;
    for (int P = 1; P <= NumPages; ++P) {
        const bool Go = !Hooks.PageStarting || Hooks.PageStarting(P);
        if (P > 1) {
            if (!Go) break;
            Document.NewPage();
        }
        DrawHeader(Painter, Raster.S, FormatMsg(Msg::PrintHeaderBatch, {LevelName, QString::number(P), Pages}));
        for (int K = 0; K < GridsPerPage; ++K) {
            const TGridState& Puzzle = NextWithRetries(NextPuzzle);
            const TGridPlace Place = BatchPlace(W, Raster, K);
            Painter.setPen(Qt::black);
            SetFont(Painter, LabelPoints, false);
            const QString Label = FormatMsg(Msg::PrintPuzzleLabel, {QString::number((P - 1) * GridsPerPage + K + 1)});
            TextOut(Painter, Place.X0, Place.Y0 - Painter.fontMetrics().height(), Label);
            SetFont(Painter, BatchDigitPoints, false);
            DrawPrintedGrid(Painter, Puzzle.Current, &Puzzle.Start, Place);
        }
        Printed = P;
    }
    Document.End();
    return Printed;
}

}  // namespace gridlark
