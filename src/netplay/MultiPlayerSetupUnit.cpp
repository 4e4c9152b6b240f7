/*
 * Holds the state of a network game behind the set-up dialog: the link to the other players, the
 * player list with scores, and one progress window per other player over the boards kept in
 * Boards. Moves go out through SendPiecePlaced, and every score change passes through ChangeScore
 * to the scores window. StopMultiplayerGame terminates the link first, then CloseProgressWindows
 * frees the windows and only then the boards they show.
 */
#include "MultiPlayerSetupUnit.h"

#include <QHostInfo>

#include <exception>

#include "NameEntryUnit.h"
#include "NetMessages.h"
#include "OtherPlayerProgressUnit.h"
#include "PlayerScoresUnit.h"
#include "resources/MessageFormat.h"
#include "resources/Messages.h"
#include "ui/Dialogs.h"

namespace gridlark {

TfrmMultiplayerSetup::TfrmMultiplayerSetup(TDialogs& Dialogs, TfrmPlayerScores& Scores, TRandomSource& Random,
                                           QWidget* Parent)
    : QDialog(Parent), Dialogs(Dialogs), Scores(Scores), Random(Random) {
    setWindowTitle(tr("複数プレイヤー設定"));
    setFont(QFont(QStringLiteral("Arial"), 8));
    // Both sub-dialogs are parented to the main window rather than to this dialog, so the
    // destructor deletes them itself.
    frmEnterName = new TfrmEnterName(Dialogs, Parent);
    frmSetupHosting = new TfrmSetupHosting(Parent);
    // The lookup takes this dialog as its context object, so Qt drops the answer instead of
    // calling Done once the dialog is destroyed.
    Resolve = [this](const QString& Name, std::function<void(const QHostAddress&)> Done) {
        QHostInfo::lookupHost(Name, this, [Done = std::move(Done)](const QHostInfo& Info) { Done(FirstAddress(Info)); });
    };
    BuildControls();
    ConnectControls();
}

TfrmMultiplayerSetup::~TfrmMultiplayerSetup() {
    // Progress windows go first, while Boards still holds what they show.
    CloseProgressWindows();
    delete frmEnterName;
    delete frmSetupHosting;
}

void TfrmMultiplayerSetup::Guarded(const std::function<void()>& Run) {
    try {
        Run();
    } catch (const std::exception& Error) {
        // Only std::exception is caught; its what() text becomes the message of the error box.
        Dialogs.Message(TMsgIcon::Error, MsgText(Error.what()));
    }
}

void TfrmMultiplayerSetup::StopMultiplayerGame() {
    // Cleared before the link is terminated, since it points to the listener the link owns;
    // Listener() then falls back to the pending listener or none.
    RunningListener = nullptr;
    if (ThreadLink) {
        ThreadLink->Terminate();
        ThreadLink.reset();
    }
    if (Scores.isVisible()) Scores.close();
    CloseProgressWindows();
}

void TfrmMultiplayerSetup::CloseProgressWindows() {
    for (TfrmOtherPlayerProgress*& Window : ProgressWindows) {
        if (!Window) continue;
        Window->close();
        delete Window;
        Window = nullptr;
    }
    ProgressWindows.clear();
    // The boards are cleared only after every window that shows one is gone.
    Boards.Clear();
}

void TfrmMultiplayerSetup::SendPiecePlaced(int Col, int Row, int Value) {
    if (!ThreadLink) return;
    // The body is built once, and the same bytes go to every other player, addressed by that
    // player's entry Text.
    const QByteArray Body = PiecePlacedBody(OwnIndex, Col, Row, Value);
    for (std::size_t I = 0; I < Players.size(); ++I)
        if (I != OwnIndex) ThreadLink->SendToPlayer(Players[I].Text, Body);
}

void TfrmMultiplayerSetup::ChangeScore(int Index, int Delta) {
    if (Index >= 0 && Index < static_cast<int>(Players.size())) {
        std::int32_t& Score = Players[static_cast<std::size_t>(Index)].Score;
        // Only the sign of Delta counts: +5 adds one, and -1 on a score of 0 leaves it at 0.
        if (Delta > 0) ++Score;
        else if (Score > 0) --Score;
    }
    // Shown even when Index was out of range and nothing changed.
    Scores.ShowScores(Players);
}

void TfrmMultiplayerSetup::ScoreUp() { ChangeScore(static_cast<int>(OwnIndex), +1); }
void TfrmMultiplayerSetup::ScoreDown() { ChangeScore(static_cast<int>(OwnIndex), -1); }
void TfrmMultiplayerSetup::AddScore(int Index) { ChangeScore(Index, +1); }
void TfrmMultiplayerSetup::SubtractScore(int Index) { ChangeScore(Index, -1); }

bool TfrmMultiplayerSetup::OtherPlayerFinished() {
    const std::optional<int> Finished = Boards.FirstFinished();
    if (!Finished) return false;
    const auto Index = static_cast<std::size_t>(*Finished);
    // A finished index past the player list gives an empty name in the question.
    const QString Name = Index < Players.size() ? Players[Index].Name() : QString();
    const TAnswer Answer = Dialogs.Ask(TMsgIcon::Information, FormatMsg(Msg::OtherPlayerDone, {Name}));
    // Forgotten only after the question is answered, and the window is then redrawn to show the
    // emptied board.
    Boards.ForgetFinish(*Finished);
    if (TfrmOtherPlayerProgress* Window = ProgressWindow(*Finished)) Window->Redraw();
    return Answer == TAnswer::No;
}

std::vector<TStanding> TfrmMultiplayerSetup::Standings() const { return RankStandings(StandingsOf(Players)); }

void TfrmMultiplayerSetup::AddOtherPlayer(int Index, const QString& Name, TGameType Type, const TGrid& Start,
                                          const TGrid& Solution) {
    if (Index < 0) return;
    const auto Slot = static_cast<std::size_t>(Index);
    // Growing pads with null slots: Index 3 on a list of one gives four slots, with 1 and 2 empty.
    if (ProgressWindows.size() <= Slot) ProgressWindows.resize(Slot + 1, nullptr);
    delete ProgressWindows[Slot];  // before the board it shows
    ProgressWindows[Slot] = new TfrmOtherPlayerProgress(Name, Boards.Add(Index, Type, Start, Solution), parentWidget());
}

void TfrmMultiplayerSetup::SetOtherPlayerGrid(int Index, const TGrid& Grid) {
    Boards.SetGrid(Index, Grid);
    if (TfrmOtherPlayerProgress* Window = ProgressWindow(Index)) Window->Redraw();
}

TfrmOtherPlayerProgress* TfrmMultiplayerSetup::ProgressWindow(int Index) const {
    // A slot inside the list may still be null when a higher index was added first.
    if (Index < 0 || Index >= static_cast<int>(ProgressWindows.size())) return nullptr;
    return ProgressWindows[static_cast<std::size_t>(Index)];
}

}  // namespace gridlark
