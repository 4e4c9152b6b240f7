// TfrmMultiplayerSetup: the multiplayer set-up window and the network-game state that the game
// takes part through. In a single-player game there is no link, no player and no progress window,
// so every operation here sends nothing, shows nothing and returns false.
#pragma once

#include <QDialog>

#include <cstdint>
#include <memory>
#include <vector>

#include "PlayerEntry.h"
#include "PlayerLinkUnit.h"

namespace gridlark {

class TDialogs;
class TfrmOtherPlayerProgress;
class TfrmPlayerScores;

class TfrmMultiplayerSetup final : public QDialog {
    Q_OBJECT

public:
    /// Dialogs: asks the question of OtherPlayerFinished. Scores: the scores window, which must
    /// outlive this window.
    TfrmMultiplayerSetup(TDialogs& Dialogs, TfrmPlayerScores& Scores, QWidget* Parent = nullptr);
    ~TfrmMultiplayerSetup() override;

    /// Ends any network game: terminates and drops the link, closes the scores window when it is
    /// visible, then CloseProgressWindows. A second call finds nothing to stop.
    void StopMultiplayerGame();

    /// Reports a digit placed (Value 0..8) or erased (-1) at (Col, Row) to every player but this
    /// one, in list order. Nothing without a link.
    void SendPiecePlaced(int Col, int Row, int Value);

    /// The local player's battle score +1 / -1 (never below 0); then ShowScores.
    void ScoreUp();
    void ScoreDown();
    /// The score of the player at Index +1 / -1 (never below 0); then ShowScores. An index
    /// outside the list changes no score.
    void AddScore(int Index);
    void SubtractScore(int Index);

    /// Looks for the first progress window, in index order, whose player's grid equals its
    /// solution. None: false. Found: asks whether to go on (information icon, Yes and No),
    /// empties that window's grid so the finish is reported once, and returns true only when the
    /// player answered No.
    bool OtherPlayerFinished();

    /// Closes and frees every progress window in index order, then empties the list.
    void CloseProgressWindows();

    /// Takes over the listener of a network game; Thread() is none until then.
    void SetThread(std::unique_ptr<TPlayerLink> Link) { ThreadLink = std::move(Link); }
    TPlayerLink* Thread() const { return ThreadLink.get(); }

    /// Puts Window (owned from now on) into the slot of player Index, growing the list with
    /// empty slots as needed.
    void SetProgressWindow(int Index, TfrmOtherPlayerProgress* Window);
    /// The window in slot Index, or none.
    TfrmOtherPlayerProgress* ProgressWindow(int Index) const;
    int ProgressSlotCount() const { return static_cast<int>(ProgressWindows.size()); }

    /// The players of the running game, the host first.
    std::vector<TPlayerEntry> Players;
    /// This player's index in Players.
    std::uint32_t OwnIndex = 0;

private:
    void ChangeScore(int Index, int Delta);

    TDialogs& Dialogs;
    TfrmPlayerScores& Scores;
    std::unique_ptr<TPlayerLink> ThreadLink;
    std::vector<TfrmOtherPlayerProgress*> ProgressWindows;
};

}  // namespace gridlark
