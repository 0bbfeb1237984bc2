#pragma once
// The main menu's league tab, open from level 3. Its badge, kept in the save store, calls the
// player to a league reward to claim, and the icon pulses while it shows. Once a second it lets
// the league screen refresh its countdown and notice the week's end.
#include "engine/scene/GameObject.h"
#include "game/ui/MM_Btn.h"

namespace game {

class MM_Btn_PVP : public MM_Btn {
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

    static inline engine::Ref<MM_Btn_PVP> inst;
    engine::Ref<engine::GameObject> go_notif;
};

}  // namespace game
