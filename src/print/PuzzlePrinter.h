// TPuzzlePrinter: the two print-outs, drawn with a QPainter on a printer in its device units:
// the game in progress, one large grid on one page, and batches of new puzzles, up to nine to
// a page on a three-by-three raster. The window's Print command and the command-line batch
// both print through it.
#pragma once

#include <QString>

#include <functional>

#include "engine/GridState.h"

class QPainter;
class QPrinter;

namespace gridlark {

class TPuzzlePrinter {
public:
    /// Makes the next puzzle of a batch and returns the grids that hold it: Current the digits to
    /// print, Start the givens. Throws EGridLarkError when it cannot make one.
    using TNextPuzzle = std::function<const TGridState&()>;

    /// What the caller of a batch hears and decides while it prints.
    struct TBatchHooks {
        /// Runs once the document has begun, before the first puzzle: what it discards is kept
        /// when the printer cannot start.
        std::function<void()> Started;
        /// Runs before page P (1..NumPages) is drawn. From the second page on, false ends the
        /// batch there: the document ends with the pages drawn so far.
        std::function<bool(int P)> PageStarting;
    };

    /// Font sizes in points; the face is the printer's default.
    static constexpr int HeaderPoints = 8;
    static constexpr int GameDigitPoints = 24;
    static constexpr int LabelPoints = 8;
    static constexpr int BatchDigitPoints = 12;
    /// How many times a batch asks for one puzzle before the last failure stops it. A single
    /// failed generation is rare, but over hundreds of puzzles at the hardest level one is likely.
    static constexpr int GenerationAttempts = 3;

    /// Printer must outlive this object.
    explicit TPuzzlePrinter(QPrinter& Printer) : Printer(Printer) {}

    /// One page: the header "升目丸 - レベル: <LevelName>" at (s, s) in 8 points underlined,
    /// then Digits as one grid of cell size s = min(W, H) div 18 centred on the page, every
    /// digit black in 24 points and still underlined. Throws EGridLarkError when the printer
    /// cannot start or fails; the document is ended in every case.
    void PrintCurrentGame(const TGrid& Digits, const QString& LevelName);

    /// NumPages pages (1..99) of GridsPerPage (1..9) puzzles each. Every page starts with the
    /// header "升目丸 - レベル: <LevelName> - Page p of NumPages" at (s, s) in 8 points
    /// underlined; then for each raster position k = 0..GridsPerPage - 1 the next puzzle comes
    /// from NextPuzzle (asked up to GenerationAttempts times), its label "Puzzle n" (numbered
    /// across pages) in 8 points plain just above the grid's top-left corner, and the grid in
    /// 12 points, givens black and other digits gray, on the raster of BatchRaster. A failure of
    /// NextPuzzle or of the printer ends the document with the pages drawn so far and reaches
    /// the caller. Returns the number of pages printed: NumPages unless Hooks stopped early.
    int PrintGeneratedGrids(int GridsPerPage, int NumPages, const QString& LevelName, const TNextPuzzle& NextPuzzle,
                            const TBatchHooks& Hooks = {});

    /// The document's title: "升目丸 – <LevelName> – <today, yyyy-MM-dd>".
    static QString DocumentTitle(const QString& LevelName);

private:
    QPrinter& Printer;
};

}  // namespace gridlark
