// Test pictures of Sudoku grids for the converter's tests and benchmark: boards painted by the
// game's board painter, printed-style grids drawn here, and pages of the game's own print-out
// (PDF rendered by pdftoppm), with the defects of real pictures. Needs a QApplication (fonts,
// printer).
#pragma once

#include <QColor>
#include <QImage>
#include <QString>

#include <string>
#include <vector>

#include "engine/RandomSource.h"

namespace gridlark::scangrid::testing {

/// How one test picture looks.
struct TPictureRecipe {
    /// Painted: the game's board painter. Printed: a printed-style grid drawn here. PrintRoutine:
    /// the game's print-out of the puzzle, a PDF page rendered by pdftoppm at Dpi.
    enum TStyle { Painted, Printed, PrintRoutine };
    /// Grid string (81 characters, "_" empty); may clash on purpose, and a printed grid shows
    /// any other character as it is (a letter for a cell no digit reader should accept).
    std::string Grid;
    TStyle Style = Printed;
    int Width = 600;                ///< width of the whole picture in pixels (not for PrintRoutine)
    double GridShare = 0.8;         ///< grid width / picture width
    QString Family = QStringLiteral("DejaVu Sans");  ///< digits of a printed grid or print-out
    bool Bold = false;
    double DigitShare = 0.6;        ///< digit font pixel size / cell side (printed)
    double ThinLine = 1;            ///< line widths in pixels (printed)
    double ThickLine = 3;
    QColor Paper = Qt::white;       ///< the background of picture and grid
    QColor Ink = Qt::black;
    bool TextAround = true;         ///< lines of text above and below the grid
    double Angle = 0;               ///< rotation in degrees
    double Blur = 0;                ///< Gaussian sigma in pixels
    double Noise = 0;               ///< grey-level sigma of added noise
    int JpegQuality = 0;            ///< 0: PNG; else JPEG at this quality
    std::uint64_t NoiseSeed = 1;
    int Dpi = 100;                  ///< print routine: the page's resolution (sets the width)
    bool BatchPage = false;         ///< print routine: a batch page of one puzzle, else the game page
    double CropMargin = 0;          ///< print routine: > 0 keeps only the grid and this share around it

    /// A one-line description for tables and failure messages.
    std::string Describe() const;
};

/// A random puzzle from the game's generator at Level (0..4), drawn again (up to five times) when
/// the generator gives up.
std::string RandomPuzzle(TRandomSource& Random, int Level);

/// A random recipe for Grid covering the benchmark's range: the three styles, widths 250..2000
/// (print-outs at 50..240 dpi), the fonts of Families (empty: PrintedFamilies), rotation within
/// 4 degrees, blur, noise, JPEG, tints, text margins.
TPictureRecipe RandomRecipe(TRandomSource& Random, const std::string& Grid, const QStringList& Families = {});

/// The picture before blur, noise and encoding; a null image when a print-out failed.
QImage PaintPicture(const TPictureRecipe& Recipe);

/// The encoded file bytes of the picture with its defects; empty when it could not be made.
std::vector<unsigned char> EncodePicture(const TPictureRecipe& Recipe);

/// Writes EncodePicture(Recipe) to FileName; false on failure.
bool WritePicture(const TPictureRecipe& Recipe, const QString& FileName);

/// The font families printed grids are drawn with (those installed).
QStringList PrintedFamilies();

}  // namespace gridlark::scangrid::testing
