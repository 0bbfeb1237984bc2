#pragma once
// The main menu's loot-box tab button: its badge counts the unopened boxes.
#include "engine/scene/Behaviour.h"

namespace game {

class MM_Btn_Lootboxes : public engine::Behaviour {
public:
    void Awake() override;
    // While the button is enabled, shows the unopened boxes on the badge (pulsing), or stops it at none.
    void CheckAndStartNotif();

    static inline engine::Ref<MM_Btn_Lootboxes> inst;
    bool buttonEnabled = true;
    int badgeCount = 0;
    bool badgePulsing = false;
};

}  // namespace game
