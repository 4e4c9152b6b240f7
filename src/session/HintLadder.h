// The texts of the teaching hint: what the status bar says on each rung of its ladder for a
// lesson that ExplainNextStep found. Pure functions of the lesson (Qt Core only); the window
// chooses the rung, highlights the cells and places the digit.
//
// Rungs: 1 where to look (the unit, or the cell of a naked single); then the technique with its
// digits, one rung per elimination (the cells that eliminate and the candidates removed), or
// one rung for a single on its own; then the cell solved and its digit. The rung after the last
// text places the digit and has no text of its own here.
#pragma once

#include <QString>

#include "engine/ExplainStep.h"

namespace gridlark {

/// How the places are named: in full ("3 行目 4 列目"), or short ("3行4列") when the full
/// text does not fit where it is shown. Only the words differ, never what is said.
enum class THintWording { Full, Short };

/// The first rung, which has a text.
inline constexpr int HintFirstTextRung = 1;

/// The last rung of Step that has a text: 3, or 2 plus its number of eliminations.
int HintLastTextRung(const TExplainedStep& Step);

/// A unit (0..8 rows, 9..17 columns, 18..26 boxes, as in Deductions.h) as the hint names it:
/// "3 行目", "7 列目", "ボックス 5"; short "3行", "7列", "B5".
QString HintUnitName(int Unit, THintWording Wording = THintWording::Full);

/// A cell (Row * 9 + Col) as the hint names it: "3 行目 4 列目"; short "3行4列".
QString HintCellName(int Cell, THintWording Wording = THintWording::Full);

/// The usual name of a deduction's technique: "ネイキッドシングル", "隠れたシングル",
/// "ポインティング", "クレーミング", "X-Wing", and by their number of cells the subsets,
/// naked or identical: "ペア", "トリプル", "クアッド", ...
QString HintTechniqueName(const TDeduction& Found);

/// One deduction: "隠れたシングル: 7" for a single; for an elimination its technique, digits and
/// units, the cells that eliminate and the candidates removed, e.g. "ペア: 2, 5 (3 行目)
/// 3 行目 1 列目, 3 行目 4 列目 → 3 行目 2 列目 から 2、3 行目 6 列目 から 2, 5 を消去". Short:
/// cells of one row or column together ("3行1,4列"), and an X-wing's corners left to its lines.
QString HintDeductionText(const TDeduction& Found, THintWording Wording = THintWording::Full);

/// The status text of rung Rung for Step (see above); empty for a rung without a text. A naked
/// single on its own is named on rung 2 without its digit, which rung 3 gives.
QString HintLadderText(const TExplainedStep& Step, int Rung, THintWording Wording = THintWording::Full);

/// What the hint says first when the player's pencil marks of Cell lack digit N (0..8), which
/// the lesson relies on there (FirstMissingMark): "3 行目 4 列目 のメモに 6 がありません".
QString HintMissingMarkText(int Cell, int N, THintWording Wording = THintWording::Full);

}  // namespace gridlark
