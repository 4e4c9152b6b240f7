// Scangrid PICTURE OUTPUT.glg: reads the Sudoku grid in a PNG or JPEG picture and writes it as a
// grid design (a saved-game file with [Grids] StartGrid only). On any doubt it writes nothing,
// says why on standard error and exits with 1; wrong arguments exit with 2.
#include <QString>

#include <cstdio>
#include <exception>

#include "Grid.h"
#include "GridReader.h"
#include "MessageFormat.h"
#include "SavedGameFile.h"
#include "resources/Messages.h"

int main(int argc, char** argv) {
    using namespace gridlark;
    if (argc != 3) {
        std::fprintf(stderr, "%s\n", Msg::ScangridUsage);
        return 2;
    }
    try {
        const scangrid::TDigitClassifier Classifier;
        TSavedGame Design;
        Design.StartGrid = QString::fromStdString(scangrid::ReadGridFile(argv[1], Classifier));
        WriteSavedGameFile(QString::fromLocal8Bit(argv[2]), FormatSavedGame(Design, GridDesign));
        return 0;
    } catch (const std::exception& Error) {
        std::fprintf(stderr, "Scangrid: %s\n", Error.what());
        return 1;
    }
}
