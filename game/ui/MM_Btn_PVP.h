#pragma once
// The main menu's league tab, open from level 3. The league screen behind it so far only
// opens and closes.
#include "game/ui/MM_Btn.h"

namespace game {

class MM_Btn_PVP : public MM_Btn {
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

    static inline engine::Ref<MM_Btn_PVP> inst;
};

}  // namespace game
