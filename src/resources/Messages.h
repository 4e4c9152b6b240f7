// The program's message table: every text the program shows or raises, in one place.
//
// Texts are UTF-8. "\r\n" marks a line break; "%d" and "%s" are filled in order by the caller.
// This header has no dependencies so that the engine, which links nothing but the standard
// library, can raise the same texts the window shows.
#pragma once

namespace Msg {

// Grid and scratch-data strings.
inline constexpr const char* InvalidGridString = "This is not a valid grid string";
inline constexpr const char* InvalidScratchString = "This is not a valid scratch data string";

// Difficulty display names, levels 0..5.
inline constexpr const char* DifficultyVeryEasy = "楽勝";
inline constexpr const char* DifficultyEasy = "簡単";
inline constexpr const char* DifficultyMedium = "普通";
inline constexpr const char* DifficultyHard = "難しい";
inline constexpr const char* DifficultyVeryHard = "超難しい";
inline constexpr const char* DifficultyNotRated = "不明";

// Generator.
inline constexpr const char* InvalidDifficulty = "Invalid difficulty detected";
inline constexpr const char* NoGridFound = "グリッドが見つかりませんでした";
inline constexpr const char* GeneratingPanel = "読み込み中";
inline constexpr const char* GeneratingStatus = "Generating";

}  // namespace Msg
