// The saved-game file (".glg"): INI text with a [Game] and a [Grids] section, in three kinds.
// A game may carry a [GridLark] section of this program's own after them (the undo history and
// the helps asked for), which readers that do not know it pass over.
#pragma once

#include <QByteArray>
#include <QString>

namespace gridlark {

/// The kinds of saved game, numbered as the entries of the save dialog.
enum TSaveKind {
    GridDesign = 1,          ///< "Grid design": StartGrid only
    GameWithoutScratch = 2,  ///< "Current game (no scratch data)"
    GameWithScratch = 3,     ///< "Current game (with scratch data)"
};

/// What a saved-game file holds, with the reader's defaults.
struct TSavedGame {
    bool InPlay = false;            ///< the game was in the Playing state when saved
    double Timer = 0;               ///< ElapsedTime, written with two decimals, truncated
    int BestTime = -1;              ///< whole seconds, -1 for no record
    QString BestName = QStringLiteral("Unknown");
    int Difficulty = 0;             ///< the level menu's level, 0..4
    QString StartGrid;              ///< the givens (a design: the design as typed)
    QString CurrentGrid;            ///< the board
    QString SolvedGrid;             ///< the solution, scrambled with the givens
    QString ScratchData;            ///< the pencil marks, 729 "Y"/"N"
    bool HasGridKeys = false;       ///< the file has a [Grids] section with at least one key
    QString History;                ///< [GridLark] History1, History2, ...: the undo history in parts
    int Hints = 0;                  ///< [GridLark] Hints: the hints asked for so far; 0 when absent
    int Checks = 0;                 ///< [GridLark] Checks: the checks asked for so far; 0 when absent
};

/// The largest file the loader reads, saved game or plain text grid: 1 MiB.
inline constexpr qint64 MaxSavedGameSize = 1024 * 1024;
/// The longest History written, which leaves the file well inside MaxSavedGameSize.
inline constexpr qsizetype MaxSavedHistory = 512 * 1024;

/// The saved clock is taken when 0 <= Timer < MaxSavedTimer (about 31 years), which leaves the
/// clock decades to run before its whole seconds reach 2^31 - 1.
inline constexpr double MaxSavedTimer = 1e9;

/// What the loader reads of one file.
struct TFileContent {
    bool Opened = false;  ///< false: the file is missing or cannot be opened; Error says why
    QString Error;
    QByteArray Bytes;
};

/// The file text of Game as Kind: the [Game] keys for kinds 2 and 3, then StartGrid, then for
/// kinds 2 and 3 CurrentGrid and SolvedGrid, for kind 3 ScratchData; for kinds 2 and 3 a
/// History that is not empty, then Hints and Checks when above 0, follow in [GridLark]. UTF-8,
/// CRLF line ends.
/// Each value stays on its key's line whatever it holds (SingleLineText).
QByteArray FormatSavedGame(const TSavedGame& Game, TSaveKind Kind);

/// The Timer text: trunc(Seconds * 100) / 100 with up to 15 significant digits and no trailing
/// zeros ("12.34", "7.5", "0").
QString FormatTimer(double Seconds);

/// Replaces FileName with Text in one step: the old file stays whole when writing fails.
/// Throws EGridLarkError("Unable to write to <file>: <reason>").
void WriteSavedGameFile(const QString& FileName, const QByteArray& Text);

/// The whole of FileName for the loader. Only an ordinary file of at most MaxSavedGameSize bytes
/// is read: anything else (a FIFO, a device, a folder) and larger files are refused before
/// reading with EGridLarkError(NotARegularFile / FileTooLarge), so the loader never blocks or
/// fills the memory. A missing or unreadable file comes back not Opened.
TFileContent ReadGameFileContent(const QString& FileName);
#ifndef Q_OS_WIN
/// The same for a file named in the file system's own bytes, such as a command-line argument
/// that is no text in the system's encoding; Shown names it in messages.
TFileContent ReadGameFileContent(const QByteArray& NativeName, const QString& Shown);
#endif

/// The keys of a saved-game file's text with their defaults; text without keys (also an empty
/// one) gives the defaults, and so do counts of helps below 0.
TSavedGame ParseSavedGame(const QByteArray& Bytes);

/// The first line of a text, without its line end (CR, LF or CR LF).
QString FirstLine(const QByteArray& Bytes);

/// Reads the keys of a saved-game file with their defaults. A missing or unreadable file reads
/// as one without keys; other files are refused as ReadGameFileContent says.
TSavedGame ReadSavedGameFile(const QString& FileName);

/// The first line of a plain text file, without its line end (CR, LF or CR LF); empty for an
/// empty file. Throws
/// EGridLarkError("Cannot open file "<file>". <reason>") when the file cannot be opened, and
/// refuses files as ReadGameFileContent says.
QString ReadFirstLine(const QString& FileName);

}  // namespace gridlark
