#include "PuzzlePrinter.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>

#include "GridDrawing.h"
#include "MessageFormat.h"
#include "PageLayout.h"
#include "PrintDocument.h"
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

/// The header of a page in 8 points underlined, at (S, S).
void DrawHeader(QPainter& Painter, int S, const QString& Text) {
    Painter.setPen(Qt::black);
    SetFont(Painter, TPuzzlePrinter::HeaderPoints, true);
    TextOut(Painter, S, S, Text);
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

void TPuzzlePrinter::PrintCurrentGame(const TGrid& Digits, const QString& LevelName) {
    TPrintDocument Document(Printer);
    QPainter& Painter = Document.Painter();
    const QSize Page = PrintableSize(Printer);
    const TGridPlace Place = CurrentGamePlace(Page.width(), Page.height());
    DrawHeader(Painter, Place.S, FormatMsg(Msg::PrintHeaderGame, {LevelName}));
    SetFont(Painter, GameDigitPoints, true);  // the header's underline stays on the digits
    DrawPrintedGrid(Painter, Digits, nullptr, Place);
    Document.End();
}

void TPuzzlePrinter::PrintGeneratedGrids(int GridsPerPage, int NumPages, const QString& LevelName,
                                         const TNextPuzzle& NextPuzzle, const std::function<void()>& Started) {
    const QSize Page = PrintableSize(Printer);
    const int W = Page.width();
    const int H = Page.height();
    const int S = BatchCellSize(W, H);
    TPrintDocument Document(Printer);
    if (Started) Started();
    QPainter& Painter = Document.Painter();
    const QString Pages = QString::number(NumPages);
    for (int P = 1; P <= NumPages; ++P) {
        DrawHeader(Painter, S, FormatMsg(Msg::PrintHeaderBatch, {LevelName, QString::number(P), Pages}));
        for (int K = 0; K < GridsPerPage; ++K) {
            const TGridState& Puzzle = NextWithRetries(NextPuzzle);
            const TGridPlace Place = BatchPlace(W, H, S, K);
            Painter.setPen(Qt::black);
            SetFont(Painter, LabelPoints, false);
            const QString Label = FormatMsg(Msg::PrintPuzzleLabel, {QString::number((P - 1) * GridsPerPage + K + 1)});
            TextOut(Painter, Place.X0, Place.Y0 - Painter.fontMetrics().height(), Label);
            SetFont(Painter, BatchDigitPoints, false);
            DrawPrintedGrid(Painter, Puzzle.Current, &Puzzle.Start, Place);
        }
        if (P < NumPages) Document.NewPage();
    }
    Document.End();
}

}  // namespace gridlark
