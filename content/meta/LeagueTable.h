#pragma once
// The league's authored table, content/data/league.json: the leagues (bands of places with their
// point weights), the milestone and weekly reward tables, the leaderboard's rows, the
// matchmaking's cards, the screens' captions and the invented nicknames. It is checked whole at
// load: leagues that leave a place without a league, a reward table out of order or paying a
// box the weekly popup cannot grant, or a nickname table too small for the board's rows is
// refused with one line naming the file.
#include <string>
#include <vector>

#include "game/meta/PvpLeague.h"
#include "game/meta/PvpMilestoneReward.h"
#include "game/meta/PvpWeeklyReward.h"

namespace content {

class TableCacheBase;

struct LeagueCaptions {
    std::string title = "WEEKLY LEAGUE";
    std::string play = "PLAY";
    std::string claim = "CLAIM";
    std::string cancel = "CANCEL";
    std::string weeklyPrizes = "WEEKLY PRIZES";
    std::string continueToUnlock = "COLLECT MEDALS TO OPEN THE LEAGUE";
    std::string searching = "SEARCHING FOR AN OPPONENT";
    std::string getReady = "GET READY!";
    std::string vs = "VS";
    std::string youVeReached = "YOU'VE REACHED";
    std::string milestoneRewards = "MILESTONE REWARDS";
    std::string rewards = "REWARDS";
    std::string tapToClose = "TAP TO CLOSE";
    std::string clash = "CLASH";
    std::string is = "IS";
    std::string over = "OVER!";
    std::string yourPlaceIs = "YOUR PLACE IS";
    std::string encouragement = "Win more matches to climb into the prizes!";
};

struct LeagueTable {
    std::vector<game::PvpLeague> leagues;                // top first
    std::vector<game::PvpMilestoneReward> milestones;    // best place first
    std::vector<game::PvpWeeklyReward> weeklyRewards;    // best place first
    int gridRows = 10;        // the leaderboard's grid under its three top rows
    float topRowStepY = 72.0f;
    float gridRowStepY = 92.0f;
    int visibleGridRows = 7;  // the grid rows the scroll view shows at once
    int cards = 12;           // the matchmaking's opponent cards
    LeagueCaptions captions;
    std::vector<std::string> nicknames;
};

// Reads content/data/league.json (or the one in `folder`) and keeps it when sound.
bool LoadLeagueTable(const std::string& folder, std::string& error);
TableCacheBase& LeagueTableCache();
bool ParseLeagueTable(const std::string& text, const std::string& what, std::string& error);
// The table the program loaded; the content folder's on first use otherwise (tests build scenes
// without the program's start-up).
const LeagueTable& ReadLeagueTable();

}  // namespace content
