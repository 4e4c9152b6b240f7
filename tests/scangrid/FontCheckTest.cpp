// The check that keeps a reading only when no other reading that the glyphs nearly allow fits
// the puzzle, on made-up distances; and the whole reading on fonts and another program's
// print-outs that the classifier was never trained on, where it must read the grid right or
// refuse it, never write another.
#include <QFontDatabase>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "PictureMaker.h"
#include "SoloPrintout.h"
#include "engine/Grid.h"
#include "scangrid/CellReader.h"
#include "scangrid/FontCheck.h"
#include "scangrid/GridReader.h"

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

/// The features of a glyph of shape Shape (a digit, or another number for a shape that is no
/// digit of the font) in Cell: one made-up shape per number, and a little noise per cell.
cv::Mat ShapeFeatures(int Shape, int Cell) {
    cv::Mat Features(1, GlyphFeatureCount, CV_32F), Noise(1, GlyphFeatureCount, CV_32F);
    cv::RNG(static_cast<uint64_t>(Shape) + 1).fill(Features, cv::RNG::UNIFORM, 0.0, 1.0);
    cv::RNG(static_cast<uint64_t>(Cell) + 100).fill(Noise, cv::RNG::NORMAL, 0.0, 0.03);
    return Features + Noise;
}

TEST(ScangridFontCheck, AReadingIsKeptOnlyWhenNoOtherTheGlyphsNearlyAllowFitsThePuzzle) {
    // Every digit is read right and its glyphs lie at distance 1 from their own digit and 20
    // from the others, but the 1s (all, or only the last), which lie at OneCosts; a row may
    // read the 1s and 7s swapped. With Shapes, the glyphs carry features: each digit its own
    // shape, and the last 1 the shape LastOneShape.
    struct TRow {
        const char* Name;
        std::string Puzzle;
        std::vector<std::pair<int, float>> OneCosts;
        bool LastOneOnly;
        bool SevenAsOne;
        bool Kept;
        bool Shapes = false;
        int LastOneShape = 1;
    };
    const TRow Rows[] = {
        {"a font it knows", WithFours, {{1, 1.0f}}, false, false, true},
        {"every 1 nearly as near a 4, no 4 in the puzzle", NoFour, {{1, 1.0f}, {4, 1.9f}}, false, false, false},
        {"every 1 twice as near as a 4, no 4 in the puzzle", NoFour, {{1, 1.0f}, {4, 2.1f}}, false, false, true},
        {"every 1 nearly as near a 4, the 4s clash", WithFours, {{1, 1.0f}, {4, 1.2f}}, false, false, true},
        {"one 1 nearly as near a 4, no 4 in the puzzle", NoFourEither, {{1, 1.0f}, {4, 1.4f}}, true, false, false},
        {"1s and 7s read each as the other, against the distances", WithFours, {{1, 1.0f}}, false, true, false},
        {"one 1 nearly as near a 4, one shape with the other 1s", NoFourEither, {{1, 1.0f}, {4, 1.4f}}, true, false, true, true},
        {"one 1 nearly as near a 4, a shape of its own", NoFourEither, {{1, 1.0f}, {4, 1.4f}}, true, false, false, true, 10},
        {"every 1 nearly as near a 4, one shape, no 4 in the puzzle", NoFour, {{1, 1.0f}, {4, 1.9f}}, false, false, false, true},
        {"1s and 7s read each as the other, two shapes", WithFours, {{1, 1.0f}}, false, true, false, true},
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
            if (Row.Shapes) Glyph.Features = ShapeFeatures(static_cast<size_t>(Cell) == LastOne ? Row.LastOneShape : Digit, Cell);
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

TEST(ScangridFontCheck, TheGlyphsOfADigitAreOneShapeApartFromTheOtherDigits) {
    // WithFours read right, each digit drawn in its own shape; Changes give some cells another
    // digit or another shape.
    struct TChange { int Cell; int Read; int Shape; };
    struct TRow {
        const char* Name;
        std::vector<TChange> Changes;
        int Cell;          ///< the cell asked about (OneShape)
        bool OneShape;
        bool OnesAndSevens;  ///< TwoShapes(1, 7)
    };
    // Cells of WithFours: 2 holds 3, 3 holds 9, 6 holds 2, 17 holds 7, 23 holds 7, 26 holds 3.
    const TRow Rows[] = {
        {"every digit its own shape", {}, 2, true, true},
        {"a 7 read as 3", {{17, 3, 7}}, 17, false, false},
        {"a 3 among the 3s but the 7s read as 3", {{17, 3, 7}, {23, 3, 7}}, 2, false, false},
        {"a 3 drawn in a shape of its own", {{26, 3, 10}}, 26, false, true},
        {"a 9 read as 2, no other 9 shape", {{3, 2, 9}}, 3, false, true},
    };
    for (const TRow& Row : Rows) {
        std::string Text = WithFours;
        std::vector<TGlyphCell> Glyphs;
        for (int Cell = 0; Cell < 81; ++Cell) {
            if (WithFours[static_cast<size_t>(Cell)] == '_') continue;
            int Shape = WithFours[static_cast<size_t>(Cell)] - '0';
            for (const TChange& Change : Row.Changes)
                if (Change.Cell == Cell) Text[static_cast<size_t>(Cell)] = static_cast<char>('0' + Change.Read), Shape = Change.Shape;
            Glyphs.push_back({Cell, ShapeFeatures(Shape, Cell), {}});
        }
        const TGlyphGroups Groups(Text, Glyphs);
        EXPECT_EQ(Groups.OneShape(Row.Cell), Row.OneShape) << Row.Name;
        EXPECT_EQ(Groups.TwoShapes(1, 7), Row.OnesAndSevens) << Row.Name;
    }
    // A glyph the classifier was not sure of joins the digit it is one shape with, and none when
    // it is a shape of its own or like a digit shown once.
    TGlyphGroups Groups(WithFours, [] {
        std::vector<TGlyphCell> Glyphs;
        for (int Cell = 0; Cell < 81; ++Cell)
            if (const char C = WithFours[static_cast<size_t>(Cell)]; C != '_') Glyphs.push_back({Cell, ShapeFeatures(C - '0', Cell), {}});
        return Glyphs;
    }());
    EXPECT_EQ(Groups.Joined(ShapeFeatures(3, 80)), 3);
    EXPECT_EQ(Groups.Joined(ShapeFeatures(10, 80)), 0);
    EXPECT_EQ(Groups.Joined((ShapeFeatures(3, 80) + ShapeFeatures(8, 80)) / 2), 0);
    EXPECT_EQ(Groups.Joined(cv::Mat()), 0);
}

TEST(ScangridFontCheck, DoubtfulGlyphsOfOneShapeAreReadTogetherOnlyWhenTheirDistancesAgreeClearly) {
    // WithFours with its two 8s (cells 14 and 55) in doubt; each doubt has a shape and its
    // distances: DoubtCost to every digit, 1 to Favoured, Second to the runner-up (3).
    struct TDoubtRow { int Cell; int Shape; };
    struct TRow {
        const char* Name;
        std::vector<TDoubtRow> Doubts;
        int Favoured;
        float Second;
        std::vector<int> Read;
    };
    const TRow Rows[] = {
        {"two doubts of one shape, clearly 8", {{14, 8}, {55, 8}}, 8, 20, {8, 8}},
        {"two doubts of one shape, 8 less than twice as near as 3", {{14, 8}, {55, 8}}, 8, 1.5f, {0, 0}},
        {"two doubts of one shape, clearly 4, which is read elsewhere", {{14, 8}, {55, 8}}, 4, 20, {0, 0}},
        {"two doubts of two shapes", {{14, 8}, {55, 10}}, 8, 20, {0, 0}},
        {"two doubts, one shaped as the 3s read", {{14, 8}, {55, 3}}, 8, 20, {0, 0}},
        {"one doubt alone", {{14, 8}}, 8, 20, {0}},
    };
    ASSERT_EQ(WithFours[14], '8');
    ASSERT_EQ(WithFours[55], '8');
    for (const TRow& Row : Rows) {
        std::string Text = WithFours;
        std::vector<TGlyphCell> Read, Doubts;
        for (const TDoubtRow& D : Row.Doubts) {
            TGlyphCell Glyph{D.Cell, ShapeFeatures(D.Shape, D.Cell), {}};
            Glyph.Guess.DigitDistance.fill(40);
            Glyph.Guess.DigitDistance[static_cast<size_t>(Row.Favoured)] = 1;
            Glyph.Guess.DigitDistance[3] = Row.Second;
            Doubts.push_back(Glyph);
            Text[static_cast<size_t>(D.Cell)] = '?';
        }
        for (int Cell = 0; Cell < 81; ++Cell)
            if (const char C = Text[static_cast<size_t>(Cell)]; C >= '1' && C <= '9') Read.push_back({Cell, ShapeFeatures(C - '0', Cell), {}});
        EXPECT_EQ(ReadDoubtsTogether(Text, Read, Doubts), Row.Read) << Row.Name;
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

TEST(ScangridHeldOut, AnotherProgramsPrintoutIsReadRight) {
    if (!SoloPrintoutAvailable()) GTEST_SKIP() << "sgt-solo or gs is not installed (scripts/install-deps.sh installs them)";
    // Helvetica digits, which no training font has; when digits were compared by their softened
    // pictures, the 1s were read as 4s, in every cell (300 dpi) or in one (600 dpi).
    struct TRow { const std::string& Grid; int Dpi; };
    const TRow Rows[] = {{NoFour, 300}, {NoFourEither, 600}, {WithFours, 150}, {NoFourEither, 400}};
    QTemporaryDir Folder;
    for (const TRow& Row : Rows) {
        const QString File = Folder.filePath(QStringLiteral("solo-%1.png").arg(Row.Dpi));
        QString Error;
        ASSERT_TRUE(WriteSoloPrintout(Row.Grid, Row.Dpi, File, Error)) << Error.toStdString();
        const std::string Result = Outcome(File, Row.Grid);
        EXPECT_EQ(Result, "right") << Row.Dpi << " dpi";
    }
}

TEST(ScangridHeldOut, PicturesInFontsItWasNotTrainedOnAreReadRight) {
    // Clones of Helvetica, Times, Courier, Century Schoolbook, Palatino, Bookman and Avant
    // Garde, and a Japanese gothic.
    QStringList Families;
    for (const char* Family : {"Nimbus Sans", "Nimbus Roman", "Nimbus Mono PS", "C059", "P052", "URW Bookman", "URW Gothic", "VL Gothic"})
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
            EXPECT_EQ(Result, "right") << Recipe.Describe();
        }
}

}  // namespace
}  // namespace gridlark::scangrid::testing
