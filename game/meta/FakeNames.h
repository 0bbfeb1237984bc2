#pragma once
// The invented player handles of the league: every name the player sees beside their own (the
// made-up rows of the leaderboard, the league opponent over its health bar) comes from this one
// table. The content layer hands the authored table in before start-up; Init lays the shared
// list over it without a copy, so shuffling the list reorders the table itself.
#include <string>
#include <vector>

#include "game/core/MyList.h"

namespace game {

class FakeNames {
public:
    // From the game manager's start-up: the list over the table, in table order.
    static void Init();
    // The authored table, replacing the one in use; the list follows at the next Init.
    static void SetTable(std::vector<std::string> names);

    static inline std::vector<std::string> _nicknames;
    static inline MyList<std::string> nicknames;
    static void ResetStatics() {
        nicknames = MyList<std::string>();
        _nicknames.clear();
    }
};

}  // namespace game
