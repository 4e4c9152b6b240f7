// Pages of the game's own print-outs as test pictures: a puzzle printed through TPuzzlePrinter
// into a PDF file, rendered back to pixels with poppler's pdftoppm. Needs a QApplication.
#pragma once

#include <QImage>
#include <QString>

#include <string>

namespace gridlark::scangrid::testing {

/// How the page is printed and rendered.
struct TPrintedPageRecipe {
    std::string Grid;                ///< grid string of the givens (81 characters, "_" empty)
    bool BatchPage = false;          ///< a batch page of one puzzle, else the game-in-progress page
    QString Family;                  ///< the printer's default font family ("" keeps the application's)
    int Dpi = 100;                   ///< pdftoppm's resolution
    double CropMargin = 0;           ///< > 0: only the grid and this share of its side around it
};

/// The page in grey at Recipe.Dpi, cropped when asked; a null image when printing or rendering
/// failed (the reason on standard error).
QImage RenderPrintedPage(const TPrintedPageRecipe& Recipe);

}  // namespace gridlark::scangrid::testing
