// The program's message table: every text the program shows or raises, in one place.
//
// Texts are UTF-8. "\r\n" marks a line break; "%d" and "%s" are filled in order by the caller.
// This header has no dependencies so that the engine, which links nothing but the standard
// library, can raise the same texts the window shows.
//
// TR_MSG marks a text the interface shows, so that Qt's lupdate collects it for translation in
// the context "Msg"; the window translates it where it shows it (MsgText). Unmarked texts (the
// server's answers, the converter's and the command line's texts) are never translated.
#pragma once

// TR_MSG leaves its argument untouched, so every constant below is a plain string literal and this
// header needs no Qt. Translation happens only where a window passes the text through MsgText,
// which looks it up with QCoreApplication::translate in the context "Msg". The marked text is
// itself the lookup key: changing any character of it, even a blank or a line break, leaves
// existing translations unmatched, and the text shows as it stands until the catalogue is updated.
#define TR_MSG(Text) Text
// Expands to nothing in the compiled code; the name it is given must stay equal to the "Msg" that
// MsgText passes to translate, or every lookup misses.
#define TR_MSG_CONTEXT(Name)

namespace Msg {
// This expansion is empty, so it adds no declaration to the namespace and needs no semicolon.
TR_MSG_CONTEXT(Msg)

// The program's title: the window caption and the name on the task bar.
inline constexpr const char* AppTitle = TR_MSG("升目丸");

// Grid and scratch-data strings.
inline constexpr const char* InvalidGridString = TR_MSG("This is not a valid grid string");
// Of these two, only the first comes from a caller's formatting; neither has a placeholder, so any
// Args passed are dropped by FormatMsg.
inline constexpr const char* InvalidScratchString = TR_MSG("This is not a valid scratch data string");

// Difficulty display names, levels 0..5.
inline constexpr const char* DifficultyVeryEasy = TR_MSG("楽勝");
inline constexpr const char* DifficultyEasy = TR_MSG("簡単");
inline constexpr const char* DifficultyMedium = TR_MSG("普通");
inline constexpr const char* DifficultyHard = TR_MSG("難しい");
inline constexpr const char* DifficultyVeryHard = TR_MSG("超難しい");
inline constexpr const char* DifficultyNotRated = TR_MSG("不明");

// Generator.
inline constexpr const char* InvalidDifficulty = TR_MSG("Invalid difficulty detected");
inline constexpr const char* NoGridFound = TR_MSG("グリッドが見つかりませんでした");
inline constexpr const char* GeneratingPanel = TR_MSG("読み込み中");
inline constexpr const char* GeneratingStatus = TR_MSG("Generating");

// Main window: questions and the validation of a design.
inline constexpr const char* ConfirmNewDesign = TR_MSG("編集しますか?");
inline constexpr const char* ConfirmNewGame = TR_MSG("新規で作成しますか?");
inline constexpr const char* ConfirmReset = TR_MSG("リセットしますか?");
inline constexpr const char* DesignNotValid = TR_MSG("このグリッドが有効かどうか決めれませんでした");
// FormatMsg scans the translated text, not this one, so a translation must keep the same number of
// placeholders in the same order; a placeholder dropped from a translation moves every later
// argument one place earlier.
inline constexpr const char* DesignValid = TR_MSG("グリッドは有効と確認しました.\r\nパズルは %sとして分類されました");
inline constexpr const char* ConfirmLeaveMultiplayer =
    TR_MSG("You are currently in the middle of a multi-player game.\r\nDo you wish to terminate the current game?");
inline constexpr const char* PausedPanel = TR_MSG("一時停止");
inline constexpr const char* UndoCaption = TR_MSG("元に戻す");
inline constexpr const char* RedoCaption = TR_MSG("やり直し");
inline constexpr const char* RewindCaption = TR_MSG("間違いまで戻る");
inline constexpr const char* NoMistake = TR_MSG("間違いはありません");
// FormatMsg(WrongBeforeHistory, {"3"}) puts "3" between the two blanks around %d; the argument is
// already a string, so the letter d only tells the translator what kind of value comes.
inline constexpr const char* WrongBeforeHistory = TR_MSG(
    "盤面に間違った数字が %d 個あります (チェックと同じ表示です)。\r\n履歴より前に入った数字なので、戻して消すことはできません。");

// The player's helps.
inline constexpr const char* HelpsCaption = TR_MSG("補助機能の設定");
inline constexpr const char* HelpsTitle = TR_MSG("補助機能");
inline constexpr const char* HelpsHighlight = TR_MSG("同じ数字を強調");
inline constexpr const char* HelpsHighlightColour = TR_MSG("強調の色...");
inline constexpr const char* HelpsDigitsLeft = TR_MSG("残りの数を表示");
inline constexpr const char* HelpsAutoClear = TR_MSG("メモを自動で消す");
inline constexpr const char* HelpsStrikeWrong = TR_MSG("間違いを形でも表示");
// FormatMsg(DigitsLeftTip, {"4"}) gives "残り 4".
inline constexpr const char* DigitsLeftTip = TR_MSG("残り %s");
inline constexpr const char* FillMarksCaption = TR_MSG("すべての候補をメモ");
inline constexpr const char* ExplainHintCaption = TR_MSG("説明付きヒント");

// Statistics of the finished games.
inline constexpr const char* StatsCaption = TR_MSG("統計");
inline constexpr const char* StatsBroken =
    TR_MSG("統計ファイルを読めませんでした。\r\n元のファイルは %s という名前で残し、新しい統計を始めます。");
inline constexpr const char* StatsNewerFile =
    TR_MSG("統計ファイル %s は新しい版の升目丸で作られています。\r\nこの版ではゲームを統計に記録しません。");
// The reasons below are filled first and then passed whole as this text's %s:
// FormatMsg(StatsNotWritten, {FormatMsg(StatsFileReadOnly, {Path})}). A filled argument is never
// scanned again, so a path that itself holds "%s" stays as it is.
inline constexpr const char* StatsNotWritten = TR_MSG("ゲームを統計に記録できませんでした: %s");
inline constexpr const char* StatsNotRead = TR_MSG("統計を読めませんでした: %s");
// Why the statistics file could not be written or read: the %s of StatsNotWritten and StatsNotRead.
inline constexpr const char* StatsFileReadOnly = TR_MSG("ファイル %s は読み取り専用です");
inline constexpr const char* StatsFolderNotMade = TR_MSG("フォルダ %s を作れません");
inline constexpr const char* StatsFolderReadOnly = TR_MSG("フォルダ %s に書き込めません");
inline constexpr const char* StatsFileNotOpened = TR_MSG("ファイル %s を開けません");
inline constexpr const char* StatsFileBusy = TR_MSG("ファイル %s はほかのプログラムが使用中です");
// No placeholder: a reason passed here with an argument simply drops it.
inline constexpr const char* StatsDiskFull = TR_MSG("ディスクがいっぱいです");
inline constexpr const char* StatsDiskError = TR_MSG("ファイル %s の読み書きでエラーが起きました");
inline constexpr const char* StatsDatabaseError = TR_MSG("データベースのエラーです (%s)");
inline constexpr const char* StatsPlayed = TR_MSG("プレイ数");
inline constexpr const char* StatsSolved = TR_MSG("解いた数");
inline constexpr const char* StatsUnaided = TR_MSG("ヘルプなし");
inline constexpr const char* StatsBest = TR_MSG("ベスト");
inline constexpr const char* StatsMedian = TR_MSG("中央値");
inline constexpr const char* StatsLatest = TR_MSG("最新");
inline constexpr const char* StatsStreak = TR_MSG("連続日数");
inline constexpr const char* StatsLongestStreak = TR_MSG("最長連続");
inline constexpr const char* StatsAllLevels = TR_MSG("全レベル");
inline constexpr const char* StatsChartTitle = TR_MSG("解いた時間の推移");
// The dates under the chart, as QDate::toString formats: a day, and an hour of a day.
inline constexpr const char* StatsChartDay = TR_MSG("yyyy/MM/dd");
inline constexpr const char* StatsChartHour = TR_MSG("MM/dd HH:mm");
inline constexpr const char* StatsNoSolves = TR_MSG("まだ解いたゲームがありません");
// A level in the chart's description for screen readers: the level, its solves, best and latest time.
inline constexpr const char* StatsChartLevel = TR_MSG("%s: 解いたゲーム %s, ベスト %s, 最新 %s");
inline constexpr const char* StatsTableName = TR_MSG("レベルごとの成績");
inline constexpr const char* StatsNoTime = TR_MSG("なし");
inline constexpr const char* StatsExport = TR_MSG("CSV出力...");
inline constexpr const char* StatsClose = TR_MSG("閉じる");
inline constexpr const char* StatsExportTitle = TR_MSG("統計をCSVで保存");
// Keep the "|" and the patterns after it as they stand when translating; LoadFilterGridText shows
// that several patterns follow one "|", separated by ";".
inline constexpr const char* StatsCsvFilter = TR_MSG("CSV ファイル|*.csv");
// Two %s, filled in order from Args.
inline constexpr const char* StatsCsvNotWritten = TR_MSG("%s に書き込めませんでした: %s");

// Grids through the clipboard.
inline constexpr const char* CopyGridCaption = TR_MSG("盤面をコピー");
inline constexpr const char* PasteGridCaption = TR_MSG("盤面を貼り付け");
// Grid texts that Paste and Load refuse: GridTextRefused with one of the reasons after it.
inline constexpr const char* GridTextRefused = TR_MSG(
    "盤面として読めません: %s\r\n81 個のマスを 1 行に、または 9 個ずつ 9 行に書いてください (数字は 1-9、空きマスは "
    "\".\" \"0\" \"_\" \"-\" \"*\" のどれか)。");
inline constexpr const char* GridTextNoCells = TR_MSG("盤面のマスが見つかりません。");
// Two %d in order: FormatMsg(GridTextRowLength, {"3", "8"}) begins "3 行目のマスが 8 個です".
inline constexpr const char* GridTextRowLength = TR_MSG("%d 行目のマスが %d 個です (1 行に 9 個、1 行に盤面全部なら 81 個)。");
inline constexpr const char* GridTextNotARow = TR_MSG("%d 行目は盤面の行として読めません。");
inline constexpr const char* GridTextShortGrid = TR_MSG("%d 行目からの盤面が %d 行で終わっています (9 行必要です)。");
inline constexpr const char* GridTextNoSinglePuzzle =
    TR_MSG("盤面が %d 個あり、空きマスのある問題を 1 つに決められません。");
inline constexpr const char* GridTextTooLong = TR_MSG("テキストが長すぎます (盤面は %d 文字まで)。");
// Marked although English, like the other English texts here: marking, not language, decides what
// is offered for translation.
inline constexpr const char* InvalidPencilMark = TR_MSG("Invalid n value");

// Hints.
inline constexpr const char* HintWrongDigit = TR_MSG("ヒント: 正しくない数字はハイライトで記入されています");
inline constexpr const char* HintNone = TR_MSG("現在ヒントは与えられません");
inline constexpr const char* HintRevealed = TR_MSG("ヒント: １つだけ教えてあげます");

// Status bar.
inline constexpr const char* StatusPieces = TR_MSG("Pieces");
inline constexpr const char* StatusTime = TR_MSG("Time");
inline constexpr const char* StatusBestTime = TR_MSG("Best Time");
inline constexpr const char* StatusNotAvailable = TR_MSG("n/a");
inline constexpr const char* StateDesigning = TR_MSG("Designing");
inline constexpr const char* StatePlaying = TR_MSG("Playing");
inline constexpr const char* StatePaused = TR_MSG("Paused");
inline constexpr const char* StateFinished = TR_MSG("ゲームが終了しました");

// Completion and records.
inline constexpr const char* SolvedFirstRecord =
    TR_MSG("Congratulations you solved it!\r\n %d 秒かかりました。次回も頑張って下さい！");
// Three placeholders, %d, %d and %s, filled in that order; the text is two joined literals.
inline constexpr const char* SolvedNewRecord = TR_MSG(
    "Congratulations you solved it in record time!\r\nYou took %d seconds. The previous best time\r\nwas %d seconds "
    "by %s.\r\n\r\nお名前を記述して下さい");
inline constexpr const char* SolvedNoRecord = TR_MSG(
    "Congratulations you solved it! ベストタイムには\r\n及びませんでした。あなたは %d 秒かかりました. The "
    "current\r\nbest time is %d seconds by %s.");
inline constexpr const char* BattleWinner =
    TR_MSG("The game is complete. %s wins with %s points.\r\nThe game lasted %d seconds.");
// Four placeholders in the order %d, %s, %s, %d; an argument list in another order puts each value
// in the wrong place without any error.
inline constexpr const char* BattleDraw =
    TR_MSG("The game is a draw. %d players scored %s points\r\n%s The game lasted %d seconds.");
inline constexpr const char* UnknownRecordHolder = TR_MSG("Unknown");

// Network game.
inline constexpr const char* OtherPlayerDone = TR_MSG("%s は終了しました. ゲームを続けますか?");
inline constexpr const char* NoHostingInfo = TR_MSG("ホスト情報がありません");
// Two %d, the first and last port of the range in the order given.
inline constexpr const char* NoFreePort =
    TR_MSG("Network play needs a free UDP port from %d to %d, and other programs hold every one of them");
inline constexpr const char* GameFull = TR_MSG("７人までしかプレーできません");
inline constexpr const char* NameEmpty = TR_MSG("何も記述されませんでした");
inline constexpr const char* GameCancelledByHost = TR_MSG("ゲームはホストによって終了しました");
inline constexpr const char* GameStartTimedOut = TR_MSG("ゲームは時間通り開始できませんでした");
inline constexpr const char* NoGameType = TR_MSG("ゲームタイプが選択されていません");
inline constexpr const char* WaitingForPlayers = TR_MSG("参加者を待っています");
inline constexpr const char* StartCountdown = TR_MSG("ゲームは%d秒後に開始されます");
inline constexpr const char* HostNotFound = TR_MSG("ホスト %s が見つかりませんでした");

// Saved-game files.
inline constexpr const char* SaveFailed = TR_MSG("Unable to write to %s: %s");
inline constexpr const char* CannotOpenFile = TR_MSG("Cannot open file \"%s\". %s");
inline constexpr const char* TargetIsFolder = TR_MSG("\"%s\" is a folder; give the name of a file.");
inline constexpr const char* TargetNotRegular =
    TR_MSG("\"%s\" is no ordinary file (a device, a pipe or a socket); it is left as it is.");
inline constexpr const char* NotARegularFile = TR_MSG("Cannot open file \"%s\". It is no ordinary file.");
// The size here is written into the text, unlike GridFileTooLarge, which takes its limit as %d.
inline constexpr const char* FileTooLarge =
    TR_MSG("Cannot open file \"%s\". It is larger than 1 MiB, too large for a saved game.");

// Loading and saving games.
inline constexpr const char* LoadTitle = TR_MSG("Load grid");
inline constexpr const char* LoadFilter = TR_MSG("Saved Game/Grid|*.glg");
inline constexpr const char* LoadFilterGridText = TR_MSG("数独テキスト|*.sdk;*.ss;*.txt");
inline constexpr const char* SaveTitle = TR_MSG("Save grid");
inline constexpr const char* SaveKindDesign = TR_MSG("Grid design");
inline constexpr const char* SaveKindGame = TR_MSG("Current game (no scratch data)");
inline constexpr const char* SaveKindGameWithScratch = TR_MSG("Current game (with scratch data)");
inline constexpr const char* DesignLoaded =
    TR_MSG("グリッドのデザインはロードされました. You may continue\r\ndesigning or press play to begin the game");
inline constexpr const char* GameLoadedInPlay = TR_MSG("ロードが終わりました。OKボタンを押せばゲームはRetryされます");
inline constexpr const char* GameLoadedWithRecord =
    TR_MSG("ロードが終了しました\r\nThe current record is %d seconds by %s.\r\nOKボタンを押せばゲームはRetryされます");

// The HTTP client's reasons for a failed request.
inline constexpr const char* HttpStatusFailed = TR_MSG("The server answered HTTP %d %s");
inline constexpr const char* HttpTimedOut = TR_MSG("No answer within %s seconds");
inline constexpr const char* HttpAnswerTooLarge = TR_MSG("The answer is larger than %d bytes");
// Names the settings dialog with the same words as NetworkTitle, written out here; the two do not
// follow each other if one is changed. The text is two joined literals.
inline constexpr const char* HttpProxyRefused = TR_MSG(
    "The proxy refused the request (HTTP %s); check the proxy's user name and password under オプション → "
    "ネットワーク設定");

// Reading answers.
inline constexpr const char* NotAnInteger = TR_MSG("'%s' is not a valid integer value");
inline constexpr const char* XmlParseError = TR_MSG("%s (line %d, column %d)");

// Published games.
inline constexpr const char* DownloadFailed = TR_MSG("ダウンロードに失敗しました:%s");  // the reason
inline constexpr const char* NoGridlarkElement =
    TR_MSG("Error parsing published sudokus - main gridlark element not found");

// Publishing a solved grid.
inline constexpr const char* PublishFailed = TR_MSG("グリッドエラーが発生しました");
inline constexpr const char* PublishAnswerShort = TR_MSG("The answer needs two lines, rank and total, but has %d");
inline constexpr const char* PublishedFirstPlayer =
    TR_MSG("グリッド の発行に成功しました。 あなたが\r\nこのグリッドで遊ぶ最初の人です");
inline constexpr const char* PublishedRank =
    TR_MSG("グリッド の発行に成功しました。あなたのランキングは %d人/%d人中です。");

// The daily puzzle.
inline constexpr const char* DailyDownloadFailed = TR_MSG("Unable to download the daily sudoku image");
inline constexpr const char* ConverterNotStarted =
    TR_MSG("Unable to run Scangrid.exe to extract the grid from the image");
inline constexpr const char* ConverterNoOutput = TR_MSG("Unable to find the output from Scangrid.exe");
inline constexpr const char* DailyLoadFailed = TR_MSG("Error while loading grid file");
inline constexpr const char* GridFileTooLarge = TR_MSG("The file is larger than %d bytes");
inline constexpr const char* DailyCategory = TR_MSG("パズルは %sとして分類されました");

// Network settings: the dialog of the server addresses and the proxy.
inline constexpr const char* NetworkTitle = TR_MSG("ネットワーク設定");
inline constexpr const char* NetworkPublishName = TR_MSG("公開ゲーム・発行のアドレス");
inline constexpr const char* NetworkDailyName = TR_MSG("デイリー問題の画像のアドレス");
inline constexpr const char* NetworkAddressEmpty = TR_MSG("%sを入力して下さい。");
inline constexpr const char* NetworkAddressScheme =
    TR_MSG("%sは「http://」を付けずに、ホスト名とパスだけを入力して下さい。");
// Two %s in order.
inline constexpr const char* NetworkAddressInvalid = TR_MSG("%s「%s」はアドレスとして読めません。");
inline constexpr const char* NetworkPublishFolder = TR_MSG(
    "公開ゲーム・発行のアドレスはスクリプトのフォルダーです。「/」で終えて下さい(例: "
    "games.example.net:8642/gridlark/)。");
inline constexpr const char* NetworkProxyEmpty = TR_MSG("プロキシを使うには、プロキシのアドレスを入力して下さい。");
inline constexpr const char* NetworkProxyInvalid =
    TR_MSG("プロキシのアドレス「%s」はホスト名でもIPアドレスでもありません。ポート番号は「ポート」に入力して下さい。");
inline constexpr const char* NetworkPortInvalid = TR_MSG("プロキシのポートには1から65535までの数を入力して下さい。");
inline constexpr const char* NetworkUserColon = TR_MSG("プロキシのユーザー名に「:」は使えません。");
// Three adjacent literals join into one text and one translation key; "\r\n" marks its line
// breaks.
inline constexpr const char* NetworkPasswordInClear = TR_MSG(
    "パスワードを守るキーリングが見つかりません。\r\nパスワードは設定ファイルに暗号化せずに保存されます。よろしいですか"
    "?\r\n"
    "「いいえ」の場合、パスワードは今回だけ使われ、保存されません。");

// The publishing server's answers: one line each, sent with the HTTP status.
namespace Server {
// Unmarked and sent as they stand, one line each with no "\r\n". The limits in several of these
// texts (2048, 4096, 10000000, 50) are part of the text, not filled in, so they do not follow any
// change elsewhere.
inline constexpr const char* NotFound = "Not found";
inline constexpr const char* MethodNotAllowed = "Method not allowed; use %s";
inline constexpr const char* UrlTooLong = "The URL is longer than 2048 bytes";
inline constexpr const char* BodyTooLarge = "The request body is longer than 4096 bytes";
inline constexpr const char* BadRequest = "Malformed HTTP request";
inline constexpr const char* NotAForm = "The request body must be application/x-www-form-urlencoded";
inline constexpr const char* MissingField = "The field %s is missing";
inline constexpr const char* RepeatedField = "The field %s is given more than once";
inline constexpr const char* BadStartGrid = "startgrid is not 81 cells of 1 to 9, _ or 0";
inline constexpr const char* BadSolvedGrid = "solvedgrid is not 81 digits 1 to 9";
inline constexpr const char* ClashingGivens = "startgrid has the same digit twice in a row, column or box";
inline constexpr const char* InvalidSolution = "solvedgrid is not a valid complete grid";
inline constexpr const char* SolutionDisagrees = "solvedgrid does not keep the givens of startgrid";
inline constexpr const char* NotSolvable = "startgrid cannot be solved by logic";
inline constexpr const char* WrongSolution = "solvedgrid is not the solution of startgrid";
inline constexpr const char* BadPlayerTime = "playertime is not a whole number of seconds from 0 to 10000000";
inline constexpr const char* BadDifficulty = "difficulty is not a level from 0 to 4";
// The 64 here is written into the text; it does not follow MaxPlayerNameChars if that constant
// changes.
inline constexpr const char* BadPlayerName =
    "playername is not UTF-8 text of 1 to 64 characters without control, format or bidirectional characters";
inline constexpr const char* BadCount = "count is not a whole number from 1 to 50";
inline constexpr const char* BadLevel = "difficulty is not a level name or a digit from 0 to 4";
// Unlike the texts above, these two take their limit as %d.
inline constexpr const char* TooManyPublishes = "Too many publishes from your address: at most %d a second";
inline constexpr const char* HeadersTooLarge = "The request line and headers are longer than %d bytes";
inline constexpr const char* ChunkedBody = "The request body must come with a Content-Length, not chunked";
inline constexpr const char* EncodedBody = "The request body must not be compressed";
inline constexpr const char* VersionNotSupported = "Only HTTP/1.0 and HTTP/1.1 are understood";
inline constexpr const char* ServerBusy = "The server has too many connections; try again in a moment";
inline constexpr const char* InternalError = "Internal error";
// Reasons of an internal error, for the server's log only.
inline constexpr const char* StorageFailed = "The database failed: %s";
inline constexpr const char* DailyFailed = "The daily puzzle could not be made: %s";
}  // namespace Server

// The converter Scangrid: why a picture gave no grid (on standard error).
inline constexpr const char* ScangridUsage = "Usage: Scangrid PICTURE OUTPUT.glg";
// Two %s: the picture's name, then a reason.
inline constexpr const char* ScangridCannotRead = "Cannot read the picture \"%s\": %s";
inline constexpr const char* ScangridEmptyFile = "the file is empty";
inline constexpr const char* ScangridFileTooLarge = "the file is larger than %d MiB";
inline constexpr const char* ScangridNotAPicture = "the file is no PNG or JPEG picture";
inline constexpr const char* ScangridIncomplete = "the picture file is incomplete";
inline constexpr const char* ScangridTooManyPixels =
    "the picture measures %s pixels, more than the %s this program reads";
inline constexpr const char* ScangridTooSmall = "the picture measures %s pixels, too small to hold a readable grid";
inline constexpr const char* ScangridUndecodable = "the picture data cannot be decoded";
inline constexpr const char* ScangridNoGrid = "No Sudoku grid was found in the picture";
inline constexpr const char* ScangridUnreadableCell = "The cell in row %d, column %d cannot be read with certainty";
// Two placeholders, %d then %s; ScangridUnitRow, ScangridUnitColumn and ScangridUnitBox have the
// shape of that %s, each with its own %d filled first, for example "row 4".
inline constexpr const char* ScangridClash = "The digits read clash: %d appears twice in %s";
inline constexpr const char* ScangridUnitRow = "row %d";
inline constexpr const char* ScangridUnitColumn = "column %d";
inline constexpr const char* ScangridUnitBox = "box %d";
inline constexpr const char* ScangridTooFewDigits = "Only %d digits were read; a Sudoku puzzle has at least 17";
inline constexpr const char* ScangridNoSolution =
    "The digits read leave the puzzle without a solution; a digit was probably misread";
inline constexpr const char* ScangridSeveralSolutions =
    "The digits read leave the puzzle with more than one solution; a digit was probably missed";
inline constexpr const char* ScangridUnsettled =
    "The digits read could not be checked for a single solution in reasonable time";
// A count, then a list; ScangridCellAt has the shape of one entry of that list.
inline constexpr const char* ScangridUnreadableCells = "%d cells cannot be read with certainty: %s";
inline constexpr const char* ScangridCellAt = "row %d, column %d";
// One %s followed by two %d, filled in that order.
inline constexpr const char* ScangridDigitsInDoubt =
    "The digits in %s could be read as %d or as %d: their font is too unlike those this program knows to tell with "
    "certainty";
inline constexpr const char* ScangridIsFolder = "it is a folder, not a file";
inline constexpr const char* ScangridSolvedGrid = "The picture shows a solved grid (all 81 cells filled), not a puzzle";
inline constexpr const char* ScangridSeveralGrids =
    "The picture shows %d grids and not exactly one of them is an unsolved puzzle";
// Each of these takes a single %d.
inline constexpr const char* ScangridTooManyScans =
    "the JPEG picture has more than %d scans, more than any real picture";
inline constexpr const char* ScangridTooSlow = "Reading the picture took longer than %d seconds";
inline constexpr const char* ScangridDecodeError = "the picture data cannot be decoded: %s";
inline constexpr const char* ScangridCannotRemove = "The old output file \"%s\" cannot be removed: %s";
// Printing.
inline constexpr const char* PrintConfirmReplaceGame = TR_MSG("ゲームが終了しました。続けますか?");
inline constexpr const char* PrintingStatus = TR_MSG("印刷");
inline constexpr const char* PrintHeaderGame = TR_MSG("升目丸 - レベル: %s");
// Three placeholders: %s, then %d and %d.
inline constexpr const char* PrintHeaderBatch = TR_MSG("升目丸 - レベル: %s - Page %d of %d");
inline constexpr const char* PrintPuzzleLabel = TR_MSG("Puzzle %d");
inline constexpr const char* PrintCannotStart =
    TR_MSG("Printing could not start on \"%s\".\r\nCheck the printer, or the folder and name of the PDF file.");
inline constexpr const char* PrintPdfCannotStart = TR_MSG("Printing could not start on \"%s\": %s");
inline constexpr const char* PdfNotWritten = TR_MSG("The PDF \"%s\" could not be written: %s");
// Two %s, filled in order.
inline constexpr const char* PrintDocumentTitle = TR_MSG("升目丸 – %s – %s");
inline constexpr const char* PrintFailed =
    TR_MSG("The printer \"%s\" reported an error; the print-out may be incomplete.");
inline constexpr const char* PrintToPdfTitle = TR_MSG("No printer is installed: print to a PDF file");
inline constexpr const char* PrintToFileTitle = TR_MSG("Print to a PDF file");
inline constexpr const char* PdfFilter = TR_MSG("PDF file|*.pdf");
inline constexpr const char* BatchProgressTitle = TR_MSG("印刷中");
// Two %d in order.
inline constexpr const char* BatchProgressPage = TR_MSG("%d / %d ページを印刷しています");
inline constexpr const char* BatchProgressStopping = TR_MSG("このページを印刷してから中止します");
inline constexpr const char* BatchProgressCancel = TR_MSG("キャンセル");
// Two %d, filled in the order they appear.
inline constexpr const char* BatchCancelled = TR_MSG("印刷を中止しました。%d ページのうち %d ページを印刷しました。");

// The command line.
inline constexpr const char* ProgramUsage =
    "Usage: gridlark [FILE]\n"
    "Starts the game; FILE, a saved game or grid design (.glg) or a text file whose first line is\n"
    "a grid, is loaded at once.\n"
    "       gridlark --help\n"
    "Prints this text.\n"
    "       gridlark --version\n"
    "Prints the version.";

// Batch PDFs on the command line.
inline constexpr const char* PrintPdfUsage =
    "Usage: gridlark --print-pdf FILE --level L [--per-page N] [--pages P] [--seed S] [--workers W]\n"
    "Prints P pages (1..99, default 1) of N new puzzles each (1..9, default 9) at level L\n"
    "(0 楽勝, 1 簡単, 2 普通, 3 難しい, 4 超難しい) into the A4 PDF file FILE.\n"
    "S (0 or more) fixes the random seed, so the same puzzles come out every time.\n"
    "W threads (1..256, default one per core) make the puzzles; they do not change them.";

}  // namespace Msg
