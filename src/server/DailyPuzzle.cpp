/*
 * Makes a day's puzzle from its date. LevelOf picks the difficulty by weekday, and SeedOf derives
 * a generator seed from the Julian day and an attempt number. Make tries seeds in turn and
 * rethrows only when the last of SeedsPerDay fails. Today caches the result under Lock and
 * rebuilds it only when TodayClock reports a different date.
 */
#include "DailyPuzzle.h"

#include "DailyPicture.h"
#include "engine/PuzzleMaker.h"
#include "resources/Messages.h"

namespace gridlark {

namespace {

/// A generator run may find no puzzle for a seed; the next seeds of the day are tried in turn.
constexpr int SeedsPerDay = 16;

std::uint64_t SeedOf(const QDate& Date, int Attempt) {
    // Shifting the Julian day by 8 bits leaves the low byte to the attempt, so each (date,
    // attempt) pair with attempts 0..15 gives its own seed.
    return 0x6772'6964'6c61'726bULL ^ (std::uint64_t(Date.toJulianDay()) << 8) ^ std::uint64_t(Attempt);
}

}  // namespace

TDifficulty TDailyPuzzle::LevelOf(const QDate& Date) {
    static constexpr TDifficulty ByWeekday[7] = {VeryEasy, Easy, Medium, Medium, Hard, Hard, VeryHard};
    // dayOfWeek runs from 1 (Monday) to 7 (Sunday); (d + 6) % 7 maps Monday to 0 and Sunday to 6.
    return ByWeekday[(Date.dayOfWeek() + 6) % 7];
}

TDailyGrid TDailyPuzzle::Make(const QDate& Date) {
    const TDifficulty Level = LevelOf(Date);
    for (int Attempt = 0;; ++Attempt) {
        TPuzzleText Puzzle;
        try {
            Puzzle = MakeSeededPuzzle(Level, SeedOf(Date, Attempt));
        } catch (const EGridLarkError&) {
            // Only the failure of the last seed escapes; earlier failures move on to the next
            // attempt.
            if (Attempt + 1 == SeedsPerDay) throw;
            continue;
        }
        TDailyGrid Day;
        Day.Date = Date;
        Day.Level = Level;
        Day.StartGrid = QString::fromStdString(Puzzle.Start);
        Day.Solution = QString::fromStdString(Puzzle.Solution);
        Day.Png = DailyPictureAsPng(Day.StartGrid);
        return Day;
    }
}

TDailyGrid TDailyPuzzle::Today() {
    const QDate Date = TodayClock();
    QMutexLocker Locker(&Lock);
    // While one thread makes the puzzle under Lock, the others wait and then get the same cached
    // grid.
    if (!Cached || Cached->Date != Date) Cached = Make(Date);
    return *Cached;
}

}  // namespace gridlark
