#pragma once
// The inventory screen; its root object is activated just before its Init. Its start-up also
// readies the failure toast it holds.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace game {

class OopsMsg;

class InventoryMenu : public engine::Behaviour {
public:
    // Once, from the game manager's start-up.
    void Init();

    static void ResetStatics();

    static inline engine::Ref<InventoryMenu> inst;
    engine::Ref<OopsMsg> oopsMsg;
    bool inited = false;
};

}  // namespace game
