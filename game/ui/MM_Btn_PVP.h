#pragma once
// The main menu's league tab button.
#include "engine/scene/Behaviour.h"

namespace game {

class MM_Btn_PVP : public engine::Behaviour {
public:
    void Awake() override;

    static inline engine::Ref<MM_Btn_PVP> inst;
};

}  // namespace game
