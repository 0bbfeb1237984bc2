#pragma once
// One daily mission: counts an activity of the player while it is active and turns
// claimable when the amount needed is reached. So far only what the economy feeds.
#include "game/meta/DailyMissionState.h"

namespace game {

class DailyMission {
public:
    using State = DailyMissionState;

    // While active and not told to ignore it, adds the amount (capped at the need) and
    // stores it; reaching the need makes it claimable. Otherwise only clears the ignore flag.
    void AddProgress(int amount, bool write);

    int dailyMissionID = 0;
    State state = State::OFF;
    int amountHas = 0;
    int amountNeed = 0;
    bool ignoreNextProgress = false;
};

}  // namespace game
