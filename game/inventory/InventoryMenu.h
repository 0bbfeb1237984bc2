#pragma once
// The inventory screen; its root object is activated just before its Init.
#include "engine/scene/Behaviour.h"

namespace game {

class InventoryMenu : public engine::Behaviour {
public:
    // Once, from the game manager's start-up.
    void Init();

    static inline engine::Ref<InventoryMenu> inst;
    bool inited = false;
};

}  // namespace game
