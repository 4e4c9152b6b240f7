// Another program's print-out as a test picture: a puzzle printed as PostScript by Solo of Simon
// Tatham's puzzle collection (Debian's sgt-puzzles) and rendered by Ghostscript. Its digits are
// Helvetica, which the converter is not trained on.
#pragma once

#include <QString>

#include <string>

namespace gridlark::scangrid::testing {

/// Solo's game description of Grid (81 cells row by row, "_" empty): "3x3:" then the cells, a
/// run of empty cells as one letter (a = 1 .. z = 26), two givens side by side apart by "_".
std::string SoloGameId(const std::string& Grid);

/// True when sgt-solo and gs are installed.
bool SoloPrintoutAvailable();

/// Prints Grid with "sgt-solo --print 1x1" and renders the A4 page with Ghostscript in grey at
/// Dpi into the PNG file PngFile. False on failure, with the reason in Error.
bool WriteSoloPrintout(const std::string& Grid, int Dpi, const QString& PngFile, QString& Error);

}  // namespace gridlark::scangrid::testing
