// TfrmMain: the clock, the status bar and the end of a game.
#include <QLabel>
#include <QTimer>

#include <algorithm>
#include <cmath>

#include "GameCompleteUnit.h"
#include "MainUnit.h"
#include "resources/MessageFormat.h"
#include "resources/Messages.h"
#include "ui/Dialogs.h"

namespace gridlark {

namespace {

// Builds a status panel's text as the translated label, a colon, a space and the value, so every
// panel keeps the same "label: value" shape.
QString Panel(const char* Label, const QString& Value) { return MsgText(Label) + QStringLiteral(": ") + Value; }

// Maps each of the four game states to the message key of its caption for the state panel.
const char* StateName(TGameState State) {
    switch (State) {
        case Designing: return Msg::StateDesigning;
        case Playing: return Msg::StatePlaying;
        case Paused: return Msg::StatePaused;
        case Finished: return Msg::StateFinished;
    }
    // Reached only by a value outside the four cases of the switch.
    return "";
}

}  // namespace

void TfrmMain::Timer1Timer() {
    // Each tick adds the timer's interval in seconds: the 100 ms set in the constructor gives 0.1
    // per tick, so ten ticks add one second to the clock.
    Session.TickClock(Timer1->interval() / 1000.0);
}

void TfrmMain::UpdateStatusBar() {
    const QString NotAvailable = MsgText(Msg::StatusNotAvailable);
    // While paused the count would be of the scrambled board; the panel keeps its last text.
    if (Session.State() != Paused) StatusPanels[0]->setText(Panel(Msg::StatusPieces, QString::number(Grids().FilledCount())));
    // While designing there is no clock to show, so the time panel shows the not-available text.
    StatusPanels[1]->setText(
        Panel(Msg::StatusTime, Session.State() != Designing ? QString::number(WholeSeconds(Session.Clock())) : NotAvailable));
    // A best time of -1 means no record is held yet; that case and Designing both show the
    // not-available text.
    StatusPanels[2]->setText(Panel(Msg::StatusBestTime,
                                   Session.State() != Designing && Session.BestTime() != -1 ? QString::number(Session.BestTime()) : NotAvailable));
    StatusPanels[3]->setText(MsgText(StateName(Session.State())));
    // After the panels, the commands, the digits left and the ladder are refreshed too, so one
    // call keeps the status bar and the controls in step.
    ShowCommands();
    UpdateDigitsLeft();
    DropStaleLadder();
}

void TfrmMain::CheckCompletion() { Session.CheckCompletionNow(); }

void TfrmMain::ReportCompletion() {
    const int T = WholeSeconds(Session.Clock());
    switch (Session.Type()) {
        case SinglePlayer: {
            // NewRecord is taken before SetRecord replaces the best time: with a best of 120 and a
            // finish of 95 it is true, but read afterwards it would compare 95 with 95 and be
            // false.
            const bool NewRecord = Session.BestTime() == -1 || T < Session.BestTime();
            QString Holder = Session.BestName();
            if (Session.BestTime() == -1) {
                GameComplete().ShowFirstRecord(Prefs, T, Holder, LastUserName);
                Session.SetRecord(T, Holder);
            } else if (T < Session.BestTime()) {
                GameComplete().ShowNewRecord(Prefs, T, Session.BestTime(), Holder, LastUserName);
                Session.SetRecord(T, Holder);
            } else {
                // An equal or slower time keeps the record; the holder's name is shown from the
                // session unchanged.
                GameComplete().ShowNoRecord(Prefs, T, Session.BestTime(), Session.BestName());
            }
            // The game goes to the statistics with the record flag worked out above, after the
            // dialog has closed.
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
    const std::optional<TBattleEnd> End = Session.BattleEnd();
    // Without a battle result nothing is shown.
    if (!End) return;
    const QString TopScore = QString::number(End->Score);
    if (!End->IsDraw()) {
        Dialogs.Message(TMsgIcon::Information,
                        FormatMsg(Msg::BattleWinner, {End->Winners.front(), TopScore, QString::number(T)}));
        return;
    }
    QString Names;
    // Each name ends with a line break: winners A and B give "A\r\nB\r\n", and the count passed is
    // 2.
    for (const QString& Name : End->Winners) Names += Name + QStringLiteral("\r\n");
    Dialogs.Message(TMsgIcon::Information, FormatMsg(Msg::BattleDraw, {QString::number(End->Winners.size()),
                                                                       TopScore, Names, QString::number(T)}));
}

}  // namespace gridlark
