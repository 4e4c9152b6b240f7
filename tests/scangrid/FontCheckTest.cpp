// The check that keeps a reading only when no other reading that the glyphs nearly allow fits
// the puzzle, on made-up distances; and the whole reading on fonts and another program's
// print-outs that the classifier was never trained on, where it must read the grid right or
// refuse it, never write another.
#include <QFontDatabase>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "CellReader.h"
#include "FontCheck.h"
#include "Grid.h"
#include "GridReader.h"
#include "PictureMaker.h"
#include "SoloPrintout.h"

namespace gridlark::scangrid::testing {
namespace {

const TDigitClassifier& Classifier() {
    static const TDigitClassifier Instance;
    return Instance;
}

// Puzzles of Solo's own generator. The first two show no 4: a 1 read as 4 in every cell, or in
// one, still leaves them one solution, which no check of the puzzle can see.
const std::string NoFour = "__8_______56298____7___62___21__7__6_8_____3_9__1__82___29___6____76519_______7__";
const std::string NoFourEither = "__52_1_______5678_1_____52__7_9______981_726______8_7__67_____5_3971_______6_23__";
const std::string WithFours = "__39__2_______8__7_____7_63___1_97_44_1_5_6_99_62_4___68_4_____1__7_______4__23__";

TEST(ScangridFontCheck, AReadingIsKeptOnlyWhenNoOtherTheGlyphsNearlyAllowFitsThePuzzle) {
    // Every digit is read right and its glyphs lie at distance 1 from their own digit and 20
    // from the others, but the 1s (all, or only the last), which lie at OneCosts; a row may
    // read the 1s and 7s swapped.
    struct TRow {
        const char* Name;
        std::string Puzzle;
        std::vector<std::pair<int, float>> OneCosts;
        bool LastOneOnly;
        bool SevenAsOne;
        bool Kept;
    };
    const TRow Rows[] = {
        {"a font it knows", WithFours, {{1, 1.0f}}, false, false, true},
        {"every 1 nearly as near a 4, no 4 in the puzzle", NoFour, {{1, 1.0f}, {4, 1.9f}}, false, false, false},
        {"every 1 twice as near as a 4, no 4 in the puzzle", NoFour, {{1, 1.0f}, {4, 2.1f}}, false, false, true},
        {"every 1 nearly as near a 4, the 4s clash", WithFours, {{1, 1.0f}, {4, 1.2f}}, false, false, true},
        {"one 1 nearly as near a 4, no 4 in the puzzle", NoFourEither, {{1, 1.0f}, {4, 1.4f}}, true, false, false},
        {"1s and 7s read each as the other, against the distances", WithFours, {{1, 1.0f}}, false, true, false},
    };
    for (const TRow& Row : Rows) {
        std::string Text = Row.Puzzle;
        std::vector<TGlyphCell> Glyphs;
        const size_t LastOne = Row.Puzzle.rfind('1');
        for (int Cell = 0; Cell < 81; ++Cell) {
            const int Digit = Row.Puzzle[static_cast<size_t>(Cell)] - '0';
            if (Digit < 1 || Digit > 9) continue;
            TGlyphCell Glyph;
            Glyph.Cell = Cell;
            Glyph.Guess.DigitDistance.fill(20);
            Glyph.Guess.DigitDistance[static_cast<size_t>(Digit)] = 1;
            if (Digit == 1 && (static_cast<size_t>(Cell) == LastOne || !Row.LastOneOnly))
                for (const auto& [D, Cost] : Row.OneCosts) Glyph.Guess.DigitDistance[static_cast<size_t>(D)] = Cost;
            if (Row.SevenAsOne && (Digit == 1 || Digit == 7)) Text[static_cast<size_t>(Cell)] = Digit == 1 ? '7' : '1';
            Glyphs.push_back(Glyph);
        }
        try {
            CheckOneFont(Text, Glyphs);
            EXPECT_TRUE(Row.Kept) << Row.Name << ": kept";
        } catch (const EGridLarkError& Error) {
            EXPECT_FALSE(Row.Kept) << Row.Name << ": " << Error.what();
        }
    }
}

/// The outcome of reading File against Truth: "right", "refused: reason", or "WRONG grid".
std::string Outcome(const QString& File, const std::string& Truth) {
    try {
        const std::string Read = ReadGridFile(File.toStdString(), Classifier());
        return Read == Truth ? "right" : "WRONG grid " + Read;
    } catch (const EGridLarkError& Error) {
        return std::string("refused: ") + Error.what();
    }
}

TEST(ScangridHeldOut, AnotherProgramsPrintoutIsReadRightOrRefused) {
    if (!SoloPrintoutAvailable()) GTEST_SKIP() << "sgt-solo or gs is not installed (scripts/install-deps.sh installs them)";
    // Helvetica digits; at these resolutions the 1s were read as 4s, in every cell (300 dpi)
    // or in one (600 dpi).
    struct TRow { const std::string& Grid; int Dpi; };
    const TRow Rows[] = {{NoFour, 300}, {NoFourEither, 600}, {WithFours, 150}, {NoFourEither, 400}};
    QTemporaryDir Folder;
    for (const TRow& Row : Rows) {
        const QString File = Folder.filePath(QStringLiteral("solo-%1.png").arg(Row.Dpi));
        QString Error;
        ASSERT_TRUE(WriteSoloPrintout(Row.Grid, Row.Dpi, File, Error)) << Error.toStdString();
        const std::string Result = Outcome(File, Row.Grid);
        EXPECT_EQ(Result.rfind("WRONG", 0), std::string::npos) << Row.Dpi << " dpi: " << Result;
    }
}

TEST(ScangridHeldOut, PicturesInFontsItWasNotTrainedOnAreReadRightOrRefused) {
    // Clones of Helvetica, Century Schoolbook, Avant Garde and Palatino, and a Japanese gothic.
    QStringList Families;
    for (const char* Family : {"Nimbus Sans", "C059", "URW Gothic", "P052", "VL Gothic"})
        if (QFontDatabase::families().contains(QString::fromLatin1(Family))) Families << QString::fromLatin1(Family);
    if (Families.isEmpty()) GTEST_SKIP() << "none of the held-out fonts is installed (scripts/install-deps.sh installs them)";
    QTemporaryDir Folder;
    for (const QString& Family : Families)
        for (const std::string* Grid : {&NoFour, &WithFours}) {
            TPictureRecipe Recipe;
            Recipe.Grid = *Grid, Recipe.Family = Family, Recipe.Width = Grid == &NoFour ? 500 : 900;
            const QString File = Folder.filePath(Family + QStringLiteral(".png"));
            ASSERT_TRUE(WritePicture(Recipe, File)) << Recipe.Describe();
            const std::string Result = Outcome(File, *Grid);
            EXPECT_EQ(Result.rfind("WRONG", 0), std::string::npos) << Recipe.Describe() << ": " << Result;
        }
}

}  // namespace
}  // namespace gridlark::scangrid::testing
