#pragma once
// The daily missions. So far the missions the economy feeds and the skip-it icon of its video buttons.
#include "engine/scene/Behaviour.h"
#include "game/meta/DailyMission.h"

namespace game {

class DailyMissionsController : public engine::Behaviour {
public:
    // Once, from the game manager's start-up.
    void Init();
    // While shown, its rewarded-video button shows the skip-it icon instead of the video icon.
    void CheckSkipitsIcon(bool hasSkipits);
    // So far the window never opens, so there is nothing to close.
    void HideDown(bool snd);

    static inline engine::Ref<DailyMissionsController> inst;
    bool inited = false;
    bool showsSkipitsIcon = false;
    DailyMission dm_earnCoins;
    DailyMission dm_earnCores;
    DailyMission dm_collectMedals;
    DailyMission dm_completeMissions;
    DailyMission dm_blockHit;
    DailyMission dm_dodgeHit;
    DailyMission dm_watchRV;
    DailyMission dm_breakEnmParts;
    DailyMission dm_openBoxes;
    DailyMission dm_upgradeWeapon;
    DailyMission dm_upgradeArmour;
    DailyMission dm_upgradeShield;
    DailyMission dm_fightBoss;
    DailyMission dm_playPVP;
};

}  // namespace game
