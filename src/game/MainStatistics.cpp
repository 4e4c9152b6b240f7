// TfrmMain: the statistics of finished single-player games, recorded as each one ends, and
// their dialog.
#include <QDate>
#include <QDateTime>

#include "MainUnit.h"
#include "StatisticsUnit.h"
#include "engine/LogicSolver.h"
#include "storage/GameStatistics.h"
#include "ui/Dialogs.h"

namespace gridlark {

int TfrmMain::GridLevel() const {
    // The solver works in the Solution grid of what it rates: a copy keeps the game's own.
    TGridState Rated = Grids();
    TGridState::CopyGrid(Rated.Start, Rated.Current);
    TDifficulty Level = NotRated;
    if (!TLogicSolver(Rated, SubsetTables).Solve(NotRated, Level)) Level = NotRated;
    return Level;
}

void TfrmMain::RecordGame(int Seconds, bool GaveUp, bool NewRecord) {
    if (Session.Type() != SinglePlayer || !Services.Statistics) return;
    TGameRecord Game;
    Game.PlayedAt = QDateTime::currentDateTimeUtc();
    Game.Level = GridLevel();
    Game.StartGrid = QString::fromStdString(GridToString(Grids().Start));
    Game.Seconds = Seconds;
    Game.Hints = Session.HintsUsed();
    Game.Checks = Session.ChecksUsed();
    Game.GaveUp = GaveUp;
    Game.NewRecord = NewRecord;
    Services.Statistics->Record(Game);
    ShowStatisticsNotice();
}

void TfrmMain::ShowStatisticsNotice() {
    if (!Services.Statistics) return;
    const QString Notice = Services.Statistics->TakeNotice();
    if (!Notice.isEmpty()) Dialogs.Message(TMsgIcon::Warning, Notice);
}

void TfrmMain::actStatisticsExecute() {
    const QList<TGameRecord> Games = Services.Statistics ? Services.Statistics->Games() : QList<TGameRecord>();
    ShowStatisticsNotice();
    StatisticsDialog().Execute(Games, QDate::currentDate());
}

}  // namespace gridlark
