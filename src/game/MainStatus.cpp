// TfrmMain: the clock, the status bar and the end of a game.
#include <QLabel>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>
#include <cmath>

#include "GameCompleteUnit.h"
#include "MainUnit.h"
#include "netplay/MultiPlayerSetupUnit.h"
#include "netplay/PlayerScoresUnit.h"
#include "resources/MessageFormat.h"
#include "resources/Messages.h"
#include "ui/Dialogs.h"

namespace gridlark {

namespace {

QString Panel(const char* Label, const QString& Value) { return MsgText(Label) + QStringLiteral(": ") + Value; }

const char* StateName(TGameState State) {
    switch (State) {
        case Designing: return Msg::StateDesigning;
        case Playing: return Msg::StatePlaying;
        case Paused: return Msg::StatePaused;
        case Finished: return Msg::StateFinished;
    }
    return "";
}

/// The clock stops counting here rather than run past the 32-bit whole seconds it is shown and
/// scored in.
constexpr double ClockLimit = 2147483647.0;

}  // namespace

int WholeSeconds(double Seconds) { return static_cast<int>(std::trunc(std::clamp(Seconds, 0.0, ClockLimit))); }

void TfrmMain::Timer1Timer() {
    if (State == Playing) ElapsedTime = std::min(ElapsedTime + Timer1->interval() / 1000.0, ClockLimit);
    UpdateStatusBar();
    if (State == Paused) ScrambleBoard();
}

void TfrmMain::UpdateStatusBar() {
    const QString NotAvailable = MsgText(Msg::StatusNotAvailable);
    // While paused the count would be of the scrambled board; the panel keeps its last text.
    if (State != Paused) StatusPanels[0]->setText(Panel(Msg::StatusPieces, QString::number(Grids.FilledCount())));
    StatusPanels[1]->setText(
        Panel(Msg::StatusTime, State != Designing ? QString::number(WholeSeconds(ElapsedTime)) : NotAvailable));
    StatusPanels[2]->setText(Panel(Msg::StatusBestTime,
                                   State != Designing && BestTime != -1 ? QString::number(BestTime) : NotAvailable));
    StatusPanels[3]->setText(MsgText(StateName(State)));
    UpdateUndoEnabled();
    UpdateDigitsLeft();
    DropStaleLadder();
}

void TfrmMain::CheckCompletion() {
    const bool Complete = Grids.Current == Grids.Solution;
    const bool OtherPlayerStops = MultiplayerSetup().OtherPlayerFinished();  // asked in every case
    if (!Complete && !OtherPlayerStops) return;
    MultiplayerSetup().StopMultiplayerGame();
    EnterFinished();
    if (Complete) ReportCompletion();
    UpdateStatusBar();
}

void TfrmMain::ReportCompletion() {
    const int T = WholeSeconds(ElapsedTime);
    switch (GameType) {
        case SinglePlayer: {
            const bool NewRecord = BestTime == -1 || T < BestTime;
            if (BestTime == -1) {
                GameComplete().ShowFirstRecord(Prefs, T, BestName, LastUserName);
                BestTime = T;
            } else if (T < BestTime) {
                GameComplete().ShowNewRecord(Prefs, T, BestTime, BestName, LastUserName);
                BestTime = T;
            } else {
                GameComplete().ShowNoRecord(Prefs, T, BestTime, BestName);
            }
            RecordGame(T, false, NewRecord);
            break;
        }
        case HeadToHead:
            Dialogs.Message(TMsgIcon::Information, FormatMsg(Msg::SolvedFirstRecord, {QString::number(T)}));
            break;
        case Battle:
            ReportBattleEnd(T);
            break;
    }
}

void TfrmMain::ReportBattleEnd(int T) {
    // The scores list is kept sorted, highest first: the winners are the leading rows that share
    // the first row's score.
    const QTreeWidget& Scores = *PlayerScores().lvScores;
    if (Scores.topLevelItemCount() == 0) return;
    const QString TopScore = Scores.topLevelItem(0)->text(1);
    QStringList Winners;
    for (int Row = 0; Row < Scores.topLevelItemCount() && Scores.topLevelItem(Row)->text(1) == TopScore; ++Row)
        Winners << Scores.topLevelItem(Row)->text(0);
    if (Winners.size() == 1) {
        Dialogs.Message(TMsgIcon::Information,
                        FormatMsg(Msg::BattleWinner, {Winners.constFirst(), TopScore, QString::number(T)}));
        return;
    }
    QString Names;
    for (const QString& Name : Winners) Names += Name + QStringLiteral("\r\n");
    Dialogs.Message(TMsgIcon::Information, FormatMsg(Msg::BattleDraw, {QString::number(Winners.size()), TopScore,
                                                                       Names, QString::number(T)}));
}

}  // namespace gridlark
