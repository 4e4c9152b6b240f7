// The texts of the teaching hint: what the status bar says on each rung of its ladder for a
// step that ExplainNextStep explained. Pure functions of the step (Qt Core only); the window
// chooses the rung, highlights the cells and places the digit.
//
// Rungs: 1 where to look (the unit, or the cell of a naked single), 2 the technique with its
// digits, and for an elimination the cells that eliminate and the candidates removed, 3 the
// cell solved and its digit. Rung 4, placing the digit, has no text of its own here.
#pragma once

#include <QString>

#include "engine/ExplainStep.h"

namespace gridlark {

/// The rungs that have a text.
inline constexpr int HintFirstTextRung = 1;
inline constexpr int HintLastTextRung = 3;

/// A unit (0..8 rows, 9..17 columns, 18..26 boxes, as in Deductions.h) as the hint names it:
/// "3 行目", "7 列目", "ボックス 5".
QString HintUnitName(int Unit);

/// A cell (Row * 9 + Col) as the hint names it: "3 行目 4 列目".
QString HintCellName(int Cell);

/// The usual name of a deduction's technique: "ネイキッドシングル", "隠れたシングル",
/// "ポインティング", "クレーミング", "X-Wing", and by their number of cells the subsets,
/// naked or identical: "ペア", "トリプル", "クアッド", ...
QString HintTechniqueName(const TDeduction& Found);

/// One deduction: "隠れたシングル: 7" for a single; for an elimination its technique, digits and
/// units, the cells that eliminate and the candidates removed, e.g. "ペア: 2, 5 (3 行目)
/// 3 行目 1 列目, 3 行目 4 列目 → 3 行目 2 列目 から 2、3 行目 6 列目 から 2, 5 を消去".
QString HintDeductionText(const TDeduction& Found);

/// The status text of rung Rung for Step (see above); empty for a rung without a text.
QString HintLadderText(const TExplainedStep& Step, int Rung);

/// What the hint says first when the player's pencil marks of Cell lack digit N (0..8), which
/// the step needs there: "3 行目 4 列目 のメモに 6 がありません".
QString HintMissingMarkText(int Cell, int N);

}  // namespace gridlark
