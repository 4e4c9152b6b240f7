<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>BoardAccessible</name>
    <message>
        <source>盤面</source>
        <translation>Board</translation>
    </message>
    <message>
        <source>%1 列</source>
        <translation>column %1</translation>
    </message>
    <message>
        <source>%1 行</source>
        <translation>row %1</translation>
    </message>
    <message>
        <source>%1 行 %2 列</source>
        <translation>row %1, column %2</translation>
    </message>
    <message>
        <source>問題の数字</source>
        <translation>given</translation>
    </message>
    <message>
        <source>入力した数字</source>
        <translation>entered</translation>
    </message>
    <message>
        <source>空き</source>
        <translation>empty</translation>
    </message>
    <message>
        <source>候補 </source>
        <translation>pencil marks </translation>
    </message>
    <message>
        <source>間違い</source>
        <translation>wrong</translation>
    </message>
</context>
<context>
    <name>ColourThemes</name>
    <message>
        <source>標準</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>ダーク</source>
        <translation>Dark</translation>
    </message>
    <message>
        <source>ハイコントラスト</source>
        <translation>High contrast</translation>
    </message>
</context>
<context>
    <name>DialogButtons</name>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>HintLadder</name>
    <message>
        <source>ネイキッドシングル</source>
        <translation>Naked single</translation>
    </message>
    <message>
        <source>隠れたシングル</source>
        <translation>Hidden single</translation>
    </message>
    <message>
        <source>ポインティング</source>
        <translation>Pointing</translation>
    </message>
    <message>
        <source>クレーミング</source>
        <translation>Claiming</translation>
    </message>
    <message>
        <source>X-Wing</source>
        <translation>X-Wing</translation>
    </message>
    <message>
        <source>ペア</source>
        <translation>Pair</translation>
    </message>
    <message>
        <source>トリプル</source>
        <translation>Triple</translation>
    </message>
    <message>
        <source>クアッド</source>
        <translation>Quad</translation>
    </message>
    <message>
        <source>クインタプル</source>
        <translation>Quintuple</translation>
    </message>
    <message>
        <source>セクスタプル</source>
        <translation>Sextuple</translation>
    </message>
    <message>
        <source>セプタプル</source>
        <translation>Septuple</translation>
    </message>
    <message>
        <source>オクタプル</source>
        <translation>Octuple</translation>
    </message>
    <message>
        <source>%1 行目</source>
        <translation>row %1</translation>
    </message>
    <message>
        <source>%1 列目</source>
        <translation>column %1</translation>
    </message>
    <message>
        <source>ボックス %1</source>
        <translation>box %1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 %2 → %3 を消去</source>
        <translation>%1 %2 → remove %3</translation>
    </message>
    <message>
        <source>%1 から %2</source>
        <translation>%2 from %1</translation>
    </message>
    <message>
        <source>%1 と %2</source>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>%1 は %2</source>
        <translation>%1 is %2</translation>
    </message>
    <message>
        <source>%1 のメモに %2 がありません</source>
        <translation>the pencil marks of %1 lack %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>、</source>
        <translation>; </translation>
    </message>
    <message>
        <source>%1行</source>
        <translation>r%1</translation>
    </message>
    <message>
        <source>%1列</source>
        <translation>c%1</translation>
    </message>
    <message>
        <source>B%1</source>
        <translation>b%1</translation>
    </message>
    <message>
        <source>%1%2</source>
        <translation>%1%2</translation>
    </message>
    <message>
        <source>,</source>
        <translation>,</translation>
    </message>
    <message>
        <source> </source>
        <translation> </translation>
    </message>
    <message>
        <source>%1%2 → %3 を消去</source>
        <translation>%1%2 → remove %3</translation>
    </message>
    <message>
        <source>%1: %2 に入る数字は 1 つだけ</source>
        <translation>%1: only one digit fits %2</translation>
    </message>
</context>
<context>
    <name>Manual</name>
    <message>
        <source>manual.ja.md</source>
        <extracomment>The player&apos;s manual among the compiled-in files: manual.en.md is the English one.</extracomment>
        <translation>manual.en.md</translation>
    </message>
</context>
<context>
    <name>Msg</name>
    <message>
        <source>升目丸</source>
        <translation>GridLark</translation>
    </message>
    <message>
        <source>This is not a valid grid string</source>
        <translation>This is not a valid grid string.</translation>
    </message>
    <message>
        <source>This is not a valid scratch data string</source>
        <translation>This is not a valid pencil-mark string.</translation>
    </message>
    <message>
        <source>楽勝</source>
        <translation>Very easy</translation>
    </message>
    <message>
        <source>簡単</source>
        <translation>Easy</translation>
    </message>
    <message>
        <source>普通</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>難しい</source>
        <translation>Hard</translation>
    </message>
    <message>
        <source>超難しい</source>
        <translation>Very hard</translation>
    </message>
    <message>
        <source>不明</source>
        <translation>Not rated</translation>
    </message>
    <message>
        <source>Invalid difficulty detected</source>
        <translation>The difficulty level is not valid.</translation>
    </message>
    <message>
        <source>グリッドが見つかりませんでした</source>
        <translation>No grid was found.</translation>
    </message>
    <message>
        <source>読み込み中</source>
        <translation>Loading…</translation>
    </message>
    <message>
        <source>Generating</source>
        <translation>Generating</translation>
    </message>
    <message>
        <source>編集しますか?</source>
        <translation>Start a new design?</translation>
    </message>
    <message>
        <source>新規で作成しますか?</source>
        <translation>Start a new game?</translation>
    </message>
    <message>
        <source>リセットしますか?</source>
        <translation>Reset the game?</translation>
    </message>
    <message>
        <source>このグリッドが有効かどうか決めれませんでした</source>
        <translation>Could not decide whether this grid is valid.</translation>
    </message>
    <message>
        <source>グリッドは有効と確認しました.<byte value="xd"/>
パズルは %sとして分類されました</source>
        <translation>The grid has been validated.<byte value="xd"/>
The puzzle has been rated %s.</translation>
    </message>
    <message>
        <source>You are currently in the middle of a multi-player game.<byte value="xd"/>
Do you wish to terminate the current game?</source>
        <translation>You are in the middle of a multiplayer game.<byte value="xd"/>
Do you want to end it?</translation>
    </message>
    <message>
        <source>一時停止</source>
        <translation>Paused</translation>
    </message>
    <message>
        <source>元に戻す</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>やり直し</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>間違いまで戻る</source>
        <translation>Rewind to the first mistake</translation>
    </message>
    <message>
        <source>間違いはありません</source>
        <translation>There are no mistakes.</translation>
    </message>
    <message>
        <source>補助機能の設定</source>
        <translation>Playing aids…</translation>
    </message>
    <message>
        <source>補助機能</source>
        <translation>Playing aids</translation>
    </message>
    <message>
        <source>同じ数字を強調</source>
        <translation>Emphasise the same digit</translation>
    </message>
    <message>
        <source>強調の色...</source>
        <translation>Emphasis colour…</translation>
    </message>
    <message>
        <source>残りの数を表示</source>
        <translation>Show how many of each digit are left</translation>
    </message>
    <message>
        <source>メモを自動で消す</source>
        <translation>Clear pencil marks automatically</translation>
    </message>
    <message>
        <source>間違いを形でも表示</source>
        <translation>Also show mistakes by shape</translation>
    </message>
    <message>
        <source>残り %s</source>
        <translation>%s left</translation>
    </message>
    <message>
        <source>すべての候補をメモ</source>
        <translation>Pencil in all candidates</translation>
    </message>
    <message>
        <source>説明付きヒント</source>
        <translation>Explained hint</translation>
    </message>
    <message>
        <source>盤面をコピー</source>
        <translation>Copy grid</translation>
    </message>
    <message>
        <source>盤面を貼り付け</source>
        <translation>Paste grid</translation>
    </message>
    <message>
        <source>Invalid n value</source>
        <translation>A pencil mark must be a digit from 1 to 9.</translation>
    </message>
    <message>
        <source>ヒント: 正しくない数字はハイライトで記入されています</source>
        <translation>Hint: the wrong digits are highlighted.</translation>
    </message>
    <message>
        <source>現在ヒントは与えられません</source>
        <translation>No hint can be given at the moment.</translation>
    </message>
    <message>
        <source>ヒント: １つだけ教えてあげます</source>
        <translation>Hint: here is one digit.</translation>
    </message>
    <message>
        <source>Pieces</source>
        <translation>Pieces</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Best Time</source>
        <translation>Best time</translation>
    </message>
    <message>
        <source>n/a</source>
        <translation>n/a</translation>
    </message>
    <message>
        <source>Designing</source>
        <translation>Designing</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>Playing</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Paused</translation>
    </message>
    <message>
        <source>ゲームが終了しました</source>
        <translation>Game over</translation>
    </message>
    <message>
        <source>Congratulations you solved it!<byte value="xd"/>
 %d 秒かかりました。次回も頑張って下さい！</source>
        <translation>Congratulations, you solved it!<byte value="xd"/>
You took %d seconds. Keep it up!</translation>
    </message>
    <message>
        <source>Congratulations you solved it in record time!<byte value="xd"/>
You took %d seconds. The previous best time<byte value="xd"/>
was %d seconds by %s.<byte value="xd"/>
<byte value="xd"/>
お名前を記述して下さい</source>
        <translation>Congratulations, you solved it in record time!<byte value="xd"/>
You took %d seconds. The previous best time<byte value="xd"/>
was %d seconds by %s.<byte value="xd"/>
<byte value="xd"/>
Please enter your name.</translation>
    </message>
    <message>
        <source>Congratulations you solved it! ベストタイムには<byte value="xd"/>
及びませんでした。あなたは %d 秒かかりました. The current<byte value="xd"/>
best time is %d seconds by %s.</source>
        <translation>Congratulations, you solved it!<byte value="xd"/>
You took %d seconds. The best time<byte value="xd"/>
is %d seconds by %s.</translation>
    </message>
    <message>
        <source>The game is complete. %s wins with %s points.<byte value="xd"/>
The game lasted %d seconds.</source>
        <translation>The game is over. %s wins with %s points.<byte value="xd"/>
The game lasted %d seconds.</translation>
    </message>
    <message>
        <source>The game is a draw. %d players scored %s points<byte value="xd"/>
%s The game lasted %d seconds.</source>
        <translation>The game is a draw. %d players scored %s points:<byte value="xd"/>
%sThe game lasted %d seconds.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>%s は終了しました. ゲームを続けますか?</source>
        <translation>%s has finished. Do you want to carry on playing?</translation>
    </message>
    <message>
        <source>ホスト情報がありません</source>
        <translation>The host sent no game information.</translation>
    </message>
    <message>
        <source>Network play needs a free UDP port from %d to %d, and other programs hold every one of them</source>
        <translation>Network play needs a free UDP port from %d to %d, and other programs hold every one of them.</translation>
    </message>
    <message>
        <source>７人までしかプレーできません</source>
        <translation>At most 7 players can play.</translation>
    </message>
    <message>
        <source>何も記述されませんでした</source>
        <translation>No name was entered.</translation>
    </message>
    <message>
        <source>ゲームはホストによって終了しました</source>
        <translation>The host ended the game.</translation>
    </message>
    <message>
        <source>ゲームは時間通り開始できませんでした</source>
        <translation>The game could not start in time.</translation>
    </message>
    <message>
        <source>ゲームタイプが選択されていません</source>
        <translation>Select a game type.</translation>
    </message>
    <message>
        <source>参加者を待っています</source>
        <translation>Waiting for players…</translation>
    </message>
    <message>
        <source>ゲームは%d秒後に開始されます</source>
        <translation>The game starts in %d seconds</translation>
    </message>
    <message>
        <source>ホスト %s が見つかりませんでした</source>
        <translation>The host %s was not found.</translation>
    </message>
    <message>
        <source>Unable to write to %s: %s</source>
        <translation>Could not write %s: %s</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%s&quot;. %s</source>
        <translation>The file &quot;%s&quot; cannot be opened. %s</translation>
    </message>
    <message>
        <source>&quot;%s&quot; is a folder; give the name of a file.</source>
        <translation>&quot;%s&quot; is a folder; give the name of a file.</translation>
    </message>
    <message>
        <source>&quot;%s&quot; is no ordinary file (a device, a pipe or a socket); it is left as it is.</source>
        <translation>&quot;%s&quot; is no ordinary file (a device, a pipe or a socket); it is left as it is.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%s&quot;. It is no ordinary file.</source>
        <translation>The file &quot;%s&quot; cannot be opened. It is no ordinary file.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%s&quot;. It is larger than 1 MiB, too large for a saved game.</source>
        <translation>The file &quot;%s&quot; cannot be opened. It is larger than 1 MiB, too large for a saved game.</translation>
    </message>
    <message>
        <source>Load grid</source>
        <translation>Load a game or grid</translation>
    </message>
    <message>
        <source>Saved Game/Grid|*.glg</source>
        <translation>Saved game or grid|*.glg</translation>
    </message>
    <message>
        <source>Save grid</source>
        <translation>Save the game or grid</translation>
    </message>
    <message>
        <source>Grid design</source>
        <translation>Grid design</translation>
    </message>
    <message>
        <source>Current game (no scratch data)</source>
        <translation>Current game (without pencil marks)</translation>
    </message>
    <message>
        <source>Current game (with scratch data)</source>
        <translation>Current game (with pencil marks)</translation>
    </message>
    <message>
        <source>グリッドのデザインはロードされました. You may continue<byte value="xd"/>
designing or press play to begin the game</source>
        <translation>The grid design has been loaded. You can go on<byte value="xd"/>
designing it, or press Play to start the game.</translation>
    </message>
    <message>
        <source>ロードが終わりました。OKボタンを押せばゲームはRetryされます</source>
        <translation>The game has been loaded. Press OK to go on playing.</translation>
    </message>
    <message>
        <source>ロードが終了しました<byte value="xd"/>
The current record is %d seconds by %s.<byte value="xd"/>
OKボタンを押せばゲームはRetryされます</source>
        <translation>The game has been loaded.<byte value="xd"/>
The current record is %d seconds by %s.<byte value="xd"/>
Press OK to play it from the start.</translation>
    </message>
    <message>
        <source>The server answered HTTP %d %s</source>
        <translation>The server answered HTTP %d %s</translation>
    </message>
    <message>
        <source>No answer within %s seconds</source>
        <translation>No answer came within %s seconds</translation>
    </message>
    <message>
        <source>The answer is larger than %d bytes</source>
        <translation>The answer is larger than %d bytes</translation>
    </message>
    <message>
        <source>The proxy refused the request (HTTP %s); check the proxy&apos;s user name and password under オプション → ネットワーク設定</source>
        <translation>The proxy refused the request (HTTP %s); check the proxy&apos;s user name and password under Options → Network settings</translation>
    </message>
    <message>
        <source>&apos;%s&apos; is not a valid integer value</source>
        <translation>&quot;%s&quot; is not a whole number</translation>
    </message>
    <message>
        <source>%s (line %d, column %d)</source>
        <translation>%s (line %d, column %d)</translation>
    </message>
    <message>
        <source>Error parsing published sudokus - main gridlark element not found</source>
        <translation>The list of published games has no gridlark element</translation>
    </message>
    <message>
        <source>グリッドエラーが発生しました</source>
        <translation>The grid could not be published</translation>
    </message>
    <message>
        <source>The answer needs two lines, rank and total, but has %d</source>
        <translation>The server&apos;s answer should have two lines, the rank and the total, but has %d</translation>
    </message>
    <message>
        <source>グリッド の発行に成功しました。 あなたが<byte value="xd"/>
このグリッドで遊ぶ最初の人です</source>
        <translation>The grid has been published. You are<byte value="xd"/>
the first to play it.</translation>
    </message>
    <message>
        <source>グリッド の発行に成功しました。あなたのランキングは %d人/%d人中です。</source>
        <translation>The grid has been published. You rank %d of %d players.</translation>
    </message>
    <message>
        <source>Unable to download the daily sudoku image</source>
        <translation>The daily puzzle&apos;s picture could not be downloaded</translation>
    </message>
    <message>
        <source>Unable to run Scangrid.exe to extract the grid from the image</source>
        <translation>Scangrid, which reads the grid from the picture, could not be started</translation>
    </message>
    <message>
        <source>Unable to find the output from Scangrid.exe</source>
        <translation>Scangrid left no grid file.</translation>
    </message>
    <message>
        <source>Error while loading grid file</source>
        <translation>The daily puzzle&apos;s grid file could not be loaded</translation>
    </message>
    <message>
        <source>The file is larger than %d bytes</source>
        <translation>The file is larger than %d bytes</translation>
    </message>
    <message>
        <source>パズルは %sとして分類されました</source>
        <translation>The puzzle has been rated %s.</translation>
    </message>
    <message>
        <source>ネットワーク設定</source>
        <translation>Network settings</translation>
    </message>
    <message>
        <source>公開ゲーム・発行のアドレス</source>
        <translation>address of the published games and publishing</translation>
    </message>
    <message>
        <source>デイリー問題の画像のアドレス</source>
        <translation>address of the daily puzzle&apos;s picture</translation>
    </message>
    <message>
        <source>%sを入力して下さい。</source>
        <translation>Please enter the %s.</translation>
    </message>
    <message>
        <source>%sは「http://」を付けずに、ホスト名とパスだけを入力して下さい。</source>
        <translation>Enter the %s as a host name and a path only, without &quot;http://&quot;.</translation>
    </message>
    <message>
        <source>%s「%s」はアドレスとして読めません。</source>
        <translation>The %s &quot;%s&quot; cannot be read as an address.</translation>
    </message>
    <message>
        <source>公開ゲーム・発行のアドレスはスクリプトのフォルダーです。「/」で終えて下さい(例: games.example.net:8642/gridlark/)。</source>
        <translation>The address of the published games and publishing is the folder of the scripts. End it with &quot;/&quot; (for example games.example.net:8642/gridlark/).</translation>
    </message>
    <message>
        <source>プロキシを使うには、プロキシのアドレスを入力して下さい。</source>
        <translation>To use a proxy, enter the proxy&apos;s address.</translation>
    </message>
    <message>
        <source>プロキシのアドレス「%s」はホスト名でもIPアドレスでもありません。ポート番号は「ポート」に入力して下さい。</source>
        <translation>The proxy address &quot;%s&quot; is neither a host name nor an IP address. Enter the port number under &quot;Port&quot;.</translation>
    </message>
    <message>
        <source>プロキシのポートには1から65535までの数を入力して下さい。</source>
        <translation>Enter a number from 1 to 65535 as the proxy&apos;s port.</translation>
    </message>
    <message>
        <source>プロキシのユーザー名に「:」は使えません。</source>
        <translation>The proxy&apos;s user name cannot contain &quot;:&quot;.</translation>
    </message>
    <message>
        <source>パスワードを守るキーリングが見つかりません。<byte value="xd"/>
パスワードは設定ファイルに暗号化せずに保存されます。よろしいですか?<byte value="xd"/>
「いいえ」の場合、パスワードは今回だけ使われ、保存されません。</source>
        <translation>No keyring was found to protect the password.<byte value="xd"/>
The password will be kept unencrypted in the settings file. Is that all right?<byte value="xd"/>
If you answer &quot;No&quot;, the password is used this time only and not kept.</translation>
    </message>
    <message>
        <source>ゲームが終了しました。続けますか?</source>
        <translation>Printing new puzzles ends the game in progress. Continue?</translation>
    </message>
    <message>
        <source>印刷</source>
        <translation>Printing</translation>
    </message>
    <message>
        <source>升目丸 - レベル: %s</source>
        <translation>GridLark - Level: %s</translation>
    </message>
    <message>
        <source>升目丸 - レベル: %s - Page %d of %d</source>
        <translation>GridLark - Level: %s - Page %d of %d</translation>
    </message>
    <message>
        <source>Puzzle %d</source>
        <translation>Puzzle %d</translation>
    </message>
    <message>
        <source>Printing could not start on &quot;%s&quot;.<byte value="xd"/>
Check the printer, or the folder and name of the PDF file.</source>
        <translation>Printing could not start on &quot;%s&quot;.<byte value="xd"/>
Check the printer, or the folder and name of the PDF file.</translation>
    </message>
    <message>
        <source>Printing could not start on &quot;%s&quot;: %s</source>
        <translation>Printing could not start on &quot;%s&quot;: %s</translation>
    </message>
    <message>
        <source>The PDF &quot;%s&quot; could not be written: %s</source>
        <translation>The PDF &quot;%s&quot; could not be written: %s</translation>
    </message>
    <message>
        <source>升目丸 – %s – %s</source>
        <translation>GridLark – %s – %s</translation>
    </message>
    <message>
        <source>The printer &quot;%s&quot; reported an error; the print-out may be incomplete.</source>
        <translation>The printer &quot;%s&quot; reported an error; the print-out may be incomplete.</translation>
    </message>
    <message>
        <source>No printer is installed: print to a PDF file</source>
        <translation>No printer is installed: print to a PDF file</translation>
    </message>
    <message>
        <source>Print to a PDF file</source>
        <translation>Print to a PDF file</translation>
    </message>
    <message>
        <source>PDF file|*.pdf</source>
        <translation>PDF file|*.pdf</translation>
    </message>
    <message>
        <source>印刷中</source>
        <translation>Printing</translation>
    </message>
    <message>
        <source>%d / %d ページを印刷しています</source>
        <translation>Printing page %d of %d…</translation>
    </message>
    <message>
        <source>このページを印刷してから中止します</source>
        <translation>Stopping after this page…</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>印刷を中止しました。%d ページのうち %d ページを印刷しました。</source>
        <translation>Printing stopped. Of %d pages, %d were printed.</translation>
    </message>
    <message>
        <source>統計</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>統計ファイルを読めませんでした。<byte value="xd"/>
元のファイルは %s という名前で残し、新しい統計を始めます。</source>
        <translation>The statistics file could not be read.<byte value="xd"/>
The old file is kept as %s and new statistics are started.</translation>
    </message>
    <message>
        <source>統計ファイル %s は新しい版の升目丸で作られています。<byte value="xd"/>
この版ではゲームを統計に記録しません。</source>
        <translation>The statistics file %s was made by a newer version of GridLark.<byte value="xd"/>
This version records no games in it.</translation>
    </message>
    <message>
        <source>ゲームを統計に記録できませんでした: %s</source>
        <translation>The game could not be recorded in the statistics: %s</translation>
    </message>
    <message>
        <source>統計を読めませんでした: %s</source>
        <translation>The statistics could not be read: %s</translation>
    </message>
    <message>
        <source>プレイ数</source>
        <translation>Played</translation>
    </message>
    <message>
        <source>解いた数</source>
        <translation>Solved</translation>
    </message>
    <message>
        <source>ヘルプなし</source>
        <translation>Without help</translation>
    </message>
    <message>
        <source>ベスト</source>
        <translation>Best</translation>
    </message>
    <message>
        <source>中央値</source>
        <translation>Median</translation>
    </message>
    <message>
        <source>最新</source>
        <translation>Latest</translation>
    </message>
    <message>
        <source>連続日数</source>
        <translation>Streak (days)</translation>
    </message>
    <message>
        <source>最長連続</source>
        <translation>Longest streak</translation>
    </message>
    <message>
        <source>全レベル</source>
        <translation>All levels</translation>
    </message>
    <message>
        <source>解いた時間の推移</source>
        <translation>Solving times</translation>
    </message>
    <message>
        <source>まだ解いたゲームがありません</source>
        <translation>No solved games yet</translation>
    </message>
    <message>
        <source>CSV出力...</source>
        <translation>Export CSV…</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>統計をCSVで保存</source>
        <translation>Save the statistics as CSV</translation>
    </message>
    <message>
        <source>CSV ファイル|*.csv</source>
        <translation>CSV file|*.csv</translation>
    </message>
    <message>
        <source>%s に書き込めませんでした: %s</source>
        <translation>Could not write %s: %s</translation>
    </message>
    <message>
        <source>盤面に間違った数字が %d 個あります (チェックと同じ表示です)。<byte value="xd"/>
履歴より前に入った数字なので、戻して消すことはできません。</source>
        <translation>Wrong digits on the board: %d, shown as Check shows them.<byte value="xd"/>
They were entered before the steps this game keeps, so rewinding cannot take them back.</translation>
    </message>
    <message>
        <source>盤面として読めません: %s<byte value="xd"/>
81 個のマスを 1 行に、または 9 個ずつ 9 行に書いてください (数字は 1-9、空きマスは &quot;.&quot; &quot;0&quot; &quot;_&quot; &quot;-&quot; &quot;*&quot; のどれか)。</source>
        <translation>This is not a grid: %s<byte value="xd"/>
Write the 81 cells on one line, or nine to a line on nine lines (digits 1-9; an empty cell is &quot;.&quot;, &quot;0&quot;, &quot;_&quot;, &quot;-&quot; or &quot;*&quot;).</translation>
    </message>
    <message>
        <source>盤面のマスが見つかりません。</source>
        <translation>No cells of a grid were found.</translation>
    </message>
    <message>
        <source>%d 行目のマスが %d 個です (1 行に 9 個、1 行に盤面全部なら 81 個)。</source>
        <translation>Line %d holds %d cells (a row holds 9; a whole grid on one line, 81).</translation>
    </message>
    <message>
        <source>%d 行目は盤面の行として読めません。</source>
        <translation>Line %d cannot be read as a row of the grid.</translation>
    </message>
    <message>
        <source>%d 行目からの盤面が %d 行で終わっています (9 行必要です)。</source>
        <translation>The grid from line %d ends after %d rows (it needs 9).</translation>
    </message>
    <message>
        <source>盤面が %d 個あり、空きマスのある問題を 1 つに決められません。</source>
        <translation>The text holds %d grids, and not exactly one of them has empty cells, so the puzzle cannot be told.</translation>
    </message>
    <message>
        <source>テキストが長すぎます (盤面は %d 文字まで)。</source>
        <translation>The text is too long (a grid takes at most %d characters).</translation>
    </message>
    <message>
        <source>数独テキスト|*.sdk;*.ss;*.txt</source>
        <translation>Sudoku text|*.sdk;*.ss;*.txt</translation>
    </message>
    <message>
        <source>ファイル %s は読み取り専用です</source>
        <translation>the file %s is read-only</translation>
    </message>
    <message>
        <source>フォルダ %s を作れません</source>
        <translation>the folder %s cannot be created</translation>
    </message>
    <message>
        <source>フォルダ %s に書き込めません</source>
        <translation>the folder %s cannot be written to</translation>
    </message>
    <message>
        <source>ファイル %s を開けません</source>
        <translation>the file %s cannot be opened</translation>
    </message>
    <message>
        <source>ファイル %s はほかのプログラムが使用中です</source>
        <translation>the file %s is in use by another program</translation>
    </message>
    <message>
        <source>ディスクがいっぱいです</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>ファイル %s の読み書きでエラーが起きました</source>
        <translation>an error occurred while reading or writing the file %s</translation>
    </message>
    <message>
        <source>データベースのエラーです (%s)</source>
        <translation>a database error occurred (%s)</translation>
    </message>
    <message>
        <source>%s: 解いたゲーム %s, ベスト %s, 最新 %s</source>
        <translation>%s: %s solved, best %s, latest %s</translation>
    </message>
    <message>
        <source>レベルごとの成績</source>
        <translation>Results per level</translation>
    </message>
    <message>
        <source>なし</source>
        <translation>none</translation>
    </message>
    <message>
        <source>yyyy/MM/dd</source>
        <translation>d MMM yyyy</translation>
    </message>
    <message>
        <source>MM/dd HH:mm</source>
        <translation>d MMM HH:mm</translation>
    </message>
    <message>
        <source>ダウンロードに失敗しました:%s</source>
        <translation>The download failed: %s</translation>
    </message>
</context>
<context>
    <name>gridlark::TfrmDailySudoku</name>
    <message>
        <source>Daily Sudoku</source>
        <translation>Daily sudoku</translation>
    </message>
    <message>
        <source>The daily sudoku was download successfully   from</source>
        <translation>The daily puzzle was downloaded from</translation>
    </message>
    <message>
        <source>and has been validated.</source>
        <translation>and has been validated.</translation>
    </message>
    <message>
        <source>The puzzle has been categorised as </source>
        <translation>The puzzle has been rated </translation>
    </message>
    <message>
        <source>The daily puzzle is made by GridLark.</source>
        <translation>The daily puzzle is made by GridLark.</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Play</translation>
    </message>
</context>
<context>
    <name>gridlark::TfrmEnterName</name>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>名前を入力</source>
        <translation>Enter your name</translation>
    </message>
    <message>
        <source>名前を入力して下さい</source>
        <translation>Please enter your name.</translation>
    </message>
</context>
<context>
    <name>gridlark::TfrmGameComplete</name>
    <message>
        <source>ゲーム終了</source>
        <translation>Game over</translation>
    </message>
    <message>
        <source>お名前:</source>
        <translation>Your name:</translation>
    </message>
    <message>
        <source>Publish</source>
        <translation>Publish</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>gridlark::TfrmLanguage</name>
    <message>
        <source>言語 / Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>システムの言語 (英語なら English、それ以外は日本語)</source>
        <translation>The system&apos;s language (English if it is English, otherwise Japanese)</translation>
    </message>
    <message>
        <source>次回の起動から有効になります。</source>
        <translation>The language changes the next time the game starts.</translation>
    </message>
</context>
<context>
    <name>gridlark::TfrmMain</name>
    <message>
        <source>&amp;New game</source>
        <translation>&amp;New game</translation>
    </message>
    <message>
        <source>&amp;New design</source>
        <translation>New &amp;design</translation>
    </message>
    <message>
        <source>Sol&amp;ve</source>
        <translation>S&amp;olve</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>&amp;Load…</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Save…</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Hint</translation>
    </message>
    <message>
        <source>Chec&amp;k</source>
        <translation>&amp;Check</translation>
    </message>
    <message>
        <source>&amp;Auto check</source>
        <translation>&amp;Auto check</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Print…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferences…</translation>
    </message>
    <message>
        <source>Daily Sudoku</source>
        <translation>Daily sudoku</translation>
    </message>
    <message>
        <source>Published Games</source>
        <translation>Published games…</translation>
    </message>
    <message>
        <source>Multiplayer</source>
        <translation>Multiplayer…</translation>
    </message>
    <message>
        <source>Network settings</source>
        <translation>Network settings…</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Rewind to the first mistake</source>
        <translation>Rewind to the first mistake</translation>
    </message>
    <message>
        <source>Fill in all candidates</source>
        <translation>Pencil in all candidates</translation>
    </message>
    <message>
        <source>Explained hint</source>
        <translation>Explained hint</translation>
    </message>
    <message>
        <source>Copy grid</source>
        <translation>Copy grid</translation>
    </message>
    <message>
        <source>Paste grid</source>
        <translation>Paste grid</translation>
    </message>
    <message>
        <source>Helps</source>
        <translation>Playing aids…</translation>
    </message>
    <message>
        <source>Game menu</source>
        <translation>Game menu</translation>
    </message>
    <message>
        <source>Options menu</source>
        <translation>Options menu</translation>
    </message>
    <message>
        <source>Play key</source>
        <translation>Play key</translation>
    </message>
    <message>
        <source>&amp;ゲーム</source>
        <translation>&amp;Game</translation>
    </message>
    <message>
        <source>&amp;新規</source>
        <translation>&amp;New game</translation>
    </message>
    <message>
        <source>&amp;編集</source>
        <translation>New &amp;design</translation>
    </message>
    <message>
        <source>&amp;解答</source>
        <translation>S&amp;olve</translation>
    </message>
    <message>
        <source>&amp;ロード</source>
        <translation>&amp;Load…</translation>
    </message>
    <message>
        <source>&amp;セーブ</source>
        <translation>&amp;Save…</translation>
    </message>
    <message>
        <source>&amp;ヒント</source>
        <translation>&amp;Hint</translation>
    </message>
    <message>
        <source>&amp;チェック</source>
        <translation>&amp;Check</translation>
    </message>
    <message>
        <source>&amp;自動チェック</source>
        <translation>&amp;Auto check</translation>
    </message>
    <message>
        <source>リセット</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>&amp;印刷</source>
        <translation>&amp;Print…</translation>
    </message>
    <message>
        <source>&amp;終了</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>&amp;オプション</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;レベル</source>
        <translation>&amp;Level</translation>
    </message>
    <message>
        <source>&amp;楽勝</source>
        <translation>&amp;Very easy</translation>
    </message>
    <message>
        <source>&amp;簡単</source>
        <translation>&amp;Easy</translation>
    </message>
    <message>
        <source>&amp;普通</source>
        <translation>&amp;Medium</translation>
    </message>
    <message>
        <source>&amp;難しい</source>
        <translation>&amp;Hard</translation>
    </message>
    <message>
        <source>&amp;超難しい</source>
        <translation>Very har&amp;d</translation>
    </message>
    <message>
        <source>設定</source>
        <translation>Preferences…</translation>
    </message>
    <message>
        <source>消去</source>
        <translation>Erase</translation>
    </message>
    <message>
        <source>Pieces:</source>
        <translation>Pieces:</translation>
    </message>
    <message>
        <source>Time: n/a</source>
        <translation>Time: n/a</translation>
    </message>
    <message>
        <source>Best Time : n/a</source>
        <translation>Best time: n/a</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language…</translation>
    </message>
    <message>
        <source>言語 / Language...</source>
        <translation>Language…</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistics…</translation>
    </message>
    <message>
        <source>中断</source>
        <comment>tbPlay: starts or resumes play</comment>
        <translation>Play</translation>
    </message>
    <message>
        <source>中断</source>
        <comment>tbPlay: pauses play</comment>
        <translation>Pause</translation>
    </message>
    <message>
        <source>統計</source>
        <translation>Statistics…</translation>
    </message>
    <message>
        <source>ネットワーク設定</source>
        <translation>Network settings…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>&amp;ヘルプ</source>
        <translation>H&amp;elp</translation>
    </message>
    <message>
        <source>盤面の領域</source>
        <translation>Board area</translation>
    </message>
    <message>
        <source>盤面の枠</source>
        <translation>Board frame</translation>
    </message>
    <message>
        <source>盤面の内枠</source>
        <translation>Board inner frame</translation>
    </message>
    <message>
        <source>メニュー</source>
        <translation>Menus</translation>
    </message>
    <message>
        <source>数字ボタン</source>
        <translation>Number buttons</translation>
    </message>
</context>
<context>
    <name>gridlark::TfrmManual</name>
    <message>
        <source>ヘルプ</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>gridlark::TfrmMultiplayerSetup</name>
    <message>
        <source>Sudoku head to head</source>
        <translation>Sudoku head to head</translation>
    </message>
    <message>
        <source>Sudoku battle</source>
        <translation>Sudoku battle</translation>
    </message>
    <message>
        <source>Add the addresses of the host player below or &apos;host&apos; to host a new game</source>
        <translation>Add the host player&apos;s address below, or add &quot;host&quot; to host a new game.</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>追加</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>消去</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Players</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>ホスト</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>参加</source>
        <translation>Join</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>WAITING FOR GAME TO BEGIN</source>
        <translation>Waiting for the game to begin…</translation>
    </message>
    <message>
        <source>複数プレイヤー設定</source>
        <translation>Multiplayer setup</translation>
    </message>
    <message>
        <source>ホストのアドレス</source>
        <translation>Host addresses</translation>
    </message>
    <message>
        <source>追加するアドレス</source>
        <translation>Address to add</translation>
    </message>
    <message>
        <source>参加できるゲーム</source>
        <translation>Games to join</translation>
    </message>
</context>
<context>
    <name>gridlark::TfrmNetworkPrefs</name>
    <message>
        <source>サーバー</source>
        <translation>Servers</translation>
    </message>
    <message>
        <source>「http://」を付けずに、ホスト名とパスを入力します。</source>
        <translation>Enter a host name and a path, without &quot;http://&quot;.</translation>
    </message>
    <message>
        <source>プロキシ</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>プロキシを使用する(&amp;U)</source>
        <translation>&amp;Use a proxy</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>公開ゲーム・発行(&amp;P):</source>
        <translation>&amp;Published games and publishing:</translation>
    </message>
    <message>
        <source>デイリー問題の画像(&amp;D):</source>
        <translation>&amp;Daily puzzle picture:</translation>
    </message>
    <message>
        <source>アドレス(&amp;A):</source>
        <translation>&amp;Address:</translation>
    </message>
    <message>
        <source>ポート(&amp;O):</source>
        <translation>P&amp;ort:</translation>
    </message>
    <message>
        <source>ユーザー名(&amp;N):</source>
        <translation>User &amp;name:</translation>
    </message>
    <message>
        <source>パスワード(&amp;W):</source>
        <translation>Pass&amp;word:</translation>
    </message>
</context>
<context>
    <name>gridlark::TfrmOtherPlayerProgress</name>
    <message>
        <source>Player...</source>
        <translation>Player…</translation>
    </message>
</context>
<context>
    <name>gridlark::TfrmPlayerScores</name>
    <message>
        <source>Scores</source>
        <translation>Scores</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Player</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>得点</source>
        <translation>Scores</translation>
    </message>
</context>
<context>
    <name>gridlark::TfrmPrefs</name>
    <message>
        <source>設定</source>
        <translation>Preferences</translation>
    </message>
    <message>
        <source>背景</source>
        <translation>Border…</translation>
    </message>
    <message>
        <source>Grid border</source>
        <translation>Grid border</translation>
    </message>
    <message>
        <source>グリッド背景</source>
        <translation>Grid background…</translation>
    </message>
    <message>
        <source>Grid background</source>
        <translation>Grid background</translation>
    </message>
    <message>
        <source>メイングリッド線</source>
        <translation>Main grid lines…</translation>
    </message>
    <message>
        <source>Main grid lines</source>
        <translation>Main grid lines</translation>
    </message>
    <message>
        <source>インナーグリッド線</source>
        <translation>Inner grid lines…</translation>
    </message>
    <message>
        <source>Inner grid lines</source>
        <translation>Inner grid lines</translation>
    </message>
    <message>
        <source>最初の数字</source>
        <translation>Given digits…</translation>
    </message>
    <message>
        <source>Starting Numbers</source>
        <translation>Given digits</translation>
    </message>
    <message>
        <source>数字</source>
        <translation>Digits…</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Digits</translation>
    </message>
    <message>
        <source>不正解の数字</source>
        <translation>Wrong digits…</translation>
    </message>
    <message>
        <source>Incorrect</source>
        <translation>Wrong digits</translation>
    </message>
    <message>
        <source>ヒント</source>
        <translation>Hints…</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>Hints</translation>
    </message>
    <message>
        <source>毎回、自動的に新しい問題を作成</source>
        <translation>Create a new puzzle automatically at every start</translation>
    </message>
    <message>
        <source>数字の記述方法</source>
        <translation>Input style</translation>
    </message>
    <message>
        <source>Select number then cells</source>
        <translation>Select a digit, then cells</translation>
    </message>
    <message>
        <source>Select cell then number</source>
        <translation>Select a cell, then a digit</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>配色</source>
        <translation>Colours</translation>
    </message>
</context>
<context>
    <name>gridlark::TfrmPrint</name>
    <message>
        <source>印刷設定</source>
        <translation>Print settings</translation>
    </message>
    <message>
        <source>設定</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>ゲームの過程を印刷</source>
        <translation>Print the game in progress</translation>
    </message>
    <message>
        <source>1ページ毎のグリッド数</source>
        <translation>Grids per page</translation>
    </message>
    <message>
        <source>ページ数</source>
        <translation>Number of pages</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Setup…</translation>
    </message>
</context>
<context>
    <name>gridlark::TfrmPublished</name>
    <message>
        <source>Published Games</source>
        <translation>Published games</translation>
    </message>
    <message>
        <source>Select Difficulty level</source>
        <translation>Difficulty level:</translation>
    </message>
    <message>
        <source>Please select a difficulty level...</source>
        <translation>Select a level…</translation>
    </message>
    <message>
        <source>Very Easy</source>
        <translation>Very easy</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Easy</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Hard</translation>
    </message>
    <message>
        <source>Very Hard</source>
        <translation>Very hard</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source> secs</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Game</translation>
    </message>
    <message>
        <source>Best Time</source>
        <translation>Best time</translation>
    </message>
    <message>
        <source>Best Player</source>
        <translation>Best player</translation>
    </message>
    <message>
        <source>Times Played</source>
        <translation>Times played</translation>
    </message>
    <message>
        <source>公開ゲーム</source>
        <translation>Published games</translation>
    </message>
</context>
<context>
    <name>gridlark::TfrmSetupHosting</name>
    <message>
        <source>Waiting for additional players to arrive...</source>
        <translation>Waiting for more players to join…</translation>
    </message>
    <message>
        <source>Generating game grid...</source>
        <translation>Making the puzzle…</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Host a game</source>
        <translation>Host a game</translation>
    </message>
    <message>
        <source>Select your game type...</source>
        <translation>Select a game type…</translation>
    </message>
    <message>
        <source>Sudoku battle</source>
        <translation>Sudoku battle</translation>
    </message>
    <message>
        <source>Sudoku head to head</source>
        <translation>Sudoku head to head</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>参加者</source>
        <translation>Players</translation>
    </message>
</context>
</TS>
