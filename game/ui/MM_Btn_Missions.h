#pragma once
// The main menu's missions tab. From level 3 with the shop lesson done its menu is the planet
// map; before that it is the Play button over the prepare camera. Its badge, never before
// level 3, calls the player to a planet that can be unlocked or to the core-boosted mission; while
// it stands for that mission it is re-checked every 5 s from another tab, so it drops when the
// mission runs out.
#include "engine/scene/GameObject.h"
#include "game/ui/MM_Btn.h"

namespace game {

class MM_Btn_Missions : public MM_Btn {
public:
    void Awake() override;
    void Update() override;

    void Init() override;
    bool CanShowUpThisMenu() override;
    bool CanHideDownThisMenu() override;
    void ShowUpThisMenu() override;
    void HideDownThisMenu() override;
    void ToggleThisMenuOn() override;
    void CheckAndStartNotif() override;
    void StopNotif() override;
    // The core-boosted mission became available (true) or ran out (false).
    void CheckAndStartNotif_CoreBoostedLvl(bool cblIsAvailable);

    static inline engine::Ref<MM_Btn_Missions> inst;
    engine::Ref<engine::GameObject> go_notification_unlockPlanet;
    bool cblNotif_active = false;

    // The tab opens the planet map (else the plain Play button).
    static bool PlanetsMode();

private:
    // Below level 3 and on a disabled tab the badge is hidden; false then.
    bool BadgeAllowed();
    void SetBadge(bool on);
};

}  // namespace game
