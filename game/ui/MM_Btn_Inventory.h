#pragma once
// The main menu's inventory tab, open from level 3. Its badge re-evaluation counts the checks
// so far; the inventory screen behind it only opens and closes.
#include "engine/animation/AnimationCurve.h"
#include "game/ui/MM_Btn.h"

namespace game {

class MM_Btn_Inventory : public MM_Btn {
public:
    void Awake() override;

    void Init() override;
    bool CanShowUpThisMenu() override;
    bool CanHideDownThisMenu() override;
    void ShowUpThisMenu() override;
    void HideDownThisMenu() override;
    void ToggleThisMenuOn() override;
    void CheckAndStartNotif() override;
    void StopNotif() override;

    int badgeChecks = 0;
    // Its badge pulse, which the inventory's level-up badges reuse.
    engine::AnimationCurve curve_notification;
    bool mainBtnHasNotification_canUpgrade = false;
    static inline engine::Ref<MM_Btn_Inventory> inst;
};

}  // namespace game
