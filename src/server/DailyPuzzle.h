// TDailyPuzzle: today's puzzle of the server. The date is the seed of the engine's generator, so
// every request of a day, and every server, gets the same puzzle; it is made once a day and kept.
//
// The level follows the day of the week, rising towards the weekend:
//   Monday 楽勝, Tuesday 簡単, Wednesday and Thursday 普通, Friday and Saturday 難しい,
//   Sunday 超難しい.
#pragma once

#include <QByteArray>
#include <QDate>
#include <QMutex>
#include <QString>
#include <functional>
#include <optional>

#include "engine/Grid.h"

namespace gridlark {

/// One day's puzzle and its picture.
struct TDailyGrid {
    QDate Date;
    TDifficulty Level = VeryEasy;
    QString StartGrid;  ///< 81 characters, "_" for an empty cell
    QString Solution;   ///< 81 digits
    QByteArray Png;     ///< the printed grid, see DrawDailyPicture
};

class TDailyPuzzle {
public:
    using TClock = std::function<QDate()>;

    /// Today: the server's local date; tests pass a fixed one.
    explicit TDailyPuzzle(TClock Today = &QDate::currentDate) : TodayClock(std::move(Today)) {}

    /// The level of Date's weekday (table above).
    static TDifficulty LevelOf(const QDate& Date);

    /// Generates Date's puzzle and draws it. Deterministic: the same date gives the same grid on
    /// every run. Throws EGridLarkError when no puzzle could be made.
    static TDailyGrid Make(const QDate& Date);

    /// Today's puzzle, made on the first call of the day and kept. Safe from several threads;
    /// callers during the making wait for it. Throws like Make.
    TDailyGrid Today();

private:
    TClock TodayClock;
    QMutex Lock;
    std::optional<TDailyGrid> Cached;
};

}  // namespace gridlark
