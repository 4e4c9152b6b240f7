// gridlark --print-pdf: batches of new puzzles printed into a PDF file without opening the
// window, for puzzle setters. The pages are those of the window's Print command: the same
// routine draws them, on an A4 portrait page at the resolution Qt prints PDF files with.
#pragma once

#include <QStringList>

class QTextStream;

namespace gridlark {

/// Runs "--print-pdf FILE --level L [--per-page N] [--pages P] [--seed S] [--workers W]" from
/// Parameters (without the program's name): P pages (1..99, default 1) of N puzzles (1..9,
/// default 9) at level L (0..4) into FILE; S fixes the random seed (0..2^63-1), otherwise it
/// comes from the clock. W threads (1..256, default one per core) make the puzzles; the puzzles
/// of a seed are the same whatever W is. FILE appears complete or not at all: the pages are
/// drawn in memory and written at the end in one step; FILE must be a regular file, a link to
/// one, or new. Needs a QGuiApplication. Returns 0 when FILE is written, 2 for bad parameters
/// (with the usage on Err), 1 when FILE cannot be written or the batch fails (with the reason
/// on Err).
int RunPrintPdf(const QStringList& Parameters, QTextStream& Err);

}  // namespace gridlark
