// The program's message table: every text the program shows or raises, in one place.
//
// Texts are UTF-8. "\r\n" marks a line break; "%d" and "%s" are filled in order by the caller.
// This header has no dependencies so that the engine, which links nothing but the standard
// library, can raise the same texts the window shows.
#pragma once

namespace Msg {

// The program's title: the window caption and the name on the task bar.
inline constexpr const char* AppTitle = "升目丸";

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

// Main window: questions and the validation of a design.
inline constexpr const char* ConfirmNewDesign = "編集しますか?";
inline constexpr const char* ConfirmNewGame = "新規で作成しますか?";
inline constexpr const char* ConfirmReset = "リセットしますか?";
inline constexpr const char* DesignNotValid = "このグリッドが有効かどうか決めれませんでした";
inline constexpr const char* DesignValid = "グリッドは有効と確認しました.\r\nパズルは %sとして分類されました";
inline constexpr const char* ConfirmLeaveMultiplayer =
    "You are currently in the middle of a multi-player game.\r\nDo you wish to terminate the current game?";
inline constexpr const char* PausedPanel = "一時停止";
inline constexpr const char* InvalidPencilMark = "Invalid n value";

// Hints.
inline constexpr const char* HintWrongDigit = "ヒント: 正しくない数字はハイライトで記入されています";
inline constexpr const char* HintNone = "現在ヒントは与えられません";
inline constexpr const char* HintRevealed = "ヒント: １つだけ教えてあげます";

// Status bar.
inline constexpr const char* StatusPieces = "Pieces";
inline constexpr const char* StatusTime = "Time";
inline constexpr const char* StatusBestTime = "Best Time";
inline constexpr const char* StatusNotAvailable = "n/a";
inline constexpr const char* StateDesigning = "Designing";
inline constexpr const char* StatePlaying = "Playing";
inline constexpr const char* StatePaused = "Paused";
inline constexpr const char* StateFinished = "ゲームが終了しました";

// Completion and records.
inline constexpr const char* SolvedFirstRecord = "Congratulations you solved it!\r\n %d 秒かかりました。次回も頑張って下さい！";
inline constexpr const char* SolvedNewRecord =
    "Congratulations you solved it in record time!\r\nYou took %d seconds. The previous best time\r\nwas %d seconds "
    "by %s.\r\n\r\nお名前を記述して下さい";
inline constexpr const char* SolvedNoRecord =
    "Congratulations you solved it! ベストタイムには\r\n及びませんでした。あなたは %d 秒かかりました. The "
    "current\r\nbest time is %d seconds by %s.";
inline constexpr const char* BattleWinner = "The game is complete. %s wins with %s points.\r\nThe game lasted %d seconds.";
inline constexpr const char* BattleDraw =
    "The game is a draw. %d players scored %s points\r\n%s The game lasted %d seconds.";
inline constexpr const char* UnknownRecordHolder = "Unknown";

// Network game.
inline constexpr const char* OtherPlayerDone = "%s は終了しました. ゲームを続けますか?";

// Saved-game files.
inline constexpr const char* SaveFailed = "Unable to write to %s: %s";
inline constexpr const char* CannotOpenFile = "Cannot open file \"%s\". %s";

// Loading and saving games.
inline constexpr const char* LoadTitle = "Load grid";
inline constexpr const char* LoadFilter = "Saved Game/Grid|*.glg";
inline constexpr const char* SaveTitle = "Save grid";
inline constexpr const char* SaveKindDesign = "Grid design";
inline constexpr const char* SaveKindGame = "Current game (no scratch data)";
inline constexpr const char* SaveKindGameWithScratch = "Current game (with scratch data)";
inline constexpr const char* DesignLoaded =
    "グリッドのデザインはロードされました. You may continue\r\ndesigning or press play to begin the game";
inline constexpr const char* GameLoadedInPlay = "ロードが終わりました。OKボタンを押せばゲームはRetryされます";
inline constexpr const char* GameLoadedWithRecord =
    "ロードが終了しました\r\nThe current record is %d seconds by %s.\r\nOKボタンを押せばゲームはRetryされます";
}  // namespace Msg
