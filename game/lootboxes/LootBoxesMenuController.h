#pragma once
// The loot-box menu; its root object is activated just before its Init.
#include "engine/scene/Behaviour.h"

namespace game {

class LootBoxesMenuController : public engine::Behaviour {
public:
    // Once, from the game manager's start-up.
    void Init();

    static inline engine::Ref<LootBoxesMenuController> inst;
    bool inited = false;
};

}  // namespace game
