#pragma once
// The main menu's shop tab. While enabled its icon wiggles every 2.36 s whatever the offers, and
// its badge shows while the shop's watch-a-video combo offer can be taken.
#include "engine/scene/GameObject.h"
#include "game/ui/MM_Btn.h"

namespace game {

class MM_Btn_IAP : public MM_Btn {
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

    static inline engine::Ref<MM_Btn_IAP> inst;
    engine::Ref<engine::GameObject> go_notification_comboOffer;
};

}  // namespace game
