#pragma once
// The main menu's league tab button.
#include "engine/scene/Behaviour.h"

namespace game {

class MM_Btn_PVP : public engine::Behaviour {
public:
    void Awake() override;
    void OnDestroy() override;

    static inline MM_Btn_PVP* inst = nullptr;
};

}  // namespace game
