#pragma once
// The main menu's missions tab button. So far only the hook that re-evaluates its badge.
#include "engine/scene/Behaviour.h"

namespace game {

class MM_Btn_Missions : public engine::Behaviour {
public:
    void Awake() override;

    void CheckAndStartNotif();

    static inline engine::Ref<MM_Btn_Missions> inst;
    int badgeChecks = 0;
};

}  // namespace game
