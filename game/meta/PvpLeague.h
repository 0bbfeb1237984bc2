#pragma once
// One league of the weekly table: a band of places and, for the current week, the band of
// points that belongs in it. The places and the weight are authored; the leaderboard scales the
// weights by the week's points target into the point bands (PvpLeaderboard::PrepareLeagues).
namespace game {

class PvpLeague {
public:
    int firstPlace = 1;
    // The bottom league's is the number of players in the table, drawn anew each week.
    int lastPlace = 1;
    // The league's share of the points before scaling.
    int weightPoints_avg = 0;
    int pointsInLeague_curr_min = 0;
    int pointsInLeague_curr_max = 0;
    // Upper bound (exclusive) of the random step in points between neighbouring made-up rows.
    int pointsPerPlaceForOpponents_avg = 6;

    bool HoldsPlace(int place) const { return place >= firstPlace && place <= lastPlace; }
};

}  // namespace game
