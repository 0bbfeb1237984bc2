#pragma once
// The inventory screen; its root object is activated just before its Init.
#include "engine/scene/Behaviour.h"

namespace game {

class InventoryMenu : public engine::Behaviour {
public:
    void OnDestroy() override;

    // Once, from the game manager's start-up.
    void Init();

    static inline InventoryMenu* inst = nullptr;
    bool inited = false;
};

}  // namespace game
