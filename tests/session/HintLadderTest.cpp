// The teaching hint's texts: the three rungs for the step explained on each fixture board of
// the engine (one per technique), and the names the texts are made of.
#include <gtest/gtest.h>

#include <QString>

#include <algorithm>
#include <ostream>
#include <string>

#include "EngineFixtures.h"
#include "ExplainFixtures.h"
#include "engine/Techniques.h"
#include "session/HintLadder.h"

// A PrintTo in Qt's namespace lets gtest find it for QString by argument lookup and print text,
// not bytes.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& Text, std::ostream* Out) { *Out << Text.toStdString(); }
QT_END_NAMESPACE

namespace gridlark {
namespace {

using namespace fixtures;

// The expected texts are written as UTF-8 literals and turned into QString here.
QString Utf8(const char* Text) { return QString::fromUtf8(Text); }


TEST(HintLadder, TellsEachTechniqueOfTheFixturesRungByRung) {
    TEngine Engine;
    for (const TExplainFixture& Fixture : ExplainFixtures()) {
        SCOPED_TRACE(Fixture.Name);
        TGrid Board, Solution;
        StringToGrid(Fixture.Board, Board);
        StringToGrid(Fixture.Solution, Solution);
        const auto Step = ExplainNextStep(Board, Solution, Engine.Tables);
        ASSERT_TRUE(Step.has_value());
        // The fixture's text count must match the last text rung; rungs count from 1, so rung R
        // checks Texts[R - 1].
        ASSERT_EQ(HintLastTextRung(*Step), static_cast<int>(Fixture.Texts.size()));
        for (int Rung = HintFirstTextRung; Rung <= HintLastTextRung(*Step); ++Rung)
            EXPECT_EQ(HintLadderText(*Step, Rung), Utf8(Fixture.Texts[Rung - 1])) << "rung " << Rung;
        for (int Rung = HintFirstTextRung; Rung <= HintLastTextRung(*Step); ++Rung)
            EXPECT_LE(HintLadderText(*Step, Rung, THintWording::Short).size(), HintLadderText(*Step, Rung).size())
                << "rung " << Rung;
        // Rung 4 places the digit: the window's, with no text here.
        EXPECT_TRUE(HintLadderText(*Step, HintLastTextRung(*Step) + 1).isEmpty());
        // Below the first rung there is no text either.
        EXPECT_TRUE(HintLadderText(*Step, HintFirstTextRung - 1).isEmpty());
    }
}

TEST(HintLadder, SaysTheSameInShortWords) {
    // Cells of one row or column together, the places short, an X-wing's corners left to its
    // lines: every candidate removed and every cell that eliminates is still named.
    struct TCase {
        const char* Fixture;
        int Rung;
        const char* Short;
    };
    const TCase Cases[] = {
        {"pointing to a hidden single", 2, "ポインティング: 5 (B7,1列) 8,9行1列 → 3,4行1列 から 5 を消去"},
        {"pointing to a hidden single", 3, "3行2列 は 5 (隠れたシングル,3行)"},
        {"x-wing", 1, "4列 と 8列"},
        {"x-wing", 2, "X-Wing: 2 (4列,8列 × 3行,5行) → 3行5,7,9列 5行6,7,9列 から 2 を消去"},
        {"naked quad on the board", 2,
         "クアッド: 1,6,8,9 (B1) 1,2行1列 2行2,3列 → 1行3列 から 9、3行1列 から 1,8,9、3行3列 から 8,9 を消去"},
    };
    TEngine Engine;
    for (const TCase& Case : Cases) {
        // Finds each case's fixture by its name.
        const auto& Fixture = *std::find_if(ExplainFixtures().begin(), ExplainFixtures().end(),
                                            [&](const TExplainFixture& F) { return std::string(F.Name) == Case.Fixture; });
        TGrid Board, Solution;
        StringToGrid(Fixture.Board, Board);
        StringToGrid(Fixture.Solution, Solution);
        const auto Step = ExplainNextStep(Board, Solution, Engine.Tables);
        ASSERT_TRUE(Step.has_value());
        EXPECT_EQ(HintLadderText(*Step, Case.Rung, THintWording::Short), Utf8(Case.Short)) << Case.Fixture;
    }
}

TEST(HintLadder, NamesUnitsAndCellsOneBased) {
    const struct {
        int Unit;
        const char* Name;
    } UnitCases[] = {{RowUnit(0), "1 行目"}, {RowUnit(8), "9 行目"},     {ColUnit(0), "1 列目"},
                     {ColUnit(6), "7 列目"}, {BoxUnit(4), "ボックス 5"}, {BoxUnit(8), "ボックス 9"}};
    // Unit numbers show one-based: RowUnit(0) is row 1 and BoxUnit(4) is box 5.
    for (const auto& Case : UnitCases) EXPECT_EQ(HintUnitName(Case.Unit), Utf8(Case.Name)) << Case.Unit;
    // CellIndex takes the column first, then the row, both 0-based: (3, 2) is row 3, column 4, and
    // (8, 0) is row 1, column 9.
    EXPECT_EQ(HintCellName(CellIndex(3, 2)), Utf8("3 行目 4 列目"));
    EXPECT_EQ(HintCellName(CellIndex(8, 0)), Utf8("1 行目 9 列目"));
    // The digit argument is 0-based too: 5 reads as 6.
    EXPECT_EQ(HintMissingMarkText(CellIndex(3, 2), 5), Utf8("3 行目 4 列目 のメモに 6 がありません"));
}

TEST(HintLadder, NamesEveryTechniqueAndSubsetSize) {
    // Only the number of cells matters for the name, so cells 0 to Cells-1 stand in.
    const auto Deduction = [](TSolveStep Step, int Cells) {
        TDeduction Found;
        Found.Step = Step;
        for (int Cell = 0; Cell < Cells; ++Cell) Found.Cells.push_back(Cell);
        return Found;
    };
    const struct {
        TSolveStep Step;
        int Cells;
        const char* Name;
    } Cases[] = {
        {TSolveStep::NakedSingleScan, 1, "ネイキッドシングル"},
        {TSolveStep::HiddenSingles, 1, "隠れたシングル"},
        {TSolveStep::PointingReduction, 2, "ポインティング"},
        {TSolveStep::ClaimingReduction, 3, "クレーミング"},
        {TSolveStep::XWing, 4, "X-Wing"},
        {TSolveStep::IdenticalSubsets, 2, "ペア"},
        {TSolveStep::IdenticalSubsets, 3, "トリプル"},
        {TSolveStep::NakedSubsets, 3, "トリプル"},
        {TSolveStep::NakedSubsets, 4, "クアッド"},
        {TSolveStep::NakedSubsets, 5, "クインタプル"},
        {TSolveStep::NakedSubsets, 6, "セクスタプル"},
        {TSolveStep::IdenticalSubsets, 7, "セプタプル"},
        {TSolveStep::IdenticalSubsets, 8, "オクタプル"},
    };
    // A subset is named by its size, from pair (2) to octuple (8), the same for identical and
    // naked subsets, as size 3 shows for both.
    for (const auto& Case : Cases)
        EXPECT_EQ(HintTechniqueName(Deduction(Case.Step, Case.Cells)), Utf8(Case.Name))
            << int(Case.Step) << " with " << Case.Cells << " cells";
}

TEST(HintLadder, TellsANakedTripleAsTheSolversLadderFindsIt) {
    // The hint's own ladder never runs NakedSubsets (its work grid is the complete solution),
    // but the text serves any deduction the rungs report.
    TEngine Engine;
    TGrid Board;
    StringToGrid(NakedTripleBoard, Board);
    // The candidate masks come from the board as given, and NakedSubsets writes what it finds into
    // Found.
    const TWorkGrid Work(Board);
    TCandidateMasks Cube = Work.Candidates();
    TDeductionList Found;
    ASSERT_TRUE(NakedSubsets(Cube, Work, Engine.Tables, nullptr, &Found));
    // The first deduction found is told in full wording, eliminations grouped by cell.
    EXPECT_EQ(HintDeductionText(Found.Found().front()),
              Utf8("トリプル: 3, 8, 9 (3 列目) 5 行目 3 列目, 8 行目 3 列目, 9 行目 3 列目 → "
                   "2 行目 3 列目 から 3、6 行目 3 列目 から 9 を消去"));
}

}  // namespace
}  // namespace gridlark
