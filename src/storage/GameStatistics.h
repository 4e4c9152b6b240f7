// The player's statistics: every finished single-player game, kept in an SQLite file of the
// user's data folder, with the summary per level and the CSV form of the games. No widgets: the
// window shows what it reads here, and the notices the store leaves for the player.
#pragma once

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QSqlError>
#include <QString>

#include <optional>
#include <vector>

namespace gridlark {

/// One finished game.
struct TGameRecord {
    QDateTime PlayedAt;     ///< when the game ended; stored in UTC to the second
    int Level = 0;          ///< the grid's rating, a TDifficulty 0..5 (5: not rated)
    QString StartGrid;      ///< the givens, a grid string of 81 characters
    int Seconds = 0;        ///< the clock's whole seconds at the end, 0 or more
    int Hints = 0;          ///< hints asked for during the game
    int Checks = 0;         ///< checks asked for during the game
    bool GaveUp = false;    ///< ended with 解答 (Solve) instead of the last digit
    bool NewRecord = false; ///< the time became the grid's record

    bool operator==(const TGameRecord&) const = default;
};

/// The level of the summary row over every level.
inline constexpr int AllLevels = -1;

/// The figures of one level (or of AllLevels). Times are of solved games only.
struct TLevelSummary {
    int Level = AllLevels;
    int Played = 0;
    int Solved = 0;                       ///< not given up, with or without help
    int SolvedUnaided = 0;                ///< solved without a hint or a check
    std::optional<int> BestSeconds;       ///< the shortest time
    std::optional<double> MedianSeconds;  ///< of an even count, the mean of the middle two
    std::optional<int> LatestSeconds;     ///< the time of the solve that ended last
    /// Consecutive calendar days (local time) with at least one solve: the run that reaches
    /// Today, or yesterday while Today has none yet (0 otherwise), and the longest run.
    int CurrentStreak = 0;
    int LongestStreak = 0;

    bool operator==(const TLevelSummary&) const = default;
};

/// The rows of the statistics table: levels 0..4 always, the not-rated level 5 when a game of it
/// exists, then AllLevels. Days are counted in local time; Today is the local date of the caller.
/// Games of a level outside 0..5 count only under AllLevels.
std::vector<TLevelSummary> SummariseGames(const QList<TGameRecord>& Games, const QDate& Today);

/// Games as CSV text (RFC 4180): UTF-8, CRLF line ends, a header row, then one row per game in
/// the order given. Columns: played_at (local time, ISO 8601 with its offset), level (0..5),
/// level_name, start_grid, seconds, hints, checks, outcome ("solved" or "gave_up"),
/// new_record (1 or 0). A field holding a comma, a quote or a line break is quoted.
QByteArray GamesToCsv(const QList<TGameRecord>& Games);

/// One CSV field, quoted (with its quotes doubled) only when it must be.
QString CsvField(const QString& Text);

/// The statistics file "statistics.sqlite" in the user's data folder (AppDataLocation).
QString DefaultStatisticsFile();

/// The store over one SQLite file, opened at the first use (so the game starts without it),
/// with its schema version in PRAGMA user_version. Each write is one transaction.
///
/// Nothing here throws or blocks the game: a failure leaves a notice (TakeNotice) and the call
/// returns false or nothing. A file that SQLite finds is no database, or that fails its check
/// (garbage bytes, a truncated file), is renamed aside to "<file>.broken-YYYYMMDD-HHMMSS" with
/// its journal, a fresh file is started and the notice names the old one; it is never removed.
/// A file of a newer schema is left untouched and nothing is recorded into it for the run.
class TGameStatistics {
public:
    explicit TGameStatistics(QString FileName);
    ~TGameStatistics();
    TGameStatistics(const TGameStatistics&) = delete;
    TGameStatistics& operator=(const TGameStatistics&) = delete;

    /// Adds Game; false when it could not be written (a notice says why).
    bool Record(const TGameRecord& Game);
    /// Every game, oldest first (in the order recorded); empty when none or unreadable. Rows
    /// that do not hold a valid game are passed over.
    QList<TGameRecord> Games();
    /// What the player is to be told since the last call, or an empty string; taking it clears
    /// it, so each notice is shown once.
    QString TakeNotice();

    const QString& FileName() const { return File; }

private:
    enum class TOpen { Ready, Failed, Broken, Newer };
    struct TOpenResult {
        TOpen Outcome;
        QString Reason;  ///< why it failed (Cause), when known
    };
    /// Opens the file when it is not open, moving a broken one aside; false when it cannot be
    /// used, with Problem set when a notice is still due.
    bool EnsureOpen(QString& Problem);
    TOpenResult TryOpen();
    void Close();
    /// Why Error kept the file from being used, in the interface language: the file or folder
    /// and what is wrong with it, from SQLite's code and the file's state; SQLite's own text
    /// only when its code tells nothing more.
    QString Cause(const QSqlError& Error) const;
    /// Renames the file and its journal aside and leaves the notice; false when that failed.
    bool MoveAside();
    /// One game in one transaction; the error when it failed.
    std::optional<QSqlError> Insert(const TGameRecord& Game);
    /// Every valid row into Games; the error when the reading failed.
    std::optional<QSqlError> Select(QList<TGameRecord>& Games);
    void Notice(const QString& Text);

    QString File;
    QString Connection;
    bool Opened = false;
    bool Refused = false;  ///< a newer schema: left alone for the run
    QString PendingNotice;
};

}  // namespace gridlark
