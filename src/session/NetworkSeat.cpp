/*
 * Ranks battle standings by score, highest first.
 */
#include "NetworkSeat.h"

#include <algorithm>

namespace gridlark {

int CompareScores(int Score1, int Score2) {
    if (Score1 > Score2) return -1;
    return Score1 < Score2 ? 1 : 0;
}

std::vector<TStanding> RankStandings(std::vector<TStanding> Standings) {
    // A stable sort keeps tied players in their given order: scores 5, 7, 5 give 7, 5, 5.
    std::stable_sort(Standings.begin(), Standings.end(),
                     [](const TStanding& A, const TStanding& B) { return CompareScores(A.Score, B.Score) < 0; });
    return Standings;
}

}  // namespace gridlark
