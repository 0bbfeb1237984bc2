#pragma once
// The main menu's inventory tab button. So far only the hook that re-evaluates its badge.
#include "engine/scene/Behaviour.h"

namespace game {

class MM_Btn_Inventory : public engine::Behaviour {
public:
    void Awake() override;
    // Re-evaluates the new-item badge; nothing while the button is disabled.
    void CheckAndStartNotif();

    static inline engine::Ref<MM_Btn_Inventory> inst;
    bool buttonEnabled = true;
    int badgeChecks = 0;
};

}  // namespace game
