// TNetworkSeat: a network game as the session takes part in it. The multiplayer set-up implements
// it; the session's tests put a recorder in its place. Outside a network game every operation is
// inert: nothing is sent or shown, the finish question is not asked and there are no standings.
#pragma once

#include <QString>

#include <vector>

namespace gridlark {

/// One player's place in a battle: the name and the score.
struct TStanding {
    QString Name;
    int Score = 0;
    bool operator==(const TStanding&) const = default;
};

/// -1 when Score1 ranks before Score2 (it is higher), 1 when after, 0 when they are equal.
int CompareScores(int Score1, int Score2);

/// Standings in the order of the scores list: highest score first, equal scores in the order
/// given.
std::vector<TStanding> RankStandings(std::vector<TStanding> Standings);

class TNetworkSeat {
public:
    virtual ~TNetworkSeat() = default;

    /// Reports a digit placed (Value 0..8) or erased (-1) at (Col, Row) to every other player.
    virtual void SendPiecePlaced(int Col, int Row, int Value) = 0;
    /// The own battle score +1 / -1; it never drops below 0.
    virtual void ScoreUp() = 0;
    virtual void ScoreDown() = 0;
    /// Whether another player has finished and this player, asked, chose not to go on. A finish
    /// is asked about once.
    virtual bool OtherPlayerFinished() = 0;
    /// Ends the network game; a second call finds nothing to stop. The standings stay.
    virtual void StopMultiplayerGame() = 0;
    /// The players of the last network game with their scores, ranked as RankStandings does.
    virtual std::vector<TStanding> Standings() const = 0;
};

}  // namespace gridlark
