#pragma once
// The main menu's loot-box tab: its badge counts the unopened boxes. The loot-box screen
// behind it so far only opens and closes.
#include "game/ui/MM_Btn.h"

namespace game {

class MM_Btn_Lootboxes : public MM_Btn {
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
    // The tooltip over the tab; none is authored yet.
    void CheckShowToolTip(float delay);
    void HideToolTip();

    int badgeCount = 0;
    bool badgePulsing = false;
    static inline engine::Ref<MM_Btn_Lootboxes> inst;
};

}  // namespace game
