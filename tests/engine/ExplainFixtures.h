// One board per technique of the ladder, on which the shortest lesson starts with that
// technique, with the lesson and the hint's texts for it. The engine's tests check the lesson,
// the game's tests the texts.
//
// Deductions are written as DescribeDeduction writes them (cells as r<row>c<col>, 1-based):
//   Single 5 [r3c5]                          a naked single
//   Hidden row1 3 [r1c2] -r1c2:1 ...         a hidden single: unit, digit, cell, other candidates
//   Pointing box7>col2 2 [r7c2 r8c2] -...    the box, the line it clears, the digit, its cells
//   Claiming col9>box3 3 [...] -...          the line, the box it clears
//   Identical col3 89 [...] -...             the unit, the subset's digits and cells
//   Naked box1 1689 [...] -...               a naked subset that is no identical group
//   XWing col4+col8>row3+row5 2 [...] -...   the lines, the crossings, the digit, the corners
#pragma once

#include <string>
#include <vector>

#include "engine/Deductions.h"
#include "engine/Grid.h"

namespace gridlark::fixtures {

struct TExplainFixture {
    const char* Name;
    const char* Board;
    const char* Solution;
    TDifficulty Level;
    /// The first rung that finds something at Level: the technique the fixture is for.
    TSolveStep Technique;
    std::vector<std::string> Eliminations;
    std::string Single;
    const char* Cell;
    int Digit;
    /// The texts of the hint's rungs, from rung 1.
    std::vector<const char*> Texts;
};

inline const std::vector<TExplainFixture>& ExplainFixtures() {
    static const std::vector<TExplainFixture> Fixtures = {
        {"naked single",
         "__6____4__2_63_9___8___46_3___________5798___96__1____3___2_7___7______4___47_3_2",
         "536189247421637985789254613817346529245798136963512478394825761172963854658471392",
         VeryEasy,
         TSolveStep::NakedSingleScan,
         {},
         "Single 5 [r3c5]",
         "r3c5",
         5,
         {"3 行目 5 列目", "ネイキッドシングル: 3 行目 5 列目 に入る数字は 1 つだけ", "3 行目 5 列目 は 5"}},
        {"hidden single",
         "__6_8__4__2_63_9___8__546_3____4______5798___96__1____3___2_7___7__6___4___47_3_2",
         "536189247421637985789254613817346529245798136963512478394825761172963854658471392",
         Medium,
         TSolveStep::HiddenSingles,
         {},
         "Hidden row1 3 [r1c2] -r1c2:1 r1c2:5 r1c2:9",
         "r1c2",
         3,
         {"1 行目", "隠れたシングル: 3", "1 行目 2 列目 は 3"}},
        {"pointing",
         "___8_5__6___3_2_75_3___6________1__7_93_8_61_27163_58_7_4__39683_6___751_1__6_243",
         "142875396869342175537916824658291437493587612271634589724153968386429751915768243",
         Hard,
         TSolveStep::PointingReduction,
         {"Pointing box7>col2 2 [r7c2 r8c2] -r1c2:2"},
         "Single 4 [r1c2]",
         "r1c2",
         4,
         {"ボックス 7", "ポインティング: 2 (ボックス 7, 2 列目) 7 行目 2 列目, 8 行目 2 列目 → 1 行目 2 列目 から 2 を消去",
          "1 行目 2 列目 は 4 (ネイキッドシングル)"}},
        {"pointing to a hidden single",
         "321674958__75381____8912_______4_8____68_5___8___61__4782456319_14_8___7_631_748_",
         "321674958697538142458912673175243896246895731839761524782456319514389267963127485",
         Hard,
         TSolveStep::PointingReduction,
         {"Pointing box7>col1 5 [r8c1 r9c1] -r3c1:5 r4c1:5"},
         "Hidden row3 5 [r3c2] -r3c2:4",
         "r3c2",
         5,
         {"ボックス 7",
          "ポインティング: 5 (ボックス 7, 1 列目) 8 行目 1 列目, 9 行目 1 列目 → 3 行目 1 列目, 4 行目 1 列目 から 5 を消去",
          "3 行目 2 列目 は 5 (隠れたシングル, 3 行目)"}},
        {"claiming",
         "__2______1_5_6__4__6__3_7______9_21421__8___5__92_18_652741___9943_76___681_2_4_7",
         "392147568175862943864935721758693214216784395439251876527418639943576182681329457",
         Hard,
         TSolveStep::ClaimingReduction,
         {"Claiming col9>box3 3 [r1c9 r2c9] -r1c7:3 r1c8:3 r2c7:3"},
         "Single 9 [r2c7]",
         "r2c7",
         9,
         {"9 列目",
          "クレーミング: 3 (9 列目, ボックス 3) 1 行目 9 列目, 2 行目 9 列目 → 1 行目 7 列目, 1 行目 8 列目, 2 行目 7 列目 から 3 を消去",
          "2 行目 7 列目 は 9 (ネイキッドシングル)"}},
        {"claiming twice",
         "29_______17____5__645__8_3_42961_87_5618___9_3874__61_7_63___8_9_4_8__268_2_6495_",
         "293541768178236549645978231429613875561827493387459612756392184914785326832164957",
         Hard,
         TSolveStep::ClaimingReduction,
         {"Claiming col4>box2 2 [r2c4 r3c4] -r2c5:2 r2c6:2 r3c5:2",
          "Claiming col4>box2 9 [r2c4 r3c4] -r2c5:9 r2c6:9 r3c5:9"},
         "Single 7 [r3c5]",
         "r3c5",
         7,
         {"4 列目",
          "クレーミング: 2 (4 列目, ボックス 2) 2 行目 4 列目, 3 行目 4 列目 → 2 行目 5 列目, 2 行目 6 列目, 3 行目 5 列目 から 2 を消去",
          "クレーミング: 9 (4 列目, ボックス 2) 2 行目 4 列目, 3 行目 4 列目 → 2 行目 5 列目, 2 行目 6 列目, 3 行目 5 列目 から 9 を消去",
          "3 行目 5 列目 は 7 (ネイキッドシングル)"}},
        {"identical pair",
         "9256873148____96757_6___8292_749_5__3__7__4_16____82_7172_3_94_4___7_1535____47_2",
         "925687314841329675736541829217493568358762491694158237172835946489276153563914782",
         Hard,
         TSolveStep::IdenticalSubsets,
         {"Identical col3 89 [r5c3 r8c3] -r6c3:9 r9c3:8 r9c3:9"},
         "Single 3 [r9c3]",
         "r9c3",
         3,
         {"3 列目",
          "ペア: 8, 9 (3 列目) 5 行目 3 列目, 8 行目 3 列目 → 6 行目 3 列目 から 9、9 行目 3 列目 から 8, 9 を消去",
          "9 行目 3 列目 は 3 (ネイキッドシングル)"}},
        {"x-wing",
         "71349__58628_1_49_459__8____648___3__35_4_____72_31_4__4798_361391764_8__861_3974",
         "713496258628315497459278613164829735835647129972531846547982361391764582286153974",
         VeryHard,
         TSolveStep::XWing,
         {"XWing col4+col8>row3+row5 2 [r3c4 r3c8 r5c4 r5c8] -r3c5:2 r3c7:2 r3c9:2 r5c6:2 r5c7:2 r5c9:2"},
         "Single 7 [r3c5]",
         "r3c5",
         7,
         {"4 列目 と 8 列目",
          "X-Wing: 2 (4 列目, 8 列目 × 3 行目, 5 行目) 3 行目 4 列目, 3 行目 8 列目, 5 行目 4 列目, 5 行目 8 列目 → "
          "3 行目 5 列目, 3 行目 7 列目, 3 行目 9 列目, 5 行目 6 列目, 5 行目 7 列目, 5 行目 9 列目 から 2 を消去",
          "3 行目 5 列目 は 7 (ネイキッドシングル)"}},
        {"naked quad on the board",
         "_4_8_5__6___3_2_75_3___6________1__7_93_8_61_27163_58_7_4__39683_6___751_1__6_243",
         "142875396869342175537916824658291437493587612271634589724153968386429751915768243",
         VeryHard,
         TSolveStep::NakedSubsets,
         {"Naked box1 1689 [r1c1 r2c1 r2c2 r2c3] -r1c3:9 r3c1:1 r3c1:8 r3c1:9 r3c3:8 r3c3:9"},
         "Single 5 [r3c1]",
         "r3c1",
         5,
         {"ボックス 1",
          "クアッド: 1, 6, 8, 9 (ボックス 1) 1 行目 1 列目, 2 行目 1 列目, 2 行目 2 列目, 2 行目 3 列目 → "
          "1 行目 3 列目 から 9、3 行目 1 列目 から 1, 8, 9、3 行目 3 列目 から 8, 9 を消去",
          "3 行目 1 列目 は 5 (ネイキッドシングル)"}},
    };
    return Fixtures;
}

/// A board on which the solver's own ladder (with the board as its work grid, as Solve has it)
/// reaches NakedSubsets first at VeryHard: no single, pointing or claiming, and a naked triple
/// that is no identical group. The lesson takes the identical pair of the same column, the
/// simpler technique (the "identical pair" fixture).
inline constexpr const char* NakedTripleBoard =
    "9256873148____96757_6___8292_749_5__3__7__4_16____82_7172_3_94_4___7_1535____47_2";
inline constexpr const char* NakedTripleFirst = "Naked col3 389 [r5c3 r8c3 r9c3] -r2c3:3 r6c3:9";

}  // namespace gridlark::fixtures
