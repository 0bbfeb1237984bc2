#pragma once
// The main menu's missions tab. Until the planet map is in the game its menu is the Play
// button with the map's open state behind it.
#include "game/ui/MM_Btn.h"

namespace game {

class MM_Btn_Missions : public MM_Btn {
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
    static inline engine::Ref<MM_Btn_Missions> inst;
};

}  // namespace game
